#pragma once
// A crowded room in one process, for the room benchmark and the soak: the stand-in's lobby and game port
// on loopback with a crowd of its own in a town room, the placeholder content and the remote settings
// served on loopback, and one headless client that a new guest's play file walks into that room. Frames
// follow real time (the stand-in and the sockets run in real time) and each is drawn off-screen at the
// client's 1136 × 640; Frame() says what the frame cost, the sleep to the next 1/60 s not counted.

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/ClientApp.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Screen.h"
#include "net/EventCenter.h"
#include "shell/Autoplay.h"
#include "shell/ContentBundleManager.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tools/content/ContentSet.h"
#include "tools/localstack/Crowd.h"
#include "tools/localstack/GameServer.h"
#include "tools/localstack/Lobby.h"
#include "tools/localstack/World.h"
#include "world/GameController.h"

namespace roombench {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
constexpr int kWidth = 1136, kHeight = 640;
constexpr uint64_t kTown = 1;

// Resident memory of the whole process (client and stand-in), in megabytes.
inline double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Scene objects and their components, active or not: what the engine keeps alive.
inline size_t LiveObjects(const engine::Scene& scene) {
    size_t count = 0;
    auto walk = [&count](const auto& self, const engine::GameObject& object) -> void {
        count += 1 + object.GetComponents<engine::Component>().size();
        for (const auto& child : object.children()) self(self, *child);
    };
    for (const auto& root : scene.roots()) walk(walk, *root);
    return count;
}

// A play file's text from the shipped folder, its screenshots left out (a run here writes no pictures).
inline std::string PlayText(const std::string& name) {
    std::ifstream in(std::filesystem::path(QM_SOURCE_DIR) / "tools/autoplay" / name);
    if (!in) throw std::runtime_error("no play file " + name);
    std::string text, line;
    while (std::getline(in, line))
        if (!line.starts_with("screenshot")) text += line + "\n";
    return text;
}

// The placeholder content, drawn once for the process.
struct Content {
    Content()
        : set(content::Generate(
              content::AssetList::Read(std::filesystem::path(QM_SOURCE_DIR) / "tools/content/assets.json"),
              temp.Path() / "site")) {}
    testing_support::TempFolder temp;
    content::ContentSet set;
};

inline Content& SharedContent() {
    static Content content;
    return content;
}

// The shipped world with the crowd in the town room, room enough there for it, and new guests' tutorials
// done, so that the play file's road into town has no tutorial in the way.
inline localstack::World CrowdedWorld(int players, uint64_t room) {
    std::ifstream in(QM_LOCALSTACK_WORLD);
    nlohmann::json root = nlohmann::json::parse(in);
    root["starter"]["tutorialDone"] = true;
    for (auto& node : root["rooms"]) node["maxUsers"] = std::max(node.value("maxUsers", 0), players + 10);
    root["crowd"] = {{"players", players}, {"room", room}};
    return localstack::World::FromJsonText(root.dump());
}

class RoomStack {
public:
    explicit RoomStack(int players, uint64_t room = kTown) {
        Content& content = SharedContent();
        _http.ServeFolder(content.temp.Path() / "site");
        _http.SetFile("/api/version",
                      nlohmann::json{{"version", std::string(GameController::ApplicationVersion)},
                                     {"assetBundleHash", content.set.sizeMegabytes},
                                     {"forceUpdate", "0"},
                                     {"assetBundleCrc", content.set.digest},
                                     {"state", ""},
                                     {"serverMsg", ""}}
                          .dump());
        _http.SetFile("/api/news", "<html><body><p>News of the town.</p></body></html>", "text/html");
        _http.SetFile("/probe", "ok");
        _lobby = std::make_unique<localstack::Lobby>(CrowdedWorld(players, room),
                                                     std::string(GameController::ApplicationVersion),
                                                     [](const std::string&) {});
        _lobby->SetHttpBase(_http.Url("/"));
        _crowd = std::make_unique<localstack::Crowd>(*_lobby, localstack::CrowdSetting{players, room});
        if (players > 0) _crowd->Start();
        _game = std::make_unique<localstack::GameServer>(
            *_lobby, [](const std::string&) {}, 0);
        if (players > 0) _game->Crowd = _crowd.get();
        _game->Start();

        ClientSettings settings;
        const auto read = settings.Read(
            {"--headless", "--data", (_temp.Path() / "data").string(), "--server",
             "127.0.0.1:" + std::to_string(_game->Port()), "--remote-settings", _http.Url("/api/"),
             "--content-store", _http.Url("/files/"), "--probe", _http.Url("/probe")},
            _temp.Path() / "data");
        if (!read.Ok) throw std::invalid_argument(read.Error);
        engine::Screen::SetSize(kWidth, kHeight);
        _client = std::make_unique<ClientApp>(std::move(settings));
        _offscreen = std::make_unique<engine::sdl::OffscreenRenderer>(kWidth, kHeight);
        _last = Clock::now();
        _next = _last + kFrame;
        _begin = _last;
    }

