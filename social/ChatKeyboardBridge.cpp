/*
 * Passes the message field's edit and size events, and in simulated mobile mode the touch
 * keyboard's height, on to the chat panel. The start of an edit saves the field's position before
 * the panel is lifted, and the end of it puts that position back and may send the line. Each
 * handler fetches the panel anew and does nothing when it is gone.
 */
#include "social/ChatKeyboardBridge.h"

#include <cmath>

#include "engine/ui/TouchScreenKeyboard.h"
#include "social/ChatManagerView.h"

void ChatKeyboardBridge::Start() {
    auto* chat = _chatView.Get();
    auto* input = chat ? chat->MessageInput.Get() : nullptr;
    if (!input) return;
    engine::Ref<ChatKeyboardBridge> self(this);
    if (input->simulateMobile) {
        engine::ui::TouchScreenKeyboard::Height()
            .Subscribe([self](float height) {
                // The panel takes whole units, so the float is rounded to the nearest: 300.6
                // becomes 301.
                if (self) self->OnKeyboardHeightChanged(static_cast<int>(std::lround(height)));
            })
            .AddTo(this);
    }
    input->OnBeginEdit()
        .Subscribe([self](engine::ui::BeginEditReason reason) {
            if (self) self->OnMessageInputBeginEdit(reason);
        })
        .AddTo(this);
    input->OnSizeChanged()
        .Subscribe([self](engine::Vector2 size) {
            if (self) self->OnMessageInputSizeChanged(size);
        })
        .AddTo(this);
    input->OnEndEdit()
        .Subscribe([self](const engine::ui::EndEditEvent& edit) {
            if (self) self->OnMessageInputEndEdit(edit);
        })
        .AddTo(this);
}

void ChatKeyboardBridge::OnMessageInputBeginEdit(engine::ui::BeginEditReason) {
    auto* chat = _chatView.Get();
    if (!chat) return;
    chat->UpdateOriginalMessageInputPosition();
    chat->UpdateMessageInputPosition();
}

void ChatKeyboardBridge::OnMessageInputSizeChanged(engine::Vector2) {
    if (auto* chat = _chatView.Get()) chat->UpdateMessageInputPosition();
}

void ChatKeyboardBridge::OnMessageInputEndEdit(const engine::ui::EndEditEvent& edit) {
    auto* chat = _chatView.Get();
    if (!chat) return;
    chat->RestoreOriginalMessageInputPosition();
    auto* input = chat->MessageInput.Get();
    if (_returnSends && edit.reason == engine::ui::EndEditReason::KeyboardDone && input &&
        !input->simulateMobile)
        chat->OnSendClicked();
}

void ChatKeyboardBridge::OnKeyboardHeightChanged(int height) {
    if (auto* chat = _chatView.Get()) chat->UpdateKeyboardHeight(height);
}

void ChatKeyboardBridge::OnMessageSendClick() {
    auto* chat = _chatView.Get();
    auto* input = chat ? chat->MessageInput.Get() : nullptr;
    if (!input || input->text().empty()) return;
    // As isOther is false, the line shows ChatTexts.you in the player's own colour, so the empty
    // name and the male flag have no effect. Permission 0 picks the plain form without a badge.
    chat->AddMessageToList(input->text(), false, 0, false, true, "");
    input->SetText("");
}
