/*
 * Walks, dresses and voices a character, with FixedUpdate as the driver of movement and head icon.
 * TakePoint stores the current target in _movementPosition, which FixedUpdate steers towards. In
 * timed mode the target is chosen again from the clock about once a second; with _withoutStop,
 * reaching a point picks the next one. Awake must create and bind the look before Start dresses
 * it. Taps take a separate path: a press raises a flag that a routine lowers, and a release opens
 * a shop while the flag is up.
 */
#include "characters/NPCCharacterController.h"

#include <chrono>
#include <cmath>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SmoothDamp.h"
#include "foundation/QmDebugger.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Enums/EnumNames.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shop/ShopSubPageTransitions.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

namespace Characters {

using Domain::Enums::AvatarDirection;
using Domain::Enums::ItemType;

namespace {

int SecondOfMinute() {
    auto* world = GameController::Instance();
    const auto now = world ? world->CurentDateTime() : std::chrono::system_clock::now();
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // The second modulo keeps the result in 0 to 59 for times before the epoch too: -5 % 60 is -5
    // in C++, and adding 60 gives 55.
    return static_cast<int>(((seconds % 60) + 60) % 60);
}

constexpr const char* kStory = "Story Description";

}  // namespace

void NPCCharacterController::RegisterTemplateType() {
    engine::ComponentFactory::Register<NPCCharacterController>(TemplateTypeName)
        .Field("WalkSpeed", &NPCCharacterController::WalkSpeed)
        .Field("_movementSmoothing", &NPCCharacterController::_movementSmoothing)
        .Field("NpcUniqueId", &NPCCharacterController::NpcUniqueId)
        .Field("_npcType", &NPCCharacterController::_npcType)
        .Field("RigidBody2DOfCharacter", &NPCCharacterController::RigidBody2DOfCharacter)
        .Field("AnimatorOfCharacter", &NPCCharacterController::AnimatorOfCharacter)
        .Required("AvatarTransform", &NPCCharacterController::AvatarTransform)
        .Required("AvatarView", &NPCCharacterController::AvatarView)
        .Required("CharacterBubbleController", &NPCCharacterController::CharacterBubbleController)
        .Field("_hairResourceID", &NPCCharacterController::_hairResourceID)
        .Field("_hatResourceID", &NPCCharacterController::_hatResourceID)
        .Field("_clothResourceID", &NPCCharacterController::_clothResourceID)
        .Field("_pantsResourceID", &NPCCharacterController::_pantsResourceID)
        .Field("_pantsIsSingleItem", &NPCCharacterController::_pantsIsSingleItem)
        .Field("_eyeResourceID", &NPCCharacterController::_eyeResourceID)
        .Field("_shoeResourceID", &NPCCharacterController::_shoeResourceID)
        .Field("_accessoriesResourceID", &NPCCharacterController::_accessoriesResourceID)
        .Field("_withoutStop", &NPCCharacterController::_withoutStop);
}

void NPCCharacterController::Awake() {
    // The leading :: names the view's type, since inside this class the member of the same name
    // hides it.
    if (!AvatarView) AvatarView = gameObject()->GetComponentInChildren<::AvatarView>(true);
    if (!RigidBody2DOfCharacter) RigidBody2DOfCharacter = gameObject()->GetComponent<engine::Rigidbody2D>();
    _avatarViewModel = std::make_shared<::AvatarViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr);
    if (AvatarView) AvatarView->Bind(_avatarViewModel, false, nullptr);
}

