/*
 * Runs one piece of room furniture: places it from its record, turns taps into requests or
 * windows, and shows its state as doors, lights, plants or crafting levels. The placing methods
 * store the object id that a later tap sends. They derive the position from _spriteSize, so the
 * size has to be settled before they run. A tap does not switch a door or lamp itself; the look
 * follows when a record is handed in. Pots keep their index and last plant picture between
 * updates, which decide what a tap opens and whether growth is animated.
 */
#include "world/WorldObject.h"

#include <algorithm>
#include <cmath>

#include "activities/PlantingPotTransitions.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "foundation/QmDebugger.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/TransformExtension.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "tutorial/TutorialController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/SpriteFlash.h"
#include "world/WorldTexts.h"

namespace {

using Domain::Enums::FurnitureAction;
using Domain::Enums::FurnitureStatesType;

// Shows or hides a renderer's object; a renderer on the tapped object itself is switched alone, so hiding
// it never stops the object's own routines.
void ShowRendererObject(engine::SpriteRenderer* renderer, const engine::GameObject* self, bool shown) {
    if (!renderer) return;
    if (renderer->gameObject() == self) {
        renderer->SetEnabled(shown);
    } else {
        renderer->gameObject()->SetActive(shown);
    }
}

// The home's owner is the signed-in player.
bool IsOwnHome(const GameController& controller) {
    const auto& home = controller.HomeSettingResponse;
    // Counts as someone else's home while the home's answer, its owner or the own profile is
    // missing, so owner-only taps do nothing until all three are known.
    if (!home || !home->OwnUser() || !controller.CurrentUserProfile) return false;
    return home->OwnUser()->UserUniqueId() == controller.CurrentUserProfile->UserUniqueId();
}

}  // namespace

void WorldObject::RegisterTemplateType() {
    WorldObjectState::RegisterTemplateType();
    // The strings are the keys under which templates name these fields, so they must keep matching
    // the templates even when a member is renamed.
    engine::ComponentFactory::Register<WorldObject>(TemplateTypeName)
        .Field("_worldObjectType", &WorldObject::_worldObjectType)
        .Field("_objectActionType", &WorldObject::_objectActionType)
        .Field("_isShowAvatarBehindObject", &WorldObject::_isShowAvatarBehindObject)
        .Field("_spriteSize", &WorldObject::_spriteSize)
        .Field("_spriteRenderer", &WorldObject::_spriteRenderer)
        .Field("_spriteRendererBlink", &WorldObject::_spriteRendererBlink)
        .Field("_spriteRendererAnimation", &WorldObject::_spriteRendererAnimation)
        .Field("_spriteLightAnimation", &WorldObject::_spriteLightAnimation)
        .Field("_isAnimationLight", &WorldObject::_isAnimationLight)
        .Field("_worldObjectState", &WorldObject::_worldObjectState)
        .Field("_animatorForAnimationFurniture", &WorldObject::_animatorForAnimationFurniture)
        .Field("_isUsingMask", &WorldObject::_isUsingMask)
        .Field("_spriteMask", &WorldObject::_spriteMask)
        .Field("_positionOfFrame", &WorldObject::_positionOfFrame)
        .Field("_polygonCollider2D", &WorldObject::_polygonCollider2D)
        .Field("LadderType", &WorldObject::LadderType)
        .Field("_offSetLadder", &WorldObject::_offSetLadder)
        .Field("FireworksObjects", &WorldObject::FireworksObjects)
        .Field("_plantSpriteRenderer", &WorldObject::_plantSpriteRenderer)
        .Field("_normalPlantGroup", &WorldObject::_normalPlantGroup)
        .Field("_rarePlantGroup", &WorldObject::_rarePlantGroup)
        .Field("_potWithSoil", &WorldObject::_potWithSoil)
        .Field("_insectObjects", &WorldObject::_insectObjects)
        .Field("_waterWarningObject", &WorldObject::_waterWarningObject)
        .Field("_textLevelOfFurniture", &WorldObject::_textLevelOfFurniture)
        .Field("_craftingFurnitureAnimator", &WorldObject::_craftingFurnitureAnimator)
        .Field("_craftingFurnitureAnimationLevelStrings",
               &WorldObject::_craftingFurnitureAnimationLevelStrings)
        .Field("CraftingEffectTypeDefault", &WorldObject::CraftingEffectTypeDefault);
}

