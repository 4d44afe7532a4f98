/*
 * Decides message equality by type, then by serialized bytes, encoding the second message only if
 * the first succeeds.
 */
#include "protocol/SameMessage.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

namespace protocol {

std::optional<std::string> DeterministicEncoding(const google::protobuf::Message& message) {
    std::string bytes;
    {
        // Both streams must be destroyed before the return: the coded stream's destructor trims
        // the unused space it reserved at the end of `bytes`.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        if (!message.SerializeToCodedStream(&coded)) {
            return std::nullopt;
        }
    }
    return bytes;
}

bool SameMessage(const google::protobuf::Message& a, const google::protobuf::Message& b) {
    // Bytes alone don't identify a type: two empty messages of different types both encode to zero
    // bytes.
    if (a.GetDescriptor() != b.GetDescriptor()) {
        return false;
    }
    const auto left = DeterministicEncoding(a);
    if (!left) {
        return false;
    }
    const auto right = DeterministicEncoding(b);
    return right && *left == *right;
}

}  // namespace protocol
