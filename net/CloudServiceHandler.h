#pragma once
// Wraps the outside identity, analytics and crash-report services for the rest of the game.

#include <string>
#include <string_view>

#include "foundation/SceneSingleton.h"

class CloudServiceHandler : public SceneSingleton<CloudServiceHandler> {
public:
    static constexpr std::string_view FullName = "CloudServiceHandler";

    // Adds one line to the crash reporter's custom log; never fails.
    void WriteCustomLog(const std::string& text);
};
