#pragma once
// The collapsed chat: the newest four lines, each with its speaker's name in his colour.

#include <array>
#include <cstddef>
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
    // How many lines are stored: at most the four shown.
    size_t MessageCount() const { return _count; }

private:
    static constexpr size_t kSlots = MAX_SHORT_MESSAGE_STORE + 1;
    // A stored line and, beside it, the line as last written with the colour and name it was written with:
    // a line is shown in up to four texts in a row, and written again only when its speaker's name or
    // colour changed. The slots go round, so a line that leaves lends its room to the one that comes.
    struct Stored {
        Domain::Chat::ChatMessage message;
        std::string_view colour;
        std::string name;
        std::string line;
        bool valid = false;
    };
    Stored& Slot(size_t i) { return _slots[(_first + i) % kSlots]; }
    const Stored& Slot(size_t i) const { return _slots[(_first + i) % kSlots]; }

    std::array<Stored, kSlots> _slots;
    size_t _first = 0, _count = 0;
    bool _changed = false;
};
