// Arbitrary server bytes through the frame cutter, the parser and the dispatch table: never a crash, a hang
// or unbounded memory. The first byte says how many cut points follow (0 to 7); the stream after them
// arrives in that many more reads, with a frame's dispatch after each, as the socket delivers them between
// frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/QmDebugger.h"
#include "fuzz/ConverterRows.h"
#include "net/SocketConnect.h"

namespace {

struct Harness {
    engine::Scene scene;
    SocketConnect* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
    Harness() { fuzz::RegisterConverterRows(socket->Table()); }
};

}  // namespace

// As the game starts: the wire library's complaints about a message go to the log, not to standard error.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    QmDebugger::InstallHooks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t cutCount = std::min<size_t>(data[0] % 8, size - 1);
    const uint8_t* stream = data + 1 + cutCount;
    const size_t streamSize = size - 1 - cutCount;
    // Each cut byte is a position in the stream, in 256ths of its length.
    std::vector<size_t> ends;
    for (size_t i = 0; i < cutCount; ++i) ends.push_back(data[1 + i] * streamSize / 256);
    ends.push_back(streamSize);
    std::sort(ends.begin(), ends.end());

    Harness harness;  // a fresh stream for every input, so each run stands alone
    size_t from = 0;
    for (size_t end : ends) {
        harness.socket->ReceiveBytes(stream + from, end - from);
        from = end;
        harness.socket->DispatchPending();
    }
    // Each frame takes at most nine messages; once a frame takes nothing, only an unfinished one is left.
    for (size_t pending = harness.socket->PendingSize(); pending > 0;) {
        harness.socket->DispatchPending();
        const size_t now = harness.socket->PendingSize();
        if (now == pending) break;
        pending = now;
    }
    return 0;
}
