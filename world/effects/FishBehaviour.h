#pragma once
// A fish of an aquarium home. The home editor places it at its furniture position; from then on it swims
// leg after leg across the tank by its kind, and goes back to its place while the editor's fish mode is on
// so that it can be edited.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/House/TileBaseData.h"

enum class FISH_TYPE { STAYING_OBJECT = 0, MOVING_AROUND = 1, MOVING_TOP = 2, MOVING_BOTTOM = 3 };

class FishBehaviour : public engine::Cloneable<FishBehaviour> {
public:
    static constexpr const char* TemplateTypeName = "FishBehaviour";
    static void RegisterTemplateType();

    static constexpr int TILE_CELL_SIZE = 4;
    // Over the tank's furniture and plants.
    static constexpr int SORTING_ORDER = 80;
    // A fish this close to a tank end leaves the view before its next leg.
    static constexpr float NEAR_END = 0.5f;
    static constexpr float JUMP_BEYOND = 3;
    // Draws of an end y that differs enough from the current y before the last one stands.
    static constexpr int END_Y_DRAWS = 10;

    FISH_TYPE _fishType = FISH_TYPE::STAYING_OBJECT;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Vector2 _spriteSize;
    float _offsetY = 0;
    float movingSpeed = 0.2f;
    float _maxXPosition = 6;
    float _minXPosition = -2;
    float _maxYPosition = 2;
    float _minYPosition = 0.2f;
    engine::Vector3 _endPosition;
    bool _isLeftSide = false;
    float _tValue = 0;
    engine::Vector3 _movePosition;
    float _positionYForFish = 0;

    void SetUniqueIdOfObjectForHome(
        std::shared_ptr<Domain::Environment::EnvironmentFurniture> environmentFurniture,
        std::shared_ptr<Domain::House::TileBaseData> tileBaseData);
    FISH_TYPE FishType() const { return _fishType; }
    const std::shared_ptr<Domain::House::TileBaseData>& TileBaseData() const { return _tileBaseData; }

    void Bind();
    void InitDataByTemplateName();

    engine::Routine StartMoving();
    engine::Routine MoveOverSeconds(engine::Vector3 end, float timeToReachTarget);

protected:
    void Start() override;
    void OnDestroy() override { _fishMode.Dispose(); }

private:
    void PlaceAtFurniture();
    void OnFishMode(bool editing);
    // Picks the side of the next leg and, near a tank end, jumps out of view beyond that side's end.
    void ChooseSideAndJump(bool drawY);

    std::shared_ptr<Domain::House::TileBaseData> _tileBaseData;
    std::shared_ptr<Domain::Environment::EnvironmentFurniture> _environmentFurniture;
    engine::rx::Disposable _fishMode;
    engine::RoutineHandle _swimming;
};
