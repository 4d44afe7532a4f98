// Cost of taking server messages off the received bytes: append + cut + parse + dispatch through the
// transport, against parsing the same messages alone; and a room's traffic through the game's own rows in a
// shown room page, empty and among 400 objects, with its parse ratio "x_parse" taken in the same run. The
// counter "per_msg_ns" compares across numbers of pending frames (10 to 10,000).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/ShellScene.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "net/EventCenter.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/MonsterFactory.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "protocol/LengthPrefix.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/SceneDirector.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/overlays/CommonPopupTable.h"
#include "social/ChatManagerView.h"
#include "tests/world/RoomPageFixture.h"
#include "world/GameController.h"

namespace {

void Chat(Response& r, int i) {
    r.mutable_chat()->set_user_id(7);
    r.mutable_chat()->set_message("hello there, see you at the wharf " + std::to_string(i));
}

void Movement(Response& r, int i) {
    auto* state = r.mutable_avatar_state_update()->add_avatar_states();
    state->set_user_id(42);
    state->set_position_x(100 + i);
    state->set_position_y(200 - i);
    state->set_walking(RIGHT);
}

// A realistic mix: mostly avatar movement, some chat, the odd player joining.
std::vector<std::string> MakeMessages(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        Response r;
        switch (i % 10) {
            case 0: {
                auto* add = r.mutable_user_add();
                auto* user = add->add_users();
                user->set_user_id(1000 + i);
                user->set_user_name("player" + std::to_string(i));
                add->add_avatar_states()->set_user_id(1000 + i);
                break;
            }
            case 1:
            case 2:
                Chat(r, i);
                break;
            default:
                Movement(r, i);
                break;
        }
        out.push_back(r.SerializeAsString());
    }
    return out;
}

std::string Framed(const std::vector<std::string>& messages) {
    std::string stream;
    for (const auto& body : messages) {
        std::vector<uint8_t> prefix;
        protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), prefix);
        stream.append(prefix.begin(), prefix.end());
        stream += body;
    }
    return stream;
}

