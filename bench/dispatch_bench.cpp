// Cost of taking server messages off the received bytes: append + cut + parse + dispatch through the
// transport, against parsing the same messages alone. The counter "per_msg_ns" compares across sizes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "net/EventCenter.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/MonsterFactory.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "protocol/LengthPrefix.h"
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

// What a busy room sends: movement most of all, chat, furniture and monster updates, now and then a join
// answer.
std::vector<std::string> MakeRoomMix(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        Response r;
        switch (i % 20) {
            case 0: {
                auto* join = r.mutable_join_room();
                join->set_success(true);
                join->mutable_room_key()->set_id(3);
                join->mutable_room_model()->mutable_room_key()->set_id(3);
                join->mutable_room_model()->set_room_name("wharf");
                break;
            }
            case 1:
            case 2:
            case 3:
                Chat(r, i);
                break;
            case 4:
            case 5: {
                auto* furni = r.mutable_room_furni_move()->mutable_room_furni();
                furni->set_room_furni_id(500 + i);
                furni->set_room_furni_x(32 * i);
                furni->set_room_furni_y(-16 * i);
                furni->mutable_furni()->set_furni_id(12);
                furni->mutable_furni()->set_furni_name("lamp");
                furni->mutable_furni()->mutable_category()->set_category_id(3);
                break;
            }
            case 6:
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
            default:
                Movement(r, i);
                break;
        }
        out.push_back(r.SerializeAsString());
    }
    return out;
}

void BM_RoomMixParseOnly(benchmark::State& state) {
    ParseEach(state, MakeRoomMix(static_cast<int>(state.range(0))));
}

// The same bytes through the game's own rows: cut, parse, convert, and broadcast to listeners that count.
// `fillerObjects` scene objects stand ahead of the transport and the controller, as a world page's do in
// the game, so that every search of the scene on the way costs what it costs there.
void RoomMixThroughGameRows(benchmark::State& state, int fillerObjects) {
    auto messages = MakeRoomMix(static_cast<int>(state.range(0)));
    std::string stream = Framed(messages);
    EventCenter::ResetForTests();
    engine::Scene scene;
    constexpr int PerRoot = 20;
    for (int made = 0; made < fillerObjects; made += PerRoot) {
        auto* parent = scene.CreateObject("page" + std::to_string(made));
        for (int child = 1; child < PerRoot; ++child)
            scene.CreateObject("item" + std::to_string(child), parent->transform());
    }
    auto* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
    // The world controller makes the chat and movement rows convert; without a chat panel or characters
    // their lines and actions go nowhere, so nothing piles up between iterations.
    scene.CreateObject("world")->AddComponent<GameController>();
    int64_t heard = 0;
    using E = QMGameEvent;
    using namespace Networks::Factory;
    auto joins = EventCenter::Subscribe<Domain::World::JoinRoomWorld>(E::GAME_JOINROOM_RESULT,
                                                                      [&](const auto&) { ++heard; });
    auto furniture = EventCenter::Subscribe<FurnitureFactory::EnvironmentFurniturePtr>(
        E::GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT, [&](const auto&) { ++heard; });
    auto monsters = EventCenter::Subscribe<std::vector<std::shared_ptr<Domain::NPCMonster::MonsterState>>>(
        E::GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT, [&](const auto&) { ++heard; });
    for (auto _ : state) {
        socket->ReceiveBytes(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
        while (socket->PendingSize() > 0) socket->DispatchPending();
        // The frame lets the movement routines run out; it is the world's cost, not the dispatch's. Time
        // must pass in it: a routine waiting for the page wakes only after its wait, and the next join
        // answer ends it then, so none are left over to pile up across iterations.
        state.PauseTiming();
        scene.Step(0.05f);
        state.ResumeTiming();
    }
    if (socket->DroppedMessages() != 0) state.SkipWithError("a message of the mix was dropped");
    benchmark::DoNotOptimize(heard);
    SetPerMessage(state, static_cast<int>(messages.size()));
    EventCenter::ResetForTests();
}

void BM_RoomMixThroughGameRows(benchmark::State& state) {
    RoomMixThroughGameRows(state, 0);
}

void BM_RoomMixThroughGameRowsInAFullScene(benchmark::State& state) {
    RoomMixThroughGameRows(state, 400);
}

}  // namespace

BENCHMARK(BM_RoomMixParseOnly)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_RoomMixThroughGameRows)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_RoomMixThroughGameRowsInAFullScene)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_ParseOnly)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_TransportDispatch)->RangeMultiplier(10)->Range(10, 10000);
