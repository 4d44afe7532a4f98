#pragma once
// The head-top display of every character: name, VIP badge, speech bubble, emoji, status icons, the life
// bar with floating numbers, the respawn countdown, the cooldown ring and the one top button (a player's
// profile, or an NPC's quest and fishing button). Every part is optional: a missing one is skipped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/ColliderRectView.h"
#include "characters/NPCTYPE.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/UserProfile/UserProfile.h"

class ChatBubbleView;

namespace Characters {

class CharacterBubbleController : public engine::Cloneable<CharacterBubbleController> {
public:
    static constexpr const char* TemplateTypeName = "CharacterBubbleController";
    static void RegisterTemplateType();

    static constexpr float TIME_DISPLAY_MESSAGE = 4.0f;
    static constexpr const char* ANIMATION_SHOW_TOP_BUTTON_STRING = "AvatarCanvasProfileShowAnimation";
    static constexpr const char* ANIMATION_SHOW_LOW_TOP_BUTTON_STRING = "AvatarCanvasProfileShowLowAnimation";
    static constexpr const char* ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING =
        "AvatarCanvasQuestShowLowAnimation";
    static constexpr const char* ANIMATION_IDLE_TOP_QUEST_BUTTON_STRING = "AvatarCanvasQuestIdleAnimation";
    static constexpr const char* ANIMATION_IDLE_TOP_QUEST_ONGOING_BUTTON_STRING =
        "AvatarCanvasQuestIdleOnGoingAnimation";

    // The head-top canvas with every part, built under `parent` (a character's root) and wired to a new
    // controller on it.
    static CharacterBubbleController* BuildHeadTop(engine::GameObject& parent);

    // Template parts.
    engine::Ref<engine::ui::Canvas> _canvas;
    std::vector<engine::Ref<Parts::Chat::ColliderRectView>> _leftColliderRect2DsWithPriority;
    std::vector<engine::Ref<Parts::Chat::ColliderRectView>> _rightColliderRect2DsWithPriority;
    engine::Vector3 _leftIconPosition;
    engine::Vector3 _rightIconPosition;
    engine::Ref<engine::Transform> _iconGroup;
    engine::Ref<engine::Transform> _messageGrop;
    engine::Ref<engine::BoxCollider2D> _messageGropCollider2D;
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::Animator> _animationSpeechGroup;
    engine::Ref<engine::Animator> _animationEmojiGroup;
    engine::Color _maleUsernameColor = engine::Color::White();
    engine::Color _femaleUsernameColor = engine::Color::White();
    engine::Color _npcUsernameColor = engine::Color::White();
    engine::Ref<engine::ui::Text> _userName;
    engine::Ref<engine::GameObject> _vipBadge;
    std::shared_ptr<engine::Sprite> _spriteBubbleLeft;
    std::shared_ptr<engine::Sprite> _spriteBubbleRight;
    engine::Ref<::ChatBubbleView> _chatBubbleView;
    engine::Ref<engine::ui::Button> _buttonProfile;
    engine::Ref<engine::GameObject> _buttonProfileBackgroundLeft;
    engine::Ref<engine::GameObject> _buttonProfileBackgroundRight;
    engine::Ref<engine::ui::Button> _buttonQuest;
    engine::Ref<engine::ui::Image> _imageOfQuestButton;
    std::shared_ptr<engine::Sprite> _spriteQuestNew, _spriteQuestOngoing, _spriteQuestEnd, _spriteQuestReward;
    engine::Ref<engine::ui::Image> _imageOfQuestButtonBackgroundLeft;
    engine::Ref<engine::ui::Image> _imageOfQuestButtonBackgroundRight;
    std::shared_ptr<engine::Sprite> _spriteQuestBackgroundOngoing, _spriteQuestBackgroundReward;
    engine::Ref<engine::RectTransform> _hpRectTransform;
    engine::Ref<engine::ui::Image> _imageHpFill;
    engine::Ref<engine::ui::Text> _textHpView;
    engine::Template _hpTextTemplate;
    engine::Ref<engine::Transform> _hpGroupTransform;
    engine::Ref<engine::ui::Image> _imageCooldownnFill;
    engine::Color _colorOriginCooldown = engine::Color::White();
    engine::Color _colorBlinkOriginCooldown = engine::Color::White();
    engine::Ref<engine::GameObject> _deadTimerObject;
    engine::Ref<engine::ui::Text> _textDeadTimer;
    engine::Ref<engine::ui::Button> _buttonRushDeadTime;
    engine::Ref<engine::Animator> _canvasAnimator;
    bool _isNpcHardCode = false;
    std::string _npcName;
    engine::Template _statusIconImageTemplate;
    float _timeForFadeOff = 0.8f;
    float _timeForStay = 0.4f;
    engine::Vector3 _facingUpPositionOfStatusIcon{0, 82, 0};
    engine::Vector3 _originPositionOfStatusIcon{0, 62, 0};
    float _speed = 200;

    bool IsShowingMessageBubble() const { return _isShowingMessageBubble; }
    const std::shared_ptr<Domain::UserProfile::UserProfile>& CurrentUserProfile() const {
        return _currentUserProfile;
    }
    bool IsShowTopButton() const { return _isShowingProfileButton; }

