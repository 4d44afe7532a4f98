/*
 * Runs a private conversation with one friend: it requests pages of messages, takes in live ones,
 * measures their text and shows them as rows in a list. Bind starts listening, clears the rows and
 * asks for the newest page. Pages and live messages both become jobs in one queue, and a single
 * routine works through them, because measuring takes several frames and uses two shared text
 * objects. Each finished message becomes an entry with its kind, height and width in
 * _listMessages, oldest first, from which FillCell fills the cells. Dragging past the top asks for
 * the next older page. The link view at the end hosts the window as a popup.
 */
#include "social/PrivateChatWindow.h"

#include <algorithm>
#include <cmath>

#include "characters/AvatarProfileTopView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/CompositeFormat.h"
#include "foundation/NodeFactory.h"
#include "foundation/TimeSpanExtension.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "social/AllFriendListViewModel.h"
#include "social/ChatMessageView.h"
#include "social/ChatPanel.h"
#include "social/ChatTexts.h"
#include "social/EmojiIconBoxView.h"
#include "social/FriendListCells.h"
#include "social/FriendUnread.h"
#include "social/ImageResizeWithTextView.h"
#include "social/PlayerFriendListViewModel.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Chat::FriendChatMessage;
using Kit::Theme;
using Kind = Domain::Enums::PrivateMessageEnums;
using engine::ui::TextAnchor;
using Social::PrivateChatTexts;

constexpr float kWindowWidth = 720;
constexpr float kWindowHeight = 560;
// The list is inset by 20 on each side of the window, which leaves 680 of 720 for a row. Change
// the inset in Build together with this value.
constexpr float kListWidth = kWindowWidth - 40;
constexpr float kTopBarHeight = 64;
constexpr float kInputRowHeight = 64;
constexpr float kMessageSize = 18;
constexpr float kTimeSize = 11;
constexpr float kHeadSide = 30;
constexpr float kEmojiSide = 40;
constexpr float kIconSide = 40;
constexpr engine::Color kOwnBubble = Kit::Theme::Primary;
constexpr engine::Color kOtherBubble = Kit::Theme::OtherBubble;
constexpr engine::Color kClear = Kit::Theme::Clear;

// Gives 0 when there is no entry or no profile yet. ListenerForPrivateReceiver relies on that to
// turn messages away while no friend is known.
uint64_t IdOf(const std::shared_ptr<IAllFriendListViewModel>& viewModel) {
    if (!viewModel) return 0;
    const auto& profile = viewModel->UserProfileDisplay().Value();
    return profile ? profile->UserUniqueId() : 0;
}

// The text of a message as the bubbles and the measuring texts show it: plain, never markup.
ui::TextNode MessageText(ui::Node parent, std::string name) {
    // Bubbles and measuring texts both start from this style. If a bubble changed its font size or
    // wrapping on its own, the measured widths and heights would no longer fit what is drawn.
    return ui::Text(parent, std::move(name))
        .Size(kMessageSize)
        .Colour(Theme::Label)
        .Align(TextAnchor::UpperLeft)
        .Wrap(true);
}

ui::TextNode TimeText(ui::Node parent, bool own) {
    return ui::Text(parent, "TimeText")
        .Anchor(own ? ui::BottomRight : ui::BottomLeft)
        .Pivot({own ? 1.0f : 0.0f, 0})
        .Size(160, 14)
        .Size(kTimeSize)
        .Colour(Theme::Muted)
        .Align(own ? TextAnchor::LowerRight : TextAnchor::LowerLeft);
}

// The holder of the friend's head picture: the same composed head as the friend cells', bound without a tap
// action here.
NodeFactory* HeadHolder(ui::Node parent) {
    auto holder =
        ui::Panel(parent, "AvatarTop").Anchor(ui::TopLeft).Pivot({0, 1}).Size(kHeadSide, kHeadSide).At(6, -4);
    auto* factory = holder.gameObject()->AddComponent<NodeFactory>();
    factory->_template = Parts::FriendList::HeadPictureTemplate();
    return factory;
}