void SetPerMessage(benchmark::State& state, int count) {
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_msg_ns"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// Parsing alone: the floor every dispatch path is measured against.
void ParseEach(benchmark::State& state, const std::vector<std::string>& messages) {
    for (auto _ : state) {
        for (const auto& body : messages) {
            Response r;
            benchmark::DoNotOptimize(r.ParseFromString(body));
        }
    }
    SetPerMessage(state, static_cast<int>(messages.size()));
}

void BM_ParseOnly(benchmark::State& state) {
    ParseEach(state, MakeMessages(static_cast<int>(state.range(0))));
}

void BM_TransportDispatch(benchmark::State& state) {
    auto messages = MakeMessages(static_cast<int>(state.range(0)));
    std::string stream = Framed(messages);
    engine::Scene scene;
    auto* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
    int handled = 0;
    for (auto kind : {Response::kUserAdd, Response::kChat, Response::kAvatarStateUpdate}) {
        socket->Table().Register(kind, "bench", [&handled](const Response&) { ++handled; });
    }
    for (auto _ : state) {
        // All frames pending at once, as after a stall; each call takes at most nine.
        socket->ReceiveBytes(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
        while (socket->PendingSize() > 0) socket->DispatchPending();
    }
    benchmark::DoNotOptimize(handled);
    SetPerMessage(state, static_cast<int>(messages.size()));
}

constexpr uint64_t kOwn = 7, kOther = 42;

// What a busy room sends once the player is in it: movement of the own avatar and of another player most
// of all, chat, furniture and monster updates. Every ten messages hold the whole mix, so that each number of
// pending frames measures the same traffic.
std::vector<std::string> MakeRoomMix(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        Response r;
        switch (i % 10) {
            case 1:
            case 5:
                Chat(r, i);
                break;
            case 3: {
                auto* furni = r.mutable_room_furni_move()->mutable_room_furni();
                furni->set_room_furni_id(500 + i);
                furni->set_room_furni_x(32 * i);
                furni->set_room_furni_y(-16 * i);
                furni->mutable_furni()->set_furni_id(12);
                furni->mutable_furni()->set_furni_name("lamp");
                furni->mutable_furni()->mutable_category()->set_category_id(3);
                break;
            }
            case 7: {
                for (int m = 0; m < 3; ++m) {
                    auto* mob = r.mutable_env_mob_update()->add_env_mobs();
                    mob->set_env_mob_id(900 + m);
                    mob->set_env_mob_x(100 + i);
                    mob->set_env_mob_y(40 - m);
                    mob->mutable_mob()->set_mob_id(4);
                    mob->mutable_mob()->set_mob_hp(30);
                    mob->mutable_mob()->set_mob_attack_radius(120);
                }
                break;
            }
            default: {
                auto* state = r.mutable_avatar_state_update()->add_avatar_states();
                state->set_user_id(i % 2 ? kOther : kOwn);
                state->set_position_x(100 + i);
                state->set_position_y(200 - i);
                state->set_walking(RIGHT);
                break;
            }
        }
        out.push_back(r.SerializeAsString());
    }
    return out;
}

void BM_RoomMixParseOnly(benchmark::State& state) {
    ParseEach(state, MakeRoomMix(static_cast<int>(state.range(0))));
}

std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, "P" + std::to_string(id), true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0,
        0, 0, std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

constexpr std::string_view kPages = "Bench/DispatchPages";

// The game's own scene with a room page shown: the router, the world controller, the transport and the
// socket handler, the window stack, the own avatar on the page and another player in the room.
struct RoomScene {
    explicit RoomScene(int fillerObjects) {
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        page = worldtest::RegisterRoomPage(kPages);
        RegisterCommonPopups();
        const ShellObjects shell = BuildShellScene(scene, {nullptr, {}, std::string(kPages)});
        world = shell.world;
        scene.Step(0.05f);
        world->CurrentUserProfile = Profile(kOwn);
        other = scene.CreateObject("Other")->AddComponent<OtherCharacterController>();
        world->AddedOtherUser(Profile(kOther), other);
        auto shown = shell.router->StartRoutine(shell.router->Transition(page, true));
        for (int i = 0; i < 200 && shown.IsRunning(); ++i) scene.Step(0.05f);
        if (shown.IsRunning()) throw std::runtime_error("the room page did not open");
        // The room's furniture, monsters and players, a quarter of them drawn.
        auto texture = engine::Texture2D::Create(16, 16, "thing");
        auto sprite = engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, "thing");
        constexpr int PerRoot = 20;
        for (int made = 0; made < fillerObjects; made += PerRoot) {
            auto* parent = scene.CreateObject("group" + std::to_string(made));
            for (int child = 1; child < PerRoot; ++child) {
                auto* o = scene.CreateObject("item" + std::to_string(child), parent->transform());
                if (child % 4 != 0) continue;
                auto* r = o->AddComponent<engine::SpriteRenderer>();
                r->SetSprite(sprite);
                r->SetSortingOrder(child);
            }
        }
        socket = scene.FindObjectOfType<SocketConnect>();
        own = world->UserCharacterController.Get();
        if (!socket || !own || !shell.router->CurrentPageTransition() ||
            !shell.router->CurrentPageTransition()->PageInstance())
            throw std::runtime_error("the room scene lacks its transport, avatar or page");
        scene.Step(0.05f);
    }
    ~RoomScene() {
        SceneDirector::NoNeedRestartGame = false;
        engine::Resources::Unregister(TransitionLoader::PathOf(kPages, "RoomPage"));
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::CommonPopups,
                                                                   TransitionLoader::PopupAssetName(row.id)));
        EventCenter::ResetForTests();
    }

    engine::Scene scene;
    std::shared_ptr<worldtest::RoomPage> page;
    GameController* world = nullptr;
    SocketConnect* socket = nullptr;
    OtherCharacterController* other = nullptr;
    UserCharacterController* own = nullptr;
};

