// Writes localstack_fuzz's seed inputs: one frame of every Request kind with its fields filled, and a whole
// sign-in and play (a login, a room, a walk, a line of chat, the shop, a fight and its loot) cut over both
// connections, each with a long tick after every piece so that the clocks of the rooms run too.
//     localstack_seeds DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "protocol/protocol.pb.h"
#include "tools/localstack/Framing.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Every field of `message` set to something ordinary: numbers 1, texts a word, the second value of an enum,
// one element of a list, and nested messages the same way a few levels down.
void Fill(Message& message, int depth) {
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->containing_oneof() && reflection->HasOneof(message, field->containing_oneof())) continue;
        const bool repeated = field->is_repeated();
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                repeated ? reflection->AddInt32(&message, field, 1)
                         : reflection->SetInt32(&message, field, 1);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                repeated ? reflection->AddInt64(&message, field, 1)
                         : reflection->SetInt64(&message, field, 1);
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                repeated ? reflection->AddUInt32(&message, field, 1)
                         : reflection->SetUInt32(&message, field, 1);
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                repeated ? reflection->AddUInt64(&message, field, 1)
                         : reflection->SetUInt64(&message, field, 1);
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                repeated ? reflection->AddDouble(&message, field, 1)
                         : reflection->SetDouble(&message, field, 1);
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                repeated ? reflection->AddFloat(&message, field, 1)
                         : reflection->SetFloat(&message, field, 1);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                repeated ? reflection->AddBool(&message, field, true)
                         : reflection->SetBool(&message, field, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                repeated ? reflection->AddString(&message, field, "seed")
                         : reflection->SetString(&message, field, "seed");
                break;
            case FieldDescriptor::CPPTYPE_ENUM: {
                const auto* type = field->enum_type();
                const auto* value = type->value(type->value_count() > 1 ? 1 : 0);
                repeated ? reflection->AddEnum(&message, field, value)
                         : reflection->SetEnum(&message, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_MESSAGE:
                if (depth <= 0) break;
                Fill(repeated ? *reflection->AddMessage(&message, field)
                              : *reflection->MutableMessage(&message, field),
                     depth - 1);
                break;
        }
    }
}

std::string Framed(const Request& request) {
    return localstack::EncodeFrame(request.SerializeAsString());
}

// The target's header: no cut (the whole stream to the first connection), then the longest tick.
std::string Whole(const std::string& stream) {
    return std::string(1, static_cast<char>(0xF8)) + stream;
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string SignInAndPlay() {
    std::string stream;
    Request request;
    request.mutable_login()->set_firebase_id_token("guest:seed");
    request.mutable_login()->set_version("1.0.0");
    stream += Framed(request);
    request.Clear();
    request.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV);
    request.mutable_join_room()->mutable_room_key()->set_id(1);
    stream += Framed(request);
    request.Clear();
    request.mutable_walk();
    Fill(*request.mutable_walk(), 2);
    stream += Framed(request);
    request.Clear();
    request.mutable_chat()->set_message("hello park");
    stream += Framed(request);
    request.Clear();
    Fill(*request.mutable_shop_list(), 2);
    stream += Framed(request);
    request.Clear();
    Fill(*request.mutable_shop_buy(), 2);
    stream += Framed(request);
    request.Clear();
    Fill(*request.mutable_mob_attack(), 2);
    stream += Framed(request);
    request.Clear();
    request.mutable_mob_loot()->set_loot_id(1);
    stream += Framed(request);
    request.Clear();
    Fill(*request.mutable_mob_treasure(), 2);
    stream += Framed(request);
    request.Clear();
    request.mutable_idle_coin_reward();
    stream += Framed(request);
    request.Clear();
    request.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV);
    request.mutable_join_room()->mutable_room_key()->set_id(3);
    stream += Framed(request);
    return stream;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const auto* payload = Request::descriptor()->FindOneofByName("payload");
    bool written = true;
    for (int i = 0; i < payload->field_count(); ++i) {
        const FieldDescriptor* field = payload->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;  // every kind is one
        Request request;
        Fill(*request.GetReflection()->MutableMessage(&request, field), 3);
        written = Write(dir / ("frame-" + field->name()), Whole(Framed(request))) && written;
    }
    const std::string play = SignInAndPlay();
    written = Write(dir / "sign-in-and-play", Whole(play)) && written;
    // The same stream cut at seven points, its pieces going to the two connections in turn.
    std::string cut(1, static_cast<char>(0xF8 | 7));
    for (int i = 1; i <= 7; ++i) cut.push_back(static_cast<char>(i * 32));
    written = Write(dir / "sign-in-and-play-cut", cut + play) && written;
    if (!written) {
        std::fprintf(stderr, "localstack_seeds: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