// A text bubble: the cell-wide background that gets the cell's height, the bubble fitted to the text, the
// text and the time under it; the friend's bubble sits right of his head picture.
Utils::ImageResizeWithTextView* TextBubble(ui::Node cell, std::string name, bool own) {
    auto whole = ui::Panel(cell, std::move(name)).Anchor(ui::TopStretch).Pivot({0.5f, 1}).Height(40);
    auto* view = whole.gameObject()->AddComponent<Utils::ImageResizeWithTextView>();
    view->_backgroundRectTransform = whole.rectTransform();
    auto bubble = ui::Picture(whole, "Bubble")
                      .Anchor(own ? ui::TopRight : ui::TopLeft)
                      .Pivot({own ? 1.0f : 0.0f, 1})
                      .Size(0, 0)
                      .At(own ? -10 : 10 + kHeadSide + 8, -4)
                      .Colour(own ? kOwnBubble : kOtherBubble)
                      .Decor();
    view->_imageBackgroundRectTransform = bubble.rectTransform();
    auto text = MessageText(bubble, "MessageText").Anchor(ui::Centre).Size(0, 0);
    view->_messegerText = text.component();
    view->_messegerTextRectTransform = text.rectTransform();
    view->_timeText = TimeText(whole, own).At(own ? -10 : 10 + kHeadSide + 8, 0).component();
    if (!own) view->_nodeFactoryOfAvatarTop = HeadHolder(whole);
    return view;
}

template <class Icon>
Icon* EmojiCell(ui::Node cell, std::string name, bool own) {
    auto whole = ui::Panel(cell, std::move(name)).Anchor(ui::Fill);
    auto* view = whole.gameObject()->AddComponent<Icon>();
    // Uses the same offsets as the text bubbles, -10 for the player and 48 for the friend, so that
    // emoji and text rows line up. The time below the icon takes the same x.
    const float x = own ? -10 : 10 + kHeadSide + 8;
    view->_iconImage = ui::Picture(whole, "Icon")
                           .Anchor(own ? ui::TopRight : ui::TopLeft)
                           .Pivot({own ? 1.0f : 0.0f, 1})
                           .Size(kEmojiSide, kEmojiSide)
                           .At(x, -2)
                           .Preserve()
                           .Decor()
                           .component();
    view->_timeText = TimeText(whole, own).At(x, 0).component();
    // The test is made at compile time for each Icon type: a type without a _nodeFactory member
    // skips the head holder instead of failing to compile. This works because the function is a
    // template.
    if constexpr (requires { view->_nodeFactory; }) view->_nodeFactory = HeadHolder(whole);
    return view;
}

engine::Template PrivateCellTemplate() {
    return engine::Template("PrivateChatCell", [](engine::GameObject& root) {
        ui::Wrap(root).Size(kListWidth, 40);
        auto* cell = root.AddComponent<ChatMessageView>();
        // A cell carries all four looks at once, a text bubble and an emoji for each side, so the
        // list can reuse it without building new children.
        auto* own = TextBubble(root, "UserMessage", true);
        auto* other = TextBubble(root, "OtherMessage", false);
        cell->PrivateBubbles = {own, other};
        cell->UserIcon = EmojiCell<UserIconMessengerView>(root, "UserIcon", true);
        cell->OtherIcon = EmojiCell<OtherUserIconMessengerView>(root, "OtherIcon", false);
        // Filled by position: the player's text, the friend's text, the player's emoji, the
        // friend's emoji. The order has to stay in step with the code in ChatMessageView that
        // reads it.
        cell->PrivateKindObjects = {own->gameObject(), other->gameObject(), cell->UserIcon->gameObject(),
                                    cell->OtherIcon->gameObject()};
    });
}

