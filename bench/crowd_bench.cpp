// The hundred-player town room of the room benchmark, one stack for the whole run, drawn two ways in turn:
// its characters part by part ("composed" 0) and each paper doll as one picture ("composed" 1). Both runs
// see the same crowd, so their ratio is the figure. Counters per frame: "step_ms" (the messages' dispatch
// and the update, no drawing), "draw_ms", "blended_mpx" the target pixels the blitter blended, "pictures"
// the paper-doll pictures made again and "groups" those drawn as one picture; and "visible" players.
// QM_CROWD=N sets the crowd (100 unless told).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "bench/RoomStack.h"
#include "characters/OtherCharacterController.h"
#include "engine/graphics/Camera.h"

namespace {

// Made by the first run, let go by the last one (before the process's own statics go).
std::unique_ptr<roombench::RoomStack>& Held() {
    static std::unique_ptr<roombench::RoomStack> stack;
    return stack;
}

roombench::RoomStack* Stack() {
    auto& stack = Held();
    if (!stack) {
        const char* crowd = std::getenv("QM_CROWD");
        stack = std::make_unique<roombench::RoomStack>(crowd ? std::atoi(crowd) : 100);
        stack->IntoTown();
    }
    return stack.get();
}

int Visible(engine::Scene& scene) {
    int visible = 0;
    auto* world = GameController::Instance();
    if (!world || !world->CameraForPlayMode) return 0;
    for (auto* other : scene.FindObjectsOfType<OtherCharacterController>()) {
        const engine::Vector3 at =
            world->CameraForPlayMode->WorldToScreenPoint(other->transform()->position());
        visible += at.x >= 0 && at.x <= roombench::kWidth && at.y >= 0 && at.y <= roombench::kHeight;
    }
    return visible;
}

void BM_CrowdFrame(benchmark::State& state) {
    roombench::RoomStack* stack = nullptr;
    try {
        stack = Stack();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    engine::sdl::RenderPath& path = stack->Path();
    path.composeGroups = state.range(0) != 0;
    // A second of frames first, so every picture and cache of this way of drawing is made.
    for (int i = 0; i < 60; ++i) stack->Frame();
    const std::size_t madeBefore = path.groupPicturesMade();
    double step = 0, draw = 0, pixels = 0, groups = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        state.SetIterationTime(stack->Frame());
        step += stack->LastStep();
        draw += stack->LastDraw();
        pixels += static_cast<double>(path.blendedPixelCount());
        groups += static_cast<double>(path.groupsDrawnCount());
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["composed"] = state.range(0);
    state.counters["step_ms"] = step * 1000 / n;
    state.counters["draw_ms"] = draw * 1000 / n;
    state.counters["blended_mpx"] = pixels / n / 1e6;
    state.counters["groups"] = groups / n;
    state.counters["pictures"] = static_cast<double>(path.groupPicturesMade() - madeBefore) / n;
    state.counters["visible"] = Visible(stack->Scene());
    if (state.range(0) != 0) Held().reset();
}
// 10 s of frames each way.
BENCHMARK(BM_CrowdFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
