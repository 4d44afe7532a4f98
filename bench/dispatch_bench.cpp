// Cost of taking server messages off the received bytes: append + cut + parse + dispatch through the
// transport, against parsing the same messages alone. The counter "per_msg_ns" compares across sizes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "net/SocketConnect.h"
#include "protocol/LengthPrefix.h"

namespace {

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
            case 2: {
                r.mutable_chat()->set_user_id(7);
                r.mutable_chat()->set_message("hello there, see you at the wharf " + std::to_string(i));
                break;
            }
            default: {
                auto* state = r.mutable_avatar_state_update()->add_avatar_states();
                state->set_user_id(42);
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
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}

void BM_ParseOnly(benchmark::State& state) {
    auto messages = MakeMessages(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& body : messages) {
            Response r;
            benchmark::DoNotOptimize(r.ParseFromString(body));
        }
    }
    SetPerMessage(state, static_cast<int>(messages.size()));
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

}  // namespace

BENCHMARK(BM_ParseOnly)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_TransportDispatch)->RangeMultiplier(10)->Range(10, 10000);
