/*
 * Builds and drives what floats over a character's head: name and badge, speech bubble, emoji and
 * status icons, life bar, respawn countdown, cooldown ring, and the profile or quest button.
 * BuildHeadTop makes the objects; SetUsernameAndAvatar then ties them to a player, while a
 * hard-coded NPC sets itself up in Start. The bubble and the top button compete for the same
 * place, and _isShowingProfileButton decides between them for both kinds of button. Bubble
 * placement and the name's screen limits are worked out per frame in LateUpdate, and the timed
 * parts run as routines or tweens that recheck their targets after a wait.
 */
#include "characters/CharacterBubbleController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "characters/CharacterTexts.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "social/AllFriendListViewModel.h"
#include "social/ChatBubbleView.h"
#include "social/SocialSubPageTransitions.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/WorldHeader.h"
#include "world/page/GameWorldHomePageView.h"

namespace ui = engine::ui::build;
using Domain::Enums::AvatarDirection;

namespace Characters {

namespace {

// The change between two of the server's figures, which may lie too far apart for 32 bits; held at the
// ends of the range then.
int32_t HpChange(int32_t from, int32_t to) {
    // Widening one operand first makes the whole subtraction 64-bit. From -2000000000 to
    // 2000000000 it gives 4000000000, which is then held at 2147483647 instead of wrapping to a
    // negative figure.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{to} - from, INT32_MIN, INT32_MAX));
}

// The figure inside the head-top life bar, as small as the bar is thin.
constexpr float kBarFigureSize = 10;

// The general number format of the countdown: 3 as "3", 2.5 as "2.5".
std::string GeneralNumber(float value) {
    // Seven significant digits with sign, point and exponent take far fewer than 32 characters, so
    // the text is not cut off.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// The top-button and pop-in states the built display plays; no clips, so each state holds until replaced.
constexpr const char* TopButtonController = R"({"name": "AvatarCanvas", "layers": [{"name": "Base Layer",
    "default": "AvatarCanvasQuestIdleAnimation", "states": [{"name": "AvatarCanvasQuestIdleAnimation"},
    {"name": "AvatarCanvasQuestIdleOnGoingAnimation"}, {"name": "AvatarCanvasQuestShowLowAnimation"},
    {"name": "AvatarCanvasProfileShowAnimation"}, {"name": "AvatarCanvasProfileShowLowAnimation"}]}]})";
constexpr const char* PopController = R"({"name": "Pop", "layers": [{"name": "Base Layer", "default": "Stop",
    "states": [{"name": "Stop"}, {"name": "Play"}]}]})";

// The sprite lookup for the two controllers above: with no clips in them there is no picture to
// find.
std::shared_ptr<engine::Sprite> NoSprites(std::string_view) {
    return nullptr;
}

engine::Animator* AddAnimator(engine::GameObject& object, const char* json) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromJson(json, NoSprites));
    return animator;
}

// A bubble is this wide (ChatBubbleView::bubbleWidth); its group is pivoted at its lower-left corner.
constexpr float kBubbleWidth = 150;
// How far a bubble leans to the side its tail points to; centred over the head otherwise.
constexpr float kBubbleLean = 5;

// A slot is where a bubble's lower-left corner goes; its box covers the bubble's first line from there.
Parts::Chat::ColliderRectView* AddSlot(ui::Node parent, const std::string& name, float x, float y) {
    auto slot = ui::Panel(parent, name).Size(kBubbleWidth, 36).At(x, y);
    auto* box = slot.gameObject()->AddComponent<engine::BoxCollider2D>();
    // A trigger reports overlaps without pushing anything. The offset is half the size because a
    // box is centred on it: {75, 18} makes the 150 by 36 box run from the slot's own point to the
    // right and up.
    box->isTrigger = true;
    box->size = {kBubbleWidth, 36};
    box->offset = {kBubbleWidth / 2, 18};
    auto* view = slot.gameObject()->AddComponent<Parts::Chat::ColliderRectView>();
    slot.gameObject()->SetActive(false);
    return view;
}

}  // namespace

void CharacterBubbleController::RegisterTemplateType() {
    // These three fields can be given by a template; the colours, slots and object references of a
    // display made by BuildHeadTop are filled in there instead.
    engine::ComponentFactory::Register<CharacterBubbleController>(TemplateTypeName)
        .Field("_isNpcHardCode", &CharacterBubbleController::_isNpcHardCode)
        .Field("_npcName", &CharacterBubbleController::_npcName)
        .Field("_speed", &CharacterBubbleController::_speed);
    Parts::Chat::ColliderRectView::RegisterTemplateType();
    ChatBubbleView::RegisterTemplateType();
}

