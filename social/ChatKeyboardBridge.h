#pragma once
// Connects the chat's text field and the phone's keyboard to the panel's keyboard handling: the panel
// lifts while editing and follows the keyboard's height. On a desktop, Return in the field sends the line
// as the Send button does.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

class ChatManagerView;

class ChatKeyboardBridge : public engine::Component {
public:
    engine::Ref<ChatManagerView> _chatView;
    // Return (the keyboard's "done") sends the line where there is a real keyboard; the simulated phone
    // keyboard's "done" only ends the edit, as on a phone.
    bool _returnSends = true;

    void OnMessageInputBeginEdit(engine::ui::BeginEditReason reason);
    void OnMessageInputSizeChanged(engine::Vector2 size);
    void OnMessageInputEndEdit(const engine::ui::EndEditEvent& edit);
    void OnKeyboardHeightChanged(int height);
    // Logs the typed line as the player's own without sending it; no control calls it, since a line
    // would show as sent that nobody else saw.
    void OnMessageSendClick();

protected:
    void Start() override;
};