// Builds one item per filled id, named by the slot's enum name, a dash and the id. A slot with an
// empty id adds no item, so a template may leave out a hat, for instance.
std::vector<IAvatarViewModel::ItemPtr> NPCCharacterController::TemplateItems() const {
    struct Slot {
        ItemType type;
        // Points at the member string rather than copying it, which is fine as the table does not
        // outlive this call.
        const std::string* id;
        bool single;
    };
    const Slot slots[] = {
        {ItemType::Hair, &_hairResourceID, true},
        {ItemType::Hat, &_hatResourceID, true},
        {ItemType::Cloth, &_clothResourceID, true},
        {ItemType::Pants, &_pantsResourceID, _pantsIsSingleItem},
        {ItemType::Eye, &_eyeResourceID, true},
        {ItemType::Shoe, &_shoeResourceID, false},
        {ItemType::Accessories, &_accessoriesResourceID, false},
    };
    std::vector<IAvatarViewModel::ItemPtr> items;
    for (const Slot& slot : slots) {
        if (slot.id->empty()) continue;
        items.push_back(std::make_shared<Domain::Avatar::AvatarItem>(
            0, slot.type, Domain::Enums::EnumName(slot.type) + "-" + *slot.id, "", 1, slot.single, kStory,
            true, "", false, false, false));
    }
    return items;
}

void NPCCharacterController::Start() {
    if (AvatarView) {
        auto skin = std::make_shared<Domain::Avatar::AvatarSkin>(0, Domain::Enums::SkinType::Head,
                                                                 "SkinWhite", "Skin White", kStory, 1, false);
        AvatarView->UpdateAvatarViewModel(TemplateItems(), skin);
    }
    // The first point is taken here because FixedUpdate returns early without a target and so
    // would never choose one itself.
    if (_withoutStop) {
        _currentIndex = 0;
        UpdateMovementByReachPosition();
    } else {
        UpdateMovementAndMessenger();
    }
}

// Keeps a copy of the point, so the target stays valid if the list changes. The line is spoken
// when the point is taken, not on arrival.
void NPCCharacterController::TakePoint(const NpcMovement& point) {
    _movementPosition = point;
    if (!point.PositionMessenger.empty() && CharacterBubbleController)
        CharacterBubbleController->ShowMessage(point.PositionMessenger, true);
}

// Takes the first point whose TimeAction lies above the current second, so the list must be in
// rising order of TimeAction. With points at 20 and 40, second 10 picks the first, second 30 the
// second, and second 50 matches none and falls back to the first.
void NPCCharacterController::UpdateMovementAndMessenger() {
    if (_movement.empty()) return;
    const float second = static_cast<float>(SecondOfMinute());
    const NpcMovement* chosen = &_movement.front();
    for (const NpcMovement& point : _movement) {
        if (point.TimeAction > second) {
            chosen = &point;
            break;
        }
    }
    // Without this check the point's message would be shown again at each poll. It also means that
    // neighbouring points need different indexes, or the character does not move on.
    if (_movementPosition && _movementPosition->Index == chosen->Index) return;
    TakePoint(*chosen);
}

void NPCCharacterController::UpdateMovementByReachPosition() {
    // A loop needs two points to walk between; with fewer, no target is set here and the character
    // stays where it is.
    if (_movement.size() < 2) return;
    // _currentIndex names the next point, so it runs one past the end after the last one and wraps
    // here. With three points the calls take 0, 1, 2 and then 0 again.
    if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= _movement.size()) _currentIndex = 0;
    const NpcMovement& entry = _movement[static_cast<size_t>(_currentIndex)];
    // An entry left empty in the template stands for the first point.
    const bool empty = entry.Index == 0 && entry.Position == engine::Vector3{} && entry.TimeAction == 0 &&
                       entry.PositionMessenger.empty();
    TakePoint(empty ? _movement.front() : entry);
    ++_currentIndex;
}

void NPCCharacterController::SetRunning(bool running) {
    // FixedUpdate calls this on each walking or standing step; acting on changes alone keeps the
    // clip from starting over every time.
    if (isMoving == running) return;
    isMoving = running;
    if (AnimatorOfCharacter) {
        AnimatorOfCharacter->Play(running ? "Running" : "Idle");
        AnimatorOfCharacter->SetBool("IsRunning", running);
    }
}

