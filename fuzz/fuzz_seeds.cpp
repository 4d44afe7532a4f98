// Writes the fuzz targets' seed inputs: one ordinary message of every Response kind, for dispatch_fuzz as a
// framed stream (cut once in the middle) and for converter_fuzz as the choices that build it. dispatch_fuzz
// also gets every kind in one stream, which spans several frames of dispatch.
//     fuzz_seeds DISPATCH_DIR CONVERTER_DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DISPATCH_DIR CONVERTER_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dispatchDir = argv[1], converterDir = argv[2];
    std::filesystem::create_directories(dispatchDir);
    std::filesystem::create_directories(converterDir);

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
        if (!Write(dispatchDir / name, frame) || !Write(converterDir / name, recorded.Recorded())) {
            std::fprintf(stderr, "fuzz_seeds: cannot write the seeds of %s\n", name.c_str());
            return 1;
        }
    }
    if (!Write(dispatchDir / "every_kind", everyKind)) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the stream of every kind\n");
        return 1;
    }
    return 0;
}