void ShowEmoji(engine::ui::Image* image, engine::ui::Text* time, const IChatMessengerViewModel& viewModel) {
    const auto& message = viewModel.FriendChatMessages();
    // Time and picture are tested separately, so a cell that lacks one of them still shows the
    // other.
    if (time) time->SetText(Utils::TimeSpanExtension::ToTimeFormatString(message.TimeSeconds));
    if (image) image->SetSprite(SpriteLoader::Instance().LoadEmojiIcon(message.IconResource()));
}

}  // namespace

// --- View models and emoji cells ---

uint64_t SubPageFriendChatViewModel::FriendId() const {
    return IdOf(_friend);
}

void SubPageFriendChatViewModel::OnClickSendButton(const std::string& message) {
    if (auto* socket = SocketHandler::Instance()) socket->SendPrivateMessageTo(FriendId(), message);
}

void SubPageFriendChatViewModel::OnClickSendIcon(const std::string& resourceId) {
    // An emoji travels as ordinary message text between two colons: the id Icon0007 is sent as
    // ":Icon0007:". No separate request type is involved.
    if (auto* socket = SocketHandler::Instance())
        socket->SendPrivateMessageTo(FriendId(), ":" + resourceId + ":");
}

PlayerFriendListViewModel::PlayerFriendListViewModel() {
    // The values are read once, here. An entry made before the world controller exists keeps its
    // empty values, so it has to be created again to pick up the player's look.
    if (auto* world = GameController::Instance()) {
        _avatarViewModel.SetValue(world->AvatarViewModel);
        _userProfileDisplay.SetValue(world->CurrentUserProfile);
    }
}

void UserIconMessengerView::Bind(const std::shared_ptr<IChatMessengerViewModel>& viewModel) {
    if (viewModel) ShowEmoji(_iconImage.Get(), _timeText.Get(), *viewModel);
}

void OtherUserIconMessengerView::Bind(const std::shared_ptr<IChatMessengerViewModel>& viewModel) {
    if (!viewModel) return;
    ShowEmoji(_iconImage.Get(), _timeText.Get(), *viewModel);
    // The head is optional, and each step towards it may yield null. Icon and time are already set
    // by then, so a missing head leaves a usable row.
    if (!_nodeFactory) return;
    if (auto* node = _nodeFactory->Instance())
        if (auto* head = node->GetComponent<AvatarProfileTopView>())
            head->Bind(viewModel->AllFriendViewModel(), false);
}

// --- The window ---

void SubPageFriendChatView::Awake() {
    Build();
}

