#pragma once
// A non-player character placed by a room's template (quest givers, the fisherman, shopkeepers, guides),
// and the figure of the landing page that stands in for the player. It dresses from the template's item
// ids, walks its points on the shared clock or in a loop, says each point's line, keeps its head icon in
// step with the header's quest and fishing cast, and opens a shop when a shopkeeper is tapped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarView.h"
#include "characters/AvatarViewModel.h"
#include "characters/CharacterBubbleController.h"
#include "characters/NPCMonsterController.h"
#include "characters/NPCTYPE.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"
#include "net/Domain/Enums/DomainEnums.h"

namespace Characters {

enum class NpcActionType : int32_t { NONE = 0, SHOP = 1, FUR = 2 };

struct NpcMovement {
    // Two points with the same index count as the same point.
    int32_t Index = 0;
    engine::Vector3 Position{};
    // Timed mode: chosen while the clock's second of the minute is below this.
    float TimeAction = 0;
    std::string PositionMessenger;
};

struct NpcAction {
    Characters::NpcActionType NpcActionType = NpcActionType::NONE;
    // A ShopCollectionType value: the avatar shop's collection to open.
    int32_t ShopCollectionType = 0;
};

class NPCCharacterController : public engine::Cloneable<NPCCharacterController>,
                               public engine::PressListener2D {
public:
    static constexpr const char* TemplateTypeName = "NPCCharacterController";
    static void RegisterTemplateType();

    // The landing page's name plate used these until the head-top display drew names.
    static constexpr engine::Color MaleNameColor{0.55f, 0.82f, 1.0f, 1.0f};
    static constexpr engine::Color FemaleNameColor{1.0f, 0.66f, 0.84f, 1.0f};
    // A press counts as a tap when released within this.
    static constexpr float kPressWindowSeconds = 0.5f;
    static constexpr float kArrivalDistance = 0.02f;
    static constexpr int32_t kIconRefreshSteps = 11;
    int _questIconShows = 0;

    void ShowQuestIconForTutorial();
    // How often the tutorial asked for the quest icon (the page's tutorial branch is read by it).
    int QuestIconShows() const { return _questIconShows; }
    void UpdateUsername(const std::string& newUsername);
    void OnUpdateTopHeadIcon();
    void UpdateMovementAndMessenger();
    void UpdateMovementByReachPosition();

    const std::shared_ptr<::AvatarViewModel>& OwnAvatarViewModel() const { return _avatarViewModel; }
    const std::optional<NpcMovement>& CurrentMovement() const { return _movementPosition; }
    bool IsClickedDown() const { return _isClickedDown; }

    // Template fields, in declaration order.
    float WalkSpeed = 0;
    float _movementSmoothing = 0.05f;
    uint64_t NpcUniqueId = 0;
    NPCTYPE _npcType = NPCTYPE::QUESTNPC;
    engine::Ref<engine::Rigidbody2D> RigidBody2DOfCharacter;
    engine::Ref<engine::Animator> AnimatorOfCharacter;
    engine::Ref<engine::Transform> AvatarTransform;
    engine::Ref<::AvatarView> AvatarView;
    engine::Ref<::CharacterBubbleController> CharacterBubbleController;
    engine::Vector3 _rightDirection{1, 1, 1};
    engine::Vector3 _leftDirection{-1, 1, 1};
    float _dirct = 1;
    engine::Vector2 _movingVector{};
    engine::Vector3 _velocity{};
    bool isMoving = false;
    std::string _hairResourceID;
    std::string _hatResourceID;
    std::string _clothResourceID;
    std::string _pantsResourceID;
    bool _pantsIsSingleItem = true;
    std::string _eyeResourceID;
    std::string _shoeResourceID;
    std::string _accessoriesResourceID;
    std::vector<NpcMovement> _movement;
    OwnReactiveProperty<Domain::Enums::AvatarDirection> _finalAvatarDirection{
        Domain::Enums::AvatarDirection::Left};
    bool _withoutStop = false;
    std::optional<NpcMovement> _movementPosition;
    NpcAction _npcAction;
    float _currentTime = 1;
    std::shared_ptr<::AvatarViewModel> _avatarViewModel;
    bool _isClickedDown = false;
    engine::RoutineHandle _routineMouseDown;
    int32_t _currentIndex = 0;
    int32_t _stepForUpdateQuestIcon = 0;

    // The item list the template's ids dress the character in, in drawing order of the list.
    std::vector<IAvatarViewModel::ItemPtr> TemplateItems() const;

    void OnPressed() override;
    void OnReleasedOver() override;

protected:
    // The own look is made and bound as soon as the character exists, so whoever dresses it right after
    // creating it (the landing page binds in the same frame) is not lost before the first update.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void TakePoint(const NpcMovement& point);
    void SetRunning(bool running);
    engine::Routine ClearPressLater();
};

}  // namespace Characters