// Makes the whole display in code as children of HeadTop and stores a reference to each part that
// later methods change. The bubble, icon, life bar, countdown and both buttons start hidden, and
// the method that owns a part brings it up. The caller still has to name the character through
// SetUsernameAndAvatar or SetUsernameAndSex.
CharacterBubbleController* CharacterBubbleController::BuildHeadTop(engine::GameObject& parent) {
    engine::GameObject* root = engine::Scene::Current()->CreateObject("HeadTop", parent.transform());
    root->transform()->SetLocalPosition({0, 0.9f, 0});
    auto* c = root->AddComponent<CharacterBubbleController>();
    c->_canvas = Kit::WorldCanvas(*root, 240, 200, 100);
    // The display's colliders are one body, so its own bubble never counts against its own slots.
    root->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType2D::Kinematic;
    c->_maleUsernameColor = Kit::Theme::Male;
    c->_femaleUsernameColor = Kit::Theme::Female;
    c->_npcUsernameColor = Kit::Theme::Accent;
    c->_canvasAnimator = AddAnimator(*root, TopButtonController);
    const ui::Node top(root);

    // Bubble slots, nearest the head first.
    for (int i = 0; i < 3; ++i) {
        // The slots sit at heights 40, 70 and 100. The left ones start at x = -75 - 5 = -80 and
        // the right ones at -75 + 5 = -70, so a bubble is centred 5 units to one side of the head.
        // UpdateChatBubblePosition takes the first free slot, which makes the order of this list
        // the order of preference.
        const float y = 40 + 30.0f * static_cast<float>(i);
        c->_leftColliderRect2DsWithPriority.emplace_back(
            AddSlot(top, "LeftSlot" + std::to_string(i), -kBubbleWidth / 2 - kBubbleLean, y));
        c->_rightColliderRect2DsWithPriority.emplace_back(
            AddSlot(top, "RightSlot" + std::to_string(i), -kBubbleWidth / 2 + kBubbleLean, y));
    }
    // Used crosswise by UpdateChatBubblePosition: a bubble on the right puts the icon at the left
    // position, and the other way round.
    c->_leftIconPosition = {-40, 40, 0};
    c->_rightIconPosition = {40, 40, 0};

    // Pivoted at its corner: the overlap box sits at half the bubble's size from it.
    auto message = ui::Panel(top, "MessageGroup")
                       .Size(kBubbleWidth, 36)
                       .Pivot({0, 0})
                       .At(-kBubbleWidth / 2 - kBubbleLean, 40);
    // The group starts exactly on the first left slot, at (-80, 40), and is moved from there while
    // a line is showing.
    c->_messageGrop = message.gameObject()->transform();
    c->_messageGropCollider2D = message.gameObject()->AddComponent<engine::BoxCollider2D>();
    c->_messageGropCollider2D->isTrigger = true;
    // Off until ShowMessage turns it on, so a hidden bubble does not take up room in the slots of
    // other characters.
    c->_messageGropCollider2D->SetEnabled(false);
    c->_chatBubbleView = message.gameObject()->AddComponent<ChatBubbleView>();
    c->_animationSpeechGroup = AddAnimator(*message.gameObject(), PopController);
    c->_chatBubbleView->bubbleWidth = kBubbleWidth;
    message.gameObject()->SetActive(false);

    auto icon = ui::Panel(top, "IconGroup").Size(40, 40).At(40, 40);
    c->_iconGroup = icon.gameObject()->transform();
    c->_iconImage = ui::Picture(icon, "Icon").Size(40, 40).Decor().component();
    c->_animationEmojiGroup = AddAnimator(*icon.gameObject(), PopController);
    icon.gameObject()->SetActive(false);

    auto name = ui::Row(top, "NameRow").Spacing(4).FitContent().At(0, 0);
    // Hidden until the profile's VIP stream says otherwise; see SetUsernameAndAvatar.
    c->_vipBadge =
        ui::Picture(name, "VipBadge").Size(16, 16).Colour(Kit::Theme::Coin).Decor().Shown(false).gameObject();
    c->_userName = ui::Text(name, "Username").Style(Kit::Text::CellName).component();

    auto hp = ui::Panel(top, "HpBar").Size(60, 10).At(0, -16).Fill(Kit::Theme::GaugeTrack).Shown(false);
    c->_hpRectTransform = hp.rectTransform();
    c->_imageHpFill = Kit::GaugeBar(hp, "HpFill").Inset(1).component();
    c->_textHpView = ui::Text(hp, "HpText").Size(kBarFigureSize).Colour(Kit::Theme::Label).component();
    // The floating numbers hang from a group beside the bar and not inside it, so hiding the bar
    // on death does not hide the last hit's number with it.
    c->_hpGroupTransform = ui::Panel(top, "HpGroup").Size(60, 40).At(0, -10).gameObject()->transform();
    // The function lays out a number for the pool. ShowHpUpdateValue looks for the text among the
    // children, so the caption must stay the one text in here, or the first one found.
    c->_hpTextTemplate = engine::Template("HpNumber", [](engine::GameObject& number) {
        ui::Wrap(number).Size(40, 20);
        ui::Text(number, "Value").Anchor(ui::Fill).Size(Kit::Theme::CellSmallSize);
    });
    c->_statusIconImageTemplate = engine::Template("StatusIcon", [](engine::GameObject& icon) {
        ui::Wrap(icon).Size(24, 24);
        ui::Picture(icon, "Image").Anchor(ui::Fill).Decor();
    });

    auto dead = ui::Panel(top, "DeadTimer").Size(80, 24).At(0, -16).Shown(false);
    c->_deadTimerObject = dead.gameObject();
    c->_textDeadTimer =
        ui::Text(dead, "DeadTimerText").Size(Kit::Theme::CellSize).Colour(Kit::Theme::Warning).component();

    // A filled ring under the life bar: at fill 0 it draws nothing, and it never covers the name.
    auto cooldown = Kit::GaugeBar(ui::Panel(top, "CooldownRing").Size(20, 20).At(0, -34), "Cooldown")
                        .Inset(0)
                        .Colour(Kit::Theme::Accent);
    // PlayCooldown drives the fill from 0 to 1, which this method draws as a growing circle
    // sector.
    cooldown->fillMethod = engine::ui::FillMethod::Radial360;
    c->_imageCooldownnFill = cooldown.component();
    c->_colorOriginCooldown = Kit::Theme::Accent;
    c->_colorBlinkOriginCooldown = Kit::Theme::Label;

    auto profile = ui::Button(top, "ButtonProfile").Size(96, 40).At(0, 70).Face(Kit::Theme::Primary);
    c->_buttonProfile = profile.component();
    // The face for each facing, in the button's own colour (the content has no picture of them), and the
    // caption over both.
    c->_buttonProfileBackgroundLeft = ui::Picture(profile, "BackgroundLeft")
                                          .Anchor(ui::Fill)
                                          .Colour(Kit::Theme::Primary)
                                          .Decor()
                                          .gameObject();
    c->_buttonProfileBackgroundRight = ui::Picture(profile, "BackgroundRight")
                                           .Anchor(ui::Fill)
                                           .Colour(Kit::Theme::Primary)
                                           .Decor()
                                           .gameObject();
    profile.Label(CharacterTexts.profileButton).LabelText().Size(Kit::Theme::SmallSize);
    auto quest = ui::Button(top, "ButtonQuest").Size(48, 48).At(0, 70).Face(Kit::Theme::Secondary);
    c->_buttonQuest = quest.component();
    c->_imageOfQuestButtonBackgroundLeft =
        ui::Picture(quest, "BackgroundLeft").Anchor(ui::Fill).Decor().component();
    c->_imageOfQuestButtonBackgroundRight =
        ui::Picture(quest, "BackgroundRight").Anchor(ui::Fill).Decor().component();
    c->_imageOfQuestButton = ui::Picture(quest, "Icon").Size(32, 32).Decor().component();
    // Over a character only the two buttons take a touch; the rest must not stop the walk under it.
    for (auto* graphic : root->GetComponentsInChildren<engine::ui::Graphic>(true)) {
        // The test looks at the graphic's own object, so a button's caption and pictures, which
        // are children, are switched off too and the touch lands on the button's own face.
        if (!graphic->gameObject()->GetComponent<engine::ui::Button>()) graphic->raycastTarget = false;
    }
    profile.gameObject()->SetActive(false);
    quest.gameObject()->SetActive(false);
    return c;
}

