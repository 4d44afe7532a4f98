/*
 * Runs the rows of the friend lists and builds the templates they are made from. A template
 * creates the widgets and stores them in the cell's fields; Bind then hands the cell a model, and
 * subscriptions to its values set texts, colours and marks. Presses go back to the model or open a
 * window, a popup or a link. The game-friend cell switches between a friend row and a request row,
 * while the social-friend cell redraws one action button and loads its photo in a routine that
 * waits for the model.
 */
#include "social/FriendListCells.h"

#include <exception>
#include <utility>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Build.h"
#include "foundation/CompositeFormat.h"
#include "foundation/QmDebugger.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/StringExtension.h"
#include "net/SocketHandler.h"
#include "services/LinkOpener.h"
#include "services/Registry.h"
#include "services/SocialGraph.h"
#include "shell/SpriteCache.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "social/ReferralLinkQueue.h"
#include "world/GameController.h"

namespace Parts::FriendList {

using Domain::Friend::FacebookFriendActionEnum;

namespace {

namespace ui = Kit::ui;
using Kit::Theme;
using Social::FriendTexts;

// Gives null when the factory or its instance is missing, or the instance has no head view; the
// avatar subscription tests for that before it binds.
AvatarProfileTopView* HeadOf(NodeFactory* factory) {
    if (!factory) return nullptr;
    auto* instance = factory->Instance();
    return instance ? instance->GetComponent<AvatarProfileTopView>() : nullptr;
}

}  // namespace

// ---- game friend or request ----

void AllFriendListItemView::Bind(std::shared_ptr<IAllFriendListViewModel> model) {
    _model = std::move(model);
    // Dropped before the null check, so a cell given no model no longer switches rows on the
    // previous model's word.
    _requestFlag.Dispose();
    if (!_model) return;
    engine::Ref<AllFriendListItemView> self(this);
    _requestFlag = _model->IsInboundRequest().AsObservable().Subscribe([self](const bool& request) {
        if (self) self->ShowRequest(request);
    });
}

// Turns the cell into a request row or a friend row. Both rows share _profile and the head view,
// so the subscriptions of the row being left are disposed before the other row's are made;
// otherwise the hidden row would go on being updated.
void AllFriendListItemView::ShowRequest(bool request) {
    engine::Ref<AllFriendListItemView> self(this);
    auto model = _model;
    _groupFriend->SetActive(!request);
    _groupRequest->SetActive(request);
    for (auto* d : {&_profile, &_online, &_unread, &_chat, &_accept, &_reject}) d->Dispose();
    if (request) {
        // A reused cell may still carry the lock of an earlier request; the new one starts with
        // its buttons open.
        _isLockClickButton = false;
        _profile = model->UserProfileDisplay().AsObservable().Subscribe([self](const auto& profile) {
            if (self && profile)
                self->_textNameRequest->SetText(
                    Utils::StringExtension::ToPendingShortName(profile->Username()));
        });
        _avatarProfileTopView = HeadOf(_nodeFactoryRequest.Get());
        ui::Bind(_buttonAccept, _accept).OnClick(this, [this] { PressRequestButton(true); });
        ui::Bind(_buttonReject, _reject).OnClick(this, [this] { PressRequestButton(false); });
    } else {
        // Hidden first because a model without a friend entry gets no unread subscription, and the
        // mark of the friend shown before would stay up.
        _notiUnread->SetActive(false);
        auto entry = model->UserFriend();
        if (entry) {
            _unread = entry->IsUnRead.AsObservable().Subscribe([self](const bool& unread) {
                if (self) self->_notiUnread->SetActive(unread);
            });
        }
        _profile = model->UserProfileDisplay().AsObservable().Subscribe([self](const auto& profile) {
            if (self && profile)
                self->_textNameFriend->SetText(Utils::StringExtension::ToShortName(profile->Username()));
        });
        if (entry) {
            _online = entry->IsOnline.AsObservable().Subscribe([self](const bool& online) {
                if (!self) return;
                self->_textOnline->SetText(online ? IS_ONLINE_STRING : IS_OFFLINE_STRING);
                self->_textOnline->SetColor(online ? self->_onlineColor : self->_offlineColor);
            });
        }
        // The head view must be chosen before the avatar subscription below, whose callback binds
        // whichever view this field holds.
        _avatarProfileTopView = HeadOf(_nodeFactoryFriend.Get());
        ui::Bind(_buttonChat, _chat).OnClick(this, [this] {
            if (!_model) return;
            _model->OnClickButtonChat();
            // The mark goes down with the press itself and does not wait for IsUnRead to change.
            _notiUnread->SetActive(false);
        });
    }
    _avatar.Dispose();
    // The avatar value is only a signal: the callback ignores it and has the head view bind to the
    // model again.
    _avatar = model->AvatarViewModel().AsObservable().Subscribe([self](const auto&) {
        if (self && self->_avatarProfileTopView) self->_avatarProfileTopView->Bind(self->_model, true);
    });
}

// Accept and reject share one lock, so a press on either also holds off the other until the lock
// runs out.
void AllFriendListItemView::PressRequestButton(bool accept) {
    if (_isLockClickButton || !_model) return;
    StartRoutine(ResetLockClickButton());
    if (accept) {
        _model->OnClickAcceptRequest();
    } else {
        _model->OnClickRejectRequest();
    }
}

// Both sets and clears the lock, so one start of the routine covers the whole LOCK_SECONDS wait.
engine::Routine AllFriendListItemView::ResetLockClickButton() {
    _isLockClickButton = true;
    co_await engine::Seconds(LOCK_SECONDS);
    _isLockClickButton = false;
}

void AllFriendListItemView::OnDestroy() {
    for (auto* d : {&_requestFlag, &_profile, &_online, &_unread, &_chat, &_accept, &_reject, &_avatar})
        d->Dispose();
}

// ---- social friend ----

void AllFacebookFriendListItemView::Bind(std::shared_ptr<IAllFriendListViewModel> model, bool directSharing) {
    // The cast gives null for any other kind of model; the cell then stays on its placeholder
    // picture with nothing subscribed.
    _model = std::dynamic_pointer_cast<FacebookFriendListViewModel>(std::move(model));
    _directSharing = directSharing;
    // A link asked for on behalf of the previous friend is ignored from here on, since
    // ListenerGetReferralLink returns while this is false.
    _waitsForLink = false;
    _groupPlaceholder->SetActive(true);
    for (auto* d : {&_unread, &_chat, &_profile, &_actionState, &_actionButton}) d->Dispose();
    if (!_model) return;
    auto entry = _model->UserFriend();
    if (!entry) return;
    engine::Ref<AllFacebookFriendListItemView> self(this);
    _unread = entry->IsUnRead.AsObservable().Subscribe([self](const bool& unread) {
        if (self) self->_notiUnread->SetActive(unread);
    });
    // An entry with no profile, or a dummy one, stands for a friend with no player to open: the
    // name is shown unshortened, and the chat and profile buttons stay without a handler, the old
    // ones having been disposed above.
    const bool placeholder = !entry->FriendProfile || entry->FriendProfile->IsDummyUser();
    const std::string& name = _model->UserFacebookName().Value();
    _textName->SetText(placeholder ? name : Utils::StringExtension::ToFacebookShortName(name));
    if (placeholder) {
        _notiUnread->SetActive(false);
    } else {
        ui::Bind(_buttonChat, _chat).OnClick(this, [this] {
            if (!_model) return;
            _model->OnClickButtonChat();
            _notiUnread->SetActive(false);
        });
        ui::Bind(_buttonProfile, _profile).OnClick(this, [this] {
            if (_model) _model->OnClickButtonProfile();
        });
    }
    _actionState = entry->FacebookFriendActionEnumValue.AsObservable().Subscribe([self](const auto& action) {
        if (self) self->UpdateUIActionButton(action);
    });
}

void AllFacebookFriendListItemView::UpdateUIActionButton(FacebookFriendActionEnum action) {
    const int value = static_cast<int>(action);
    // Values outside 0 to 4 leave the button as it was, with its label and handler, because the
    // old handler is disposed only after this check.
    if (value < 0 || value > 4) return;
    _actionButton.Dispose();
    auto* world = GameController::Instance();
    const int32_t coin = world ? world->FbCoin : 0;
    const auto entry = _model ? _model->UserFriend() : nullptr;
    engine::Color face = _colorSendOrInvite;
    std::string label, state;
    switch (action) {
        case FacebookFriendActionEnum::INVITE:
            label = IS_INVITE_STRING;
            state = GIFT_INVITE_STRING_FORMAT;
            break;
        case FacebookFriendActionEnum::SENT:
            face = _colorSent;
            label = IS_SENT_STRING;
            state = Utils::Format(GIFT_STRING_FORMAT, coin);
            break;
        case FacebookFriendActionEnum::SEND:
            label = IS_SEND_STRING;
            state = Utils::Format(GIFT_STRING_FORMAT, coin);
            break;
        case FacebookFriendActionEnum::COLLECT:
            face = _colorCollect;
            label = IS_COLLECT_STRING;
            // The amount to collect is the one this friend's entry holds, while the giving states
            // show the world's FbCoin.
            state = Utils::Format(GET_GIFT_STRINGP_FORMAT, entry ? entry->FacebookCoinAmount : 0);
            break;
        case FacebookFriendActionEnum::GIFTBACK:
            face = _colorGiftBack;
            label = IS_GIFT_BACK_STRING;
            state = Utils::Format(GIFT_STRING_FORMAT, coin);
            break;
    }
    if (_imageAction) _imageAction->SetColor(face);
    _textAction->SetText(label);
    _textState->SetText(state);
    // The action is captured by value, so a press does what the label says; a new action disposes
    // this handler and binds its own.
    ui::Bind(_buttonAction, _actionButton).OnClick(this, [this, action] { PressAction(action); });
}

void AllFacebookFriendListItemView::PressAction(FacebookFriendActionEnum action) {
    if (!_model) return;
    switch (action) {
        case FacebookFriendActionEnum::INVITE: {
            if (!_directSharing) {
                Windows::OpenByName("SubPageFriendListFacebookInviteTransition");
                return;
            }
            if (!SocketHandler::Instance()) return;
            // Raised before the request goes out, as the listener drops a link that arrives while
            // the flag is down.
            _waitsForLink = true;
            // Link answers carry no id: the queue hands this cell the answer to its own request only.
            Social::ReferralLinkQueue::AskFor(this, ::Request_ReferralLink_Source_FRIEND_LIST_MESSENGER);
            return;
        }
        case FacebookFriendActionEnum::SENT:
            Kit::ClosingPopup(34);
            return;
        case FacebookFriendActionEnum::SEND:
        // Sending and giving back make the same request; only the button's look differs.
        case FacebookFriendActionEnum::GIFTBACK:
            _model->OnClickActionRequestSend();
            return;
        case FacebookFriendActionEnum::COLLECT: {
            auto* world = GameController::Instance();
            // The limit itself is already too many: with a limit of 10, a player who has collected
            // 9 gifts may take one more, and at 10 the popup shows instead. It also shows when
            // there is no world controller.
            if (world && world->CurrentFBFriendCollectedGift() < world->FbCoinRecvDailyLimit) {
                _model->OnClickActionRequestRecv();
            } else {
                Kit::ClosingPopup(33);
            }
            return;
        }
    }
}

// Takes one answer per press: the flag is cleared first, so a second link does nothing. An answer
// the cell did not wait for returns before EndLoading and leaves the loading overlay alone.
void AllFacebookFriendListItemView::ListenerGetReferralLink(const std::string& link) {
    if (!_waitsForLink) return;
    _waitsForLink = false;
    LoadingShortTransition::EndLoading();
    // The social graph builds the deep link and percent-encodes the link and the application id.
    const std::string address = services::Registry::Social().MessengerShareLink(link);
    if (!address.empty()) services::Registry::Links().Open(address);
}

// Loads the friend's photo, from the cache or by address. The cell can be enabled before it is
// bound, so the routine first polls for the model: it waits at most MODEL_WAITS times
// modelWaitSeconds. With 3 waits it would look four times and give up on the fourth.
engine::Routine AllFacebookFriendListItemView::LoadUrltoUi() {
    for (int c = 0; !_model; ++c) {
        if (c >= MODEL_WAITS) {
            _groupPlaceholder->SetActive(true);
            co_return;
        }
        co_await engine::Seconds(modelWaitSeconds);
    }
    const auto entry = _model->UserFriend();
    const auto& profile = _model->UserProfileDisplay().Value();
    if (!entry || !profile || profile->IsDummyUser() || profile->FacebookUrl.Value().empty()) {
        _groupPlaceholder->SetActive(true);
        co_return;
    }
    // The key names the friend and not the address, so a cell shown again finds its picture here
    // without asking the loader.
    const std::string key = "FBPhoto-" + profile->FacebookUid;
    if (auto cached = SpriteCache::Instance().Get(key)) {
        _groupPlaceholder->SetActive(false);
        _imageProfile->SetSprite(cached);
        co_return;
    }
    // The shared loader refuses other schemes, caps the body, the picture and the wait, and caches the
    // sprite under the address; a failure leaves the image empty and the placeholder up.
    _imageProfile->SetSprite(nullptr);
    co_await Utilities::RuntimeUtils::LoadTextureByUrl(_imageProfile, profile->FacebookUrl.Value());
    // The image was emptied before the wait, so a sprite here means the load worked; without that,
    // the previous friend's picture would pass for success. The image itself is tested again
    // because it may have gone during the wait.
    if (auto sprite = _imageProfile ? _imageProfile->sprite() : nullptr) {
        try {
            // The placeholder comes down only after the cache has taken the sprite: if Add throws,
            // the error is logged and the placeholder stays.
            SpriteCache::Instance().Add(key, sprite);
            _groupPlaceholder->SetActive(false);
        } catch (const std::exception& e) {
            QmDebugger::LogError(std::string("Exception for Load URL Image : ") + e.what());
        }
    }
}

void AllFacebookFriendListItemView::OnEnable() {
    // This is the only place that starts the photo load, so Bind has to come before it or within
    // the routine's wait for the model.
    _photoRoutine = StartRoutine(LoadUrltoUi());
}

// Cuts the cell off from its friend, on disabling as well as on destruction. The photo routine is
// stopped before the model is released, since it reads the model between its waits. A cell that is
// enabled again shows nothing new until it is bound again.
void AllFacebookFriendListItemView::Forget() {
    StopRoutine(_photoRoutine);
    _waitsForLink = false;
    _model.reset();
    for (auto* d : {&_unread, &_chat, &_profile, &_actionState, &_actionButton, &_referral}) d->Dispose();
}

void AllFacebookFriendListItemView::OnDisable() {
    Forget();
}

void AllFacebookFriendListItemView::OnDestroy() {
    Forget();
}

// ---- templates ----

engine::Template HeadPictureTemplate() {
    return engine::Template("AvatarProfileTopView", [](engine::GameObject& root) {
        auto face = ui::Wrap(root).Anchor(ui::Fill);
        auto* view = root.AddComponent<AvatarProfileTopView>();
        // The button fills the whole picture and is fully transparent (alpha 0), so it takes
        // presses without covering the face.
        auto button = ui::Button(face, "ButtonShowProfile").Anchor(ui::Fill).Fill({0, 0, 0, 0});
        view->_buttonShowProfile = button.component();
        using Domain::Enums::AvatarPart;
        using enum Domain::Enums::ItemType;
        auto behind = ui::Picture(button, "Behind").Anchor(ui::Fill).Preserve().Decor();
        auto head = ui::Picture(button, "Head").Anchor(ui::Fill).Preserve().Decor();
        // Sorts item types onto two pictures: wings and weapons go to the one behind, the face,
        // hair, hat and top items to the head.
        view->_avaratParts = {{AvatarPart::Behind, {Wing, Weapon}, behind.component()},
                              {AvatarPart::Head,
                               {Eye, Mouth, Accessories, Hair, Hat, AccessoriesTop, WeaponTop},
                               head.component()}};
    });
}

namespace {

NodeFactory* HeadHolder(ui::Node parent, const char* name) {
    auto holder = ui::Panel(parent, name).Size(52, 52).Prefer(52, 52).Fill(Theme::Field);
    auto* factory = holder.gameObject()->AddComponent<NodeFactory>();
    // Only the template is stored here; HeadOf later asks the factory for the instance built from
    // it.
    factory->_template = HeadPictureTemplate();
    return factory;
}

ui::TextNode CellText(ui::Node parent, const char* name, float width) {
    return ui::Text(parent, name)
        .Style(Kit::Text::Detail)
        .Size(width, 30)
        .Prefer(width, 30)
        .Align(engine::ui::TextAnchor::MiddleLeft);
}

ui::ButtonNode CellButton(ui::Node parent, const char* name, const char* label, bool primary = true) {
    auto button = primary ? Kit::Primary(parent, name) : Kit::Secondary(parent, name);
    button.Label(label).Size(120, 44).Prefer(120, 44);
    button.LabelText().Style(Kit::Text::SmallLabel);
    return button;
}

// Starts hidden; the cells raise it from the friend's IsUnRead value.
engine::GameObject* UnreadMark(ui::Node button) {
    return ui::Panel(button, "NotiUnread")
        .Anchor(ui::TopRight)
        .Size(14, 14)
        .At(-4, -4)
        .Fill(Theme::Warning)
        .Shown(false)
        .gameObject();
}

}  // namespace

engine::Template FriendCellTemplate(std::string name) {
    return engine::Template(std::move(name), [](engine::GameObject& root) {
        // ShowRequest uses the groups, texts and unread mark without null checks, so this builder
        // must fill each of them, for both rows, before the cell is bound.
        auto* cell = root.AddComponent<AllFriendListItemView>();
        auto box = ui::Wrap(root);
        auto friendRow = Kit::ListCell(box, "GroupFriend").Anchor(ui::Fill);
        cell->_groupFriend = friendRow.gameObject();
        cell->_nodeFactoryFriend = HeadHolder(friendRow, "HeadFriend");
        cell->_textNameFriend = CellText(friendRow, "TextNameFriend", 300).component();
        cell->_textOnline = CellText(friendRow, "TextOnline", 140).component();
        auto chat = CellButton(friendRow, "ButtonChat", FriendTexts.chat);
        cell->_buttonChat = chat.component();
        cell->_notiUnread = UnreadMark(chat);

        // Fills the same space as the friend row and starts hidden; ShowRequest keeps exactly one
        // of the two active.
        auto requestRow = Kit::ListCell(box, "GroupRequest").Anchor(ui::Fill).Shown(false);
        cell->_groupRequest = requestRow.gameObject();
        cell->_nodeFactoryRequest = HeadHolder(requestRow, "HeadRequest");
        cell->_textNameRequest = CellText(requestRow, "TextNameRequest", 300).component();
        cell->_buttonAccept = CellButton(requestRow, "ButtonAccept", FriendTexts.accept).component();
        cell->_buttonReject = CellButton(requestRow, "ButtonReject", FriendTexts.reject, false).component();
    });
}

engine::Template FacebookFriendCellTemplate() {
    return engine::Template("FacebookFriendListItem", [](engine::GameObject& root) {
        auto* cell = root.AddComponent<AllFacebookFriendListItemView>();
        auto row = Kit::ListCell(ui::Wrap(root), "Row").Anchor(ui::Fill);
        auto photo = ui::Panel(row, "Photo").Size(48, 48).Prefer(48, 48).Fill(Theme::Field);
        cell->_imageProfile =
            ui::Picture(photo, "ImageProfile").Anchor(ui::Fill).Preserve().Decor().component();
        // Fills the same frame as the photo and is made after it; LoadUrltoUi switches it off once
        // there is a picture to show.
        cell->_groupPlaceholder =
            ui::Panel(photo, "GroupPlaceholder").Anchor(ui::Fill).Fill(Theme::Facebook).gameObject();
        auto names = ui::Column(row, "Names").Size(300, 50).Prefer(300, 50);
        // The second Size replaces CellText's height of 30: 26 for the name and 22 for the state
        // make 48, which fits the column's 50.
        cell->_textName = CellText(names, "TextName", 300).Size(300, 26).component();
        cell->_textState = CellText(names, "TextState", 300).Size(300, 22).Colour(Theme::Muted).component();
        auto chat = CellButton(row, "ButtonChat", FriendTexts.chat, false);
        cell->_buttonChat = chat.component();
        cell->_notiUnread = UnreadMark(chat);
        cell->_buttonProfile = CellButton(row, "ButtonProfile", FriendTexts.profile, false).component();
        // The invite label is only a start; UpdateUIActionButton rewrites it when the friend's
        // action arrives.
        auto action = CellButton(row, "ButtonAction", FriendTexts.actionInvite);
        cell->_buttonAction = action.component();
        cell->_textAction = action.LabelText().component();
        // Looked up on the button's own object and may be null, which is why the colour is set
        // behind a check.
        cell->_imageAction = action.gameObject()->GetComponent<engine::ui::Image>();
    });
}

}  // namespace Parts::FriendList