// Works in double so that the product is exact before rounding: 0.125 becomes 12.5, then 12, then
// 0.12, while 0.375 becomes 37.5, then 38, then 0.38.
float WorldObject::RoundToHundredths(float value) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

namespace {

// The box collider covers the sprite as drawn: its bottom-left corner at the object's origin, less the
// picture's pivot.
void FitBoxCollider(engine::GameObject* object, engine::Vector2 spriteSize, const engine::Sprite* sprite) {
    auto* box = object->GetComponent<engine::BoxCollider2D>();
    if (!box) return;
    // A hundred pixels make one unit. A 200 x 100 picture gives a 2 x 1 box; with its pivot at (0,
    // 0) the offset is (1, 0.5), with the pivot at (0.5, 0.5) it is zero.
    box->size = spriteSize / 100.0f;
    const engine::Vector2 pivot = sprite ? sprite->pivot() : engine::Vector2{0, 0};
    box->offset = {box->size.x * (0.5f - pivot.x), box->size.y * (0.5f - pivot.y)};
}

}  // namespace

void WorldObject::InitDataByTemplateName() {
    // Without a first light picture nothing is touched: size, sprites and collider stay as they
    // were.
    if (_spriteLightAnimation.empty() || !_spriteLightAnimation[0]) return;
    const auto& sprite = _spriteLightAnimation[0];
    _spriteSize = {sprite->rect().width, sprite->rect().height};
    if (_spriteRendererBlink) {
        _spriteRendererBlink->gameObject()->SetName(gameObject()->Name() + "-Blink");
        _spriteRendererBlink->SetSprite(sprite);
    }
    if (_spriteRenderer) _spriteRenderer->SetSprite(sprite);
    FitBoxCollider(gameObject(), _spriteSize, sprite.get());
}

void WorldObject::UpdateTemplateValue() {
    // Every call enlarges the stored size again: 50 x 30 becomes 200 x 120, and a second call
    // would make it 800 x 480. A position computed earlier from the old size is not redone.
    _spriteSize = _spriteSize * 4.0f;
    FitBoxCollider(gameObject(), _spriteSize, _spriteRenderer ? _spriteRenderer->sprite().get() : nullptr);
}

void WorldObject::OnEnable() {
    WorldPress::OnEnable();
    // The collider keeps the shape drawn in its template.
    if (_polygonCollider2D) QmDebugger::Log("polygon collider keeps its template shape");
}

// ---- Placement

void WorldObject::SetUniqueIdOfObject(const Furniture& environmentFurniture, bool isNeedOffset) {
    _objectId = environmentFurniture.RoomFurnitureId();
    // A teleport keeps the sorting order it already has; other furniture takes the record's.
    if (_objectActionType != ObjectActionType::Teleport && _spriteRenderer) {
        _spriteRenderer->SetSortingOrder(environmentFurniture.FurnitureOrderNumber());
    }
    const engine::Vector3Int& pixels = environmentFurniture.FurniturePosition;
    float x = static_cast<float>(pixels.x) / 100.0f;
    float y = static_cast<float>(pixels.y) / 100.0f;
    // Moves from the picture's top-left corner to the middle of its bottom edge. With pixels (150,
    // 300) and an 80 x 120 picture, x is 1.5 + 0.4 = 1.9 and y is 3.0 - 1.2 = 1.8.
    if (isNeedOffset) {
        y -= _spriteSize.y / 100.0f;
        x += _spriteSize.x / 100.0f * 0.5f;
    }
    transform()->SetLocalPosition({RoundToHundredths(x), y, static_cast<float>(pixels.z) / 100.0f});
}