CharacterBubbleController::CharacterBubbleController(const CharacterBubbleController& other) = default;

// A player's display waits for SetUsernameAndAvatar. A hard-coded NPC has no profile to wait for,
// so it takes its name from the template field and connects its bubble here.
void CharacterBubbleController::Start() {
    _isShowingMessageBubble = false;
    if (!_isNpcHardCode) return;
    SetUpName(_npcName, _npcUsernameColor);
    FollowBubbleStreams();
}

// Ends the icon's timer and lets go of the streams and click bindings together, so none of them
// calls into a display that is gone.
void CharacterBubbleController::OnDestroy() {
    StopRoutine(_subscriptions.hideIconRoutine);
    _subscriptions.DisposeAll();
}

// The one place where a name reaches the screen, for NPCs and players alike. The bubble view gets
// the same name and colour as the label, so the two cannot drift apart.
void CharacterBubbleController::SetUpName(const std::string& username, engine::Color colour) {
    _shownName = username;
    // Plain text: a name typed like markup must not fake badges or colours.
    if (_userName) {
        _userName->SetText(username);
        _userName->SetColor(colour);
    }
    if (_chatBubbleView) _chatBubbleView->SetInitData(username, colour);
    if (!_leftColliderRect2DsWithPriority.empty() && !_rightColliderRect2DsWithPriority.empty() &&
        _leftColliderRect2DsWithPriority[0] && _rightColliderRect2DsWithPriority[0]) {
        // The turning point between the two sides, halfway between their first slots: (-70 + -80)
        // / 2 = -75 with the slots from BuildHeadTop. If either side lacks its first slot, the old
        // value stays.
        _middleValueForFlip = (_rightColliderRect2DsWithPriority[0]->transform()->localPosition().x +
                               _leftColliderRect2DsWithPriority[0]->transform()->localPosition().x) /
                              2;
    }
}

// Connects the bubble's own signals to this display: its end closes the group, and its size
// reshapes the overlap box. Called from Start for an NPC and from SetUsernameAndAvatar for a
// player, it stores both subscriptions in fixed places.
void CharacterBubbleController::FollowBubbleStreams() {
    if (!_chatBubbleView) return;
    // The callbacks may run after this component is destroyed, so they hold a checked reference
    // and not a bare pointer.
    engine::Ref<CharacterBubbleController> self(this);
    _subscriptions.hideBubble.Set(_chatBubbleView->HideObservable().Subscribe([self](engine::rx::Unit) {
        if (self) self->HideMessage();
    }));
    _subscriptions.sizeBubble.Set(_chatBubbleView->SizeObservable().Subscribe([self](engine::Vector2 size) {
        if (!self || !self->_messageGropCollider2D) return;
        // Half the size as offset keeps the box's lower-left corner on the group's pivot while the
        // bubble grows: a size of 150 by 60 gives the offset (75, 30).
        self->_messageGropCollider2D->size = size;
        self->_messageGropCollider2D->offset = {size.x / 2, size.y / 2};
    }));
}

// Ties the display to a player and puts it back to its resting look, since it may have served
// another one before: bubble and icon are hidden, the top button counts as not shown, and the life
// figures start afresh. The profile may be null; the name and badge are then left alone and a tap
// on the profile button does nothing.
void CharacterBubbleController::SetUsernameAndAvatar(engine::Transform* characterAvatar,
                                                     Domain::UserProfile::User user, bool isDead) {
    if (_messageGropCollider2D) _messageGropCollider2D->SetEnabled(false);
    // Taken before the next line moves from user, after which its members can no longer be relied
    // on.
    _currentUserProfile = user.UserProfile;
    _currentUser = std::move(user);
    _isShowingProfileButton = false;
    engine::SetShown(_messageGrop, false);
    engine::SetShown(_iconGroup, false);
    _characterAvatar = engine::Ref<engine::Transform>(characterAvatar);

    if (_currentUserProfile) {
        SetUpName(_currentUserProfile->Username(),
                  _currentUserProfile->IsMale() ? _maleUsernameColor : _femaleUsernameColor);
    }
    // The next ShowPlayerHP call then sets a starting figure. Without this, the gap between the
    // former player's hit points and this one's would float up as if it were damage or healing.
    isInitedHP = false;
    _isDead = isDead;
    UpdateHpBarStatus(isDead);

    if (_currentUserProfile && _vipBadge) {
        // The callback needs just the badge, so it holds a reference to that object and tests it
        // before use.
        engine::Ref<engine::GameObject> badge = _vipBadge;
        _subscriptions.isVip.Set(_currentUserProfile->IsVipUser().Subscribe([badge](bool isVip) {
            if (badge) badge->SetActive(isVip);
        }));
    }
    FollowBubbleStreams();

    if (_buttonRushDeadTime) {
        _buttonRushDeadTime->gameObject()->SetActive(false);
        // The empty value drops the button's former click along with hiding it.
        _subscriptions.rushDead.Set({});
    }
    SubscribeClicks();
}

void CharacterBubbleController::SubscribeClicks() {
    ui::Bind(_buttonProfile, _subscriptions.profile)
        .OnClick(this, &CharacterBubbleController::OnClickProfile);
}

// Sets the name and its colour and leaves the profile as it is. While no profile is set,
// OnClickProfile returns early, so a character named this way has no profile window to open.
void CharacterBubbleController::SetUsernameAndSex(const std::string& username, bool isMale) {
    _shownMale = isMale;
    SetUpName(username, isMale ? _maleUsernameColor : _femaleUsernameColor);
}

