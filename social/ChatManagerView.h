#pragma once
// The world chat panel. This keeps the anti-spam lock and the system lines the world adds; the input, the
// log, the buttons and the keyboard handling come with the chat.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/ReactiveProperty.h"

class ChatManagerView : public engine::Component {
public:
    // Locked until the content is ready.
    engine::rx::ReactiveProperty<bool> isSpammingLock{true};

    // Binds the panel's input, log and buttons; called on every page change.
    virtual void Bind() {}
    // Sets up the chat's anti-spam handling.
    virtual void AddEventsOfSpamming() {}
    // Trims the text and, when anything is left, adds it as a system line.
    void AddSystemMessageToList(std::string_view text);
    const std::vector<std::string>& SystemMessages() const { return _systemMessages; }
    // Keyboard height 0, here and on the world controller.
    virtual void ResetKeyboardHeight();

private:
    std::vector<std::string> _systemMessages;
};
