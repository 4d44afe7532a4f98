// A returning player's start: ClientApp from its construction to the title page built, headless, with every
// bundle already in the data folder's cache. The benchmark makes that folder itself: it draws the
// placeholder content, serves it and the remote settings on loopback, and runs one first start through the
// whole download. Frames follow real time as in the executable's loop (sleeping to the next 1/60 s), so the
// figure is what a player waits; "frames" counts them, "busy_ms" is the part not spent asleep and "x_frames"
// compares the start with the time its frames take at 60 a second. Beside it, the client constructed and
// one frame stepped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientApp.h"
#include "engine/graphics/Screen.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageRouter.h"
#include "startup/StartupPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tools/content/ContentSet.h"
#include "world/GameController.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);

// Built: made and bound, the page change over (the loading veil lifted with it).
bool TitleBuilt() {
    auto* router = PageRouter::Instance();
    if (!router || router->IsTransiting().Value()) return false;
    auto* title =
        dynamic_cast<PageTransitions::GameUILoginPageTransition*>(router->CurrentPageTransition().get());
    return title && title->PageInstance() && title->PageInstance()->activeInHierarchy();
}

struct Start {
    double busySeconds = 0;
    int frames = 0;
};

struct Fixture {
    Fixture() {
        const auto list =
            content::AssetList::Read(std::filesystem::path(QM_SOURCE_DIR) / "tools/content/assets.json");
        const content::ContentSet set = content::Generate(list, temp.Path() / "site");
        server.ServeFolder(temp.Path() / "site");
        server.SetFile("/api/version",
                       // No size to confirm: a returning player has stored the size the server gives, so
                       // the start asks nothing either way.
                       nlohmann::json{{"version", std::string(GameController::ApplicationVersion)},
                                      {"assetBundleHash", "0"},
                                      {"forceUpdate", "0"},
                                      {"assetBundleCrc", set.digest},
                                      {"state", ""},
                                      {"serverMsg", ""}}
                           .dump());
        server.SetFile("/probe", "up");
        engine::Screen::SetSize(1136, 640);
        // The first start downloads everything; afterwards every bundle is cached and indexed, as on a
        // returning player's phone.
        auto client = Make();
        if (!Run(*client, std::chrono::seconds(120)))
            throw std::runtime_error("the first start never reached the title page");
        if (Utilities::StoredSettings::CRC.Get() != set.digest)
            throw std::runtime_error("the first start stored no content checksum");
        Stop(client);
        for (const auto& [storePath, file] : set.files) archives.push_back("/files/" + file);
        if (ArchiveRequests() == 0) throw std::runtime_error("the first start fetched no archive");
    }

    // Requests for the archives themselves; a start that reopens from the cache makes none.
    int ArchiveRequests() const {
        int requests = 0;
        for (const auto& path : archives) requests += server.RequestCount(path);
        return requests;
    }

    std::unique_ptr<ClientApp> Make() const {
        ClientSettings settings;
        const auto read = settings.Read(
            {"--headless", "--data", (temp.Path() / "data").string(), "--remote-settings",
             server.Url("/api/"), "--content-store", server.Url("/files/"), "--probe", server.Url("/probe")},
            temp.Path() / "data");
        if (!read.Ok) throw std::invalid_argument(read.Error);
        return std::make_unique<ClientApp>(std::move(settings));
    }

    // The executable's frame loop until the title page is built.
    static std::optional<Start> Run(ClientApp& client, std::chrono::seconds timeout) {
        Start start;
        const auto begin = Clock::now();
        auto last = begin;
        auto next = begin + kFrame;
        while (!TitleBuilt()) {
            if (Clock::now() - begin > timeout) return std::nullopt;
            const auto now = Clock::now();
            client.Step(std::chrono::duration<float>(now - last).count());
            last = now;
            ++start.frames;
            start.busySeconds += std::chrono::duration<double>(Clock::now() - now).count();
            std::this_thread::sleep_until(next);
            next += kFrame;
        }
        return start;
    }

    static void Stop(std::unique_ptr<ClientApp>& client) {
        client.reset();
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
    }

    testing_support::TempFolder temp;
    testsupport::LoopbackHttpServer server;
    std::vector<std::string> archives;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_StartToTitleWithCachedBundles(benchmark::State& state) {
    auto& fixture = Shared();
    double busy = 0, frames = 0;
    const int requestsBefore = fixture.ArchiveRequests();
    double wall = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        auto client = fixture.Make();
        const auto start = Fixture::Run(*client, std::chrono::seconds(20));
        wall += std::chrono::duration<double>(Clock::now() - begin).count();
        state.PauseTiming();
        if (!start) {
            state.SkipWithError("the title page was never built");
            break;
        }
        busy += start->busySeconds;
        frames += start->frames;
        Fixture::Stop(client);
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / n;
    state.counters["busy_ms"] = busy * 1000 / n;
    // Against the floor of the frames themselves: a start cannot beat its frames at 60 a second.
    state.counters["x_frames"] =
        frames > 0 ? wall / (frames * std::chrono::duration<double>(kFrame).count()) : 0;
    state.counters["bundles"] = static_cast<double>(fixture.archives.size());
    if (fixture.ArchiveRequests() != requestsBefore) state.SkipWithError("a start downloaded a bundle again");
}
BENCHMARK(BM_StartToTitleWithCachedBundles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

// The floor: the client built and its first frame stepped, without waiting for any page.
void BM_ClientConstructionAndOneFrame(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        auto client = fixture.Make();
        client->Step(1.0f / 60);
        state.PauseTiming();
        Fixture::Stop(client);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClientConstructionAndOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace
