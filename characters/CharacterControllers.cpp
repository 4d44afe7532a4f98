/*
 * Names the template parts of the player's own character, other players' characters and pets, and
 * sets up and updates the characters of other players. Bind is the entry point for such a
 * character: it clears what the last user left behind, then applies look, place, facing, pose and
 * a first action from the user's data. After that Update works off the queued positions, while the
 * small update methods write changes into the profile that the bound user data holds. That profile
 * can be missing, so the code that reads it checks for it first.
 */
#include <algorithm>
#include <cmath>

#include "characters/OtherCharacterController.h"
#include "characters/PaperDollMount.h"
#include "characters/UserCharacterController.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "shell/SpriteLoader.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

using Domain::Enums::AvatarAction;
using Domain::Enums::AvatarDirection;

namespace {

// The parts every player's template names alike: the figure, its mount holder, animator, body, draw group,
// look and head-top.
template <class T>
engine::ComponentFactory::Registration<T> RegisterPlayerParts() {
    auto parts = engine::ComponentFactory::Register<T>(std::string(T::TemplateTypeName));
    parts.Required("AvatarTransform", &T::AvatarTransform)
        .Field("MountTransformGroup", &T::MountTransformGroup)
        .Required("Animator", &T::CharacterAnimator)
        .Field("Body", &T::Body)
        .Required("SortingGroup", &T::CharacterSortingGroup)
        .Required("AvatarView", &T::AvatarView)
        .Required("CharacterBubbleController", &T::CharacterBubbleController);
    // Handed back so that the caller can chain the fields that belong to its own type.
    return parts;
}

}  // namespace

void UserCharacterController::RegisterTemplateType() {
    RegisterPlayerParts<UserCharacterController>()
        .Field("CameraRenderObject", &UserCharacterController::CameraRenderObject)
        .Field("UsernameLabel", &UserCharacterController::UsernameLabel);
}

void OtherCharacterController::RegisterTemplateType() {
    RegisterPlayerParts<OtherCharacterController>()
        .Field("CanvasOfUsername", &OtherCharacterController::CanvasOfUsername)
        .Field("CanvasOfProfileButton", &OtherCharacterController::CanvasOfProfileButton);
}

// A pet's template has its own names for its parts, but they land in AvatarTransform and
// CharacterAnimator, the members that player templates fill too.
void PetController::RegisterTemplateType() {
    engine::ComponentFactory::Register<PetController>(std::string(TemplateTypeName))
        .Field("PetTransform", &PetController::AvatarTransform)
        .Field("AnimatorOfPet", &PetController::CharacterAnimator);
}

void OtherCharacterController::Update() {
    // Positions queued meanwhile are not stepped through until the flag is cleared.
    if (_disableMove) return;
    StepQueue();
}

int32_t OtherCharacterController::OwnOrder() const {
    const auto profile = UserProfile();
    // The low 32 bits of the id as a signed number, so a later id draws above an earlier one.
    return profile ? static_cast<int32_t>(static_cast<uint32_t>(profile->UserUniqueId())) : 0;
}

// Both canvases take the same order, so the name and the profile button of one character stay
// together when characters stand in front of each other. Call it again whenever the profile behind
// OwnOrder changes, as Bind does.
void OtherCharacterController::SetCanvasOrders() {
    if (CanvasOfUsername) CanvasOfUsername->SetSortingOrder(OwnOrder());
    if (CanvasOfProfileButton) CanvasOfProfileButton->SetSortingOrder(OwnOrder());
}

void OtherCharacterController::OnSitOrderChanged() {
    SetCanvasOrders();
}

// Loudness of this character's attack for the local player, falling in a straight line with
// horizontal distance; height plays no part. With a range of 10, a distance of 4 gives (10 - 4) /
// 10 = 0.6. Distances past the range are cut to it, so the result ends at 0 and does not turn
// negative. The range is the divisor and must be above zero.
float OtherCharacterController::AttackVolume() const {
    const auto* world = GameController::Instance();
    if (!world || !world->UserCharacterController) return 0;
    const float d =
        std::fabs(world->UserCharacterController->transform()->position().x - transform()->position().x);
    const float r = _maxRangeForHearSfx;
    return (r - std::min(d, r)) / r;
}

// Characters are reused, so everything an earlier user could have changed is set again here before
// the new state is applied. The order matters: the user data goes in first, because UserProfile
// and OwnOrder feed the later steps.
void OtherCharacterController::Bind(const Domain::UserProfile::User& user, AvatarDirection walkingDirection,
                                    bool isOcean, bool isCombatWeapon) {
    StopSitAnimation();
    _currentUserData = user;
    _isCombatWeapon = isCombatWeapon;
    SetSitting(false);
    _isDead = false;
    // Positions left from the previous user would otherwise be walked by the new one.
    QueueForActionPositions.clear();
    if (CharacterSortingGroup) CharacterSortingGroup->SetEnabled(true);
    // The flag, not the pointer, records the search, so a character without a collider is not
    // searched again on each Bind.
    if (!_colliderLookedUp) {
        _colliderLookedUp = true;
        _boxCollider = gameObject()->GetComponentInChildren<engine::Collider2D>(true);
    }
    if (_boxCollider) _boxCollider->SetEnabled(true);

    SetDone(true);
    const auto& state = user.AvatarState;
    // A user without an avatar state is placed at the origin and, further down, faces Stop.
    const engine::Vector2 at = state ? state->Position : engine::Vector2{};
    MoveToPosition = {at.x, at.y, 0};

    OtherUserAvatarViewModel =
        std::make_shared<::AvatarViewModel>(user.Avatar.AvatarItems, user.Avatar.AvatarSkin);
    const auto combat = user.UserProfile ? user.UserProfile->CombatDataModel : nullptr;
    if (AvatarView) AvatarView->Bind(OtherUserAvatarViewModel, isCombatWeapon, combat);
    // Without a combat model the user counts as alive.
    if (CharacterBubbleController)
        CharacterBubbleController->SetUsernameAndAvatar(AvatarView ? AvatarView->transform() : nullptr, user,
                                                        combat && combat->IsDead());
    // The whole place, not only the order: a pooled character may come back from a teleport's layer.
    ResetOrderLayer();
    SetCanvasOrders();

    const AvatarDirection facing = state ? state->FinalFaceAvatarDirection : AvatarDirection::Stop;
    FinalAvatarDirection.SetValue(facing);
    ApplyFacing(facing);

    FurniturePtr furniture;
    engine::Vector2 pose;
    if (state) {
        if (const auto* world = GameController::Instance()) {
            // The first piece of furniture whose id matches the state wins. With no match,
            // furniture stays null and pose stays zero, and a sitting user is then seated with a
            // height of 0.
            for (const auto& item : world->EnvironmentFurnitureList) {
                if (item && item->RoomFurnitureId() == state->RoomFurnitureId) {
                    furniture = item;
                    break;
                }
            }
        }
        if (furniture) pose = furniture->GetPositionPoseOfAction(state->RoomActionId);
    }
    bool sitting = false;
    if (state && state->AvatarPose == Domain::Enums::AvatarPose::Sit) {
        PlaySitAnimation(pose.y, furniture);
        sitting = true;
    } else {
        StopSitAnimation();
        // The first action below carries the furniture for a sitting user only; the pose offset
        // found above is kept in either case.
        furniture = nullptr;
    }
    SetSitting(sitting);

    if (isOcean) {
        // At sea the boating action replaces the idle or walking start. The early return leaves
        // the Idle animation, the running flag and WalkingDirection untouched.
        SetCurrentAction(std::make_shared<const Characters::CharacterAction>(
            engine::Vector2{MoveToPosition.x, MoveToPosition.y}, OceanBoatOffset, facing,
            AvatarAction::Boating));
        PlayBoatingAnimation(user);
        return;
    }
    PlayState("Idle");
    SetRunningFlag(false);
    WalkingDirection = walkingDirection;
    // Walking left or right overrides sitting: a seated state with walking direction Left starts
    // with MoveLeft. Any other direction leaves Sit or Idle. The facing passed along still comes
    // from the state.
    AvatarAction first = sitting ? AvatarAction::Sit : AvatarAction::Idle;
    if (walkingDirection == AvatarDirection::Left)
        first = AvatarAction::MoveLeft;
    else if (walkingDirection == AvatarDirection::Right)
        first = AvatarAction::MoveRight;
    SetCurrentAction(std::make_shared<const Characters::CharacterAction>(at, pose, facing, first, furniture));
}