// Opens the profile window for whoever this display belongs to. The window wants a UserFriend
// entry, which is found or made in one of three ways: built from live data for the own player,
// taken from a friend list, or put together from the user given to SetUsernameAndAvatar for a
// stranger. In edit mode a tap does nothing.
void CharacterBubbleController::OnClickProfile() {
    auto* world = GameController::Instance();
    if (!world || world->IsEditMode() || !_currentUserProfile) return;
    using Domain::Friend::UserFriend;
    std::shared_ptr<UserFriend> entry;
    bool isFriend = false;
    const auto& own = world->CurrentUserProfile;
    // Compared by id and not by pointer, as the same player may be held in two profile objects.
    if (own && own->UserUniqueId() == _currentUserProfile->UserUniqueId()) {
        Domain::Avatar::Avatar avatar;
        // The own skin and items come from the view model, so the window shows what is worn now
        // and not what was worn when the display was set up. Without a view model the avatar stays
        // at its defaults.
        if (world->AvatarViewModel) {
            avatar.AvatarSkin = world->AvatarViewModel->AvatarSkin();
            avatar.AvatarItems = world->AvatarViewModel->AvatarItemList();
        }
        entry = std::make_shared<UserFriend>(own, std::move(avatar), "", true, true, false, false, 0, 0, 0);
    } else {
        const uint64_t id = _currentUserProfile->UserUniqueId();
        auto find =
            [id](const std::vector<std::shared_ptr<UserFriend>>& list) -> std::shared_ptr<UserFriend> {
            for (const auto& f : list) {
                if (f && f->FriendProfile && f->FriendProfile->UserUniqueId() == id) return f;
            }
            return nullptr;
        };
        // The friend list goes first, so a person in both lists is shown with that entry; the
        // Facebook list is searched only when the first has no match.
        entry = find(world->UserFriendList);
        if (!entry) entry = find(world->UserFacebookFriendList);
        // Has to be set before the stranger's entry is made below, since after that entry is
        // non-null for everyone. The own profile skips this line and is passed on as not a friend.
        isFriend = entry != nullptr;
        if (!entry) {
            entry = std::make_shared<UserFriend>(
                _currentUserProfile, _currentUser ? _currentUser->Avatar : Domain::Avatar::Avatar{}, "", true,
                false, false, false, 0, 0, 0);
        }
    }
    Windows::Open<SubPageFriendProfileTransition>(
        std::shared_ptr<IAllFriendListViewModel>(std::make_shared<AllFriendListViewModel>(entry)), isFriend);
}

// Shows a line of speech, new or in place of the one already up. An NPC's line pushes the top
// button aside, and HideMessage arranges its return. A player's line is dropped while the top
// button is showing.
void CharacterBubbleController::ShowMessage(const std::string& message, bool isNPC) {
    if (isNPC) {
        // Read before HideQuestIcon clears the flag. The old value is kept in the sum because a
        // second line finds the button already gone: the first sets true, and the second must not
        // turn it back to false.
        _topButtonHiddenByLine = _topButtonHiddenByLine || _isShowingProfileButton;
        HideQuestIcon();
    } else if (_isShowingProfileButton) {
        return;
    }
    // The group has to be active before the pop-in is played, as PlayIfActive skips an inactive
    // animator.
    engine::SetShown(_messageGrop, true);
    // Only a newly opened bubble pops in, turns on its collider and takes a new sorting order. A
    // line that follows while the bubble is up changes the text below without replaying any of
    // that.
    if (!_isShowingMessageBubble) {
        PlayIfActive(_animationSpeechGroup, "Play");
        _isShowingMessageBubble = true;
        if (_messageGropCollider2D) _messageGropCollider2D->SetEnabled(true);
        if (_canvas) {
            if (auto* world = GameController::Instance()) _canvas->SetSortingOrder(world->GetCanvasOrder());
        }
        for (const auto& slot : _leftColliderRect2DsWithPriority) {
            if (slot) slot->ShowHideView(true);
        }
    }
    if (_chatBubbleView) _chatBubbleView->SendBubbleMessage(message, TIME_DISPLAY_MESSAGE);
}

// Closes the bubble when its view signals the end of the line. "Stop" is played before the group
// is hidden, since an inactive animator would be skipped and could come back in the "Play" state.
void CharacterBubbleController::HideMessage() {
    PlayIfActive(_animationSpeechGroup, "Stop");
    _isShowingMessageBubble = false;
    if (_messageGropCollider2D) _messageGropCollider2D->SetEnabled(false);
    for (const auto& slot : _leftColliderRect2DsWithPriority) {
        if (slot) slot->ShowHideView(false);
    }
    engine::SetShown(_messageGrop, false);
    // The line only borrowed the top button's place: forgetting the look it showed lets the next refresh
    // bring it back, which an unchanged quest or cast state would never replay.
    if (_topButtonHiddenByLine) {
        _topButtonHiddenByLine = false;
        // UpdateButtonTopButtonUI returns early when the state equals the remembered one.
        // Resetting both covers quest givers and fishermen alike; the button itself returns with
        // the next refresh and not at this moment.
        _currentQuestLogState = -1;
        _currentFishCatLogState = -1;
    }
}

// The bubble is moved only while a line is up, but the name is checked in each frame, because
// walking or a camera move can push it over the screen's edge at any time.
void CharacterBubbleController::LateUpdate() {
    if (_isShowingMessageBubble) UpdateChatBubblePosition();
    KeepNameOnScreen();
}

// Slides the name row sideways so that it stays readable at the screen's left and right edges. It
// measures the row in pixels, finds the shift needed, and turns that back into world units. Height
// is left alone.
void CharacterBubbleController::KeepNameOnScreen() {
    if (!_userName || _userName->text().empty()) return;
    // The label's parent is the row that also holds the badge, so the two are measured and moved
    // together.
    auto* row = dynamic_cast<engine::RectTransform*>(_userName->transform()->parent());
    if (!row || !row->gameObject()->activeInHierarchy()) return;
    // Looked up once and kept, then looked up again if that camera goes away, for instance with a
    // change of scene.
    if (!_nameCamera) {
        _nameCamera = engine::Camera::Main(*gameObject()->scene());
        if (!_nameCamera) return;
    }
    constexpr float margin = 4;  // pixels
    // Measured from its own place over the head, every frame, as the character and the camera move.
    row->anchoredPosition = engine::Vector2{0, 0};
    const auto corners = row->GetWorldCorners();
    const float a = _nameCamera->WorldToScreenPoint(corners[0]).x;
    const float b = _nameCamera->WorldToScreenPoint(corners[2]).x;
    // Sorted, because in a mirrored row the first corner can lie to the right of the opposite one.
    const float left = std::min(a, b), right = std::max(a, b);
    const float screen = static_cast<float>(engine::Screen::width());
    // A row under one pixel has nothing to read, and leaving here also keeps b - a away from zero
    // for the division below. A row wider than the screen less both margins cannot fit: at 1000
    // pixels the limit is 992.
    if (right - left < 1 || right - left > screen - 2 * margin) return;
    // A character out of sight keeps its name with it: pulled in, it would lie over the name of whoever
    // stands at that edge.
    if (right <= 0 || left >= screen) return;
    float shift = 0;
    // On a screen 1000 pixels wide, a name from -20 to 60 gets a shift of 4 + 20 = 24 and ends up
    // at 4 to 84. One from 950 to 1030 gets 1000 - 4 - 1030 = -34 and ends at 996.
    if (left < margin) {
        shift = margin - left;
    } else if (right > screen - margin) {
        shift = screen - margin - right;
    }
    if (shift == 0) return;
    // World width over pixel width, both with their sign, so the ratio stays positive for a
    // mirrored row. A row 0.8 units wide over 80 pixels gives 0.01, and the shift of 24 pixels
    // becomes 0.24 units.
    const float worldPerPixel = (corners[2].x - corners[0].x) / (b - a);
    engine::Vector3 at = row->position();
    at.x += shift * worldPerPixel;
    row->SetPosition(at);
}

