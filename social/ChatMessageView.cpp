/*
 * Fetches cells for a chat list, then switches a cell to one line's kind and hands that line to
 * the child that draws it. The room log and the private chat share the class but use separate
 * child arrays and identifier prefixes. In both roles the kind's number is the index of its child,
 * so enum order and array order must agree. Child slots left unset are skipped.
 */
#include "social/ChatMessageView.h"

#include <array>

#include "engine/core/Transform.h"
#include "net/Domain/Enums/EnumNames.h"
#include "social/ChatManagerView.h"
#include "social/ChatMessengerViewModel.h"
#include "social/ImageResizeWithTextView.h"
#include "social/PlayerFriendListViewModel.h"
#include "social/PrivateChatWindow.h"

ChatMessageView* ChatMessageView::CellFor(engine::ui::ListView& list, const engine::Template& cellTemplate,
                                          std::string_view identifier) {
    if (!cellTemplate) return nullptr;
    // The cast gives null when the list returns nothing or another cell type, so callers must
    // check the result even with a template set.
    auto* cell = dynamic_cast<ChatMessageView*>(list.GetCellView(cellTemplate, identifier));
    if (cell) cell->transform()->SetLocalPosition({0, 0, 0});
    return cell;
}

const std::string& ChatMessageView::IdentifierOf(Domain::Enums::ChatMessageEnums kind) {
    using Kind = Domain::Enums::ChatMessageEnums;
    // Every bound cell asks: the names of the kinds are made once.
    static const std::array<std::string, 5> known = [] {
        std::array<std::string, 5> names;
        for (int k = 0; k < 5; ++k)
            names[static_cast<size_t>(k)] = "ChatLog-" + Domain::Enums::EnumName(Kind(k));
        return names;
    }();
    const auto index = static_cast<size_t>(kind);
    if (index < known.size()) return known[index];
    // Kinds numbered 5 and up land here. The reference is to one string per thread, which the next
    // such call on that thread overwrites.
    thread_local std::string other;
    other = "ChatLog-" + Domain::Enums::EnumName(kind);
    return other;
}

void ChatMessageView::SetText(const ChatLogEntry& entry, float width) {
    cellIdentifier = IdentifierOf(entry.Kind);
    const auto kind = static_cast<size_t>(entry.Kind);
    // A recycled cell may still show its last kind, so each child is set, not just the new one.
    // Kind 3 leaves slots 0 to 2 off; kind 4 turns all four off and returns below.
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
            // One case runs per call, so the pointer can be moved here and in the bubble case;
            // nothing after the switch may use it.
            if (OtherIcon)
                OtherIcon->Bind(std::make_shared<ChatMessengerViewModel>(std::move(friendViewModel),
                                                                         entry.Message, false));
            break;
        case Kind::USERICON:
            // The player's own emoji gets a new PlayerFriendListViewModel; the friend's view model
            // is not used for it.
            if (UserIcon)
                UserIcon->Bind(std::make_shared<ChatMessengerViewModel>(
                    std::make_shared<PlayerFriendListViewModel>(), entry.Message, true));
            break;
        case Kind::USERMESSAGES:
        case Kind::OTHERMESSAGES:
            // This array has only two slots, so the two text kinds must keep the values 0 and 1.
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
