#pragma once
// "Same message" for the dispatcher's duplicate rule: two messages are the same when they are
// of one type and their deterministic encodings match byte for byte. That compares doubles by
// their bits (a NaN equals a NaN with the same bits, -0.0 differs from 0.0), maps whatever their
// order, and unknown fields too. A 32-bit hash would let two different answers pass as one.

#include <google/protobuf/message.h>

#include <optional>
#include <string>

namespace protocol {

// The deterministic encoding (map entries in key order); nullopt when protobuf cannot encode
// the message (larger than 2 GiB).
std::optional<std::string> DeterministicEncoding(const google::protobuf::Message& message);

// False also when either message cannot be encoded, so nothing is skipped on a doubt.
bool SameMessage(const google::protobuf::Message& a, const google::protobuf::Message& b);

}  // namespace protocol
