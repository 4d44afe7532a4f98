#include "social/ChatMessageView.h"

#include "engine/core/Transform.h"
#include "net/Domain/Enums/EnumNames.h"
#include "social/ChatManagerView.h"
#include "social/ChatMessengerViewModel.h"
#include "social/ImageResizeWithTextView.h"
#include "social/PlayerFriendListViewModel.h"
#include "social/PrivateChatWindow.h"

std::string ChatMessageView::IdentifierOf(Domain::Enums::ChatMessageEnums kind) {
    return "ChatLog-" + Domain::Enums::EnumName(kind);
}

void ChatMessageView::SetText(const ChatLogEntry& entry, float width) {
    cellIdentifier = IdentifierOf(entry.Kind);
    const auto kind = static_cast<size_t>(entry.Kind);
    for (size_t i = 0; i < KindCount; ++i)
        if (KindObjects[i]) KindObjects[i]->SetActive(i == kind);
    if (kind >= KindCount) return;
    // The height was measured when the line arrived: NONE draws it as it is and reports nothing.
    if (auto* line = _chatMessageViews[kind].Get())
        line->SetTextAndResize(Domain::Enums::ChatMessageEnums::NONE, entry.Text, width, entry.Height);
}

std::string ChatMessageView::PrivateIdentifierOf(Domain::Enums::PrivateMessageEnums kind) {
    return "PrivateCHat-" + Domain::Enums::EnumName(kind);
}

void ChatMessageView::SetTextPrivateMessage(const PrivateChatEntry& entry,
                                            std::shared_ptr<IAllFriendListViewModel> friendViewModel,
                                            uint64_t friendId) {
    using Kind = Domain::Enums::PrivateMessageEnums;
    cellIdentifier = PrivateIdentifierOf(entry.Kind);
    const auto kind = static_cast<size_t>(entry.Kind);
    for (size_t i = 0; i < PrivateKindCount; ++i)
        if (PrivateKindObjects[i]) PrivateKindObjects[i]->SetActive(i == kind);
    switch (entry.Kind) {
        case Kind::OTHERICON:
            if (OtherIcon)
                OtherIcon->Bind(std::make_shared<ChatMessengerViewModel>(std::move(friendViewModel),
                                                                         entry.Message, false));
            break;
        case Kind::USERICON:
            if (UserIcon)
                UserIcon->Bind(std::make_shared<ChatMessengerViewModel>(
                    std::make_shared<PlayerFriendListViewModel>(), entry.Message, true));
            break;
        case Kind::USERMESSAGES:
        case Kind::OTHERMESSAGES:
            if (auto* bubble = PrivateBubbles[kind].Get()) {
                const float extra = entry.Kind == Kind::OTHERMESSAGES
                                        ? SubPageFriendChatView::MESSAGE_OFFSET_FOR_OTHER
                                        : SubPageFriendChatView::MESSAGE_OFFSET_FOR_USER;
                bubble->SetPrivateTextAndResize(entry.Kind, entry.Message, std::move(friendViewModel),
                                                entry.Width, friendId, extra);
            }
            break;
        default:
            break;
    }
}
