#pragma once
// The world objects' own texts: the objects read their texts from here and nowhere else.

#include <string_view>

struct WorldTexts {
    // A greenhouse door tapped before the basic tutorial is done.
    static constexpr std::string_view CompleteTutorialBeforeDoor =
        "Please complete tutorial before this door!";
    // Follows a boss's name in the toast and the chat's system line.
    static constexpr std::string_view BossAppeared = " Boss has appeared!";
};
