#include "social/ChatManagerShortView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "foundation/CompositeFormat.h"
#include "social/ChatManagerView.h"
#include "social/ChatTexts.h"
#include "world/GameController.h"

void ChatManagerShortView::UpdateMessageForShortView(const Domain::Chat::ChatMessage& message) {
    if (_currentListMsg.size() > static_cast<size_t>(MAX_SHORT_MESSAGE_STORE)) _currentListMsg.pop_front();
    _currentListMsg.push_back(message);
    _changed = true;
}

void ChatManagerShortView::ShowQueuedLines() {
    if (!_changed) return;
    _changed = false;
    auto* text = _textDisplayMessage.Get();
    if (!text) return;
    auto* world = GameController::Instance();
    std::string shown;
    for (size_t i = 0; i < _currentListMsg.size(); ++i) {
        const auto& line = _currentListMsg[i];
        const bool isYou = world && world->CurrentUserProfile &&
                           world->CurrentUserProfile->UserUniqueId() == line.UserUniqueId;
        std::shared_ptr<Domain::UserProfile::UserProfile> speaker;
        if (isYou) {
            speaker = world->CurrentUserProfile;
        } else if (world) {
            auto found = world->OtherCharactersUserProfile.find(line.UserUniqueId);
            if (found != world->OtherCharactersUserProfile.end()) speaker = found->second;
        }
        if (!speaker) continue;
        const std::string_view colour = isYou               ? ChatManagerView::COLOR_ME_MESSAGE
                                        : speaker->IsMale() ? ChatManagerView::COLOR_MALE_MESSAGE
                                                            : ChatManagerView::COLOR_FEMALE_MESSAGE;
        const std::string name =
            engine::ui::RichText::NoParse(isYou ? Social::ChatTexts.you : speaker->Username());
        shown += Utils::Format(MESSAGE_FORMAT_SHORT, colour, name,
                               engine::ui::RichText::NoParse(line.MessageString),
                               i + 1 == _currentListMsg.size() ? "" : "\n");
    }
    text->SetSupportRichText(true);
    text->SetText(shown);
    // Off and on again, so it redraws.
    text->SetEnabled(false);
    text->SetEnabled(true);
}