void NPCCharacterController::FixedUpdate() {
    // Done before the movement checks, so a character that stands still keeps its icon up to date.
    // An id of 0 means no icon refresh.
    if (NpcUniqueId != 0) {
        // The counter climbs from 0 to 11 over eleven steps and the twelfth refreshes the icon, so
        // the refresh runs once every twelve fixed steps.
        if (_stepForUpdateQuestIcon < kIconRefreshSteps) {
            ++_stepForUpdateQuestIcon;
        } else {
            _stepForUpdateQuestIcon = 0;
            OnUpdateTopHeadIcon();
        }
    }
    // A character with no walking speed stops here, so the clock is not polled for it and it
    // speaks no line after the one taken in Start.
    if (!_movementPosition || WalkSpeed <= 0) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (!_withoutStop) {
        // Counts down one second between looks at the clock, as the schedule has a resolution of
        // whole seconds.
        _currentTime -= dt;
        if (_currentTime < 0) {
            _currentTime = 1;
            UpdateMovementAndMessenger();
        }
    }
    const engine::Vector3 local = transform()->localPosition();
    const engine::Vector3 target = _movementPosition->Position;
    // Both axes must be within the tolerance, yet the walk below drives x alone. A point therefore
    // needs a height at which the character really stands, or it is not counted as reached.
    if (std::fabs(local.x - target.x) <= kArrivalDistance &&
        std::fabs(local.y - target.y) <= kArrivalDistance) {
        // The next target is set here, but the character still stops for this step and sets off on
        // the following one.
        if (_withoutStop) UpdateMovementByReachPosition();
        if (RigidBody2DOfCharacter) RigidBody2DOfCharacter->SetVelocity({0, 0});
        SetRunning(false);
        return;
    }
    // The art faces left unmirrored, so walking right takes the mirrored scale.
    const float x = transform()->position().x;
    // When x is exactly equal, neither branch runs and the last direction and mirroring stay.
    if (target.x < x) {
        _dirct = -1;
        if (AvatarTransform) AvatarTransform->SetLocalScale(_rightDirection);
        _finalAvatarDirection.SetValue(AvatarDirection::Left);
    } else if (target.x > x) {
        _dirct = 1;
        if (AvatarTransform) AvatarTransform->SetLocalScale(_leftDirection);
        _finalAvatarDirection.SetValue(AvatarDirection::Right);
    }
    // The time step is part of the target speed, so changing the fixed step changes how fast
    // characters walk: WalkSpeed 2 aims for 0.4 at a step of 0.02, but for 0.2 at 0.01.
    _movingVector = {dt * (_dirct * WalkSpeed * 10.0f), 0};
    if (RigidBody2DOfCharacter) {
        const engine::Vector2 current = RigidBody2DOfCharacter->velocity();
        // _velocity carries the smoothing's state from one step to the next, so it has to be a
        // member; a local would start the easing afresh each time. The target's y is 0, so
        // vertical speed is eased away as well.
        const engine::Vector3 next = engine::SmoothDamp(engine::Vector3{current.x, current.y, 0},
                                                        engine::Vector3{_movingVector.x, _movingVector.y, 0},
                                                        _velocity, _movementSmoothing, dt);
        RigidBody2DOfCharacter->SetVelocity({next.x, next.y});
    }
    SetRunning(true);
}

