#pragma once
// The private chat with one friend: the conversation loaded page by page (older pages on a pull at the
// list's top), each message a bubble sized to its text or an emoji, sends of text and emoji, the friend's
// online state, and the unread mark cleared on close. The page SubPageFriendChatLinkView hosts the window.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "net/Domain/Chat/ChatMessages.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"
#include "social/ChatMessageView.h"
#include "social/ChatMessengerViewModel.h"
#include "social/IAllFriendListViewModel.h"

class EmojiIconBoxView;
class EmojiIconBoxViewModel;
class NodeFactory;

// One message of the window: its kind, the message, the cell's height and the text bubble's width.
struct PrivateChatEntry {
    Domain::Enums::PrivateMessageEnums Kind = Domain::Enums::PrivateMessageEnums::NONE;
    Domain::Chat::FriendChatMessage Message;
    float Height = 0;
    float Width = 0;
};

class ISubPageFriendChatViewModel {
public:
    virtual ~ISubPageFriendChatViewModel() = default;
    virtual const std::shared_ptr<IAllFriendListViewModel>& AllFriendViewModel() const = 0;
    virtual void OnClickSendButton(const std::string& message) = 0;
    virtual void OnClickSendIcon(const std::string& resourceId) = 0;
};

class SubPageFriendChatViewModel : public ISubPageFriendChatViewModel {
public:
    explicit SubPageFriendChatViewModel(std::shared_ptr<IAllFriendListViewModel> friendViewModel)
        : _friend(std::move(friendViewModel)) {}
    const std::shared_ptr<IAllFriendListViewModel>& AllFriendViewModel() const override { return _friend; }
    void OnClickSendButton(const std::string& message) override;
    void OnClickSendIcon(const std::string& resourceId) override;
    // The friend's user id, 0 without a profile.
    uint64_t FriendId() const;

private:
    std::shared_ptr<IAllFriendListViewModel> _friend;
};

// An emoji cell of the player's own: the emoji and when it was sent.
class UserIconMessengerView : public engine::Cloneable<UserIconMessengerView> {
public:
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Text> _timeText;
    void Bind(const std::shared_ptr<IChatMessengerViewModel>& viewModel);
};

// An emoji cell of the friend's: the same and his head picture.
class OtherUserIconMessengerView : public engine::Cloneable<OtherUserIconMessengerView> {
public:
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Text> _timeText;
    engine::Ref<NodeFactory> _nodeFactory;
    void Bind(const std::shared_ptr<IChatMessengerViewModel>& viewModel);
};

class SubPageFriendChatView : public Popup, public ChatLogRows<PrivateChatEntry> {
public:
    static constexpr std::string_view IS_ONLINE_STRING = "Online";
    static constexpr std::string_view IS_OFFLINE_STRING = "Offline";
    static constexpr float MESSAGE_SIZE_FOR_USER = 176.0f;
    static constexpr float MESSAGE_SIZE_FOR_OTHER = 126.0f;
    static constexpr float MESSAGE_OFFSET_FOR_USER = 13.0f;
    static constexpr float MESSAGE_OFFSET_FOR_OTHER = 34.0f;
    static constexpr float MESSAGE_OFFSET_FOR_TEXT_BACKGROUND = 10.0f;
    static constexpr float MESSAGE_ICON_SIZE_FOR_USER = 53.0f;
    static constexpr float MESSAGE_ICON_SIZE_FOR_OTHER = 67.0f;

    // Scene-set parts (made by Build).
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonSend;
    engine::Ref<engine::ui::Button> _buttonEmoji;
    engine::Ref<engine::ui::InputField> _inputField;
    engine::Ref<engine::ui::Text> _friendNameText;
    engine::Ref<engine::ui::Text> _statusText;
    engine::Color _colorOnline = Kit::Theme::Online;
    engine::Color _colorOffline = Kit::Theme::Muted;
    engine::Ref<engine::RectTransform> _mainUi;
    engine::Ref<engine::ui::ListView> _listView;
    engine::Template _cellTemplate;
    // The first takes a text's natural one-line width; the second wraps at the width it is given.
    engine::Ref<engine::ui::Text> _measureWidthText;
    engine::Ref<engine::ui::Text> _measureHeightText;
    engine::Ref<engine::ui::Text> releaseToRefreshText;
    engine::Ref<EmojiIconBoxView> _emojiBox;
    float pullDownThreshold = 40;

    void Bind(std::shared_ptr<ISubPageFriendChatViewModel> viewModel);
    void ListenerForPrivateRead(Domain::Chat::PrivateMessages page);
    void ListenerForPrivateReceiver(Domain::Chat::FriendChatMessage message);
    engine::Routine Open() override;
    engine::Routine Close() override;

    // The list's drags and scrolls.
    void OnBeginDrag();
    void OnEndDrag();
    void ScrollerScrolled();

    int TotalMessages() const { return _totalMessages; }
    bool PullArmed() const { return _pullToRefresh; }
    // Measuring jobs not finished yet (pages and received messages, in arrival order).
    bool IsMeasuring() const { return _runner.IsRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ChatMessageView* FillCell(engine::ui::ListView& list, const PrivateChatEntry& entry) override;

private:
    struct Job {
        bool isPage = false;
        std::vector<Domain::Chat::FriendChatMessage> messages;
    };
    void Build();
    void OnSendClicked();
    void OnEmojiClicked();
    void Enqueue(Job job);
    engine::Routine RunJobs();
    engine::Routine InitMessagesList(std::vector<Domain::Chat::FriendChatMessage> page);
    engine::Routine AddReceived(Domain::Chat::FriendChatMessage message);
    engine::Routine CreateMessengerListItemFull(Domain::Chat::FriendChatMessage message);
    void ShowMeasuring(bool shown);
    uint64_t FriendId() const;
    void ClearUnreadMark();

    std::shared_ptr<ISubPageFriendChatViewModel> _viewModel;
    std::shared_ptr<EmojiIconBoxViewModel> _emoViewModel;
    int _totalMessages = 0;
    bool _dragging = false;
    bool _pullToRefresh = false;
    bool _listening = false;
    bool _pageLevelOpen = false;
    std::deque<Job> _jobs;
    engine::RoutineHandle _runner;
    engine::rx::CompositeDisposable _subscriptions;
};

// The page of the private chat: hosts the window and hands it the view model.
class SubPageFriendChatLinkView : public InstantWindow {
public:
    void Bind(std::shared_ptr<ISubPageFriendChatViewModel> viewModel);
    engine::Routine Open() override;
    engine::Routine Close() override;
    SubPageFriendChatView* FriendChatView() const { return _friendChatView.Get(); }

protected:
    void Build() override;

private:
    engine::Ref<SubPageFriendChatView> _friendChatView;
};
