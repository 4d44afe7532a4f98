// Well-formed responses of every kind, built from the input, through the dispatch rows and their converters:
// extreme numbers, empty and huge lists and missing records end in a converted message or a conversion
// error, never a crash, a hang or a leak. Input layout: ResponseBuilder.h.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "foundation/QmDebugger.h"
#include "fuzz/ConverterRows.h"
#include "fuzz/ResponseBuilder.h"

namespace {

ResponseDispatchTable& Rows() {
    static ResponseDispatchTable table = [] {
        ResponseDispatchTable rows;
        fuzz::RegisterConverterRows(rows);
        return rows;
    }();
    return table;
}

}  // namespace

// As the game starts: the wire library's complaints about a message go to the log, not to standard error.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    QmDebugger::InstallHooks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputChoices choices({data, size});
    const fuzz::BuiltResponse built = fuzz::BuildResponse(choices);
    // Converted as the dispatch loop sees it: parsed from its wire form.
    std::string encoded;
    Response response;
    if (!built.response.SerializeToString(&encoded) || !response.ParseFromString(encoded)) {
        std::fprintf(stderr, "the builder made a response that does not survive the wire\n");
        std::abort();
    }
    std::optional<engine::Scene> scene;
    if (built.withWorld) scene.emplace();
    ResponseDispatchTable& rows = Rows();
    rows.ForgetLast();
    try {
        rows.Dispatch(response, encoded);
    } catch (const std::exception&) {
        // A failed conversion: the loop logs the message and drops it.
    }
    return 0;
}