void SubPageFriendChatView::Build() {
    const auto& T = PrivateChatTexts;
    auto root = ui::Wrap(*gameObject()).Anchor(ui::Fill);
    auto main = ui::Panel(root, "MainUI").Size(kWindowWidth, kWindowHeight).Fill(Theme::Panel);
    _mainUi = main.rectTransform();

    // The friend's name and state along the top, the close button in the corner.
    auto top = ui::Panel(main, "TopBar").Anchor(ui::TopStretch).Pivot({0.5f, 1}).Height(kTopBarHeight);
    _friendNameText = ui::Text(top, "FriendNameText")
                          .Anchor(ui::TopLeft)
                          .Pivot({0, 1})
                          .Size(480, 42)
                          .At(24, -4)
                          .Style(Kit::Text::Title)
                          .Align(TextAnchor::MiddleLeft)
                          .component();
    _statusText = ui::Text(top, "StatusText")
                      .Anchor(ui::TopLeft)
                      .Pivot({0, 1})
                      .Size(240, 26)
                      .At(24, -40)
                      .Size(Theme::SmallSize - 4)
                      .Colour(_colorOffline)
                      .Align(TextAnchor::MiddleLeft)
                      .Value(std::string(IS_OFFLINE_STRING))
                      .component();
    _buttonClose = Kit::Close(main);

    // The conversation, oldest at the top; the hint of a pull shows over its top edge.
    auto list = ui::List(main, "MessageList")
                    .Anchor(ui::Fill)
                    .Inset(20, kTopBarHeight, 20, kInputRowHeight + 8)
                    .Spacing(4)
                    .Pad(6, 6);
    _listView = list.component();
    _cellTemplate = PrivateCellTemplate();
    releaseToRefreshText = ui::Text(main, "ReleaseToRefreshText")
                               .Anchor(ui::TopStretch)
                               .Pivot({0.5f, 1})
                               .Height(22)
                               .At(0, -kTopBarHeight)
                               .Size(Theme::SmallSize - 6)
                               .Colour(Theme::Muted)
                               .Value(T.releaseToRefresh)
                               .Shown(false)
                               .component();

    // The input row along the bottom.
    auto row = ui::Row(main, "InputRow")
                   .Anchor(ui::BottomStretch)
                   .Pivot({0.5f, 0})
                   .Height(kInputRowHeight)
                   .Pad(16, 8, 16, 8)
                   .Spacing(10)
                   .Align(TextAnchor::MiddleLeft);
    _buttonEmoji = Kit::Secondary(row, "ButtonEmoji")
                       .Label(T.emoji)
                       .Size(72, 48)
                       .Prefer(72, 48)
                       .OnClick(this, &SubPageFriendChatView::OnEmojiClicked);
    _inputField = Kit::TextField(row, "MessageInput")
                      .FontSize(Kit::Theme::SmallSize)
                      .Placeholder(T.placeholder)
                      .Prefer(440, 48)
                      .Flexible(1, 0);
    _buttonSend = Kit::Primary(row, "ButtonSend")
                      .Label(T.send)
                      .Size(120, 48)
                      .Prefer(120, 48)
                      .OnClick(this, &SubPageFriendChatView::OnSendClicked);

    // The emoji box over the row's left end.
    auto box = ui::Panel(main, "EmojiIconBoxView")
                   .Anchor(ui::BottomLeft)
                   .Pivot({0, 0})
                   .Size(8 * (kIconSide + 4) + 8, 5 * (kIconSide + 4) + 8)
                   .At(16, kInputRowHeight)
                   .Fill(Theme::Field);
    // Eight columns of 40 with gaps of 4 and padding of 4 need 356 of the box's 360, and five rows
    // need 224 of 228. That makes 40 places, one for each icon name made in Bind; more names would
    // need a taller box.
    auto grid =
        ui::Grid(box, "Grid").Anchor(ui::Fill).Cell(kIconSide, kIconSide).Spacing(4, 4).Columns(8).Pad(4);
    _emojiBox = box.gameObject()->AddComponent<EmojiIconBoxView>();
    _emojiBox->_listViewTransform = grid.gameObject()->transform();
    _emojiBox->_iconSelect = EmojiIconTemplate();
    box.gameObject()->SetActive(false);

    // The two measuring texts, in the bubbles' style; shown only while they measure, and then clear, so
    // they lay out in the window's canvas but never draw.
    auto measure = ui::Panel(main, "Measure");
    // Wrapping is off and the box is 4000 wide, so the preferred width is that of the text on one
    // line, however long the message.
    _measureWidthText = MessageText(measure, "MeasureWidth")
                            .Size(4000, 30)
                            .Wrap(false)
                            .Colour(kClear)
                            .Shown(false)
                            .component();
    // Wrapping stays on here. The width given is a starting value; CreateMessengerListItemFull
    // replaces it for each message before reading the height.
    _measureHeightText = MessageText(measure, "MeasureHeight")
                             .Size(MESSAGE_SIZE_FOR_USER, 30)
                             .Colour(kClear)
                             .Shown(false)
                             .component();
}

void SubPageFriendChatView::Start() {
    // Bind calls this method directly, so it can run more than once. The flag keeps the listeners
    // from being added twice, which would put each message in the queue twice.
    if (_listening) return;
    _listening = true;
    EventCenter::AddListener(QMGameEvent::GAME_PRIVATE_MESSAGE_RECEIVER, this,
                             &SubPageFriendChatView::ListenerForPrivateReceiver);
    EventCenter::AddListener(QMGameEvent::GAME_PRIVATE_MESSAGE_LIST, this,
                             &SubPageFriendChatView::ListenerForPrivateRead);
}