// Chooses a free slot for the bubble, moves the bubble towards it, and then picks the tail's
// sprite and the icon's side from where the bubble is. The character's facing is read from the
// sign of its horizontal scale: positive uses the left slots, zero or negative the right ones.
void CharacterBubbleController::UpdateChatBubblePosition() {
    if (!_characterAvatar || !_messageGrop) return;
    const auto& slots = _characterAvatar->localScale().x > 0 ? _leftColliderRect2DsWithPriority
                                                             : _rightColliderRect2DsWithPriority;
    const Parts::Chat::ColliderRectView* target = nullptr;
    // The list runs upwards from the head, so the first free slot is the lowest. With slots 0 and
    // 1 covered by other bubbles, the line goes to slot 2 at height 100.
    for (const auto& slot : slots) {
        if (slot && !slot->IsOverlapping()) {
            target = slot.Get();
            break;
        }
    }
    // With every slot covered, overlapping right above the head is preferred to having no place at
    // all.
    if (!target && !slots.empty()) target = slots.front().Get();
    if (target) {
        _messagePosition = target->transform()->localPosition();
        const engine::Vector3 from = _messageGrop->localPosition();
        const engine::Vector3 delta = _messagePosition - from;
        const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
        // The furthest the bubble may travel in this frame, which makes its speed independent of
        // the frame rate.
        const float step = _speed * engine::Time::deltaTime();
        // Within one step it lands exactly on the slot, so it neither overshoots nor trembles; a
        // distance of 0 also ends here and is never divided by. Otherwise it covers a part of the
        // way: with 30 to go and a step of 5, one sixth of the difference.
        _messageGrop->SetLocalPosition(distance <= step ? _messagePosition
                                                        : from + delta * (step / distance));
    }
    // Judged by the bubble's present place and not by its target, so on a turn from -80 to -70 the
    // tail and icon switch sides as it passes -75, halfway through the slide.
    const bool right = _messageGrop->localPosition().x > _middleValueForFlip;
    _chatSprite = right ? _spriteBubbleRight : _spriteBubbleLeft;
    if (_iconGroup) _iconGroup->SetLocalPosition(right ? _leftIconPosition : _rightIconPosition);
    if (_chatBubbleView) _chatBubbleView->SetSprite(_chatSprite);
}

// Skips an animator that is missing, disabled or in a hidden group. Callers therefore show a group
// before "Play" and hide it after "Stop".
void CharacterBubbleController::PlayIfActive(const engine::Ref<engine::Animator>& animator,
                                             const char* state) const {
    if (animator && animator->isActiveAndEnabled()) animator->Play(state);
}

void CharacterBubbleController::PlayTopButton(const char* state) const {
    if (!_canvasAnimator) return;
    _canvasAnimator->Play(state);
    // The states carry no clips of their own here, so the buttons follow them: the profile states show
    // the profile button, the quest idle state hides both, the other quest states show the quest button.
    const std::string_view name = state;
    // Comparing through a string_view matches the text; comparing two char pointers would match
    // their addresses. A state that is neither a profile state nor the quest idle state counts as
    // a quest state, so a newly added name would show the quest button.
    const bool profile =
        name == ANIMATION_SHOW_TOP_BUTTON_STRING || name == ANIMATION_SHOW_LOW_TOP_BUTTON_STRING;
    const bool quest = !profile && name != ANIMATION_IDLE_TOP_QUEST_BUTTON_STRING;
    engine::SetShown(_buttonProfile, profile);
    engine::SetShown(_buttonQuest, quest);
}

// Shows an emoji over the head for a few seconds. It is refused while the top button is up, since
// both want the same space.
void CharacterBubbleController::ShowIcon(const std::string& resourceIconId) {
    if (_isShowingProfileButton) return;
    // Ends the timer of an icon still showing. Otherwise an icon put up 3 seconds after another
    // would be taken away by the older timer just 1 second later.
    StopRoutine(_subscriptions.hideIconRoutine);
    engine::SetShown(_iconGroup, true);
    if (_iconImage) {
        _iconImage->gameObject()->SetActive(true);
        _iconImage->SetEnabled(true);
        _iconImage->SetSprite(SpriteLoader::Instance().LoadEmojiIcon(resourceIconId));
        _iconImage->SetNativeSize();
    }
    if (_canvas) {
        if (auto* world = GameController::Instance()) _canvas->SetSortingOrder(world->GetCanvasOrder());
    }
    // After the group is shown, for PlayIfActive's sake.
    PlayIfActive(_animationEmojiGroup, "Play");
    _subscriptions.hideIconRoutine = StartRoutine(HideIconAfter());
}

// The icon stays 4 seconds, and the group remains active for 0.6 more so that the "Stop" state can
// play before it disappears. ShowIcon keeps the routine's handle to cancel it when another icon
// follows.
engine::Routine CharacterBubbleController::HideIconAfter() {
    co_await engine::Seconds(4);
    PlayIfActive(_animationEmojiGroup, "Stop");
    co_await engine::Seconds(0.6);
    engine::SetShown(_iconGroup, false);
}

