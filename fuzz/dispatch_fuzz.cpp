// Arbitrary server bytes through the frame cutter, the parser and the dispatch table: never a crash, a hang
// or unbounded memory.
#include <cstddef>
#include <cstdint>

#include "engine/core/Scene.h"
#include "net/SocketConnect.h"

namespace {

// Reads every field the way a converter would, so the fuzzer reaches deep into parsed messages.
void ReadDeeply(const google::protobuf::Message& message) {
    const auto* reflection = message.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const auto* field : fields) {
        if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                ReadDeeply(reflection->GetRepeatedMessage(message, field, i));
            }
        } else {
            ReadDeeply(reflection->GetMessage(message, field));
        }
    }
}

struct Harness {
    engine::Scene scene;
    SocketConnect* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
    Harness() {
        const auto* payload = Response::descriptor()->FindOneofByName("payload");
        for (int i = 0; i < payload->field_count(); ++i) {
            auto kind = static_cast<Response::PayloadCase>(payload->field(i)->number());
            socket->Table().Register(kind, payload->field(i)->name(), [](const Response& r) { ReadDeeply(r); });
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness harness;  // a fresh stream for every input, so each run stands alone
    harness.socket->ReceiveBytes(data, size);
    // Each call takes at most nine messages; an unfinished frame stays pending, so bound the calls.
    for (int i = 0; i < 64 && harness.socket->PendingSize() > 0; ++i) harness.socket->DispatchPending();
    return 0;
}
