/*
 * Keeps the newest chat lines in a ring of slots and joins them into one text. A line is queued
 * first, may then be given its finished markup by the log, and is shown by the next
 * ShowQueuedLines. Speakers are looked up again at each rebuild, so a new name or colour also
 * reaches older lines.
 */
#include "social/ChatManagerShortView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "foundation/CompositeFormat.h"
#include "social/ChatLine.h"
#include "social/ChatManagerView.h"
#include "social/ChatTexts.h"
#include "world/GameController.h"

void ChatManagerShortView::UpdateMessageForShortView(const Domain::Chat::ChatMessage& message) {
    Stored* slot = nullptr;
    if (_count == kSlots) {
        // In a full ring Slot(0) is the oldest line. Moving _first on by one turns that slot into
        // the last: from 3 it goes to (3 + 1) % 4 = 0.
        slot = &Slot(0);
        _first = (_first + 1) % kSlots;
    } else {
        slot = &Slot(_count++);
    }
    slot->message.UserUniqueId = message.UserUniqueId;
    slot->message.MessageString.assign(message.MessageString);
    // The slot still holds the markup of the line it replaces, which must not be shown for the new
    // one.
    slot->valid = false;
    _changed = true;
}

void ChatManagerShortView::TakeNewestLineAsWritten(std::string_view colour, std::string_view name,
                                                   std::string_view line) {
    // Call this straight after queuing the same line, as it writes to the newest slot without
    // checking whose line that is. The colour is kept as a view, so its characters must outlive
    // the slot.
    if (_count == 0) return;
    Stored& written = Slot(_count - 1);
    written.colour = colour;
    written.name.assign(name);
    written.line.assign(line);
    written.valid = true;
}

void ChatManagerShortView::ShowQueuedLines() {
    if (!_changed) return;
    _changed = false;
    auto* text = _textDisplayMessage.Get();
    if (!text) return;
    auto* world = GameController::Instance();
    std::string shown;
    // Room for every line at once, so the text does not grow line by line.
    size_t room = 0;
    for (size_t i = 0; i < _count; ++i) room += Slot(i).message.MessageString.size() + 96;
    shown.reserve(room);
    for (size_t i = 0; i < _count; ++i) {
        Stored& written = Slot(i);
        const auto& line = written.message;
        const bool isYou = world && world->CurrentUserProfile &&
                           world->CurrentUserProfile->UserUniqueId() == line.UserUniqueId;
        const Domain::UserProfile::UserProfile* speaker = nullptr;
        if (isYou) {
            speaker = world->CurrentUserProfile.get();
        } else if (world) {
            auto found = world->OtherCharactersUserProfile.find(line.UserUniqueId);
            if (found != world->OtherCharactersUserProfile.end()) speaker = found->second.get();
        }
        // A line whose speaker is unknown is passed over but keeps its slot, so it shows again if
        // a later rebuild finds the speaker.
        if (!speaker) continue;
        const std::string_view colour = isYou               ? ChatManagerView::COLOR_ME_MESSAGE
                                        : speaker->IsMale() ? ChatManagerView::COLOR_MALE_MESSAGE
                                                            : ChatManagerView::COLOR_FEMALE_MESSAGE;
        const std::string_view name =
            isYou ? std::string_view(Social::ChatTexts.you) : std::string_view(speaker->Username());
        // MESSAGE_FORMAT_SHORT: the log's line, and a line feed after all but the last.
        if (!written.valid || written.colour != colour || written.name != name) {
            written.line.clear();
            Social::AppendPlayerLine(written.line, colour, name, line.MessageString);
            written.colour = colour;
            written.name.assign(name);
            written.valid = true;
        }
        shown += written.line;
        if (i + 1 != _count) shown += '\n';
    }
    text->SetSupportRichText(true);
    text->SetText(std::move(shown));
    // Drawn and laid out again, as a text switched off and on again is; switching it would also make every
    // canvas above walk its tree again for the next frame.
    if (!text->enabled()) {
        text->SetEnabled(true);
    } else if (text->isActiveAndEnabled()) {
        text->SetAllDirty();
    }
}
