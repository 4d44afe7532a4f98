// Start-up with cached content: opening a cached 5 MB bundle (read, hash check, archive and manifest) and
// loading 200 sprites from it, against the floor of reading the same archive's bytes from disk and decoding
// the same PNGs directly. The ratio of the two is the cost of the bundle layer.
//
// A first start's download of an atlas bundle whose cost is its manifest (4,000 sprites), over loopback into
// an empty cache and opened, against the floor of the same checked transfer to a file followed by one open
// of its bytes. Above the floor is what the download's own check and open add to a single parse. Pinned to
// one core, where the main thread's wait yields to the HTTP worker, the CPU column is the main thread's work.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/assets/BundleCache.h"
#include "engine/assets/ContentBundle.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/http/Http.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/LoopbackHttpServer.h"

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

constexpr int kAtlasSprites = 4000;

struct Download {
    Download() : cache(temp.Path() / "cache") {
        nlohmann::json sprites = nlohmann::json::array();
        for (int i = 0; i < kAtlasSprites; ++i) {
            sprites.push_back({{"name", "item" + std::to_string(i)},
                               {"rect", {(i % 64) * 16, (i / 64) * 16, 16, 16}},
                               {"pivot", {0.5, 0.5}},
                               {"pixelsPerUnit", 100},
                               {"border", {0, 0, 0, 0}}});
        }
        const nlohmann::json manifest = {
            {"name", "ui/items"},
            {"assets",
             {{{"name", "items"}, {"kind", "texture"}, {"file", "items.png"}, {"sprites", sprites}}}}};
        std::filesystem::create_directories(temp.Path() / "store");
        bundlepack::WriteArchive(temp.Path() / "store/items", {{"manifest.json", manifest.dump()},
                                                               {"items.png", testsupport::PngBytes(8, 8)}});
        hash = *engine::Hash128::OfFile(temp.Path() / "store/items");
        server.ServeFolder(temp.Path() / "store");
    }

    // Steps the scene, which runs the transfers' completions, until `done`.
    template <class Done>
    void Until(Done done) {
        while (!done()) {
            scene.Step(1.0f / 60);
            std::this_thread::yield();
        }
    }

    testing_support::TempFolder temp;
    engine::Scene scene;
    engine::HttpClient http;
    testsupport::LoopbackHttpServer server;
    engine::BundleCache cache;
    engine::Hash128 hash;
};

Download& SharedDownload() {
    static Download download;
    return download;
}

void BM_DownloadAtlasBundleIntoTheCache(benchmark::State& state) {
    auto& download = SharedDownload();
    for (auto _ : state) {
        download.cache.ClearCache();
        auto request =
            download.cache.Request(download.http, download.server.Url("/items"), "ui/items", download.hash);
        download.Until([&] { return request->isDone(); });
        if (!request->bundle()) state.SkipWithError(request->error().c_str());
    }
}
BENCHMARK(BM_DownloadAtlasBundleIntoTheCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckedTransferThenOneOpen(benchmark::State& state) {
    auto& download = SharedDownload();
    const auto file = download.temp.Path() / "plain/items";
    std::filesystem::create_directories(file.parent_path());
    for (auto _ : state) {
        std::filesystem::remove(file);
        engine::HttpRequest get(download.server.Url("/items"));
        get.file = engine::HttpFileTarget(file, download.hash.ToString());
        bool done = false;
        auto transfer =
            download.http.Send(std::move(get), [&done](const engine::HttpResult&) { done = true; });
        download.Until([&] { return done; });
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!engine::ContentBundle::ReadArchiveFile(file, bytes, &error)) state.SkipWithError(error.c_str());
        auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
        if (!bundle) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_CheckedTransferThenOneOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