void WorldObject::SetUniqueIdOfObjectForHome(const Furniture& environmentFurniture) {
    _objectId = environmentFurniture.RoomFurnitureId();
    if (_spriteRenderer) {
        _spriteRenderer->SetSortingLayerName(environmentFurniture.IsFrontOfAvatar ? "EnvironmentTop"
                                                                                  : "Environment");
        _spriteRenderer->SetSortingOrder(environmentFurniture.WorldOrderValue());
    }
    // Animated furniture stands still in edit mode. The present mode is applied here, and the
    // subscription below handles later changes.
    if (_animatorForAnimationFurniture) {
        GameController* controller = GameController::Instance();
        if (!controller->IsEditMode()) {
            StartFurnitureAnimation();
        } else if (_isPlayingAnimation) {
            StopFurnitureAnimation();
        }
        // Placing the same object again replaces the subscription; otherwise each placement would
        // add another handler.
        _disposableForAnimationFurniture.Dispose();
        engine::Ref<WorldObject> self(this);
        _disposableForAnimationFurniture =
            controller->EditModeChangeObservable().Subscribe([self](bool editing) {
                if (!self) return;
                if (editing) {
                    if (self->_isPlayingAnimation) self->StopFurnitureAnimation();
                } else {
                    self->StartFurnitureAnimation();
                }
            });
        _disposableForAnimationFurniture.AddTo(this);
    }
    if (environmentFurniture.FurnitureAction() == FurnitureAction::State &&
        _objectActionType == ObjectActionType::Light) {
        // Passing true marks the state found on placing; UpdateStateOfObjectForHome passes false
        // for a later change.
        PlayShowLightAnimation(environmentFurniture, true);
    }
    if (_worldObjectState) _worldObjectState->CallUpdateOrder();
    // The picture hangs from the record's top edge by its own height; its lower-left corner is its pivot.
    const engine::Vector3Int& pixels = environmentFurniture.FurniturePosition;
    // A record at (250, 400) with a picture 160 pixels high lands at x 2.5 and y 4.0 - 1.6 = 2.4.
    // The record's z is not used here.
    transform()->SetLocalPosition({RoundToHundredths(static_cast<float>(pixels.x) / 100.0f),
                                   static_cast<float>(pixels.y) / 100.0f - _spriteSize.y / 100.0f, 0});
    transform()->SetLocalRotationZ(0);
}

void WorldObject::StartFurnitureAnimation() {
    // The routine sets this flag itself and leaves it set when it ends, so it means started and
    // not yet stopped.
    if (_isPlayingAnimation) return;
    _routineAnimation = StartRoutine(PlayFurnitureAnimation());
}

void WorldObject::StopFurnitureAnimation() {
    // Clearing the flag is what lets the next StartFurnitureAnimation through.
    _isPlayingAnimation = false;
    // A start still waiting out its random delay would otherwise play in edit mode.
    if (_routineAnimation.IsRunning()) StopRoutine(_routineAnimation);
    if (_animatorForAnimationFurniture) _animatorForAnimationFurniture->Play("Idle");
}

engine::Routine WorldObject::PlayFurnitureAnimation() {
    if (_isPlayingAnimation) co_return;
    // Set ahead of the wait, so a second start during the random delay finds it and leaves.
    _isPlayingAnimation = true;
    // A random start keeps equal furniture from moving in step.
    co_await engine::Seconds(engine::Random::Range(0.0f, 1.0f));
    if (_animatorForAnimationFurniture) _animatorForAnimationFurniture->Play("Play");
}

void WorldObject::UpdateStateOfObjectForHome(const Furniture& environmentFurniture) {
    const FurnitureAction action = environmentFurniture.FurnitureAction();
    // The record's action and this object's own type have to agree before a look changes; a
    // mismatch is ignored.
    const bool door =
        (action == FurnitureAction::Teleport && _objectActionType == ObjectActionType::Teleport) ||
        (action == FurnitureAction::GreenHouse && _objectActionType == ObjectActionType::GreenHouse);
    if (door) {
        switch (environmentFurniture.CurrentFurnitureStatesType()) {
            case FurnitureStatesType::None:
                // Closes a teleport. A greenhouse is not changed by this call: its door shuts by
                // the timer that PlayOpenAnimation starts.
                PlayCloseAnimation();
                break;
            case FurnitureStatesType::Open:
                PlayOpenAnimation();
                break;
            default:
                break;
        }
        return;
    }
    if (action == FurnitureAction::State && _objectActionType == ObjectActionType::Light) {
        PlayShowLightAnimation(environmentFurniture, false);
    }
}

// ---- Taps