void SubPageFriendChatView::OnDestroy() {
    // Removal mirrors Start and is skipped when Start never ran. The listeners are registered with
    // this object's address, so they must be gone before it is.
    if (_listening) {
        EventCenter::RemoveListener(QMGameEvent::GAME_PRIVATE_MESSAGE_RECEIVER, this,
                                    &SubPageFriendChatView::ListenerForPrivateReceiver);
        EventCenter::RemoveListener(QMGameEvent::GAME_PRIVATE_MESSAGE_LIST, this,
                                    &SubPageFriendChatView::ListenerForPrivateRead);
    }
    _subscriptions.Dispose();
    // A page laid out while the window goes still holds its loading level: end it, it is ours.
    if (_pageLevelOpen) LoadingShortTransition::EndLoading();
}

uint64_t SubPageFriendChatView::FriendId() const {
    return _viewModel ? IdOf(_viewModel->AllFriendViewModel()) : 0;
}

void SubPageFriendChatView::Bind(std::shared_ptr<ISubPageFriendChatViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // A composite that has been disposed would dispose anything added to it later, so a fresh one
    // takes its place before the new subscriptions go in.
    _subscriptions.Dispose();
    _subscriptions = engine::rx::CompositeDisposable();
    // The page is asked for now, so its answer must not come before anyone listens.
    Start();
    // Rows of the previous friend go before the request is sent; otherwise the first page would be
    // put in front of them as if they were the same conversation.
    _listMessages.clear();
    // The second argument is the number of messages already held. It is 0 here for the newest
    // page, and OnEndDrag passes the current count to continue from there.
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestToGetPmBy(FriendId(), 0);

    if (_listView) {
        _listView->SetDataSource(this);
        engine::Ref<SubPageFriendChatView> self(this);
        // This callback and the ones below hold a Ref and test it, so that an event arriving after
        // the window is destroyed is dropped.
        _subscriptions.Add(_listView->ScrolledAsObservable().Subscribe([self](float) {
            if (self) self->ScrollerScrolled();
        }));
        if (auto* scroll = _listView->scrollRect()) {
            _subscriptions.Add(scroll->OnBeginDragAsObservable().Subscribe([self](const auto&) {
                if (self) self->OnBeginDrag();
            }));
            _subscriptions.Add(scroll->OnEndDragAsObservable().Subscribe([self](const auto&) {
                if (self) self->OnEndDrag();
            }));
        }
    }

    std::vector<std::string> names;
    // Makes Icon0001 to Icon0040; D4 pads the number to four digits. A tapped name comes back
    // through the observable below and goes to OnClickSendIcon.
    for (int i = 1; i <= 40; ++i) names.push_back(Utils::Format("Icon{0:D4}", i));
    _emoViewModel = std::make_shared<EmojiIconBoxViewModel>(std::move(names));
    if (_emojiBox) _emojiBox->Bind(_emoViewModel);
    engine::Ref<SubPageFriendChatView> self(this);
    _subscriptions.Add(_emoViewModel->SendEmojiIconObservable().Subscribe([self](const std::string& name) {
        if (self && self->_viewModel) self->_viewModel->OnClickSendIcon(name);
    }));

    const auto& friendViewModel = _viewModel ? _viewModel->AllFriendViewModel() : nullptr;
    const auto& profile = friendViewModel ? friendViewModel->UserProfileDisplay().Value() : nullptr;
    if (_friendNameText) _friendNameText->SetText(profile ? profile->Username() : "");
    // The friend's online state, as the friend list's entry reports it.
    if (auto* entry = dynamic_cast<AllFriendListViewModel*>(friendViewModel.get());
        entry && entry->UserFriend()) {
        _subscriptions.Add(entry->UserFriend()->IsOnline.Subscribe([self](bool online) {
            if (!self || !self->_statusText) return;
            self->_statusText->SetText(std::string(online ? IS_ONLINE_STRING : IS_OFFLINE_STRING));
            self->_statusText->SetColor(online ? self->_colorOnline : self->_colorOffline);
        }));
    }
    // The window rises with the phone's keyboard.
    if (auto* world = GameController::Instance()) {
        _subscriptions.Add(world->KeyBoardHeight.Subscribe([self](float h) {
            if (!self || !self->_mainUi || !self->_inputField || !self->_inputField->simulateMobile) return;
            auto* canvas = self->gameObject()->GetComponentInParent<engine::ui::Canvas>();
            const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
            // The keyboard height is divided by the canvas scale to get canvas units, and half the
            // window's height is added while the keyboard is up. With a height of 600, a scale of
            // 2 and a window of 560, the window moves to 300 + 280 = 580. A height of 0 brings it
            // back to 0.
            self->_mainUi->anchoredPosition = {0, h / scale + (h > 0 ? self->_mainUi->sizeDelta.y / 2 : 0)};
        }));
    }
}

