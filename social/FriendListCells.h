/*
 * Declares two recycled list cells, each holding a shared pointer to its entry and the disposables
 * of what it has subscribed to. Bind hands a cell its entry, and later presses work on that entry.
 * The child references are public so that whoever builds a cell can fill them in, while the model,
 * subscriptions and flags stay private. The social cell also keeps a photo routine and overrides
 * the enable and disable hooks.
 */
#pragma once
// The cells of one friend entry in the friend windows' recycled lists: a game friend or a friend request
// (also a plain row of the search), and a friend from the player's social network with the coin-gift
// action and the social photo. Every binding replaces what the previous entry set up.

#include <memory>
#include <string>

#include "characters/AvatarProfileTopView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "net/Domain/Friend/UserFriend.h"
#include "shell/ui/Kit.h"
#include "social/AllFriendListViewModel.h"
#include "social/FriendTexts.h"

namespace Parts::FriendList {

// One cell serves both kinds of row: friend and request each have their own group, name text and
// head picture factory, so a recycled cell can switch kind without being rebuilt.
class AllFriendListItemView : public engine::Cloneable<AllFriendListItemView, engine::ui::ListCellView> {
public:
    // Points at the same literal as the text table, so the wording is changed there and not here.
    // This compiles only because the table is constexpr.
    static constexpr const char* IS_ONLINE_STRING = Social::FriendTexts.online;
    static constexpr const char* IS_OFFLINE_STRING = Social::FriendTexts.offline;
    static constexpr float LOCK_SECONDS = 0.2f;

    AllFriendListItemView() = default;
    // A copy names none of the original's children.
    AllFriendListItemView(const AllFriendListItemView& other) : Cloneable(other) {}

    void Bind(std::shared_ptr<IAllFriendListViewModel> model);
    engine::Routine ResetLockClickButton();
    const std::shared_ptr<IAllFriendListViewModel>& Model() const { return _model; }
    bool IsLockClickButton() const { return _isLockClickButton; }

    engine::Color _onlineColor = Kit::Theme::Online;
    engine::Color _offlineColor = Kit::Theme::Muted;
    engine::Ref<engine::ui::Text> _textNameFriend;
    engine::Ref<engine::ui::Text> _textNameRequest;
    engine::Ref<engine::ui::Text> _textOnline;
    engine::Ref<engine::ui::Button> _buttonChat;
    engine::Ref<engine::GameObject> _notiUnread;
    engine::Ref<NodeFactory> _nodeFactoryFriend;
    engine::Ref<NodeFactory> _nodeFactoryRequest;
    engine::Ref<engine::ui::Button> _buttonAccept;
    engine::Ref<engine::ui::Button> _buttonReject;
    engine::Ref<engine::GameObject> _groupFriend;
    engine::Ref<engine::GameObject> _groupRequest;

protected:
    void OnDestroy() override;

private:
    void ShowRequest(bool request);
    void PressRequestButton(bool accept);

    // Shared ownership keeps the entry alive while the cell holds it, even after the list has
    // dropped it.
    std::shared_ptr<IAllFriendListViewModel> _model;
    engine::Ref<AvatarProfileTopView> _avatarProfileTopView;
    // Kept per cell, so a lock on one row leaves the buttons of other rows alone.
    bool _isLockClickButton = false;
    engine::rx::Disposable _requestFlag, _profile, _online, _unread, _chat, _accept, _reject, _avatar;
};

class AllFacebookFriendListItemView
    : public engine::Cloneable<AllFacebookFriendListItemView, engine::ui::ListCellView> {
public:
    static constexpr const char* IS_INVITE_STRING = Social::FriendTexts.actionInvite;
    // Has no placeholder, unlike the gift formats: formatting it with an amount gives the same
    // text back, while 50 put into GIFT_STRING_FORMAT gives "Gift 50 free coins".
    static constexpr const char* GIFT_INVITE_STRING_FORMAT = Social::FriendTexts.stateInvite;
    static constexpr const char* IS_SENT_STRING = Social::FriendTexts.actionSent;
    static constexpr const char* IS_SEND_STRING = Social::FriendTexts.actionSend;
    static constexpr const char* GIFT_STRING_FORMAT = Social::FriendTexts.stateGift;
    static constexpr const char* IS_COLLECT_STRING = Social::FriendTexts.actionCollect;
    static constexpr const char* GET_GIFT_STRINGP_FORMAT = Social::FriendTexts.stateCollect;
    static constexpr const char* IS_GIFT_BACK_STRING = Social::FriendTexts.actionGiftBack;
    // The photo waits this long, this many times, for a model to be bound.
    static inline float modelWaitSeconds = 0.5f;
    // With the default pause of 0.5 seconds, ten waits give a model 5 seconds to arrive. The pause
    // is a mutable static shared by the cells, so changing it moves that limit for each of them.
    static constexpr int MODEL_WAITS = 10;

    AllFacebookFriendListItemView() = default;
    // Only the base is copied. The other members take their default initialisers, so a copy starts
    // with no model, no subscriptions, no photo routine and the theme colours, even if the
    // original's colours were changed.
    AllFacebookFriendListItemView(const AllFacebookFriendListItemView& other) : Cloneable(other) {}

    void Bind(std::shared_ptr<IAllFriendListViewModel> model, bool directSharing);
    void UpdateUIActionButton(Domain::Friend::FacebookFriendActionEnum action);
    engine::Routine LoadUrltoUi();
    void ListenerGetReferralLink(const std::string& link);
    const std::shared_ptr<FacebookFriendListViewModel>& Model() const { return _model; }
    bool WaitsForLink() const { return _waitsForLink; }

    engine::Ref<engine::ui::Text> _textName;
    engine::Ref<engine::ui::Text> _textState;
    engine::Ref<engine::ui::Image> _imageProfile;
    engine::Ref<engine::ui::Button> _buttonChat;
    engine::Ref<engine::GameObject> _notiUnread;
    engine::Ref<engine::ui::Button> _buttonProfile;
    engine::Ref<engine::ui::Button> _buttonAction;
    engine::Ref<engine::ui::Text> _textAction;
    engine::Ref<engine::ui::Image> _imageAction;
    engine::Ref<engine::GameObject> _groupPlaceholder;
    // The action button's faces: send-or-invite, sent, collect, gift back.
    engine::Color _colorSendOrInvite = Kit::Theme::Primary;
    engine::Color _colorSent = Kit::Theme::Secondary;
    engine::Color _colorCollect = Kit::Theme::Collect;
    engine::Color _colorGiftBack = Kit::Theme::GiftBack;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PressAction(Domain::Friend::FacebookFriendActionEnum action);
    void Forget();

    // Bind takes the interface but the cell keeps the concrete social type, so an entry has to be
    // of this type to be held here.
    std::shared_ptr<FacebookFriendListViewModel> _model;
    bool _directSharing = false;
    bool _waitsForLink = false;
    engine::RoutineHandle _photoRoutine;
    engine::rx::Disposable _unread, _chat, _profile, _actionState, _actionButton, _referral;
};

// The templates of the cells and of the head picture they hold, built with the view kit.
engine::Template FriendCellTemplate(std::string name);
engine::Template FacebookFriendCellTemplate();
engine::Template HeadPictureTemplate();

}  // namespace Parts::FriendList