void WorldObject::OnReleasedOver() {
    GameController* controller = GameController::Instance();
    // These tests come before any flash, window or request, so a release that fails one of them
    // has no effect at all.
    if (!_isClickedDown || controller->IsEditMode() || _worldObjectType != WorldObjectType::ItemWithAction ||
        Utilities::RuntimeUtils::IsPointerOverUiObject()) {
        return;
    }
    QmDebugger::Log("World Object Clicked IsClickToSprite true");
    switch (_objectActionType) {
        case ObjectActionType::CraftingUpgrade:
            // Crafting furniture answers its owner alone, and not during the tutorial; it never
            // reaches the flash below.
            if (TutorialController::DoingTutorial() || !IsOwnHome(*controller)) return;
            controller->CraftingFurnitureTypeEnumSelect =
                Domain::Environment::CraftingFurnitureTypeEnum::NONE;
            // The selection is in place before the request goes out. The effect type is the one
            // UpdateCraftingState last stored, or the object's initial one until then.
            controller->CraftEffectTypeSelect = CraftingEffectTypeDefault;
            SocketHandler::Instance()->SendRequestGetCraftingLog();
            return;
        case ObjectActionType::HarvestPlant:
            OnHarvestTap();
            return;
        default:
            break;
    }
    // The flash comes before the greenhouse test, so the player sees that even a refused tap was
    // noticed.
    PlayFlashAnimation();
    if (_objectActionType == ObjectActionType::GreenHouse) {
        const auto& header = controller->HeaderTopGroupAView;
        // A missing header counts as an unfinished tutorial: the toast is shown and no request is
        // sent.
        if (!header || !header->IsDoneRequestTutorial()) {
            LoadingToastTransition::Instance()->Show(std::string(WorldTexts::CompleteTutorialBeforeDoor));
            return;
        }
    }
    SocketHandler::Instance()->SendActionWithFurnitureId(_objectId);
}

void WorldObject::OnHarvestTap() {
    GameController* controller = GameController::Instance();
    if (!IsOwnHome(*controller)) return;
    // Flashes ahead of the tutorial test: during the tutorial an owner's tap is seen but opens no
    // window, while a visitor's tap does not even flash.
    PlayFlashAnimation();
    if (TutorialController::DoingTutorial()) return;
    const auto& pots = controller->ListPotModels;
    // Null models are skipped, and an empty list gives false, which leads on to the range check
    // below.
    const bool empty = std::any_of(pots.begin(), pots.end(), [this](const std::shared_ptr<PotModel>& pot) {
        return pot && pot->UniqueIDOfPot == _potIndex && pot->PotStateEnum == PotStateEnum::NONE;
    });
    if (empty) {
        Windows::Open<SubPagePlantingBuySeedsTransition>(_potIndex);
        return;
    }
    // The index is the server's; a pot the slots do not hold opens nothing.
    if (_potIndex < 0 || static_cast<size_t>(_potIndex) >= pots.size() || !pots[_potIndex]) {
        QmDebugger::LogWarning("no pot model at index " + std::to_string(_potIndex));
        return;
    }
    Windows::Open<SubPagePlantingHarvestDetailTransition>(pots[_potIndex]);
}

// ---- Looks

void WorldObject::PlayFlashAnimation() {
    // With a state component present the overlay keeps its own sorting order; without one it is
    // lifted just above the main sprite.
    PlaySpriteFlash(_spriteRendererBlink.Get(), _spriteRenderer.Get(), !_worldObjectState);
}

void WorldObject::PlayOpenAnimation() {
    // Without open pictures a door stays as it is, since hiding the closed picture would leave
    // nothing to see.
    const bool hasOpenLook = !_spriteRendererAnimation.empty();
    if (_objectActionType == ObjectActionType::GreenHouse && hasOpenLook) {
        for (auto& renderer : _spriteRendererAnimation) {
            if (renderer) renderer->SetEnabled(true);
        }
        ShowRendererObject(_spriteRenderer.Get(), gameObject(), false);
        // A greenhouse closes by itself, so this object's routines must survive the hiding above.
        // A teleport stays open until PlayCloseAnimation.
        StartRoutine(CloseGreenHouseDoorLater());
    } else if (_objectActionType == ObjectActionType::Teleport && hasOpenLook) {
        for (auto& renderer : _spriteRendererAnimation) {
            if (renderer) renderer->SetEnabled(true);
        }
        ShowRendererObject(_spriteRenderer.Get(), gameObject(), false);
    }
}

engine::Routine WorldObject::CloseGreenHouseDoorLater() {
    co_await engine::RealSeconds(0.6);
    // Each renderer is tested again after the wait, as it may be gone by then.
    for (auto& renderer : _spriteRendererAnimation) {
        if (renderer) renderer->SetEnabled(false);
    }
    ShowRendererObject(_spriteRenderer.Get(), gameObject(), true);
}

