#pragma once
// A placed object of a room that the player sees and may tap: room furniture, action furniture of a home
// (door, teleport, lamp, ladder, seat, firework, crafting station) or a greenhouse pot. The template sets
// its kind, sprites, colliders and optional parts; the code places it from the server's furniture record,
// sorts it against the characters, answers taps with a flash and a request or a window, and plays its state
// changes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Text.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Plants/PotModel.h"
#include "net/Domain/World/World.h"
#include "protocol/protocol.pb.h"
#include "world/GameController.h"
#include "world/WorldPress.h"
#include "world/page/WorldObjectState.h"

class WorldObject : public WorldPress {
public:
    using WorldObjectType = Domain::World::WorldObjectType;
    using ObjectActionType = Domain::World::ObjectActionType;
    using LadderTypeEnum = GameController::LadderType;
    using Furniture = Domain::Environment::EnvironmentFurniture;

    static constexpr const char* TemplateTypeName = "WorldObject";
    // Makes the component known to object templates read from content; once at start-up.
    static void RegisterTemplateType();

    // Local positions of the greenhouse pots in world units; the index is the pot index.
    static constexpr std::array<engine::Vector2, 16> POT_POSITIONS{{
        {0.83f, 0.6f},
        {1.12f, 0.6f},
        {1.4f, 0.6f},
        {1.69f, 0.6f},  //
        {0.83f, 0.16f},
        {1.12f, 0.16f},
        {1.4f, 0.16f},
        {1.69f, 0.16f},  //
        {2.56f, 0.6f},
        {2.85f, 0.6f},
        {3.16f, 0.6f},
        {3.45f, 0.6f},  //
        {2.56f, 0.16f},
        {2.85f, 0.16f},
        {3.16f, 0.16f},
        {3.45f, 0.16f},
    }};
    // Highest growth level of a plant.
    static constexpr int32_t MAX_LEVEL = 10;
    // The furniture's name, a line break, and its level in the level colour.
    static constexpr std::string_view CRAFTING_FURNITURE_LEVEL_FORMAT = "{0}\n<color=#855915>Lv {1}</color>";
    // Above this the pot has enough water.
    static constexpr int32_t WATER_WARNING_LEVEL = 2000;
    // A sprite press is held this long at most before its release counts for nothing.

    // The bottom rack holds pots 0 to 3 and 8 to 11.
    static constexpr bool IsOnBottomRack(int32_t positionPot) {
        return (positionPot >= 0 && positionPot <= 3) || (positionPot >= 8 && positionPot <= 11);
    }

    // Template values.
    WorldObjectType _worldObjectType = WorldObjectType::ItemOnly;
    ObjectActionType _objectActionType = ObjectActionType::None;
    bool _isShowAvatarBehindObject = false;
    engine::Vector2 _spriteSize;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::SpriteRenderer> _spriteRendererBlink;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRendererAnimation;
    std::vector<std::shared_ptr<engine::Sprite>> _spriteLightAnimation;
    bool _isAnimationLight = false;
    engine::Ref<WorldObjectState> _worldObjectState;
    engine::Ref<engine::Animator> _animatorForAnimationFurniture;
    bool _isUsingMask = false;
    engine::Ref<engine::SpriteMask> _spriteMask;
    std::vector<engine::Vector2> _positionOfFrame;
    engine::Ref<engine::PolygonCollider2D> _polygonCollider2D;
    LadderTypeEnum LadderType = LadderTypeEnum::LEFT_SIDE;
    engine::Vector2Int _offSetLadder;
    std::vector<engine::Template> FireworksObjects;
    engine::Ref<engine::SpriteRenderer> _plantSpriteRenderer;
    engine::Ref<engine::GameObject> _normalPlantGroup;
    engine::Ref<engine::GameObject> _rarePlantGroup;
    engine::Ref<engine::GameObject> _potWithSoil;
    std::vector<engine::Ref<engine::GameObject>> _insectObjects;
    engine::Ref<engine::GameObject> _waterWarningObject;
    engine::Ref<engine::ui::Text> _textLevelOfFurniture;
    engine::Ref<engine::Animator> _craftingFurnitureAnimator;
    std::vector<std::string> _craftingFurnitureAnimationLevelStrings;

