// Client bytes through the local stack's frame handler and lobby: never a crash, a hang or unbounded
// memory, whatever a client sends. Two guests are signed in and standing in the park before the input
// arrives, so the bytes reach the in-room paths (walks, doors, relays) and not only the login gate. The
// first byte picks up to seven cut points (its low three bits) and how long the stand-in's clocks run
// after each piece (its high five: rooms, monsters and activities move on as the ticker moves them); the
// pieces between the cuts go to the two connections in turn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/localstack/GameServer.h"
#include "tools/localstack/Lobby.h"

namespace {

const localstack::World& DemoWorld() {
    static const localstack::World world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    return world;
}

std::string Frame(const Request& request) {
    return localstack::EncodeFrame(request.SerializeAsString());
}

std::string SignInAndJoin(const std::string& token) {
    Request login;
    login.mutable_login()->set_firebase_id_token(token);
    Request join;
    join.mutable_join_room()->mutable_room_key()->set_id(1);
    return Frame(login) + Frame(join);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto quiet = [](const std::string&) {};
    // protobuf's line for each bad UTF-8 string would otherwise fill the fuzzer's output.
    static const localstack::ProtobufLogCounter protobufLog(quiet);
    localstack::Lobby lobby(DemoWorld(), "1.0.0", quiet);
    // A small cap, so that the cap's path is reached by inputs of fuzzing size.
    constexpr size_t kCap = 4096;
    localstack::FrameHandler first(lobby, lobby.Open(), quiet, kCap);
    localstack::FrameHandler second(lobby, lobby.Open(), quiet, kCap);
    first.Feed(SignInAndJoin("guest:one"));
    second.Feed(SignInAndJoin("guest:two"));

    const size_t cutCount = std::min<size_t>(data[0] % 8, size - 1);
    const int tickStep = data[0] >> 3;
    const double tickSeconds = 0.25 * tickStep * tickStep;  // up to four minutes
    const uint8_t* stream = data + 1 + cutCount;
    const size_t streamSize = size - 1 - cutCount;
    std::vector<size_t> ends;
    for (size_t i = 0; i < cutCount; ++i) ends.push_back(data[1 + i] * streamSize / 256);
    ends.push_back(streamSize);
    std::sort(ends.begin(), ends.end());

    localstack::FrameHandler* handlers[] = {&first, &second};
    bool closed[] = {false, false};
    size_t start = 0;
    for (size_t i = 0; i < ends.size(); ++i) {
        const size_t which = i % 2;
        if (!closed[which]) {
            const auto piece =
                std::string_view(reinterpret_cast<const char*>(stream) + start, ends[i] - start);
            closed[which] = handlers[which]->Feed(piece).close;
            if (closed[which]) lobby.Close(handlers[which]->Id());
        }
        if (tickSeconds > 0) lobby.Tick(tickSeconds);
        start = ends[i];
    }
    return 0;
}