void SubPageFriendChatView::OnSendClicked() {
    if (!_inputField || !_viewModel) return;
    const std::string text = _inputField->text();
    if (text.empty()) return;
    // The message is handed to the view model and not added to the rows here. A row is made when a
    // message for this conversation arrives through ListenerForPrivateReceiver, which also accepts
    // the player's own.
    _viewModel->OnClickSendButton(text);
    _inputField->SetText("");
}

void SubPageFriendChatView::OnEmojiClicked() {
    if (_emojiBox) _emojiBox->ShowHideWindow(false);
}

engine::Routine SubPageFriendChatView::Open() {
    co_return;
}

engine::Routine SubPageFriendChatView::Close() {
    // The mark is cleared on closing, so messages that came in while the window was open are
    // covered too.
    ClearUnreadMark();
    co_return;
}

void SubPageFriendChatView::ClearUnreadMark() {
    Social::MarkFriendUnread(FriendId(), false);
}

// --- Pages and messages: one queue of measuring jobs in arrival order ---

void SubPageFriendChatView::ListenerForPrivateRead(Domain::Chat::PrivateMessages page) {
    // The total is stored on arrival, before the page's own job has run. ScrollerScrolled compares
    // it with the number of rows held to tell whether older messages remain.
    _totalMessages = page.TotalMessages;
    Enqueue({true, std::move(page.ListMessages)});
}

void SubPageFriendChatView::ListenerForPrivateReceiver(FriendChatMessage message) {
    const uint64_t id = FriendId();
    // Both directions count: with friend 7, a message from 7 and one to 7 are taken, and one
    // between other players is dropped. An id of 0 means no friend is known, so nothing is taken.
    if (id == 0 || (message.FromUser != id && message.ToUser != id)) return;
    Enqueue({false, {std::move(message)}});
}

void SubPageFriendChatView::Enqueue(Job job) {
    _jobs.push_back(std::move(job));
    // One runner at a time. A second would write its text into the shared measuring objects while
    // the first waits for the end of a frame, and the rows would get each other's sizes. A running
    // loop picks up the new job itself.
    if (!_runner.IsRunning()) _runner = StartRoutine(RunJobs());
}

engine::Routine SubPageFriendChatView::RunJobs() {
    while (!_jobs.empty()) {
        // The job is moved out and popped before anything is awaited, since listeners may add to
        // the queue while the routine is suspended.
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        if (job.isPage) {
            co_await InitMessagesList(std::move(job.messages));
        } else {
            // A job that is not a page holds exactly one message, put there by
            // ListenerForPrivateReceiver, so front is valid.
            co_await AddReceived(std::move(job.messages.front()));
        }
    }
}

void SubPageFriendChatView::ShowMeasuring(bool shown) {
    for (auto* text : {_measureWidthText.Get(), _measureHeightText.Get()})
        if (text) text->gameObject()->SetActive(shown);
}