// Lines in the real chat panel's log, as an evening in a room leaves them.
void FillChatLog(::ChatManagerView& chat, int lines) {
    for (int i = 0; i < lines; ++i)
        chat.ListenerOfUserChat({kOther, "an earlier line of the evening, number " + std::to_string(i)});
    chat.FlushPendingLines();
}

// The chat panel as the room leaves it: asleep (the page alone, before the content download wakes it), or
// awake with its log open or collapsed to the short view.
enum class Log { Asleep, Open, Collapsed };

void SetChatPanel(RoomScene& room, ::ChatManagerView& chat, Log log) {
    if (log == Log::Asleep) return;
    room.world->DownloadComplete();
    room.scene.Step(0.05f);
    if (log == Log::Collapsed) chat.ButtonShowShort->Click();
    for (int i = 0; i < 10; ++i) room.scene.Step(0.05f);
}

// The same bytes through the game's own rows in a room page's scene: cut, parse, convert, broadcast and
// hand the movement to the characters; the chat lines reach the real chat panel. Each iteration also parses
// the same bytes alone, timed apart, so "x_parse" compares the two within one run; "searches" counts
// whole-scene searches per iteration. The chat panel's own end-of-frame step (measuring the lines that came
// and updating its list once) is timed with the dispatch. With `chatLines` 0 the log is cleared after each
// iteration (untimed); otherwise it starts with that many lines and keeps growing, which must cost no more
// per line.
void RoomMixThroughGameRows(benchmark::State& state, int fillerObjects, int chatLines = 0,
                            Log log = Log::Asleep) {
    const auto messages = MakeRoomMix(static_cast<int>(state.range(0)));
    const std::string stream = Framed(messages);
    RoomScene room(fillerObjects);
    ::ChatManagerView* chat = room.world->ChatManagerView.Get();
    if (!chat) {
        state.SkipWithError("the shell scene has no chat panel");
        return;
    }
    SetChatPanel(room, *chat, log);
    FillChatLog(*chat, chatLines);
    int64_t heard = 0;
    using E = QMGameEvent;
    using namespace Networks::Factory;
    auto furniture = EventCenter::Subscribe<FurnitureFactory::EnvironmentFurniturePtr>(
        E::GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT, [&](const auto&) { ++heard; });
    auto monsters = EventCenter::Subscribe<std::vector<std::shared_ptr<Domain::NPCMonster::MonsterState>>>(
        E::GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT, [&](const auto&) { ++heard; });
    using Clock = std::chrono::steady_clock;
    double parseSeconds = 0, dispatchSeconds = 0;
    const uint64_t searchesBefore = room.scene.searchCount();
    for (auto _ : state) {
        const auto parseBegin = Clock::now();
        for (const auto& body : messages) {
            Response r;
            benchmark::DoNotOptimize(r.ParseFromString(body));
        }
        const auto begin = Clock::now();
        room.socket->ReceiveBytes(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
        while (room.socket->PendingSize() > 0) room.socket->DispatchPending();
        // The panel measures and lists its lines at the frame's end: that work is the messages' too.
        chat->FlushPendingLines();
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);
        dispatchSeconds += seconds;
        parseSeconds += std::chrono::duration<double>(begin - parseBegin).count();
        // The characters' walking is the world's cost, not the dispatch's: what the mix queued is dropped
        // and a frame passes, so nothing piles up across iterations.
        room.own->QueueForActionPositions.clear();
        room.other->QueueForActionPositions.clear();
        if (chatLines == 0) chat->ClearChatLog();
        room.scene.Step(0.05f);
    }
    if (room.socket->DroppedMessages() != 0) state.SkipWithError("a message of the mix was dropped");
    benchmark::DoNotOptimize(heard);
    const double perIteration = static_cast<double>(state.iterations());
    const double handled = perIteration * static_cast<double>(messages.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(messages.size()));
    state.counters["per_msg_ns"] = dispatchSeconds * 1e9 / handled;
    state.counters["x_parse"] = parseSeconds > 0 ? dispatchSeconds / parseSeconds : 0;
    state.counters["parse_ns"] = parseSeconds * 1e9 / handled;
    state.counters["searches"] =
        static_cast<double>(room.scene.searchCount() - searchesBefore) / perIteration;
    state.counters["log_lines"] = static_cast<double>(chat->GetNumberOfCells(*chat->ListView));
}

