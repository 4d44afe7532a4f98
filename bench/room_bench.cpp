// A frame in the town room with a crowd of the stand-in's own, everything in one process: the stand-in on
// loopback with 0, 10, 50 or 100 players in the room, walking, changing floors and talking, and the client
// walked into the room by a new guest's play file, drawn off-screen at 1136 × 640. A frame's cost is the
// dispatch of the messages that came since the last one, the update and the drawing; the frames themselves
// follow real time at 60 a second, the sleep between them not counted. Counters: "players" in the room as
// the client sees them, "visible" of those on the screen, "per_player_us" the frame's cost above the empty
// room's for each visible player (the empty room runs first), "step_ms" the mean of the frame's step (the
// messages' dispatch and the update) and "draw_ms" of its drawing, "p99_ms" and "max_ms" over the whole
// frames, "rss_mb" the whole process's resident memory (client and stand-in) after the crowd joined, and
// "weather" 1 when the room's weather effect was showing (it follows the clock, and costs drawing).
// Beside each frame what its drawing blended: "quads" and "mpx" (millions of target pixels) a frame on the
// direct path, "copy_ms" the floor, a memcpy of as many pixels timed in the same run, and "x_copy" the
// frame's drawing against that floor ("x_copy_frame" the whole frame against it). That floor is the best of
// a few rounds back to back, so its buffers are in the cache, which a frame's target, untouched through the
// pause between frames, is not: "paced_copy_ms" is the same copy made once a frame (after its drawing,
// through two seconds of untimed frames after the timed ones), from and into buffers of its own untouched
// since the last, and "x_paced" the drawing against it. What is
// blended against what must be: "x_screen" the blended pixels against the screen's (the union of what a frame
// covers, as the background covers it all), and for the characters' pictures that show whole, "group_mpx" the
// pixels they cover, "group_seen_mpx" those their seen pixels take and "x_seen" the one against the other.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/RoomStack.h"
#include "characters/OtherCharacterController.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/graphics/Camera.h"
#include "world/effects/WeatherControllerView.h"

