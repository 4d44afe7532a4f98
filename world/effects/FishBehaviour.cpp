/*
 * Moves an aquarium fish and puts it back at its furniture position for editing.
 * SetUniqueIdOfObjectForHome stores the furniture and places the fish. Start subscribes to the
 * edit mode, and OnFishMode then either runs StartMoving or stops it. StartMoving is an endless
 * loop of legs: ChooseSideAndJump picks the side, and MoveOverSeconds carries the fish to the
 * opposite end using that same _isLeftSide.
 */
#include "world/effects/FishBehaviour.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "foundation/QmDebugger.h"
#include "world/GameController.h"

namespace {
// Furniture pixels to world units, at two decimals with halves to the even neighbour.
float PixelsToUnits(int pixels) {
    return static_cast<float>(std::nearbyint(static_cast<double>(pixels) / 100.0 * 100.0) / 100.0);
}

float RoundUpToCell(int pixels) {
    const int cell = FishBehaviour::TILE_CELL_SIZE;
    // Integer division drops the remainder, so adding 3 first rounds up: 13 gives 16, while 12
    // stays 12 and 0 stays 0.
    return static_cast<float>((pixels + cell - 1) / cell * cell);
}
}  // namespace

void FishBehaviour::RegisterTemplateType() {
    engine::ComponentFactory::Register<FishBehaviour>(TemplateTypeName)
        .Field("_fishType", &FishBehaviour::_fishType)
        .Required("_spriteRenderer", &FishBehaviour::_spriteRenderer)
        .Field("_offsetY", &FishBehaviour::_offsetY)
        .Field("movingSpeed", &FishBehaviour::movingSpeed)
        .Field("_maxXPosition", &FishBehaviour::_maxXPosition)
        .Field("_minXPosition", &FishBehaviour::_minXPosition)
        .Field("_maxYPosition", &FishBehaviour::_maxYPosition)
        .Field("_minYPosition", &FishBehaviour::_minYPosition);
}

void FishBehaviour::SetUniqueIdOfObjectForHome(
    std::shared_ptr<Domain::Environment::EnvironmentFurniture> environmentFurniture,
    std::shared_ptr<Domain::House::TileBaseData> tileBaseData) {
    if (_spriteRenderer) _spriteRenderer->SetSortingOrder(SORTING_ORDER);
    _environmentFurniture = std::move(environmentFurniture);
    _tileBaseData = std::move(tileBaseData);
    // Placing reads both stored pointers, so it has to come last.
    PlaceAtFurniture();
}

void FishBehaviour::PlaceAtFurniture() {
    if (!_environmentFurniture) return;
    const engine::Vector3Int at = _environmentFurniture->FurniturePosition;
    const int cells = _tileBaseData ? _tileBaseData->Height() : 0;
    // The furniture's height is taken off its y: y 200 with 5 cells of 4 pixels gives 2.0 - 0.2 =
    // 1.8. Without tile data the height counts as 0.
    _positionYForFish =
        static_cast<float>(at.y) / 100.0f - static_cast<float>(cells * TILE_CELL_SIZE) / 100.0f;
    transform()->SetLocalPosition({PixelsToUnits(at.x), _positionYForFish, 0});
    // Swimming turns and mirrors the fish, so both are undone along with the position.
    transform()->SetLocalRotationZ(0);
    transform()->SetLocalScale({1, 1, 1});
}

void FishBehaviour::Bind() {
    // Only a staying fish is set to this fixed height; its x and z are kept.
    if (_fishType != FISH_TYPE::STAYING_OBJECT) return;
    engine::Vector3 at = transform()->localPosition();
    at.y = 0.1f;
    transform()->SetLocalPosition(at);
}

void FishBehaviour::InitDataByTemplateName() {
    if (!_spriteRenderer || !_spriteRenderer->sprite() || !_spriteRenderer->sprite()->texture()) return;
    const engine::Texture2D* texture = _spriteRenderer->sprite()->texture();
    QmDebugger::LogWarning("Sprite size : " + std::to_string(texture->width()) + "x" +
                           std::to_string(texture->height()) + " ");
    _spriteSize = {RoundUpToCell(texture->width()), RoundUpToCell(texture->height())};
}

void FishBehaviour::Start() {
    // The callback holds a Ref rather than a bare this, and checks it before use.
    engine::Ref<FishBehaviour> self(this);
    _fishMode = GameController::Instance()->IsEditFishMode.Subscribe([self](bool editing) {
        if (self) self->OnFishMode(editing);
    });
}

