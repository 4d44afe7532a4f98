// Writes the fuzz targets' seed inputs: one ordinary message of every Response kind, for dispatch_fuzz as a
// framed stream (cut once in the middle) and for converter_fuzz as the choices that build it. dispatch_fuzz
// also gets every kind in one stream, which spans several frames of dispatch. client_fuzz gets every kind
// once, on the landing page and in the park by turns, and on both a login followed by a room's traffic.
//     fuzz_seeds DISPATCH_DIR CONVERTER_DIR CLIENT_DIR
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/ResponseBuilder.h"
#include "protocol/LengthPrefix.h"
#include "protocol/SameMessage.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// dispatch_fuzz's header: one cut point, half way.
constexpr uint8_t kCutInHalf[] = {1, 128};

// client_fuzz's input for `kinds` (indices into the payload oneof) on `page` (0 the landing page, 1 the
// park): the same choices in the same order as the target makes them, with three frames after each message
// and neither taps nor requests of the player's.
std::vector<uint8_t> ClientSteps(uint32_t page, const std::vector<int>& kinds) {
    fuzz::RecordedChoices recorded;
    recorded.Pick(2, page);
    for (const int kind : kinds) {
        fuzz::BuildResponse(recorded, kind);
        recorded.Pick(4, 1);  // frames after the message
        recorded.Pick(4, 0);  // taps
        recorded.Pick(2, 0);  // no request of the player's
    }
    return recorded.Recorded();
}

int KindIndex(std::string_view name) {
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    for (int i = 0; i < payload->field_count(); ++i)
        if (payload->field(i)->name() == name) return i;
    std::fprintf(stderr, "fuzz_seeds: no payload kind %.*s\n", static_cast<int>(name.size()), name.data());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DISPATCH_DIR CONVERTER_DIR CLIENT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dispatchDir = argv[1], converterDir = argv[2], clientDir = argv[3];
    std::filesystem::create_directories(dispatchDir);
    std::filesystem::create_directories(converterDir);
    std::filesystem::create_directories(clientDir);

    std::vector<uint8_t> everyKind(std::begin(kCutInHalf), std::end(kCutInHalf));
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    for (int i = 0; i < payload->field_count(); ++i) {
        const std::string name = payload->field(i)->name();
        fuzz::RecordedChoices recorded;
        const fuzz::BuiltResponse built = fuzz::BuildResponse(recorded, i);
        // The recording must rebuild the same message, or the seed would not be the message it names.
        fuzz::InputChoices replay(recorded.Recorded());
        const fuzz::BuiltResponse rebuilt = fuzz::BuildResponse(replay);
        if (!protocol::SameMessage(rebuilt.response, built.response) ||
            rebuilt.withWorld != built.withWorld ||
            built.response.payload_case() != payload->field(i)->number()) {
            std::fprintf(stderr, "fuzz_seeds: the recorded choices for %s build another message\n",
                         name.c_str());
            return 1;
        }
        const std::string body = built.response.SerializeAsString();
        std::vector<uint8_t> frame;
        protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
        frame.insert(frame.end(), body.begin(), body.end());
        everyKind.insert(everyKind.end(), frame.begin(), frame.end());
        frame.insert(frame.begin(), std::begin(kCutInHalf), std::end(kCutInHalf));
        if (!Write(dispatchDir / name, frame) || !Write(converterDir / name, recorded.Recorded()) ||
            !Write(clientDir / name, ClientSteps(static_cast<uint32_t>(i % 2), {i}))) {
            std::fprintf(stderr, "fuzz_seeds: cannot write the seeds of %s\n", name.c_str());
            return 1;
        }
    }
    if (!Write(dispatchDir / "every_kind", everyKind)) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the stream of every kind\n");
        return 1;
    }
    std::vector<int> roomTraffic;
    for (const char* kind :
         {"login", "join_room", "user_add", "avatar_state_update", "chat", "room_furni_add", "env_mob_add",
          "room_furni_state", "user_remove", "leave_room"})
        roomTraffic.push_back(KindIndex(kind));
    for (uint32_t page : {0u, 1u}) {
        const std::string name = page == 0 ? "room_traffic_from_landing" : "room_traffic_in_park";
        if (!Write(clientDir / name, ClientSteps(page, roomTraffic))) {
            std::fprintf(stderr, "fuzz_seeds: cannot write the room traffic\n");
            return 1;
        }
    }
    return 0;
}