// Pops a status picture out of the pool next to the name, holds it for _timeForStay, then lets it
// fade while it moves to its end position. Several can be up at once, as each call spawns its own.
void CharacterBubbleController::ShowStatusIcon(const std::string& statusIconpath) {
    if (!_statusIconImageTemplate || !_userName) return;
    engine::GameObject* icon =
        engine::pool::Spawn(_statusIconImageTemplate, _userName->transform(), _originPositionOfStatusIcon);
    if (!icon) return;
    // Return to the pool is arranged right after the spawn, so the early exit below does not leak
    // the object. The extra 0.2 seconds let the stay and the fade finish first.
    engine::pool::Despawn(icon, _timeForFadeOff + _timeForStay + 0.2f);
    auto* image = icon->GetComponentInChildren<engine::ui::Image>();
    if (!image) return;
    image->SetSprite(SpriteLoader::Instance().LoadStatusIcon(statusIconpath));
    image->SetNativeSize();
    // A pooled icon comes back as its last use left it, faded out and disabled, so colour and
    // visibility are set again.
    image->SetColor(engine::Color::White());
    image->SetEnabled(true);
    // The sequence ends well after this call returns, so its callback checks that the image still
    // exists.
    engine::Ref<engine::ui::Image> shown(image);
    engine::tween::NewSequence()
        .AppendInterval(_timeForStay)
        .Append(engine::tween::Fade(image, 0, _timeForFadeOff))
        .Join(engine::tween::MoveLocal(icon->transform(), _facingUpPositionOfStatusIcon, _timeForFadeOff))
        .AppendCallback([shown] {
            if (shown) shown->SetEnabled(false);
        });
}

// Shows the life bar for a living character in the forest and hides it in all other cases. No game
// controller or no home page counts as not being in the forest.
void CharacterBubbleController::UpdateHpBarStatus(bool isDead) {
    auto* world = GameController::Instance();
    if (world) world->TryToGetGameWorldHomePageView();
    if (!_hpRectTransform) return;
    auto* bar = _hpRectTransform->gameObject();
    if (isDead) bar->SetActive(false);
    const auto* page = world ? world->GameWorldHomePageViewData() : nullptr;
    bar->SetActive(page && page->EnvironmentTypePage == Domain::World::EnviromentTypeEnum::TheForest &&
                   !isDead);
}