// A light goes back to its first picture, on the main sprite and the overlay alike; a teleport
// swaps its open pictures for the closed one. Other types are left alone.
void WorldObject::PlayCloseAnimation() {
    if (_objectActionType == ObjectActionType::Light) {
        if (_spriteLightAnimation.empty()) return;
        if (_spriteRenderer) _spriteRenderer->SetSprite(_spriteLightAnimation[0]);
        if (_spriteRendererBlink) _spriteRendererBlink->SetSprite(_spriteLightAnimation[0]);
    } else if (_objectActionType == ObjectActionType::Teleport && !_spriteRendererAnimation.empty()) {
        for (auto& renderer : _spriteRendererAnimation) {
            if (renderer) renderer->SetEnabled(false);
        }
        ShowRendererObject(_spriteRenderer.Get(), gameObject(), true);
    }
}

void WorldObject::PlayShowLightAnimation(const Furniture& environmentFurniture, bool isInitState) {
    if (_objectActionType != ObjectActionType::Light) return;
    // An animated light needs both the state component and the flag; with either missing the light
    // just swaps pictures. Any state other than None counts as on.
    if (_worldObjectState && _isAnimationLight) {
        if (environmentFurniture.CurrentFurnitureStatesType() == FurnitureStatesType::None) {
            _worldObjectState->ShowStateOff(isInitState);
        } else {
            _worldObjectState->ShowStateOn(isInitState);
        }
        return;
    }
    SwitchStateLightSprite(environmentFurniture);
}

void WorldObject::SwitchStateLightSprite(const Furniture& environmentFurniture) {
    // State id 0 shows picture 0, any other id the picture at the record's state index. With three
    // pictures an index of 2 shows the last one, while 3 or -1 returns before either renderer is
    // touched.
    if (environmentFurniture.CurrentFurnitureStatesId() != 0) {
        const int32_t index = environmentFurniture.CurrentStateIndex();
        if (index < 0 || static_cast<size_t>(index) >= _spriteLightAnimation.size()) return;
        if (_spriteRenderer) _spriteRenderer->SetSprite(_spriteLightAnimation[index]);
    } else {
        if (_spriteLightAnimation.empty()) return;
        if (_spriteRenderer) _spriteRenderer->SetSprite(_spriteLightAnimation[0]);
    }
    if (_spriteRendererBlink && !_spriteLightAnimation.empty()) {
        _spriteRendererBlink->SetSprite(_spriteLightAnimation[0]);
    }
}

void WorldObject::PlayOneTimeFireworkAnimation() {
    engine::Vector3 at = transform()->position();
    // Over the middle of the picture, wherever its pivot is.
    const float pivot =
        _spriteRenderer && _spriteRenderer->sprite() ? _spriteRenderer->sprite()->pivot().x : 0.0f;
    // Shifts from the pivot to the middle of the width: a 200 pixel picture with pivot 0 moves by
    // 200 * 0.5 / 100 = 1 unit, one with pivot 0.5 not at all. A missing sprite counts as pivot 0.
    at.x += _spriteSize.x * (0.5f - pivot) / 100.0f;
    if (engine::Scene* scene = engine::Scene::Current()) {
        for (const auto& effect : FireworksObjects) {
            if (effect) scene->Instantiate(effect, at, nullptr);
        }
    }
    // Comes last because the loop reads this object's list. The object goes even when no scene is
    // current or the list is empty.
    engine::Object::Destroy(gameObject());
}

// ---- Pots

