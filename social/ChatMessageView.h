#pragma once
// A recycled cell of a chat log: one child per line kind, only the row's kind shown.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "net/Domain/Enums/DomainEnums.h"

struct ChatLogEntry;
struct PrivateChatEntry;
class IAllFriendListViewModel;
class UserIconMessengerView;
class OtherUserIconMessengerView;
namespace Utils {
class ImageResizeWithTextView;
}

class ChatMessageView : public engine::Cloneable<ChatMessageView, engine::ui::ListCellView> {
public:
    static constexpr size_t KindCount = 4;  // SYSTEM, NPC, ADMIN, USER; NONE shows nothing

    ChatMessageView() = default;
    // A copy names none of the original's children.
    ChatMessageView(const ChatMessageView& other) : Cloneable(other) {}

    // A recycled cell of `identifier` at its row's origin; none without a template.
    static ChatMessageView* CellFor(engine::ui::ListView& list, const engine::Template& cellTemplate,
                                    std::string_view identifier);

    // "ChatLog-" + the kind's name.
    static const std::string& IdentifierOf(Domain::Enums::ChatMessageEnums kind);
    void SetText(const ChatLogEntry& entry, float width);

    std::array<engine::Ref<engine::GameObject>, KindCount> KindObjects;
    // The text-fitted line of each kind; it draws the entry at its stored height without measuring again.
    std::array<engine::Ref<Utils::ImageResizeWithTextView>, KindCount> _chatMessageViews;

    // The private chat's role: one child per message kind (own text, friend's text, own emoji, friend's
    // emoji); NONE shows nothing.
    static constexpr size_t PrivateKindCount = 4;
    // "PrivateCHat-" + the kind's name.
    static std::string PrivateIdentifierOf(Domain::Enums::PrivateMessageEnums kind);
    void SetTextPrivateMessage(const PrivateChatEntry& entry,
                               std::shared_ptr<IAllFriendListViewModel> friendViewModel, uint64_t friendId);

    std::array<engine::Ref<engine::GameObject>, PrivateKindCount> PrivateKindObjects;
    // The text bubbles of the two text kinds.
    std::array<engine::Ref<Utils::ImageResizeWithTextView>, 2> PrivateBubbles;
    engine::Ref<UserIconMessengerView> UserIcon;
    engine::Ref<OtherUserIconMessengerView> OtherIcon;
};

// A chat log as its list's source: a row a line in order, each as high as it was measured, its cell a
// ChatMessageView the owner fills for the line's kind.
template <class Entry>
class ChatLogRows : public engine::ui::IListViewDataSource {
public:
    const std::deque<Entry>& Messages() const { return _listMessages; }

    int GetNumberOfCells(engine::ui::ListView&) override { return static_cast<int>(_listMessages.size()); }
    float GetCellViewSize(engine::ui::ListView&, int dataIndex) override {
        const Entry* entry = RowAt(dataIndex);
        return entry ? entry->Height : 0;
    }
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int) override {
        const Entry* entry = RowAt(dataIndex);
        return entry ? FillCell(list, *entry) : nullptr;
    }

protected:
    // The recycled cell of `entry`'s kind, filled; none without a cell template.
    virtual ChatMessageView* FillCell(engine::ui::ListView& list, const Entry& entry) = 0;

    // A deque: a log that keeps an evening's lines grows without copying them all again.
    std::deque<Entry> _listMessages;

private:
    const Entry* RowAt(int dataIndex) const {
        if (dataIndex < 0 || dataIndex >= static_cast<int>(_listMessages.size())) return nullptr;
        return &_listMessages[static_cast<size_t>(dataIndex)];
    }
};