engine::Routine SubPageFriendChatView::InitMessagesList(std::vector<FriendChatMessage> page) {
    LoadingShortTransition::StartLoading(true);
    _pageLevelOpen = true;
    ShowMeasuring(true);
    // The rows already held are set aside so that the older page can be built in an empty list and
    // end up in front. With rows 5, 6 held and a page of 4, 3, the reverse walk appends 3, 4, and
    // putting the others back gives 3, 4, 5, 6. The clear makes the moved-from vector definitely
    // empty.
    auto aside = std::move(_listMessages);
    _listMessages.clear();
    // A page lists its messages newest first.
    for (auto it = page.rbegin(); it != page.rend(); ++it)
        co_await CreateMessengerListItemFull(std::move(*it));
    _listMessages.insert(_listMessages.end(), std::make_move_iterator(aside.begin()),
                         std::make_move_iterator(aside.end()));
    if (!_listMessages.empty() && _listView) {
        _listView->ReloadData();
        // The elements were moved out of aside, but the vector keeps its length, so empty still
        // tells whether rows existed before. The first page jumps to the newest message; an older
        // page does not, as the player is reading further up.
        if (aside.empty()) _listView->JumpToDataIndex(static_cast<int>(_listMessages.size()) - 1, 1, 1);
    }
    // Cleared together with the level it stands for. If it stayed set, OnDestroy would end a level
    // that is no longer this window's.
    _pageLevelOpen = false;
    LoadingShortTransition::EndLoading();
    ShowMeasuring(false);
}

engine::Routine SubPageFriendChatView::AddReceived(FriendChatMessage message) {
    ShowMeasuring(true);
    // Has to be read before the new row is added, because afterwards the list is not empty in
    // either case.
    const bool wasEmpty = _listMessages.empty();
    co_await CreateMessengerListItemFull(std::move(message));
    if (_listView && !_listMessages.empty()) {
        _listView->ReloadData();
        if (!wasEmpty) _listView->JumpToDataIndex(static_cast<int>(_listMessages.size()) - 1, 1, 1);
    }
    ShowMeasuring(false);
}

engine::Routine SubPageFriendChatView::CreateMessengerListItemFull(FriendChatMessage message) {
    const bool own = message.IsUser();
    // A lone ":" names no emoji: it shows as the text it is.
    if (!message.IconResource().empty()) {
        const float side = own ? MESSAGE_ICON_SIZE_FOR_USER : MESSAGE_ICON_SIZE_FOR_OTHER;
        // Emoji rows have a fixed side, so they skip measuring and finish without waiting a frame.
        // The kind and side were chosen before the message is moved into the entry.
        _listMessages.push_back({own ? Kind::USERICON : Kind::OTHERICON, std::move(message), side, side});
        co_return;
    }
    const float widest = own ? MESSAGE_SIZE_FOR_USER : MESSAGE_SIZE_FOR_OTHER;
    const float offset = own ? MESSAGE_OFFSET_FOR_USER : MESSAGE_OFFSET_FOR_OTHER;
    // These values stand when the measuring texts are missing: the widest bubble and no text
    // height, so the entry is still added.
    float width = widest;
    float height = 0;
    if (_measureWidthText && _measureHeightText) {
        _measureWidthText->SetText(message.MessageString);
        engine::ui::Canvas::ForceUpdateCanvases();
        co_await engine::EndOfFrame();
        // Rounded up so that a fraction does not push the last word onto a new line: 212.3 becomes
        // 213. A text wider than the limit is cut to the limit and will wrap in the height pass.
        width = std::min(std::ceil(_measureWidthText->preferredWidth()), widest);
        auto* rect = _measureHeightText->rectTransform();
        // The height depends on where the lines break, so the box gets its final width first.
        // Canvas update and frame wait let that width take effect before the text is set and its
        // height read.
        rect->sizeDelta = {width, rect->sizeDelta.y};
        engine::ui::Canvas::ForceUpdateCanvases();
        co_await engine::EndOfFrame();
        _measureHeightText->SetText(message.MessageString);
        engine::ui::Canvas::ForceUpdateCanvases();
        co_await engine::EndOfFrame();
        height = std::ceil(_measureHeightText->preferredHeight());
    }
    // A measured height of 43.2 is rounded up to 44, and the side's offset and the background's
    // margin are added on top. The width is stored as measured, without an offset, since it
    // describes the text.
    _listMessages.push_back({own ? Kind::USERMESSAGES : Kind::OTHERMESSAGES, std::move(message),
                             height + offset + MESSAGE_OFFSET_FOR_TEXT_BACKGROUND, width});
}