void BM_RoomMixThroughGameRows(benchmark::State& state) {
    RoomMixThroughGameRows(state, 0);
}

void BM_RoomMixThroughGameRowsIn400Objects(benchmark::State& state) {
    RoomMixThroughGameRows(state, 400);
}

void BM_RoomMixThroughGameRowsWith10000ChatLines(benchmark::State& state) {
    RoomMixThroughGameRows(state, 0, 10000);
}

void BM_RoomMixThroughGameRowsLogOpen(benchmark::State& state) {
    RoomMixThroughGameRows(state, 0, 0, Log::Open);
}

void BM_RoomMixThroughGameRowsLogCollapsed(benchmark::State& state) {
    RoomMixThroughGameRows(state, 0, 0, Log::Collapsed);
}

// One chat line appended to the real panel when its log holds 10 lines (cleared and refilled before each),
// and when it holds 10,000 (growing by one each time): "x_line_11" is the second against the first, in the
// same run.
void BM_ChatLineAppend(benchmark::State& state) {
    RoomScene room(0);
    ::ChatManagerView* chat = room.world->ChatManagerView.Get();
    if (!chat) {
        state.SkipWithError("the shell scene has no chat panel");
        return;
    }
    constexpr int Appends = 200;
    using Clock = std::chrono::steady_clock;
    double shortSeconds = 0, longSeconds = 0;
    auto appendTimed = [&](double& seconds, int i) {
        const auto begin = Clock::now();
        chat->ListenerOfUserChat({kOther, "see you at the wharf, line " + std::to_string(i)});
        chat->FlushPendingLines();
        const double spent = std::chrono::duration<double>(Clock::now() - begin).count();
        seconds += spent;
        return spent;
    };
    for (auto _ : state) {
        double spent = 0;
        for (int i = 0; i < Appends; ++i) {
            chat->ClearChatLog();
            FillChatLog(*chat, 10);
            spent += appendTimed(shortSeconds, i);
        }
        chat->ClearChatLog();
        FillChatLog(*chat, 10000);
        for (int i = 0; i < Appends; ++i) spent += appendTimed(longSeconds, i);
        state.SetIterationTime(spent);
    }
    const double n = static_cast<double>(state.iterations()) * Appends;
    state.counters["line_11_us"] = shortSeconds * 1e6 / n;
    state.counters["line_10001_us"] = longSeconds * 1e6 / n;
    state.counters["x_line_11"] = shortSeconds > 0 ? longSeconds / shortSeconds : 0;
}

}  // namespace

BENCHMARK(BM_ChatLineAppend)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomMixThroughGameRowsWith10000ChatLines)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->UseManualTime();
BENCHMARK(BM_RoomMixParseOnly)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_RoomMixThroughGameRows)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime();
BENCHMARK(BM_RoomMixThroughGameRowsIn400Objects)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime();
BENCHMARK(BM_RoomMixThroughGameRowsLogOpen)->Arg(10)->Arg(100)->UseManualTime();
BENCHMARK(BM_RoomMixThroughGameRowsLogCollapsed)->Arg(10)->Arg(100)->UseManualTime();
BENCHMARK(BM_ParseOnly)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_TransportDispatch)->RangeMultiplier(10)->Range(10, 10000);
