/*
 * Turns a short press and release on a world sprite into an action: a profile button over a
 * player, the fishing window for a fishing NPC, or the selection of a fish in fish edit mode. The
 * press half finds the collider under the pointer and stores its object, and the release half acts
 * on that object. A timer started with the press drops it after TapSeconds, so a longer hold does
 * nothing on release.
 */
#include "characters/CharacterClickEvents.h"

#include <vector>

#include "activities/CharacterSubPageTransitions.h"
#include "characters/CharacterBubbleController.h"
#include "characters/NPCCharacterController.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/PointerInput.h"
#include "foundation/RuntimeUtils.h"
#include "homes/TilemapController.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/effects/FishBehaviour.h"
#include "world/page/GameWorldHomePageView.h"

namespace Characters {

namespace {

// With no main camera the list is empty, which callers treat like a press that hit nothing.
std::vector<engine::Collider2D*> HitsUnderPointer(const engine::Scene& scene) {
    engine::Camera* camera = engine::Camera::Main(scene);
    if (!camera) return {};
    const engine::Vector2 screen = engine::ui::Input::mousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return engine::Physics2D::OverlapPointAll({world.x, world.y});
}

bool IsWindowOpen() {
    auto* popups = PopupController::Instance();
    return popups && popups->CurrentPopupTransition() != nullptr;
}

// Works for both player controller types and accepts null, so callers can pass a failed lookup
// straight in. Without an avatar view the lower button position is requested.
template <class Controller>
void ShowProfileOf(Controller* controller) {
    if (!controller || !controller->CharacterBubbleController) return;
    const bool high = controller->AvatarView && controller->AvatarView->IsExistHairItem();
    auto* bubble = controller->CharacterBubbleController.Get();
    bubble->StartRoutine(bubble->ShowProfileIcon(controller->FinalAvatarDirection.AsObservable(), high));
}

}  // namespace

void CharacterClickEvents::RegisterTemplateType() {
    engine::ComponentFactory::Register<CharacterClickEvents>(TemplateTypeName);
}

// The mode is read anew each frame, so a press and its release may fall into different modes; the
// release handler then finds no matching component or fails its edit-mode check.
void CharacterClickEvents::Update() {
    auto* world = GameController::Instance();
    if (!world) return;
    const bool fishMode = world->IsEditFishMode.Value();
    if (engine::ui::Input::GetMouseButtonDown(0)) fishMode ? PressInFishMode() : PressInPlay();
    if (engine::ui::Input::GetMouseButtonUp(0)) fishMode ? ReleaseInFishMode() : ReleaseInPlay();
}

// Relies on Update having returned early when there is no GameController.
void CharacterClickEvents::Take(engine::GameObject* object, ClickTargetEnum target) {
    _objectOfClicked = engine::Ref<engine::GameObject>(object);
    GameController::Instance()->ClickedOnSprite(TapSeconds);
    _isClickedDown = true;
    _currentTargetEnum = target;
    // The earlier timer must stop first, or it would run out during this press and clear it too
    // soon.
    StopRoutine(_routineMouseDown);
    _routineMouseDown = StartRoutine(EndPressAfter());
}

void CharacterClickEvents::Clear() {
    _objectOfClicked = {};
    _isClickedDown = false;
}

engine::Routine CharacterClickEvents::EndPressAfter() {
    co_await engine::Seconds(TapSeconds);
    Clear();
}

void CharacterClickEvents::PressInPlay() {
    // Reset before the checks, so that a press refused by one of them cannot be completed by its
    // release, even though the old object reference may remain.
    _isClickedDown = false;
    auto* world = GameController::Instance();
    if (world->IsKeyShowing || world->IsClickToSprite || world->IsEditMode()) return;
    if (TutorialController::DoingTutorial() || TutorialController::DoingQuestTutorial()) return;
    if (Utilities::RuntimeUtils::IsPointerOverUiObject()) return;
    const auto hits = HitsUnderPointer(*scene());
    if (hits.empty()) return;
    bool npcHit = false;
    // Hits of NPC A, NPC B, then Player take all three in turn and end on Player; with only the
    // two NPCs, B stays.
    for (engine::Collider2D* hit : hits) {
        const std::string& tag = hit->tag();
        if (tag == "NPC") {
            // A later NPC replaces this one; a player anywhere in the list wins over both.
            Take(hit->gameObject(), ClickTargetEnum::NPC);
            npcHit = true;
        } else if (tag == "OtherAvatar") {
            Take(hit->gameObject(), ClickTargetEnum::OtherPlayer);
            return;
        } else if (tag == "Player") {
            Take(hit->gameObject(), ClickTargetEnum::Player);
            return;
        }
    }
    // Reached with colliders of other tags only, or after an NPC was taken, which must be kept.
    if (!npcHit) Clear();
}

void CharacterClickEvents::ReleaseInPlay() {
    auto* world = GameController::Instance();
    // Returning here leaves the press stored; the timer clears it later.
    if (!_isClickedDown || IsWindowOpen() || !_objectOfClicked || world->IsEditMode()) return;
    engine::GameObject* object = _objectOfClicked.Get();
    switch (_currentTargetEnum) {
        case ClickTargetEnum::NPC: {
            auto* npc = object->GetComponentInParent<NPCCharacterController>();
            if (npc && npc->_npcType == NPCTYPE::FISHNPC) {
                auto* popups = PopupController::Instance();
                auto* queue = TransitionController::Instance();
                if (popups && queue) {
                    if (auto window = popups->GetTransition<SubPageFishingConsumeSlotSelectTransition>()) {
                        queue->Transition(window);
                    }
                }
            }
            break;
        }
        case ClickTargetEnum::Player:
            // The user's own controller comes from the world, not from the clicked object.
            ShowProfileOf(world->UserCharacterController.Get());
            break;
        case ClickTargetEnum::OtherPlayer:
            ShowProfileOf(object->GetComponentInParent<OtherCharacterController>());
            break;
        default:
            break;
    }
    Clear();
    _currentTargetEnum = ClickTargetEnum::NONE;
}

void CharacterClickEvents::PressInFishMode() {
    _isClickedDown = false;
    if (Utilities::RuntimeUtils::IsPointerOverUiObject()) return;
    const auto hits = HitsUnderPointer(*scene());
    if (hits.empty() || GameController::Instance()->IsClickToSprite) return;
    for (engine::Collider2D* hit : hits) {
        if (hit->tag() != "Fish") continue;
        // The target kind is passed through unchanged, since the fish release goes by the
        // FishBehaviour component instead.
        Take(hit->gameObject(), _currentTargetEnum);
        return;
    }
    Clear();
}

void CharacterClickEvents::ReleaseInFishMode() {
    auto* world = GameController::Instance();
    if (!_isClickedDown || IsWindowOpen() || !_objectOfClicked || !world->IsEditMode()) return;
    auto* fish = _objectOfClicked->GetComponentInParent<FishBehaviour>();
    world->TryToGetGameWorldHomePageView();
    auto* page = world->GameWorldHomePageViewData();
    if (fish && page && page->TileMapController) {
        // A fish without tile data is passed on as id 0.
        page->TileMapController->SelectActionObjectByClickOnMovingFish(
            fish->TileBaseData() ? fish->TileBaseData()->RoomFurnitureId() : 0);
    }
    Clear();
}

}  // namespace Characters
