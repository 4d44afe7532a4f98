#pragma once
// The client runs in one scene; what is left of the scene split is the flag that lets the page router start
// without restarting the game. Nothing sets it yet, so every start of the router restarts.

#include <string_view>

class SceneDirector {
public:
    static constexpr std::string_view OutGame = "OutGame";
    static constexpr std::string_view InGame = "InGame";

    static inline bool NoNeedRestartGame = false;
};