void OtherCharacterController::UpdateUsername(const std::string& name) {
    const auto profile = UserProfile();
    if (!profile) return;
    profile->SetName(name);
    // The head-top display takes name and sex in one call, so the sex is read back from the
    // profile.
    if (CharacterBubbleController) CharacterBubbleController->SetUsernameAndSex(name, profile->IsMale());
}

void OtherCharacterController::UpdateVipState(bool isVip) {
    if (const auto profile = UserProfile()) profile->IsVipUser().SetValue(isVip);
}

void OtherCharacterController::UpdatePonts(int32_t questPoint, int32_t fishPoint, int32_t plantingPoint) {
    if (const auto profile = UserProfile()) profile->UpdatePonts(questPoint, fishPoint, plantingPoint);
}

void OtherCharacterController::UpdateFacebookId(const std::string& socialId, const std::string& pictureUrl) {
    const auto profile = UserProfile();
    if (!profile) return;
    profile->FacebookUid = socialId;
    profile->FacebookUrl.SetValue(pictureUrl);
}

// The paper doll is hidden before the boat is shown. The boat flag is raised only when
// ShowMountObject reports success.
void OtherCharacterController::PlayBoatingAnimation(const Domain::UserProfile::User& user) {
    Characters::ShowPoofSmoke(transform());
    Characters::SetPaperDollShown(AvatarTransform.Get(), false);
    if (ShowMountObject(user, BoatMountName, OtherUserAvatarViewModel, true, false, 9)) _isBoatMount = true;
}

void OtherCharacterController::HideMount() {
    ClearMount();
    // Puts the draw group back on the layer for other players once the mount is gone.
    if (CharacterSortingGroup) CharacterSortingGroup->SetSortingLayerName("OtherAvatar");
}

// Looks up the combat model in the world's profile table by the user's unique id, not in the
// profile bound here. If the world, the profile or the entry is missing, the caller's pointer
// stays as it was, and the result is true all the same, so it does not tell whether a model was
// found.
bool OtherCharacterController::ReviveCombat(std::shared_ptr<CombatDataModel>& combat) const {
    auto* world = GameController::Instance();
    const auto profile = UserProfile();
    if (world && profile) {
        const auto found = world->OtherCharactersUserProfile.find(profile->UserUniqueId());
        if (found != world->OtherCharactersUserProfile.end() && found->second)
            combat = found->second->CombatDataModel;
    }
    return true;
}

void OtherCharacterController::ShowHitObject() {
    if (_groupHit) _groupHit->SetActive(true);
    if (_hitObject) {
        // An anchored position exists only on a RectTransform, hence the cast. Directions other
        // than left and right keep the last position. The text is moved before it is switched on,
        // so it does not appear in the old place first.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(_hitObject->transform())) {
            if (CurrentWalkingDirection() == AvatarDirection::Right)
                rect->anchoredPosition = _positionShowTextOnRight;
            else if (CurrentWalkingDirection() == AvatarDirection::Left)
                rect->anchoredPosition = _positionShowTextOnLeft;
        }
        _hitObject->SetActive(true);
    }
}

void OtherCharacterController::HideHitObject() {
    if (_groupHit) _groupHit->SetActive(false);
    if (_hitObject) _hitObject->SetActive(false);
}