namespace {

double g_emptyFrameSeconds = -1;

struct Seen {
    int players = 0;
    int visible = 0;
};

// The other players the client shows in the room, and those the play camera puts on the screen.
Seen Players(engine::Scene& scene) {
    Seen seen;
    auto* world = GameController::Instance();
    for (auto* other : scene.FindObjectsOfType<OtherCharacterController>()) {
        ++seen.players;
        if (!world || !world->CameraForPlayMode) continue;
        const engine::Vector3 at =
            world->CameraForPlayMode->WorldToScreenPoint(other->transform()->position());
        if (at.x >= 0 && at.x <= roombench::kWidth && at.y >= 0 && at.y <= roombench::kHeight) ++seen.visible;
    }
    return seen;
}

constexpr std::size_t kScreenPixels = static_cast<std::size_t>(roombench::kWidth) * roombench::kHeight;

// A memcpy of `pixels` 32-bit pixels, screen by screen from one frame's buffer into another.
double CopyOnce(double pixels, const std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to) {
    const auto begin = roombench::Clock::now();
    for (double left = pixels; left > 0; left -= static_cast<double>(kScreenPixels)) {
        const std::size_t n = std::min(kScreenPixels, static_cast<std::size_t>(left));
        std::memcpy(to.data(), from.data(), n * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(roombench::Clock::now() - begin).count();
}

// The floor of a frame's drawing: that copy, the best of a few rounds back to back.
double CopySeconds(double pixels) {
    static std::vector<std::uint32_t> from(kScreenPixels, 0xFF204060u), to(kScreenPixels);
    double best = 1e9;
    for (int round = 0; round < 7; ++round) best = std::min(best, CopyOnce(pixels, from, to));
    return best;
}

// The same copy as a frame meets memory: once a frame, its buffers untouched since the last frame's.
double PacedCopySeconds(double pixels) {
    static std::vector<std::uint32_t> from(kScreenPixels, 0xFF204060u), to(kScreenPixels);
    return CopyOnce(pixels, from, to);
}

void BM_TownRoomFrame(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    std::unique_ptr<roombench::RoomStack> stack;
    try {
        stack = std::make_unique<roombench::RoomStack>(crowd);
        stack->IntoTown();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    // Two seconds of frames first: the crowd's arrivals are drawn and every look is loaded.
    for (int i = 0; i < 120; ++i) stack->Frame();
    const double rss = roombench::ResidentMegabytes();
    std::vector<double> costs;
    costs.reserve(static_cast<size_t>(state.max_iterations));
    double step = 0, draw = 0, pixels = 0, quads = 0, groupPixels = 0, groupSeen = 0, paced = 0, culled = 0;
    for (auto _ : state) {
        const double cost = stack->Frame();
        state.SetIterationTime(cost);
        costs.push_back(cost);
        step += stack->LastStep();
        draw += stack->LastDraw();
        pixels += static_cast<double>(stack->Offscreen().path().directPixelCount());
        quads += static_cast<double>(stack->Offscreen().path().directQuadCount());
        groupPixels += static_cast<double>(stack->Offscreen().path().groupPixelCount());
        groupSeen += static_cast<double>(stack->Offscreen().path().groupSeenPixelCount());
        culled += static_cast<double>(stack->Offscreen().path().culledRendererCount());
    }
    // The paced floor through two more seconds of frames, untimed, so that its copy disturbs no timed
    // frame's caches: made after each drawing, before the pause, its buffers wait out a pause as the frame's
    // target does.
    constexpr int PacedFrames = 120;
    const double framePixels = pixels / static_cast<double>(costs.size());
    for (int i = 0; i < PacedFrames; ++i) stack->Frame([&] { paced += PacedCopySeconds(framePixels); });
    const Seen seen = Players(stack->Scene());
    // QM_ROOM_BENCH_SHOTS=DIR: the room as the last frame showed it, one picture a size, to look at.
    if (const char* dir = std::getenv("QM_ROOM_BENCH_SHOTS"))
        engine::CaptureScreenshot(stack->Scene(),
                                  std::string(dir) + "/room-" + std::to_string(crowd) + ".png");
    std::sort(costs.begin(), costs.end());
    const double mean = std::accumulate(costs.begin(), costs.end(), 0.0) / static_cast<double>(costs.size());
    if (crowd == 0) g_emptyFrameSeconds = mean;
    const double frames = static_cast<double>(costs.size());
    state.counters["step_ms"] = step * 1000 / frames;
    state.counters["draw_ms"] = draw * 1000 / frames;
    state.counters["quads"] = quads / frames;
    // Renderers passed over as out of view (the name tags of players off the screen).
    state.counters["culled"] = culled / frames;
    state.counters["mpx"] = pixels / frames / 1e6;
    state.counters["x_screen"] =
        pixels / frames / (static_cast<double>(roombench::kWidth) * roombench::kHeight);
    state.counters["group_mpx"] = groupPixels / frames / 1e6;
    state.counters["group_seen_mpx"] = groupSeen / frames / 1e6;
    state.counters["x_seen"] = groupSeen > 0 ? groupPixels / groupSeen : 0;
    const double copy = CopySeconds(pixels / frames);
    state.counters["copy_ms"] = copy * 1000;
    state.counters["x_copy"] = copy > 0 ? draw / frames / copy : 0;
    state.counters["x_copy_frame"] = copy > 0 ? mean / copy : 0;
    state.counters["paced_copy_ms"] = paced * 1000 / PacedFrames;
    state.counters["x_paced"] = paced > 0 ? (draw / frames) / (paced / PacedFrames) : 0;
    state.counters["players"] = seen.players;
    // The room's weather comes on and off by the clock and costs much of a frame's drawing when it is on.
    auto* weather = stack->Scene().FindObjectOfType<WeatherControllerView>();
    state.counters["weather"] = weather && weather->_isShowingWeather ? 1 : 0;
    state.counters["visible"] = seen.visible;
    state.counters["rss_mb"] = rss;
    state.counters["p99_ms"] = costs[costs.size() * 99 / 100] * 1000;
    state.counters["max_ms"] = costs.back() * 1000;
    if (g_emptyFrameSeconds >= 0 && seen.visible > 0)
        state.counters["per_player_us"] = (mean - g_emptyFrameSeconds) * 1e6 / seen.visible;
}
// 20 s of frames for each size.
BENCHMARK(BM_TownRoomFrame)
    ->Arg(0)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->UseManualTime()
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
