#pragma once
// The collapsed chat: the newest four lines, each with its speaker's name in his colour.

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "net/Domain/Chat/ChatMessages.h"

class ChatManagerShortView : public engine::Component {
public:
    static constexpr int MAX_SHORT_MESSAGE_STORE = 3;
    static constexpr std::string_view MESSAGE_FORMAT_SHORT = "<color={0}>{1}</color>: {2}{3}";

    engine::Ref<engine::ui::Text> _textDisplayMessage;

    // Queues the line; the text is rebuilt by ShowQueuedLines, which the chat panel runs at the frame's end,
    // so a burst of lines sets the text once.
    void UpdateMessageForShortView(const Domain::Chat::ChatMessage& message);
    void ShowQueuedLines();
    const std::deque<Domain::Chat::ChatMessage>& Messages() const { return _currentListMsg; }

private:
    std::deque<Domain::Chat::ChatMessage> _currentListMsg;
    bool _changed = false;
};
