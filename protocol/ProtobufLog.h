#pragma once
// protobuf writes its own warnings and errors (a text field with invalid UTF-8, a message too
// deep to parse) to standard error. The game installs a hook at start-up that sends them to its
// logging facade instead. Safe to call from any thread.

#include <functional>
#include <string_view>

namespace protocol {

enum class ProtobufLogLevel { Info, Warning, Error, Fatal };

struct ProtobufLogLine {
    ProtobufLogLevel level = ProtobufLogLevel::Error;
    std::string_view file;  // protobuf's source file that logged
    int line = 0;
    std::string_view message;
};

using ProtobufLogHook = std::function<void(const ProtobufLogLine&)>;

// Replaces the hook; an empty hook gives the lines back to protobuf's default (standard error).
// Returns the previous hook.
ProtobufLogHook SetProtobufLogHook(ProtobufLogHook hook);

}  // namespace protocol