void WorldObject::UpdatePotStateBy(const std::shared_ptr<PotModel>& potModel, int32_t totalPotCount) {
    // No model hides the pot. The early returns here and below leave the remembered plant picture
    // as it was and start no flies.
    if (!potModel) {
        gameObject()->SetActive(false);
        return;
    }
    _potIndex = potModel->UniqueIDOfPot;
    // Pots open up by count: with a total of 4, ids 0 to 3 turn from UNABLE to NONE and id 4 is
    // hidden. The change is made in the shared model, so its other holders see the pot as empty
    // too.
    if (potModel->PotStateEnum == PotStateEnum::UNABLE) {
        if (potModel->UniqueIDOfPot >= totalPotCount) {
            gameObject()->SetActive(false);
            return;
        }
        potModel->PotStateEnum = PotStateEnum::NONE;
    }
    gameObject()->SetActive(true);
    if (_worldObjectState) _worldObjectState->CallUpdateOrder();

    const std::string plantSprite = potModel->PlantPathByLevel();
    // Both flags compare with the previous picture and must be taken before it is overwritten. On
    // the first call there is none, so the plant appears without the growth animation.
    const bool shownBefore = !_currentPlantSprite.empty();
    const bool lookChanged = shownBefore && _currentPlantSprite != plantSprite;
    _currentPlantSprite = plantSprite;

    auto plantShown = [this](bool shown) {
        if (_plantSpriteRenderer) _plantSpriteRenderer->gameObject()->SetActive(shown);
    };
    switch (potModel->PotStateEnum) {
        case PotStateEnum::DEAD:
            // A dead plant is always drawn by the plain renderer, even a rare one, hence the
            // normal group is shown and the rare one hidden.
            engine::SetShown(_normalPlantGroup, true);
            plantShown(true);
            engine::SetShown(_potWithSoil, true);
            engine::SetShown(_rarePlantGroup, false);
            if (_plantSpriteRenderer) _plantSpriteRenderer->SetSprite(potModel->CurrentPlantDie());
            engine::SetShown(_waterWarningObject, false);
            break;
        case PotStateEnum::NONE:
            engine::SetShown(_normalPlantGroup, false);
            engine::SetShown(_rarePlantGroup, false);
            plantShown(false);
            engine::SetShown(_potWithSoil, false);
            engine::SetShown(_waterWarningObject, false);
            break;
        case PotStateEnum::GROW:
        case PotStateEnum::PAUSE: {
            plantShown(true);
            engine::SetShown(_potWithSoil, true);
            const auto& plant = potModel->CurrentPlant;
            const bool rare = plant && (plant->IsAlienPlant || plant->PlantRarityCategory == ::MYSTERY);
            // A rare plant gets its own object from level 2 on: a MYSTERY plant at level 1 still
            // uses the plain sprite, at level 2 the rare group. A model without a plant counts as
            // not rare.
            if (!rare || potModel->PotGrowLevel < 2) {
                engine::SetShown(_normalPlantGroup, true);
                engine::SetShown(_rarePlantGroup, false);
                if (_plantSpriteRenderer) {
                    engine::SpriteRenderer* renderer = _plantSpriteRenderer.Get();
                    auto sprite = potModel->CurrentPlantSpriteWithLevel();
                    if (lookChanged) {
                        engine::Transform* grown = renderer->transform();
                        // A bounce still running from the last change would drive the same scale
                        // as the new one.
                        engine::tween::KillTweensOf(grown);
                        engine::tween::NewSequence()
                            .Append(engine::tween::Scale(grown, 1.1f, 0.2f))
                            .Append(engine::tween::Scale(grown, 0.9f, 0.4f))
                            .Append(engine::tween::Scale(grown, 1.0f, 0.2f))
                            .SetLink(renderer);
                        engine::Ref<engine::SpriteRenderer> held(renderer);
                        // The bounce lasts 0.8 s in all, and the picture changes 0.1 s in, halfway
                        // through the first swelling. The sprite is captured now, so the call does
                        // not go back to the model.
                        engine::tween::DelayedCall(
                            0.1f,
                            [held, sprite] {
                                if (held) held->SetSprite(sprite);
                            },
                            true)
                            .SetLink(renderer);
                    } else {
                        renderer->SetSprite(sprite);
                    }
                }
            } else {
                engine::SetShown(_rarePlantGroup, true);
                engine::SetShown(_normalPlantGroup, false);
                // An update that keeps the look leaves the existing object alone instead of
                // replacing it. When the look changes, the old children are destroyed first so
                // that plants do not pile up in the group.
                if ((lookChanged || !shownBefore) && _rarePlantGroup) {
                    TransformExtension::DestroyChildren(_rarePlantGroup->transform());
                    if (auto templ = potModel->CurrentPlantActionObjectWithLevel()) {
                        if (engine::Scene* scene = engine::Scene::Current()) {
                            scene->Instantiate(templ, _rarePlantGroup->transform())
                                ->transform()
                                ->SetLocalPosition({0, 0, 0});
                        }
                    }
                }
            }
            // A level equal to WATER_WARNING_LEVEL already warns. A plant at MAX_LEVEL never does,
            // however dry it is.
            const bool enoughWater = potModel->PotWaterLevel > WATER_WARNING_LEVEL;
            engine::SetShown(_waterWarningObject, !(enoughWater || potModel->PotGrowLevel == MAX_LEVEL));
            break;
        }
        default:
            break;
    }
    // Started for every pot that stays shown; the routine itself hides the flies of empty, dead or
    // fully grown pots.
    StartRoutine(ShowFlies(potModel));
}

