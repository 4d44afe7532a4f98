// The avatar composer's costs. Flattening a 10-layer stack of 80 x 80 textures with AlphaBlend, beside a
// plain loop that copies the same bytes ten times; and a look whose key is cached, served to a renderer
// through the composer, beside a plain map lookup of the same key. The x_* counters are the ratios to
// watch, each taken inside one run in processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/ImageHelpers.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"

namespace {

constexpr int kSide = 80, kLayers = 10;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds per run of `work`, the best of a few rounds, for the baselines the ratios divide by.
template <class Work>
double SecondsPer(Work work, int runs = 200, int rounds = 5) {
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        const double t0 = CpuSeconds();
        for (int i = 0; i < runs; ++i) work();
        best = std::min(best, (CpuSeconds() - t0) / runs);
    }
    return best;
}

class LoopClock {
public:
    LoopClock() : _start(CpuSeconds()) {}
    double SecondsPerIteration(const benchmark::State& state) const {
        const double total = CpuSeconds() - _start;
        return state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
    }

private:
    double _start;
};

// Ten layers of varied colour and alpha, as a look's part stacks them.
ImageHelpers::TextureList Layers() {
    ImageHelpers::TextureList layers;
    for (int layer = 0; layer < kLayers; ++layer) {
        auto texture = engine::Texture2D::Create(kSide, kSide, "Layer-" + std::to_string(layer));
        auto raw = texture->GetRawTextureData();
        for (size_t i = 0; i < raw.size(); i += 4) {
            raw[i] = static_cast<std::uint8_t>(i * 7 + layer * 31);
            raw[i + 1] = static_cast<std::uint8_t>(i * 3 + layer * 17);
            raw[i + 2] = static_cast<std::uint8_t>(i + layer * 53);
            raw[i + 3] = static_cast<std::uint8_t>(((i / 40 + layer) % 4) * 85);
        }
        texture->Apply();
        layers.push_back(std::move(texture));
    }
    return layers;
}

std::shared_ptr<engine::Texture2D> Flatten(const ImageHelpers::TextureList& layers) {
    std::shared_ptr<engine::Texture2D> result = layers.front();
    for (size_t i = 1; i < layers.size(); ++i) result = ImageHelpers::AlphaBlend(*result, *layers[i]);
    return result;
}

void BM_FlattenTenLayers(benchmark::State& state) {
    const auto layers = Layers();
    std::vector<std::uint8_t> target(static_cast<size_t>(kSide) * kSide * 4);
    const double copySeconds = SecondsPer([&] {
        for (const auto& layer : layers) {
            const auto raw = layer->GetRawTextureData();
            std::memcpy(target.data(), raw.data(), target.size());
            benchmark::DoNotOptimize(target.data());
        }
    });
    LoopClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(Flatten(layers));
    state.counters["x_copy_ten_times"] = clock.SecondsPerIteration(state) / copySeconds;
}
BENCHMARK(BM_FlattenTenLayers);

void BM_CachedLookServedByKey(benchmark::State& state) {
    engine::Scene scene;
    auto* composer = ImageHelpers::Instance();
    auto* renderer = scene.CreateObject("Part")->AddComponent<engine::SpriteRenderer>();
    const auto layers = Layers();
    composer->AddComposingStep(renderer, layers);
    for (int i = 0; i < 4 && composer->PendingWorldJobs() > 0; ++i) scene.Step(1.0f / 60);
    if (composer->CachedSprites().empty()) {
        state.SkipWithError("the look was not cached");
        return;
    }
    // The baseline: a map of the same shape looked up by the same key.
    const std::map<ImageHelpers::LayerKey, std::shared_ptr<engine::Sprite>> plain = composer->CachedSprites();
    const ImageHelpers::LayerKey key = ImageHelpers::KeyOf(layers);
    const double lookupSeconds =
        SecondsPer([&] { benchmark::DoNotOptimize(plain.find(key)->second.get()); }, 20000);
    LoopClock clock;
    for (auto _ : state) {
        composer->AddComposingStep(renderer, layers);
        benchmark::DoNotOptimize(renderer->sprite().get());
    }
    state.counters["x_map_lookup"] = clock.SecondsPerIteration(state) / lookupSeconds;
}
BENCHMARK(BM_CachedLookServedByKey);

}  // namespace
