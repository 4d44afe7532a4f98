#pragma once
// The collapsed chat: the newest four lines, each with its speaker's name in his colour.

#include <deque>
#include <string>
#include <string_view>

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
    // The line queued last, already written by the log for this speaker's colour and name: kept as this
    // view would write it, and written again only if the speaker has changed by the time it shows.
    void TakeNewestLineAsWritten(std::string_view colour, std::string_view name, std::string_view line);
    void ShowQueuedLines();
    const std::deque<Domain::Chat::ChatMessage>& Messages() const { return _currentListMsg; }

private:
    std::deque<Domain::Chat::ChatMessage> _currentListMsg;
    // Each stored line as last written, beside it, with the colour and name it was written with: a line is
    // shown in up to four texts in a row, and written again only when its speaker's name or colour changed.
    struct Written {
        std::string_view colour;
        std::string name;
        std::string line;
        bool valid = false;
    };
    std::deque<Written> _written;
    bool _changed = false;
};
