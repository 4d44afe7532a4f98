#pragma once
// Another player in the room. It replays the player's actions with the catch-up rule (a long backlog is cut
// down by skipping), keeps the player's name, VIP flag, points and social id current, and shows the
// player's attacks, hits, death and revival, sitting and boating.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "characters/AvatarView.h"
#include "characters/MountBehaviour.h"
#include "characters/PlayerCharacterState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "net/EventCenter.h"

namespace engine {
class Collider2D;
}
namespace engine::ui {
class Canvas;
}

class OtherCharacterController : public engine::Cloneable<OtherCharacterController, PlayerCharacterState> {
public:
    static constexpr std::string_view TemplateTypeName = "OtherCharacterController";
    static constexpr std::string_view BoatMountName = "Boat_Normal_LV1";
    static constexpr int32_t SIT_OFFSET_ORDER = 1;
    // Where another player's boat sits relative to the character.
    static constexpr engine::Vector2 OceanBoatOffset{0, 0.08f};

    OtherCharacterController() : Cloneable(Role::Other, SIT_OFFSET_ORDER) {}
    OtherCharacterController(const OtherCharacterController& other)
        : Cloneable(other),
          CanvasOfUsername(other.CanvasOfUsername),
          CanvasOfProfileButton(other.CanvasOfProfileButton),
          _hitObject(other._hitObject),
          _groupHit(other._groupHit) {}
    static void RegisterTemplateType();

    engine::Ref<engine::ui::Canvas> CanvasOfUsername;
    engine::Ref<engine::ui::Canvas> CanvasOfProfileButton;
    engine::Ref<engine::GameObject> _hitObject, _groupHit;
    std::shared_ptr<::AvatarViewModel> OtherUserAvatarViewModel;

    // Takes the player's record: look, name, draw order, facing, seat or boat, and the first action. The
    // queue is emptied: a pooled controller would otherwise replay the previous player's moves.
    void Bind(const Domain::UserProfile::User& user, Domain::Enums::AvatarDirection walkingDirection,
              bool isOcean, bool isCombatWeapon);

    void UpdateUsername(const std::string& name);
    void UpdateVipState(bool isVip);
    void UpdatePonts(int32_t questPoint, int32_t fishPoint, int32_t plantingPoint);
    void UpdateFacebookId(const std::string& socialId, const std::string& pictureUrl);

    void PlayBoatingAnimation(const Domain::UserProfile::User& user);
    void HideMount();
    void ShowHitObject();
    void HideHitObject();

    const std::optional<Domain::UserProfile::User>& BoundUser() const { return _currentUserData; }
    std::shared_ptr<Domain::UserProfile::UserProfile> UserProfile() const {
        return _currentUserData ? _currentUserData->UserProfile : nullptr;
    }
    MountBehaviour* GetMountBehaviour() const { return _mountBehaviour.Get(); }
    // Riding the boat: its current action is a boat move (the boat's drawing may be missing).
    bool IsBoating() const {
        return CurrentCharacterAction() && CurrentCharacterAction()->AvatarAction() == AvatarAction::Boating;
    }
    bool IsCombatWeapon() const { return _isCombatWeapon; }

protected:
    void Update() override;

    std::string_view OwnLayerName() const override { return "OtherAvatar"; }
    int32_t OwnOrder() const override;
    void OnSitOrderChanged() override;
    float AttackVolume() const override;
    std::shared_ptr<Domain::UserProfile::UserProfile> PlayerProfile() const override { return UserProfile(); }
    bool ReviveCombat(std::shared_ptr<CombatDataModel>& combat) const override;

private:
    void SetCanvasOrders();

    std::optional<Domain::UserProfile::User> _currentUserData;
    engine::Ref<engine::Collider2D> _boxCollider;
    bool _colliderLookedUp = false;
    bool _isCombatWeapon = false;
    bool _disableMove = false;
    float _maxRangeForHearSfx = 3;
    engine::Vector2 _positionShowTextOnLeft{16, 8};
    engine::Vector2 _positionShowTextOnRight{88, 8};
};

// A follower: the same kind of queue with its own finishing, starting and placement rules; no body, no
// draw layer, no sit pose. Nothing in the game creates one yet.
class PetController : public engine::Cloneable<PetController, CharacterActionQueueState> {
public:
    static constexpr std::string_view TemplateTypeName = "PetController";

    PetController() : Cloneable(Role::Follower, 0) {}
    static void RegisterTemplateType();

protected:
    void Update() override { StepQueue(); }
};