void FishBehaviour::OnFishMode(bool editing) {
    // Stopping first keeps a repeated "not editing" from leaving two swim loops pulling at one
    // transform.
    StopAllRoutines();
    if (!editing) {
        _swimming = StartRoutine(StartMoving());
        return;
    }
    // A staying fish has not swum away, so it is left where it is.
    if (_fishType != FISH_TYPE::STAYING_OBJECT && _environmentFurniture) PlaceAtFurniture();
    transform()->SetLocalRotationZ(0);
}

void FishBehaviour::ChooseSideAndJump(bool drawY) {
    _isLeftSide = engine::Random::Range(0, 2) == 0;
    const float x = transform()->localPosition().x;
    // Away from both ends only the side is chosen and the fish sets off from where it is. With the
    // default ends -2 and 6, x 2 returns here while x 5.7 goes on to jump. A finished leg stops
    // exactly on an end, so the next leg begins with a jump.
    if (std::abs(x - _minXPosition) > NEAR_END && std::abs(x - _maxXPosition) > NEAR_END) return;
    // By default the left side gives an x from -5 to -2 and the right side one from 6 to 9. The
    // side is drawn afresh, so a fish that left on the right may come back on the left.
    const float jumpX = _isLeftSide ? _minXPosition + engine::Random::Range(-JUMP_BEYOND, 0.0f)
                                    : _maxXPosition + engine::Random::Range(0.0f, JUMP_BEYOND);
    const float jumpY = drawY ? engine::Random::Range(_minYPosition, _maxYPosition) : 0.0f;
    transform()->SetLocalPosition({jumpX, jumpY, 0});
}

engine::Routine FishBehaviour::StartMoving() {
    if (_spriteRenderer) _spriteRenderer->SetSortingOrder(SORTING_ORDER);
    for (;;) {
        engine::Vector3 end;
        if (_fishType == FISH_TYPE::MOVING_AROUND) {
            ChooseSideAndJump(true);
            const float currentY = transform()->localPosition().y;
            float endY = engine::Random::Range(_minYPosition, _maxYPosition);
            if (_offsetY > 0) {
                // The draws are limited because no y may qualify: from 1.1 in the default range
                // 0.2 to 2 nothing is 1 unit away. The last draw is then taken as it is.
                for (int draw = 1; draw < END_Y_DRAWS && std::abs(endY - currentY) < _offsetY; ++draw)
                    endY = engine::Random::Range(_minYPosition, _maxYPosition);
            }
            end = {_isLeftSide ? _maxXPosition : _minXPosition, endY, 0};
        } else if (_fishType == FISH_TYPE::MOVING_BOTTOM) {
            ChooseSideAndJump(false);
            end = {_isLeftSide ? _maxXPosition : _minXPosition, 0, 0};
        } else {
            // A staying fish keeps its place; nothing says how a top swimmer moves, so it stays too.
            co_return;
        }
        const float distance = engine::Vector3::Distance(end, transform()->localPosition());
        // Dividing by the speed keeps the pace equal on long and short legs: 8 units at 0.2 take
        // 40 seconds. movingSpeed has to be above 0.
        co_await MoveOverSeconds(end, distance / movingSpeed);
    }
}

engine::Routine FishBehaviour::MoveOverSeconds(engine::Vector3 end, float timeToReachTarget) {
    _endPosition = end;
    engine::Transform* at = transform();
    engine::Vector3 scale = at->localScale();
    if (_fishType == FISH_TYPE::MOVING_BOTTOM) {
        // A bottom swimmer is not rotated, so it is turned round by mirroring x: 1 towards smaller
        // x, -1 towards larger.
        scale.x = at->localPosition().x > end.x ? 1.0f : -1.0f;
    } else if (_fishType == FISH_TYPE::MOVING_AROUND) {
        // This fish is rotated to face its target. Heading left means a turn of about 180 degrees,
        // which would put it belly up, so y is mirrored for that direction.
        scale.y = _isLeftSide ? 1.0f : -1.0f;
    }
    at->SetLocalScale(scale);
    _tValue = 0;
    const engine::Vector3 start = at->localPosition();
    while (_tValue < timeToReachTarget) {
        const float p = std::clamp(_tValue / timeToReachTarget, 0.0f, 1.0f);
        _movePosition = start + (end - start) * p;
        at->SetLocalPosition(_movePosition);
        // The time grows by one fixed step a pass, which matches the FixedStep wait below; another
        // kind of wait would change the speed.
        _tValue += engine::Time::fixedDeltaTime();
        if (_fishType == FISH_TYPE::MOVING_AROUND) {
            const engine::Vector3 towards = end - _movePosition;
            at->SetLocalRotationZ(std::atan2(towards.y, towards.x) * 180.0f / std::numbers::pi_v<float>);
        }
        co_await engine::FixedStep();
    }
    // The last pass stops short of the full way, so the exact end is set here. A leg of no
    // duration skips the loop and lands here directly.
    at->SetLocalPosition(end);
}
