#pragma once
// A client-side record read from or written as a JSON object with one text member, TypeResponse (the
// effect relay through the game server, and other client-side payloads of the same form).

#include <optional>
#include <string>

struct FakeResponse {
    // Absent when the JSON object has no such member.
    std::optional<std::string> TypeResponse;
};
