// Cost of one frame of a busy room: 60 other players, each with a backlog of queued avatar states and a
// speech bubble up, through every controller's per-frame step, the head-top glides and the physics step;
// against a plain loop that walks the same actions over a vector. The counter "x_plain" is the ratio of
// the room's frame to the plain loop's, taken in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "characters/CharacterBubbleController.h"
#include "characters/OtherCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/SortingGroup.h"
#include "net/EventCenter.h"
#include "world/GameController.h"

namespace {

using Characters::CharacterAction;
using Domain::Enums::AvatarAction;
using Domain::Enums::AvatarDirection;

// Laid out twelve to a row by Walks, so 60 players fill five rows.
constexpr int Players = 60;
// Actions added to each player's queue every frame, not once for the whole run.
constexpr int Backlog = 8;

// One player's backlog: walks right along its row, one 3-pixel step each.
std::vector<std::shared_ptr<const CharacterAction>> Walks(int player, int frame) {
    std::vector<std::shared_ptr<const CharacterAction>> walks;
    for (int i = 0; i < Backlog; ++i) {
        // Steps are numbered on across frames, so one frame's walk continues the last without gap
        // or overlap. Player 14 in frame 2 at i = 3 stands in column 2 and has taken 19 steps: 1.0
        // + 0.57 = 1.57. Its row is the integer quotient 14 / 12, giving y = -1.
        const float x =
            static_cast<float>(player % 12) * 0.5f + static_cast<float>(frame * Backlog + i) * 0.03f;
        walks.push_back(std::make_shared<const CharacterAction>(
            engine::Vector2{x, -static_cast<float>(player / 12)}, engine::Vector2{}, AvatarDirection::Right,
            AvatarAction::MoveRight));
    }
    return walks;
}

// The scene owns the objects; `players` holds bare pointers into it, good only while the scene
// lives.
struct Room {
    engine::Scene scene;
    std::vector<OtherCharacterController*> players;

    Room() {
        // The same 0.02 s that each scene.Step below is given, which keeps the physics rate in
        // line with the frames.
        engine::Time::SetFixedDeltaTime(0.02f);
        scene.CreateObject("GameController")->AddComponent<GameController>();
        for (int i = 0; i < Players; ++i) {
            engine::GameObject* root = scene.CreateObject("Other");
            root->tag = "OtherAvatar";
            auto* other = root->AddComponent<OtherCharacterController>();
            other->AvatarTransform = scene.CreateObject("Body", root->transform())->transform();
            other->CharacterSortingGroup = root->AddComponent<engine::SortingGroup>();
            other->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*root);
            players.push_back(other);
        }
        // This step and the one after the bubbles are filled run before any timing starts, so
        // their work stays out of the measured frames.
        scene.Step(0.02f);
        for (auto* other : players) {
            other->CharacterBubbleController->SetUsernameAndSex("Player", true);
            other->CharacterBubbleController->ShowMessage("see you at the wharf", false);
        }
        scene.Step(0.02f);
    }
    // A destructor's body runs before the members are destroyed, so the event centre is reset
    // while the scene and its controllers still exist.
    ~Room() { EventCenter::ResetForTests(); }
};

// Builds and queues the walks before the clock starts; the time returned covers the scene's step
// alone. Nothing here empties the queues: that is left to the controllers.
double RoomFrameSeconds(Room& room, int frame) {
    for (int i = 0; i < Players; ++i) {
        auto walks = Walks(i, frame);
        auto& queue = room.players[static_cast<size_t>(i)]->QueueForActionPositions;
        queue.insert(queue.end(), walks.begin(), walks.end());
    }
    const auto start = std::chrono::steady_clock::now();
    room.scene.Step(0.02f);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same actions walked over plain vectors: take what the catch-up would, move towards it.
double PlainFrameSeconds(std::vector<std::vector<std::shared_ptr<const CharacterAction>>>& queues,
                         std::vector<engine::Vector2>& at, int frame) {
    for (int i = 0; i < Players; ++i) {
        auto walks = Walks(i, frame);
        queues[static_cast<size_t>(i)].insert(queues[static_cast<size_t>(i)].end(), walks.begin(),
                                              walks.end());
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Players; ++i) {
        auto& queue = queues[static_cast<size_t>(i)];
        if (queue.empty()) continue;
        // The target is copied out before clear(), which drops the last references to this frame's
        // actions; releasing them therefore counts in the plain loop's time.
        const engine::Vector2 to = queue.back()->CharacterPosition();
        queue.clear();
        // Goes half the remaining way. Player 0 starts at x = 0 with a last target of 0.21 and
        // reaches 0.105; the next frame's target of 0.45 brings it to 0.2775.
        at[static_cast<size_t>(i)] = at[static_cast<size_t>(i)] + (to - at[static_cast<size_t>(i)]) * 0.5f;
    }
    // Keeps the compiler from dropping the loop as unused work, and so must come before the clock
    // is read again.
    benchmark::DoNotOptimize(at.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Room and plain loop take turns within each iteration on the same frame number, so both meet
// equal actions and similar machine conditions. The library may call this more than once to settle
// the iteration count; each call starts with a new room at frame 0.
void BM_BusyRoomFrame(benchmark::State& state) {
    Room room;
    std::vector<std::vector<std::shared_ptr<const CharacterAction>>> queues(Players);
    std::vector<engine::Vector2> at(Players);
    double roomSeconds = 0, plainSeconds = 0;
    int frame = 0;
    for (auto _ : state) {
        const double seconds = RoomFrameSeconds(room, frame);
        // Only the room's step is reported as the iteration's time; the plain loop's goes into the
        // ratio alone.
        state.SetIterationTime(seconds);
        roomSeconds += seconds;
        plainSeconds += PlainFrameSeconds(queues, at, frame);
        ++frame;
    }
    state.counters["x_plain"] = plainSeconds > 0 ? roomSeconds / plainSeconds : 0;
    state.SetItemsProcessed(state.iterations() * Players);
}
BENCHMARK(BM_BusyRoomFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The baseline by itself, so its absolute time per frame can be read beside the ratio.
void BM_PlainLoopOverTheSameActions(benchmark::State& state) {
    std::vector<std::vector<std::shared_ptr<const CharacterAction>>> queues(Players);
    std::vector<engine::Vector2> at(Players);
    int frame = 0;
    for (auto _ : state) state.SetIterationTime(PlainFrameSeconds(queues, at, frame++));
    state.SetItemsProcessed(state.iterations() * Players);
}
BENCHMARK(BM_PlainLoopOverTheSameActions)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
