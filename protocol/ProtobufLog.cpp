#include "protocol/ProtobufLog.h"

#include <google/protobuf/stubs/logging.h>

#include <mutex>

namespace protocol {
namespace {

std::mutex g_mutex;
ProtobufLogHook g_hook;
google::protobuf::LogHandler* g_default = nullptr;
bool g_installed = false;

ProtobufLogLevel ToLevel(google::protobuf::LogLevel level) {
    switch (level) {
        case google::protobuf::LOGLEVEL_INFO:
            return ProtobufLogLevel::Info;
        case google::protobuf::LOGLEVEL_WARNING:
            return ProtobufLogLevel::Warning;
        case google::protobuf::LOGLEVEL_ERROR:
            return ProtobufLogLevel::Error;
        case google::protobuf::LOGLEVEL_FATAL:
            return ProtobufLogLevel::Fatal;
    }
    return ProtobufLogLevel::Error;
}

void Forward(google::protobuf::LogLevel level, const char* file, int line, const std::string& message) {
    ProtobufLogHook hook;
    google::protobuf::LogHandler* fallback = nullptr;
    {
        std::lock_guard lock(g_mutex);
        hook = g_hook;
        fallback = g_default;
    }
    // Called outside the lock so a hook may itself log or replace the hook.
    if (hook) {
        hook(ProtobufLogLine{ToLevel(level), file ? file : "", line, message});
    } else if (fallback) {
        fallback(level, file, line, message);
    }
}

}  // namespace

ProtobufLogHook SetProtobufLogHook(ProtobufLogHook hook) {
    std::lock_guard lock(g_mutex);
    // Our handler stays installed once it is; protobuf's own setter is not thread-safe, so it
    // is called only the first time.
    if (!g_installed) {
        g_default = google::protobuf::SetLogHandler(&Forward);
        g_installed = true;
    }
    std::swap(g_hook, hook);
    return hook;
}

}  // namespace protocol