// --- Pull down for older messages ---

void SubPageFriendChatView::OnBeginDrag() {
    _dragging = true;
}

void SubPageFriendChatView::ScrollerScrolled() {
    if (!_dragging || !_listView) return;
    auto* content = _listView->scrollRect() ? _listView->scrollRect()->content.Get() : nullptr;
    if (!content) return;
    const float y = content->anchoredPosition.y;
    // Applies during a drag, with the content pulled down by at least the threshold or standing
    // exactly at 0, and while older messages remain: 20 rows held out of 50 qualify, 50 out of 50
    // do not. Once set, the flag stays until the release, even if the player drags back.
    if ((y <= -pullDownThreshold || y == 0) && static_cast<int>(_listMessages.size()) < _totalMessages) {
        _pullToRefresh = true;
        if (releaseToRefreshText) releaseToRefreshText->gameObject()->SetActive(true);
    }
}

void SubPageFriendChatView::OnEndDrag() {
    _dragging = false;
    if (!_pullToRefresh) return;
    // The request goes out on release, once for each pull. Its answer comes back as a page through
    // ListenerForPrivateRead and is put in front of the rows held.
    if (auto* socket = SocketHandler::Instance())
        socket->SendRequestToGetPmBy(FriendId(), static_cast<int32_t>(_listMessages.size()));
    _pullToRefresh = false;
    if (releaseToRefreshText) releaseToRefreshText->gameObject()->SetActive(false);
}

// --- The list's rows ---

ChatMessageView* SubPageFriendChatView::FillCell(engine::ui::ListView& list, const PrivateChatEntry& entry) {
    // The identifier depends on the entry's kind, and the lookup may yield no cell; that null is
    // passed on to the list. The friend's entry and id go along with the message so the cell can
    // show his side.
    auto* cell =
        ChatMessageView::CellFor(list, _cellTemplate, ChatMessageView::PrivateIdentifierOf(entry.Kind));
    if (cell)
        cell->SetTextPrivateMessage(entry, _viewModel ? _viewModel->AllFriendViewModel() : nullptr,
                                    FriendId());
    return cell;
}

// --- The page that hosts the window ---

void SubPageFriendChatLinkView::Build() {
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Landscape));
    // The dimming is created before the window's host, so it lies behind the chat and not over it.
    Kit::Dimming(ui::Wrap(*gameObject()), "Dimming");
    auto host = ui::Panel(ui::Wrap(*gameObject()), "SubPageFriendChatView").Anchor(ui::Fill);
    _friendChatView = host.gameObject()->AddComponent<SubPageFriendChatView>();
}

void SubPageFriendChatLinkView::Bind(std::shared_ptr<ISubPageFriendChatViewModel> viewModel) {
    if (_friendChatView) _friendChatView->Bind(std::move(viewModel));
}

engine::Routine SubPageFriendChatLinkView::Open() {
    // The popup opens first and the chat follows inside it. Close goes the other way round, so the
    // unread mark is cleared while the hosting popup is still there.
    co_await InstantWindow::Open();
    if (_friendChatView) co_await _friendChatView->Open();
}

engine::Routine SubPageFriendChatLinkView::Close() {
    if (_friendChatView) co_await _friendChatView->Close();
    co_await InstantWindow::Close();
}