// Sets the figure and the bar, and floats the change up as a number. A change from 80 to 65 shows
// -15, and 65 of 100 fills the bar to 0.65. The first call after SetUsernameAndAvatar shows no
// change, as there is no earlier figure to compare with.
void CharacterBubbleController::ShowPlayerHP(int32_t currentHp, int32_t maxHp) {
    if (!_hpRectTransform) return;
    if (_textHpView) _textHpView->SetText(std::to_string(currentHp));
    // Has to run before _currentHp is overwritten on the next line, or the difference would be 0.
    if (currentHp != _currentHp && isInitedHP) ShowHpUpdateValue(HpChange(_currentHp, currentHp));
    _currentHp = currentHp;
    isInitedHP = true;
    if (!_imageHpFill) return;
    _imageHpFill->SetColor(Kit::Theme::HitPointsGain);
    // A missing level record gives a maximum of 0: an empty bar, not a division by it.
    const float fill = maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0.0f;
    // Held within the bar: 120 of 100 draws it full and a negative figure draws it empty, while
    // the text above still shows the number as given.
    _imageHpFill->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

// The caller passes the change only when the figure differs, so the value is not 0: a positive one
// gets the gain colour and a negative one the loss colour. The text has a minus sign for a loss
// but no plus sign for a gain.
void CharacterBubbleController::ShowHpUpdateValue(int32_t difference) {
    if (!_hpTextTemplate || !_hpGroupTransform) return;
    // A random place across and a random height keep numbers from quick hits from lying exactly on
    // top of each other. The same x is used for start and end, so the number rises straight up
    // from 8 to somewhere between 20 and 35.
    const float x = engine::Random::Range(-5.0f, 5.0f);
    engine::GameObject* number = engine::pool::Spawn(_hpTextTemplate, _hpGroupTransform.Get(), {x, 8, 0});
    if (!number) return;
    engine::pool::Despawn(number, _timeForFadeOff + _timeForStay + 0.2f);
    auto* text = number->GetComponentInChildren<engine::ui::Text>();
    if (!text) return;
    text->SetText(std::to_string(difference));
    text->SetColor(difference > 0 ? Kit::Theme::HitPointsGain : Kit::Theme::HitPointsLoss);
    // Undoes what the sequence below did to this pooled number the last time it was used; the
    // colour was set anew just above.
    text->SetEnabled(true);
    number->transform()->SetLocalScale({1, 1, 1});
    const float y = engine::Random::Range(20.0f, 35.0f);
    engine::Ref<engine::ui::Text> shown(text);
    // The number rests briefly, rises with a slowing motion, rests again and fades within 0.2
    // seconds. The text is disabled at the end but the object stays until the pool takes it back.
    engine::tween::NewSequence()
        .AppendInterval(0.21f)
        .Append(engine::tween::MoveLocal(number->transform(), {x, y, 0}, _timeForFadeOff * 0.5f)
                    .SetEase(engine::tween::Ease::OutSine))
        .AppendInterval(_timeForStay * 0.5f)
        .Append(engine::tween::Fade(text, 0, 0.2f))
        .AppendCallback([shown] {
            if (shown) shown->SetEnabled(false);
        });
}

void CharacterBubbleController::SetRespawnText() {
    if (_textDeadTimer) _textDeadTimer->SetText(GeneralNumber(_remainTime) + CharacterTexts.respawnSuffix);
}

// Replaces the life bar with a countdown in whole-second steps. Starting from 3, the text reads 3
// after 0.3 seconds, then 2, 1 and 0 at one-second intervals, and one second after the 0 it is
// hidden, 4.3 seconds after the start.
engine::Routine CharacterBubbleController::ShowRespawnAliveTime(float remainTime) {
    co_await engine::Seconds(0.3);
    if (!_deadTimerObject) co_return;
    _deadTimerObject->SetActive(true);
    if (_hpRectTransform) _hpRectTransform->gameObject()->SetActive(false);
    _remainTime = remainTime;
    SetRespawnText();
    while (true) {
        co_await engine::Seconds(1);
        if (_remainTime > 0) {
            _remainTime -= 1;
            SetRespawnText();
            continue;
        }
        engine::SetShown(_deadTimerObject, false);
        // With the countdown over, the character counts as alive for the bar, which returns if
        // this is the forest.
        UpdateHpBarStatus(false);
        co_return;
    }
}

// Takes the countdown off the screen at once. Whether the life bar takes its place depends on
// isDead and on the page, as in UpdateHpBarStatus.
void CharacterBubbleController::HideRespawnTime(bool isDead) {
    engine::SetShown(_deadTimerObject, false);
    UpdateHpBarStatus(isDead);
}

// Fills the ring in steps of 0.05 and then blinks it. Each step's tween lasts the same 0.5 seconds
// as the wait after it, so the motion looks continuous, and the twenty or so steps take about ten
// seconds.
engine::Routine CharacterBubbleController::PlayCooldown() {
    if (!_imageCooldownnFill) co_return;
    engine::Ref<engine::ui::Image> ring = _imageCooldownnFill;
    ring->SetColor(_colorOriginCooldown);
    ring->SetFillAmount(0);
    float value = 0;
    while (value < 1) {
        value += 0.05f;
        // Checked again after each wait, as the character may have been removed in the meantime.
        if (!ring) co_return;
        engine::tween::FillAmount(ring.Get(), value, 0.5f);
        co_await engine::Seconds(0.5);
    }
    if (!ring) co_return;
    // Ten rounds of 0.1 seconds there and 0.1 back make two seconds of blinking that end in the
    // ring's usual colour.
    engine::tween::NewSequence()
        .Append(engine::tween::ColorTo(ring.Get(), _colorBlinkOriginCooldown, 0.1f))
        .Append(engine::tween::ColorTo(ring.Get(), _colorOriginCooldown, 0.1f))
        .SetLoops(10);
}

// Puts up the profile button for 3.5 seconds and takes it down again. It does nothing if a top
// button is already showing, whether profile or quest, because both share one flag and one place.
engine::Routine CharacterBubbleController::ShowProfileIcon(engine::rx::Observable<AvatarDirection> facing,
                                                           bool showHighProfile) {
    if (!_canvasAnimator || _isShowingProfileButton) co_return;
    engine::Ref<engine::GameObject> left = _buttonProfileBackgroundLeft,
                                    right = _buttonProfileBackgroundRight;
    // Swaps the button's face whenever the character turns; the two pictures are separate objects,
    // and the one that matches the direction is active.
    _subscriptions.topFlip.Set(facing.Subscribe([left, right](AvatarDirection direction) {
        if (left) left->SetActive(direction == AvatarDirection::Left);
        if (right) right->SetActive(direction == AvatarDirection::Right);
    }));
    if (_chatBubbleView) _chatBubbleView->FocusToHideBubbleMessage();
    engine::SetShown(_iconGroup, false);
    // From here until the flag falls, ShowMessage drops players' lines, ShowIcon drops emojis and
    // ShowQuestIcon leaves the button's bindings alone.
    _isShowingProfileButton = true;
    PlayTopButton(showHighProfile ? ANIMATION_SHOW_TOP_BUTTON_STRING : ANIMATION_SHOW_LOW_TOP_BUTTON_STRING);
    co_await engine::Seconds(3.5);
    // Stops following the character's facing before the flag is released, since the next top
    // button stores its own subscription in the same place.
    _subscriptions.topFlip.Set({});
    _isShowingProfileButton = false;
    engine::SetShown(_buttonProfile, false);
}

// The quest button's counterpart to the facing code in ShowProfileIcon. It uses the same topFlip
// place, which works because one top button at most is up at a time.
void CharacterBubbleController::FollowQuestFacing(engine::rx::Observable<AvatarDirection> facing) {
    engine::Ref<engine::ui::Image> left = _imageOfQuestButtonBackgroundLeft,
                                   right = _imageOfQuestButtonBackgroundRight;
    _subscriptions.topFlip.Set(facing.Subscribe([left, right](AvatarDirection direction) {
        if (left) left->gameObject()->SetActive(direction == AvatarDirection::Left);
        if (right) right->gameObject()->SetActive(direction == AvatarDirection::Right);
    }));
}

// Shows the quest button for an NPC and keeps it up to date on repeated calls. The look is
// refreshed each time, while the facing and the click are connected only when no top button is up
// yet.
void CharacterBubbleController::ShowQuestIcon(NPCTYPE npcType, uint64_t npcId,
                                              engine::rx::Observable<AvatarDirection> facing) {
    _npcType = npcType;
    _npcId = npcId;
    // Comes after the NPC's type is stored, because the type chooses which state is read, and
    // before the early return, so that a button already up still changes with its quest.
    UpdateButtonTopButtonUI();
    if (!_canvasAnimator || _isShowingProfileButton) return;
    FollowQuestFacing(std::move(facing));
    if (_chatBubbleView) _chatBubbleView->FocusToHideBubbleMessage();
    _isShowingProfileButton = true;
    ui::Bind(_buttonQuest, _subscriptions.quest).OnClick(this, &CharacterBubbleController::OnClickQuest);
}

// Both sides get the same background, since just one of them is active at a time. The pictures are
// set before the state is played, so the button does not appear with its former icon.
void CharacterBubbleController::SetQuestLook(const std::shared_ptr<engine::Sprite>& icon,
                                             const std::shared_ptr<engine::Sprite>& background,
                                             const char* state) {
    if (_imageOfQuestButton) _imageOfQuestButton->SetSprite(icon);
    if (_imageOfQuestButtonBackgroundLeft) _imageOfQuestButtonBackgroundLeft->SetSprite(background);
    if (_imageOfQuestButtonBackgroundRight) _imageOfQuestButtonBackgroundRight->SetSprite(background);
    PlayTopButton(state);
}

// Picks the quest button's look from the state in the world header: the fishing cast for a
// fisherman, the quest log for a quest giver. The last state of each is remembered, and an
// unchanged one returns early so that its animation is not restarted on every refresh.
void CharacterBubbleController::UpdateButtonTopButtonUI() {
    auto* header = WorldHeader();
    if (_npcType == NPCTYPE::FISHNPC) {
        if (_imageOfQuestButtonBackgroundLeft)
            _imageOfQuestButtonBackgroundLeft->SetSprite(_spriteQuestBackgroundOngoing);
        if (_imageOfQuestButtonBackgroundRight)
            _imageOfQuestButtonBackgroundRight->SetSprite(_spriteQuestBackgroundOngoing);
        if (!header) return;
        const int32_t state = header->CurrentFishCast().fish_cast_state();
        if (state == _currentFishCatLogState) return;
        _currentFishCatLogState = state;
        switch (state) {
            case ::FishCast::NEW:
                SetQuestLook(_spriteQuestNew, _spriteQuestBackgroundOngoing,
                             ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING);
                break;
            case ::FishCast::ONGOING:
                SetQuestLook(_spriteQuestOngoing, _spriteQuestBackgroundOngoing,
                             ANIMATION_IDLE_TOP_QUEST_ONGOING_BUTTON_STRING);
                break;
            // Any cast state other than new or ongoing is drawn as finished.
            default:
                SetQuestLook(_spriteQuestEnd, _spriteQuestBackgroundOngoing,
                             ANIMATION_IDLE_TOP_QUEST_ONGOING_BUTTON_STRING);
                break;
        }
        return;
    }
    if (_npcType != NPCTYPE::QUESTNPC || !header) return;
    const auto& current = header->CurrentQuestLog();
    if (!current) return;
    // A log without an id or a quest means there is nothing to offer, so the button goes away.
    // This differs from the null case above, which leaves the button as it is.
    if (!current->QuestLog || current->QuestLog->quest_log_id() == 0 || !current->QuestLog->has_quest()) {
        // Remembered as ended, so that a new quest arriving later counts as a change and gets its
        // look.
        _currentQuestLogState = ::QuestLog::END;
        HideQuestIcon();
        return;
    }
    const int32_t state = current->QuestLog->quest_log_state();
    if (state == _currentQuestLogState) return;
    _currentQuestLogState = state;
    switch (state) {
        case ::QuestLog::NEW:
            SetQuestLook(_spriteQuestNew, _spriteQuestBackgroundOngoing,
                         ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING);
            break;
        case ::QuestLog::ONGOING:
            SetQuestLook(_spriteQuestOngoing, _spriteQuestBackgroundOngoing,
                         ANIMATION_IDLE_TOP_QUEST_ONGOING_BUTTON_STRING);
            break;
        case ::QuestLog::REWARD:
            SetQuestLook(_spriteQuestReward, _spriteQuestBackgroundReward,
                         ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING);
            break;
        // For any further state, the button keeps the look it had.
        default:
            break;
    }
}

// Opens the window that fits the NPC and its state at the moment of the tap, read afresh from the
// header and not from the look the button was given.
void CharacterBubbleController::OnClickQuest() {
    auto* header = WorldHeader();
    if (!header) return;
    if (_npcType == NPCTYPE::FISHNPC) {
        const auto& cast = header->CurrentFishCast();
        // The introduction is for someone who has not fished yet: no casts counted and a new
        // state. With 2 casts and a new state the bait window opens, and a finished state leads to
        // the idle window whatever the count.
        if (cast.fish_cast_count() != 0 || cast.fish_cast_state() != ::FishCast::NEW) {
            if (cast.fish_cast_state() == ::FishCast::END) {
                Windows::Open<SubPageFishingIdleFishermanTransition>();
            } else {
                Windows::Open<SubPageFishingBuyBaitTransition>();
            }
        } else {
            Windows::Open<SubPageFishermanIntroTransition>();
        }
        return;
    }
    if (_npcType != NPCTYPE::QUESTNPC) return;
    const auto& current = header->CurrentQuestLog();
    // The same test as in UpdateButtonTopButtonUI, made again because the quest may have gone
    // since the button was drawn.
    if (!current || !current->QuestLog || current->QuestLog->quest_log_id() == 0 ||
        !current->QuestLog->has_quest()) {
        HideQuestIcon();
        return;
    }
    switch (current->QuestLog->quest_log_state()) {
        case ::QuestLog::NEW:
            // Opening a new quest also accepts it: the server is told that it is now ongoing.
            // Without a socket the message is skipped and the window opens all the same.
            if (auto* socket = SocketHandler::Instance()) socket->QuestLogStateChange(::QuestLog::ONGOING);
            Windows::Open<SubPageQuestDetailTransition>();
            break;
        case ::QuestLog::ONGOING:
        case ::QuestLog::REWARD:
            Windows::Open<SubPageQuestDetailTransition>();
            break;
        default:
            break;
    }
}

// Takes down whichever top button is showing, the profile one included, because the idle state
// hides both. When the flag says none is up it does nothing, so callers need not check first.
void CharacterBubbleController::HideQuestIcon() {
    if (!_isShowingProfileButton) return;
    PlayTopButton(ANIMATION_IDLE_TOP_QUEST_BUTTON_STRING);
    _isShowingProfileButton = false;
    _subscriptions.topFlip.Set({});
}

// The tutorial's version of the quest button, driven by a plain number and not by the quest log: 0
// looks new, 1 ongoing and 2 ready for its reward; other values take the button away.
void CharacterBubbleController::ShowQuestIconTutorial(int32_t currentQuestState) {
    _tutorialQuestState = currentQuestState;
    switch (currentQuestState) {
        case 0:
            engine::SetShown(_buttonQuest, true);
            SetQuestLook(_spriteQuestNew, _spriteQuestBackgroundOngoing,
                         ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING);
            break;
        case 1:
            engine::SetShown(_buttonQuest, true);
            SetQuestLook(_spriteQuestOngoing, _spriteQuestBackgroundOngoing,
                         ANIMATION_IDLE_TOP_QUEST_ONGOING_BUTTON_STRING);
            break;
        case 2:
            engine::SetShown(_buttonQuest, true);
            SetQuestLook(_spriteQuestReward, _spriteQuestBackgroundReward,
                         ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING);
            break;
        default:
            HideQuestIcon();
            break;
    }
    // Bound anew on each call with the state copied in, so a tap acts on the step the button was
    // last drawn for.
    ui::Bind(_buttonQuest, _subscriptions.quest).OnClick(this, [this, currentQuestState] {
        QueueTutorialQuestTap(currentQuestState);
    });
}

// Moves the tutorial on after a tap on its quest button. Steps 0 and 2 set the next tutorial state
// and need the tutorial controller; step 1 just opens the quest window and works without it.
// Without a home page the tap is ignored.
void CharacterBubbleController::QueueTutorialQuestTap(int32_t state) {
    auto* world = GameController::Instance();
    if (!world || !world->GameWorldHomePageViewData()) return;
    auto* tutorial = TutorialController::Instance();
    switch (state) {
        case 0:
            if (tutorial)
                tutorial->SetCurrentTutorialState(Domain::Enums::TutorialState::T0_3_FOREST_AfterTapNPCIcon);
            break;
        case 1:
            Windows::Open<SubPageTutorialQuestDetailTransition>();
            break;
        case 2:
            if (tutorial) {
                tutorial->SetCurrentTutorialState(
                    Domain::Enums::TutorialState::T0_10_FOREST_ShowQuestRewardWindow);
            }
            break;
        default:
            break;
    }
}

}  // namespace Characters