void NPCCharacterController::OnUpdateTopHeadIcon() {
    auto* world = GameController::Instance();
    if (!world || !CharacterBubbleController) return;
    const ::HeaderTopGroupAView* header = world->HeaderTopGroupAView.Get();
    switch (_npcType) {
        case NPCTYPE::FISHNPC:
            // The icon shows while the header holds a cast with a non-zero id; a missing header
            // counts as no cast.
            if (header && header->CurrentFishCast().fish_cast_id() != 0)
                CharacterBubbleController->ShowQuestIcon(_npcType, NpcUniqueId, _finalAvatarDirection);
            else
                CharacterBubbleController->HideQuestIcon();
            break;
        case NPCTYPE::QUESTNPC: {
            const auto& current = header ? header->CurrentQuestLog() : nullptr;
            const ::QuestLog* log = current ? current->QuestLog.get() : nullptr;
            // No log, an id of 0 and a log without a quest all mean that there is no current
            // quest.
            if (!log || log->quest_log_id() == 0 || !log->has_quest()) {
                CharacterBubbleController->HideQuestIcon();
                break;
            }
            // Another NPC's quest leaves this one's icon as it is.
            if (log->quest().npc().npc_id() == NpcUniqueId)
                CharacterBubbleController->ShowQuestIcon(_npcType, NpcUniqueId, _finalAvatarDirection);
            break;
        }
        // This type's icon is left untouched by the refresh.
        case NPCTYPE::JOBNPC:
            break;
    }
}

void NPCCharacterController::ShowQuestIconForTutorial() {
    // Counted before the bubble is checked, so the number covers requests that could show nothing.
    ++_questIconShows;
    if (!CharacterBubbleController) return;
    const int32_t step = TutorialController::CurrentStep();
    // Steps before 102 and after 113 match no branch and keep this value.
    int32_t state = 3;  // End: hidden
    if (step == 102)
        state = 0;
    else if (step >= 103 && step <= 107)
        state = 1;
    else if (step >= 108 && step <= 113)
        state = 2;
    CharacterBubbleController->ShowQuestIconTutorial(state);
}

void NPCCharacterController::UpdateUsername(const std::string& newUsername) {
    if (!CharacterBubbleController) return;
    auto* world = GameController::Instance();
    // The sex comes from the player's own profile, not from the character, and is male while no
    // profile is loaded.
    const bool isMale = world && world->CurrentUserProfile ? world->CurrentUserProfile->IsMale() : true;
    CharacterBubbleController->SetUsernameAndSex(newUsername, isMale);
}

// Taps on a shopkeeper.

void NPCCharacterController::OnPressed() {
    auto* world = GameController::Instance();
    if (!world || world->IsKeyShowing || world->IsClickToSprite) return;
    world->ClickedOnSprite(0.2f);
    _isClickedDown = true;
    // Stops the timer of an earlier press, which would cut the new window short: with presses at 0
    // and 0.4 seconds, the first timer would clear the flag at 0.5, only 0.1 seconds after the
    // second press.
    if (_routineMouseDown.IsRunning()) StopRoutine(_routineMouseDown);
    _routineMouseDown = StartRoutine(ClearPressLater());
}

engine::Routine NPCCharacterController::ClearPressLater() {
    co_await engine::Seconds(kPressWindowSeconds);
    _isClickedDown = false;
}

void NPCCharacterController::OnReleasedOver() {
    // Rejects a release that comes after the press window has run out, or whose press was ignored.
    if (!_isClickedDown) return;
    auto* popups = PopupController::Instance();
    if (popups && popups->CurrentPopupTransition()) {
        QmDebugger::LogWarning("Popup exists can't click NPC !");
        return;
    }
    switch (_npcAction.NpcActionType) {
        case NpcActionType::FUR:
            Windows::Open<SubPageFurnitureShoppingWindowTransition>(
                std::make_shared<SubPageFurnitureShoppingViewModel>());
            break;
        case NpcActionType::SHOP: {
            auto* world = GameController::Instance();
            // The shop starts from the player's current look, not the shopkeeper's. Without a
            // world or a look it gets an empty item list and no skin.
            const auto& look = world ? world->AvatarViewModel : nullptr;
            Windows::Open<SubPageShoppingWindowTransition>(std::make_shared<ShoppingSubPageViewModel>(
                look ? look->AvatarItemList() : std::vector<IAvatarViewModel::ItemPtr>{},
                look ? look->AvatarSkin() : nullptr,
                static_cast<Domain::Enums::ShopCollectionType>(_npcAction.ShopCollectionType)));
            break;
        }
        case NpcActionType::NONE:
            break;
    }
}

}  // namespace Characters
