#pragma once
// The client's one logging facade. Ordinary and warning lines go nowhere in this build; error lines
// become custom log lines of the crash reporter. Safe to call from any thread.

#include <concepts>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

class QmDebugger {
public:
    template <class Message>
    static void Log(const Message&, const engine::Object* /*content*/ = nullptr) {}

    template <class Message>
    static void LogWarning(const Message&, const engine::Object* /*content*/ = nullptr) {}

    template <class Message>
    static void LogError(const Message& message, const engine::Object* /*content*/ = nullptr) {
        WriteError(ToText(message));
    }

    // Routes the engine's and the wire library's own error reports here; called once at start-up.
    static void InstallHooks();

private:
    static void WriteError(const std::string& text);

    template <class Message>
    static std::string ToText(const Message& message) {
        if constexpr (std::convertible_to<const Message&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (std::derived_from<Message, std::exception>) {
            return message.what();
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }
};