    // The crafting level shown, and the upgrade the furniture stands for.
    std::shared_ptr<Domain::Environment::CraftingLevelData> CraftingLevelData;
    ::Craft_CraftEffectType CraftingEffectTypeDefault = ::Craft::PLANT_WATER;

    // Read by climbing and by seated characters.
    bool IsShowAvatarBehindObject() const { return _isShowAvatarBehindObject; }
    bool IsUsingMask() const { return _isUsingMask; }
    const std::vector<engine::Vector2>& PositionOfFrame() const { return _positionOfFrame; }
    // The sprite's size in world units.
    engine::Vector2 ObjectSize() const { return _spriteSize / 100.0f; }
    // The part of the sprite that is ladder, in world units.
    engine::Vector2 LadderFurnitureSize() const {
        return (_spriteSize -
                engine::Vector2(static_cast<float>(_offSetLadder.x), static_cast<float>(_offSetLadder.y))) /
               100.0f;
    }

    uint64_t ObjectId() const { return _objectId; }
    int32_t PotIndex() const { return _potIndex; }
    bool IsPlayingAnimation() const { return _isPlayingAnimation; }
    const std::string& CurrentPlantSprite() const { return _currentPlantSprite; }

    // Places an object of a world room from its furniture record; with `isNeedOffset` the record's pixels
    // name the sprite's top middle instead of its bottom left.
    void SetUniqueIdOfObject(const Furniture& environmentFurniture, bool isNeedOffset);
    // Places an action object of a home: the sorting table, the idle animation outside edit mode, the
    // lamp's first look.
    void SetUniqueIdOfObjectForHome(const Furniture& environmentFurniture);
    // A home furniture changed state.
    void UpdateStateOfObjectForHome(const Furniture& environmentFurniture);

    void PlayFlashAnimation();
    void PlayOpenAnimation();
    void PlayCloseAnimation();
    void PlayShowLightAnimation(const Furniture& environmentFurniture, bool isInitState);
    void SwitchStateLightSprite(const Furniture& environmentFurniture);
    // Starts the firework's effects beside the object and destroys it.
    void PlayOneTimeFireworkAnimation();

    // Shows a pot's state; `totalPotCount` pots are usable.
    void UpdatePotStateBy(const std::shared_ptr<PotModel>& potModel, int32_t totalPotCount);
    engine::Routine ShowFlies(std::shared_ptr<PotModel> potModel);
    // Shows a crafting furniture's level; none shows no level.
    void UpdateCraftingState(::Craft_CraftEffectType effectType,
                             std::shared_ptr<Domain::Environment::CraftingLevelData> craftingLevelData);

    // The text a crafting furniture shows at a level.
    static std::string CraftingLevelText(std::string furnitureName, int32_t level);
    // x to two decimals, halves to the even neighbour.
    static float RoundToHundredths(float value);

    // Authoring steps for templates made by tools, never called while playing. The first sizes the object
    // from its first light sprite, names the blink overlay after the object and fits the box collider; the
    // second makes a template drawn at a quarter scale four times larger.
    void InitDataByTemplateName();
    void UpdateTemplateValue();

    void OnReleasedOver() override;

protected:
    void OnEnable() override;

private:
    engine::Routine PlayFurnitureAnimation();
    engine::Routine CloseGreenHouseDoorLater();
    void StartFurnitureAnimation();
    void StopFurnitureAnimation();
    void OnHarvestTap();

    uint64_t _objectId = 0;
    int32_t _potIndex = 0;
    bool _isPlayingAnimation = false;
    engine::RoutineHandle _routineAnimation;
    engine::rx::Disposable _disposableForAnimationFurniture;
    std::string _currentPlantSprite;
};
