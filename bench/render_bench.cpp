// Drawing cost: 2,000 sprites in 4 layers through the off-screen drawing path, beside a plain loop that
// copies the same pixels into the same surface; and raw-row reads and writes of an 80 × 80 texture,
// beside memcpy of the same bytes. The ratios of each pair are what to watch.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "tests/support/PixelScene.h"

namespace {

constexpr int kWidth = 1136, kHeight = 640, kSprites = 2000, kSide = 32;

struct Placed {
    int texture, x, y;
};

std::vector<Placed> Layout() {
    std::mt19937 random(12);
    std::uniform_int_distribution<int> x(0, kWidth - kSide), y(0, kHeight - kSide), t(0, 7);
    std::vector<Placed> out;
    for (int i = 0; i < kSprites; ++i) out.push_back({t(random), x(random), y(random)});
    return out;
}

std::vector<std::shared_ptr<engine::Texture2D>> Textures() {
    std::vector<std::shared_ptr<engine::Texture2D>> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(testsupport::SolidTexture(
            kSide, kSide,
            {static_cast<std::uint8_t>(30 * i), 200, static_cast<std::uint8_t>(255 - 30 * i), 255}));
    }
    return out;
}

void BM_Draw2000SpritesInFourLayers(benchmark::State& state) {
    engine::Scene scene;
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    const char* layers[] = {"Default", "Environment", "UserAvatar", "EnvironmentTop"};
    auto textures = Textures();
    int i = 0;
    for (const Placed& p : Layout()) {
        testsupport::AddSprite(scene, textures[static_cast<size_t>(p.texture)], p.x, p.y, layers[i % 4],
                               i % 7);
        ++i;
    }
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    double now = 0;
    for (auto _ : state) {
        offscreen.Render(scene, now += 1.0 / 60);
        benchmark::DoNotOptimize(offscreen.surface()->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Draw2000SpritesInFourLayers)->Unit(benchmark::kMillisecond);

void BM_PlainCopyOfTheSamePixels(benchmark::State& state) {
    auto textures = Textures();
    auto layout = Layout();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        std::memset(pixels, 0, static_cast<size_t>(surface->pitch) * kHeight);
        for (const Placed& p : layout) {
            const engine::Texture2D& t = *textures[static_cast<size_t>(p.texture)];
            for (int row = 0; row < kSide; ++row) {
                std::memcpy(
                    pixels + static_cast<size_t>(p.y + row) * surface->pitch + static_cast<size_t>(p.x) * 4,
                    t.Row(row).data(), kSide * 4);
            }
        }
        benchmark::DoNotOptimize(surface->pixels);
    }
    SDL_FreeSurface(surface);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PlainCopyOfTheSamePixels)->Unit(benchmark::kMillisecond);

void BM_RawRowsReadAndWrite80(benchmark::State& state) {
    auto texture = testsupport::SolidTexture(80, 80, {10, 20, 30, 255});
    std::vector<std::uint8_t> buffer(80 * 80 * 4);
    for (auto _ : state) {
        for (int y = 0; y < 80; ++y) {
            auto row = texture->Row(y);
            std::copy(row.begin(), row.end(), buffer.begin() + y * 320);
        }
        for (int y = 0; y < 80; ++y) {
            auto row = texture->Row(y);
            std::copy(buffer.begin() + y * 320, buffer.begin() + (y + 1) * 320, row.begin());
        }
        texture->Apply();
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 2 * 80 * 80 * 4);
}
BENCHMARK(BM_RawRowsReadAndWrite80);

void BM_MemcpyOfTheSameBytes80(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(80 * 80 * 4, 7), buffer(80 * 80 * 4);
    for (auto _ : state) {
        std::memcpy(buffer.data(), pixels.data(), pixels.size());
        std::memcpy(pixels.data(), buffer.data(), pixels.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 2 * 80 * 80 * 4);
}
BENCHMARK(BM_MemcpyOfTheSameBytes80);

}  // namespace