    ~RoomStack() {
        _offscreen.reset();
        _client.reset();
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
        _game->Stop();
    }

    RoomStack(const RoomStack&) = delete;
    RoomStack& operator=(const RoomStack&) = delete;

    engine::Scene& Scene() { return _client->Scene(); }
    // The off-screen target the frames are drawn into, and what its last frame blended.
    const engine::sdl::OffscreenRenderer& Offscreen() const { return *_offscreen; }
    localstack::Lobby& Lobby() { return *_lobby; }
    // The game time the last frame was stepped by.
    float LastDelta() const { return _delta; }
    // The last frame's two parts, in seconds: the step (the messages' dispatch and the update) and the
    // off-screen drawing.
    double LastStep() const { return _lastStep; }
    double LastDraw() const { return _lastDraw; }
    // The drawing path of the off-screen frames, for its counters and switches.
    engine::sdl::RenderPath& Path() { return _offscreen->path(); }

    // One frame: the messages that came, the update and the drawing; then `beforeSleep`, untimed; then
    // asleep to the next 1/60 s. Returns the seconds the frame cost.
    double Frame(const std::function<void()>& beforeSleep = {}) {
        const auto now = Clock::now();
        _delta = std::chrono::duration<float>(now - _last).count();
        _last = now;
        _client->Step(_delta);
        const auto stepped = Clock::now();
        _offscreen->Render(Scene(), std::chrono::duration<double>(now - _begin).count());
        const auto drawn = Clock::now();
        _lastStep = std::chrono::duration<double>(stepped - now).count();
        _lastDraw = std::chrono::duration<double>(drawn - stepped).count();
        const double cost = _lastStep + _lastDraw;
        if (beforeSleep) beforeSleep();
        std::this_thread::sleep_until(_next);
        _next += kFrame;
        if (Clock::now() > _next + kFrame * 10) _next = Clock::now() + kFrame;  // don't race to catch up
        return cost;
    }

    // Plays `text` to its end; the reason when a step timed out or failed.
    std::optional<std::string> Play(const std::string& text, const std::string& name) {
        std::string error;
        auto file = PlayFile::Parse(text, name, &error);
        if (!file) return error;
        Autoplay play(std::move(*file));
        while (true) {
            Frame();
            const auto outcome = play.Advance(Scene(), _delta);
            if (outcome == Autoplay::Outcome::Finished) return std::nullopt;
            if (outcome != Autoplay::Outcome::Playing) return play.Message();
        }
    }

    // A new guest's road into the town room, and a few seconds for the room to settle.
    void IntoTown() {
        if (auto failed = Play(PlayText("into-town.play"), "into-town.play"))
            throw std::runtime_error("the road into town stopped: " + *failed);
        const auto settle = Clock::now() + std::chrono::seconds(3);
        while (Clock::now() < settle) Frame();
    }

private:
    testing_support::TempFolder _temp;
    testsupport::LoopbackHttpServer _http;
    std::unique_ptr<localstack::Lobby> _lobby;
    std::unique_ptr<localstack::Crowd> _crowd;
    std::unique_ptr<localstack::GameServer> _game;
    std::unique_ptr<ClientApp> _client;
    std::unique_ptr<engine::sdl::OffscreenRenderer> _offscreen;
    Clock::time_point _begin, _last, _next;
    float _delta = 1.0f / 60;
    double _lastStep = 0, _lastDraw = 0;
};

}  // namespace roombench
