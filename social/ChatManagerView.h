#pragma once
// The world chat panel. This keeps the anti-spam lock and the system lines the world adds; the input, the
// log, the buttons and the keyboard handling come with the chat.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "net/Domain/Chat/ChatMessages.h"

class ChatManagerView : public engine::Component {
public:
    // The dot on the friend button: some friend has an unread message or asks to be a friend.
    engine::Ref<engine::GameObject> NotificationForPm;
    // The private-message and snapshot buttons, which the header shows and hides with its own controls.
    engine::Ref<engine::ui::Button> ButtonPrivateMessage;
    engine::Ref<engine::ui::Button> ButtonSnapshot;
    // Locked until the content is ready.
    engine::rx::ReactiveProperty<bool> isSpammingLock{true};

    // Binds the panel's input, log and buttons; called on every page change.
    virtual void Bind() {}
    // Sets up the chat's anti-spam handling.
    virtual void AddEventsOfSpamming() {}
    // Trims the text and, when anything is left, adds it as a system line.
    void AddSystemMessageToList(std::string_view text);
    const std::vector<std::string>& SystemMessages() const { return _systemMessages; }
    // A world-chat line from the server; kept until the chat log shows it.
    virtual void ListenerOfUserChat(const Domain::Chat::ChatMessage& message) {
        _chatLines.push_back(message);
    }
    const std::vector<Domain::Chat::ChatMessage>& ChatLines() const { return _chatLines; }
    // Keyboard height 0, here and on the world controller.
    virtual void ResetKeyboardHeight();
    // The camera's lift for the chat keyboard; 0.4 until the keyboard handling comes with the chat.
    engine::rx::Observable<float> CameraMovingWithChatKeyBroadSubjectObservable() const {
        return _cameraMovingWithChatKeyBroad.AsObservable();
    }

private:
    engine::rx::ReactiveProperty<float> _cameraMovingWithChatKeyBroad{0.4f};
    std::vector<std::string> _systemMessages;
    std::vector<Domain::Chat::ChatMessage> _chatLines;
};
