// Start-up with cached content: opening a cached 5 MB bundle (read, hash check, archive and manifest) and
// loading 200 sprites from it, against the floor of reading the same archive's bytes from disk and decoding
// the same PNGs directly. The ratio of the two is the cost of the bundle layer.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/assets/BundleCache.h"
#include "engine/assets/ContentBundle.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"

namespace {

constexpr int kSprites = 200;
constexpr int kSide = 80;  // 200 noisy 80 x 80 pictures barely compress: about 5 MB of PNG

struct Fixture {
    Fixture() : cache(temp.Path() / "cache") {
        testsupport::BundleFolder folder(temp.Path() / "src");
        std::mt19937 random(7);
        for (int i = 0; i < kSprites; ++i) {
            auto texture = engine::Texture2D::Create(kSide, kSide);
            for (auto& byte : texture->GetRawTextureData()) byte = static_cast<std::uint8_t>(random());
            auto encoded = texture->EncodeToPng();
            pngs.emplace_back(encoded.begin(), encoded.end());
            names.push_back("sprite" + std::to_string(i));
            testsupport::WriteBytes(folder.folder() / (names.back() + ".png"),
                                    std::string(encoded.begin(), encoded.end()));
        }
        const auto packed = folder.Pack("resources/items", temp.Path() / "packed");
        hash = packed.hash;
        archive = cache.PathOf("resources/items", hash);
        std::filesystem::create_directories(archive.parent_path());
        std::filesystem::copy_file(packed.archive, archive);
    }

    testing_support::TempFolder temp;
    engine::BundleCache cache;
    engine::Hash128 hash;
    std::filesystem::path archive;
    std::vector<std::string> names;
    std::vector<std::vector<std::uint8_t>> pngs;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_CachedBundleOpenAnd200Sprites(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        std::string error;
        auto bundle = fixture.cache.OpenCached("resources/items", fixture.hash, &error);
        if (!bundle) state.SkipWithError(error.c_str());
        for (const auto& name : fixture.names) benchmark::DoNotOptimize(bundle->LoadSprite(name));
    }
    state.counters["archive_MB"] =
        static_cast<double>(std::filesystem::file_size(fixture.archive)) / (1 << 20);
}
BENCHMARK(BM_CachedBundleOpenAnd200Sprites)->Unit(benchmark::kMillisecond);

void BM_ReadArchiveAndDecode200Pngs(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        engine::ContentBundle::ReadArchiveFile(fixture.archive, bytes);
        benchmark::DoNotOptimize(bytes.data());
        for (size_t i = 0; i < fixture.pngs.size(); ++i) {
            auto texture = engine::Texture2D::DecodePng(fixture.pngs[i], fixture.names[i]);
            benchmark::DoNotOptimize(
                engine::Sprite::Create(texture, {0, 0, kSide, kSide}, {0.5f, 0.5f}, 100, fixture.names[i]));
        }
    }
}
BENCHMARK(BM_ReadArchiveAndDecode200Pngs)->Unit(benchmark::kMillisecond);

}  // namespace