    // Set up for a player whose character is drawn by `characterAvatar`.
    void SetUsernameAndAvatar(engine::Transform* characterAvatar, Domain::UserProfile::User user,
                              bool isDead);
    void SetUsernameAndSex(const std::string& username, bool isMale);

    engine::Transform* AvatarTransform() const { return _characterAvatar.Get(); }
    const std::optional<Domain::UserProfile::User>& User() const { return _currentUser; }
    // The dead state the display was last set up with.
    bool IsDead() const { return _isDead; }

    void ShowMessage(const std::string& message, bool isNPC);
    void ShowIcon(const std::string& resourceIconId);
    void ShowStatusIcon(const std::string& statusIconpath);
    void ShowPlayerHP(int32_t currentHp, int32_t maxHp);
    void UpdateHpBarStatus(bool isDead);
    void HideRespawnTime(bool isDead);
    // Frame-stepped; the caller starts it.
    engine::Routine ShowRespawnAliveTime(float remainTime);
    engine::Routine PlayCooldown();
    // Frame-stepped; the tap dispatcher starts it.
    engine::Routine ShowProfileIcon(engine::rx::Observable<Domain::Enums::AvatarDirection> facing,
                                    bool showHighProfile);
    void ShowQuestIcon(NPCTYPE npcType, uint64_t npcId,
                       engine::rx::Observable<Domain::Enums::AvatarDirection> facing);
    void HideQuestIcon();
    void ShowQuestIconTutorial(int32_t currentQuestState);

    // The quest top button's look for the current quest or fishing cast.
    void UpdateButtonTopButtonUI();
    void UpdateChatBubblePosition();
    // Slides the name sideways, as little as it takes, so that a character near the screen's edge keeps it
    // whole on the screen.
    void KeepNameOnScreen();
    // The bubble reported itself hidden.
    void HideMessage();

    // What the profile button opens: the friend-list entry shown and whether the player is a friend.
    void OnClickProfile();
    void OnClickQuest();

    // Read by tests and the views that sit over the display.
    int32_t CurrentHp() const { return _currentHp; }
    float RemainTime() const { return _remainTime; }
    const std::shared_ptr<engine::Sprite>& ChatSprite() const { return _chatSprite; }
    NPCTYPE NpcType() const { return _npcType; }
    int32_t CurrentQuestLogState() const { return _currentQuestLogState; }
    int32_t CurrentFishCatLogState() const { return _currentFishCatLogState; }
    int32_t TutorialQuestState() const { return _tutorialQuestState; }
    // The name last given, shown over the head when the display has its label.
    const std::string& Username() const { return _shownName; }
    bool IsMale() const { return _shownMale; }

    CharacterBubbleController() = default;
    // A copy keeps the template parts and starts with no subscriptions or routines of its own.
    CharacterBubbleController(const CharacterBubbleController& other);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> _nameCamera;  // the camera the name is kept in, found at the first frame
    void SetUpName(const std::string& username, engine::Color colour);
    void FollowBubbleStreams();
    void SubscribeClicks();
    void PlayIfActive(const engine::Ref<engine::Animator>& animator, const char* state) const;
    void PlayTopButton(const char* state) const;
    void ShowHpUpdateValue(int32_t difference);
    void SetQuestLook(const std::shared_ptr<engine::Sprite>& icon,
                      const std::shared_ptr<engine::Sprite>& background, const char* state);
    void FollowQuestFacing(engine::rx::Observable<Domain::Enums::AvatarDirection> facing);
    engine::Routine HideIconAfter();
    void QueueTutorialQuestTap(int32_t state);
    void SetRespawnText();

    // Subscriptions and the emoji's hide routine; each replaced one is disposed first. A copy starts
    // with none of them.
    struct Subscriptions {
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
        ~Subscriptions() { DisposeAll(); }
        void DisposeAll() const {
            for (const auto* d : {&hideBubble, &sizeBubble, &profile, &topFlip, &quest, &isVip, &rushDead}) {
                d->Dispose();
            }
        }
        engine::RoutineHandle hideIconRoutine;
        engine::rx::SerialDisposable hideBubble, sizeBubble, profile, topFlip, quest, isVip, rushDead;
    };

    bool _isShowingMessageBubble = false;
    Subscriptions _subscriptions;
    engine::Ref<engine::Transform> _characterAvatar;
    std::shared_ptr<Domain::UserProfile::UserProfile> _currentUserProfile;
    std::optional<Domain::UserProfile::User> _currentUser;
    bool _isShowingProfileButton = false;
    bool _isDead = false;
    bool isInitedHP = false;
    int32_t _currentHp = 0;
    float _remainTime = 0;
    std::shared_ptr<engine::Sprite> _chatSprite;
    float _middleValueForFlip = 0;
    engine::Vector3 _messagePosition;
    NPCTYPE _npcType = NPCTYPE::JOBNPC;
    uint64_t _npcId = 0;
    int32_t _currentQuestLogState = 3;
    int32_t _currentFishCatLogState = -1;
    // An NPC's line hid the top button; it comes back when the line ends.
    bool _topButtonHiddenByLine = false;
    int32_t _tutorialQuestState = 3;
    std::string _shownName;
    bool _shownMale = true;
};

}  // namespace Characters

// The display is reached by its short name across the game.
using Characters::CharacterBubbleController;