// The pointer is taken by value, so the routine holds its own share of the model across the waits.
// The pest count is read once, before the first wait.
engine::Routine WorldObject::ShowFlies(std::shared_ptr<PotModel> potModel) {
    auto hideAll = [this] {
        for (auto& fly : _insectObjects) engine::SetShown(fly, false);
    };
    if (!potModel || potModel->PotGrowLevel == MAX_LEVEL || potModel->PotStateEnum == PotStateEnum::DEAD ||
        potModel->PotStateEnum == PotStateEnum::NONE) {
        hideAll();
        co_return;
    }
    // Starting from none lets the flies come in one at a time, also when some were shown before.
    hideAll();
    if (potModel->PotPestCount <= 0) co_return;
    // One pest shows 2 flies, two show 4, three or more show 6; a shorter list shows what it has.
    // With two pests the fourth fly appears about 0.3 s after the first.
    const size_t count = potModel->PotPestCount == 1 ? 2 : potModel->PotPestCount == 2 ? 4 : 6;
    for (size_t i = 0; i < _insectObjects.size(); ++i) {
        if (i < count) {
            engine::SetShown(_insectObjects[i], true);
            co_await engine::Seconds(0.1);
        } else {
            engine::SetShown(_insectObjects[i], false);
        }
    }
}

// ---- Crafting furniture

std::string WorldObject::CraftingLevelText(std::string furnitureName, int32_t level) {
    // Puts the two words of this one name on separate lines; other names keep their spaces.
    if (furnitureName == "Strengthener Vapour")
        std::replace(furnitureName.begin(), furnitureName.end(), ' ', '\n');
    std::string text(CRAFTING_FURNITURE_LEVEL_FORMAT);
    // Fills the first occurrence of a slot and leaves the text alone when the format lacks it.
    const auto replace = [&text](std::string_view slot, const std::string& value) {
        const size_t at = text.find(slot);
        if (at != std::string::npos) text.replace(at, slot.size(), value);
    };
    replace("{0}", furnitureName);
    replace("{1}", std::to_string(level));
    return text;
}

void WorldObject::UpdateCraftingState(
    ::Craft_CraftEffectType effectType,
    std::shared_ptr<Domain::Environment::CraftingLevelData> craftingLevelData) {
    CraftingLevelData = std::move(craftingLevelData);
    CraftingEffectTypeDefault = effectType;
    // Without data the label is cleared and the animator idles; the effect type above is stored
    // all the same, ready for a tap.
    if (!CraftingLevelData) {
        if (_textLevelOfFurniture) _textLevelOfFurniture->SetText("");
        if (_craftingFurnitureAnimator) _craftingFurnitureAnimator->Play("Idle");
        return;
    }
    const int32_t level = CraftingLevelData->CraftingFurnitureCurrentLevel;
    if (_textLevelOfFurniture) {
        const auto& data = CraftingLevelData->CraftingData();
        // Missing crafting data gives an empty name, but the level is still filled in.
        _textLevelOfFurniture->SetText(CraftingLevelText(data ? data->CraftingFurnitureName() : "", level));
    }
    if (!_craftingFurnitureAnimator) return;
    const auto& names = _craftingFurnitureAnimationLevelStrings;
    // Levels count from 1 and names from 0, and levels past the last name reuse it: with 5 names,
    // level 3 gives index 2 and level 8 gives 4. The size is made signed so that an empty list
    // yields a negative index instead of wrapping round.
    const int64_t index = std::min<int64_t>(level, static_cast<int64_t>(names.size())) - 1;
    // Below level 1, or with no names, there is no level animation to play.
    if (index < 0) return;
    _craftingFurnitureAnimator->Play(names[static_cast<size_t>(index)]);
}
