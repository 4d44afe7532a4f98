/*
 * Keeps a camera inside rectangular regions of the world while it follows an object or a fixed
 * point. RegionHandler holds the rectangles and the index of the current one; RegionCamera reads
 * that region each frame, limits the view to it and asks the handler for another once the followed
 * point has left it. Combat shake is taken off before the placement and put back after it, and the
 * chat keyboard's offset is added last to the height. Zooming runs separately as a routine that
 * changes the orthographic size, which the next placement reads.
 */
#include "world/RegionCamera.h"

#include <cmath>

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SmoothDamp.h"
#include "social/ChatManagerView.h"
#include "world/GameController.h"
#include "world/effects/CombatEffectController.h"

// A region in a template is an object of its two corners: {"p0": [x, y], "p1": [x, y]}.
template <>
struct engine::FieldCodec<Region> : engine::DataStructCodec<Region> {};

// Absolute, so the size is right even before Validate has put the corners in order.
float Region::Width() const {
    return std::fabs(p1.x - p0.x);
}

float Region::Height() const {
    return std::fabs(p1.y - p0.y);
}

// Needs p0 as the top left corner and p1 as the bottom right; with swapped corners nothing is
// inside. The edges themselves count as outside.
bool Region::Contains(engine::Vector3 position) const {
    return p0.x < position.x && position.x < p1.x && p1.y < position.y && position.y < p0.y;
}

void RegionHandler::RegisterTemplateType() {
    engine::DataTypes::Register<Region>("Region").Field("p0", &Region::p0).Field("p1", &Region::p1);
    engine::ComponentFactory::Register<RegionHandler>(TemplateTypeName)
        .Field("regionOutlineColor", &RegionHandler::regionOutlineColor)
        .Field("regionFillColor", &RegionHandler::regionFillColor)
        .Field("currentArea", &RegionHandler::currentArea)
        .Field("regionList", &RegionHandler::regionList);
}

void RegionHandler::AddRegion(engine::Vector2 position) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float x = std::nearbyint(position.x);
    const float y = std::nearbyint(position.y);
    // Makes a 2 by 2 square around the rounded point: (2.5, 3.4) rounds to (2, 3) and gives
    // corners (1, 4) and (3, 2).
    regionList.emplace_back(x - 1, y + 1, x + 1, y - 1);
}

// Replaces the whole list, unlike the overload taking a position, which appends.
void RegionHandler::AddRegion(const Region& region) {
    regionList.clear();
    regionList.push_back(region);
}

// An index outside the list is ignored; regions after the removed one move down by one.
void RegionHandler::RemoveRegion(int index) {
    if (index < 0 || index >= static_cast<int>(regionList.size())) return;
    regionList.erase(regionList.begin() + index);
}

void RegionHandler::ClearRegion() {
    regionList.clear();
}

void RegionHandler::Validate() {
    bool allValid = true;
    for (int i = 0; i < static_cast<int>(regionList.size()); ++i) {
        Region& r = regionList[static_cast<size_t>(i)];
        // Reorders the corners to top left and bottom right: (4, 1) and (0, 3) become (0, 3) and
        // (4, 1).
        const Region ordered(std::fmin(r.p0.x, r.p1.x), std::fmax(r.p0.y, r.p1.y), std::fmax(r.p0.x, r.p1.x),
                             std::fmin(r.p0.y, r.p1.y));
        r = ordered;
        // After the reordering, a region with no width or no height still fails here.
        if (allValid && !IsRegionValidated(i)) allValid = false;
    }
    engine::LogError(allValid ? "All regions have been validated!"
                              : "Something happened and not all regions could be validated");
}

bool RegionHandler::IsRegionValidated(int index) const {
    if (index < 0 || index >= static_cast<int>(regionList.size())) return false;
    const Region& r = regionList[static_cast<size_t>(index)];
    return r.p0.y > r.p1.y && r.p0.x < r.p1.x;
}

// The first match in list order wins where regions overlap. When none contains the position, the
// current index stays, so the camera holds to its last region.
void RegionHandler::SetActiveRegion(engine::Vector3 position) {
    for (int i = 0; i < static_cast<int>(regionList.size()); ++i) {
        if (regionList[static_cast<size_t>(i)].Contains(position)) {
            currentArea = i;
            return;
        }
    }
}

// None when the index lies outside the list, as with an empty one.
std::optional<Region> RegionHandler::ActiveRegion() const {
    if (currentArea < 0 || currentArea >= static_cast<int>(regionList.size())) return std::nullopt;
    return regionList[static_cast<size_t>(currentArea)];
}

void RegionCamera::RegisterTemplateType() {
    engine::ComponentFactory::Register<RegionCamera>(TemplateTypeName)
        .Field("zoomSpeed", &RegionCamera::zoomSpeed)
        .Field("positionToFollow", &RegionCamera::positionToFollow)
        .Field("_initCameraY", &RegionCamera::_initCameraY)
        .Field("m_MovementSmoothingFlooring", &RegionCamera::m_MovementSmoothingFlooring)
        // The shell hands it over: without it the play camera never makes room for the chat keyboard.
        .Requires("ChatManagerView", &RegionCamera::ChatManagerView);
}

void RegionCamera::Start() {
    if (auto* camera = CurrentCamera()) orthographicSizeStart = camera->orthographicSize;
    if (ChatManagerView) {
        // Only stores the latest offset; LateUpdate applies it while the keyboard is showing.
        _keyboardOffset = ChatManagerView->CameraMovingWithChatKeyBroadSubjectObservable().Subscribe(
            [this](const float& offset) { worldMovingValue = offset; });
        _keyboardOffset.AddTo(this);
    }
}

// Late, so the avatar has taken this frame's step before the camera looks at it.
void RegionCamera::LateUpdate() {
    const engine::Vector3 followed =
        objectToFollow ? objectToFollow->transform()->position() : positionToFollow;
    positionToMoveTo = followed;

    engine::Camera* camera = CurrentCamera();
    if (!camera) return;
    // The screen shake is an offset on top of this placement (or of wherever the camera stands when it is
    // not placed this frame), taken off again first so that the placement and its smoothing see the still
    // view. Whichever way this frame's placement ends, the shake goes on last.
    struct Shake {
        CombatEffectController* source;
        engine::Transform* moved;
        ~Shake() {
            if (!source || source->ShakeOffset == engine::Vector3{0, 0, 0}) return;
            moved->SetPosition(moved->position() + source->ShakeOffset);
            source->ShakeAppliedByCamera = source->ShakeOffset;
        }
    };
    GameController* shaking = GameController::Instance();
    CombatEffectController* source = shaking ? shaking->CombatEffectControllerScript.Get() : nullptr;
    if (source && source->ShakenRegionCamera.Get() != this) source = nullptr;
    if (source && source->ShakeAppliedByCamera != engine::Vector3{0, 0, 0}) {
        // Clearing the applied offset right after subtracting it keeps it from being taken off
        // twice.
        camera->transform()->SetPosition(camera->transform()->position() - source->ShakeAppliedByCamera);
        source->ShakeAppliedByCamera = {0, 0, 0};
    }
    // Its destructor runs on each return below, so the shake also goes on when no placement
    // happens.
    const Shake shake{source, camera->transform()};
    // Half the view's height and width: a size of 2.4 at aspect 0.5 shows 4.8 by 2.4 units.
    const float h = camera->orthographicSize;
    const float w = h * camera->aspect();

    if (regionHandler) {
        // With no active region, the last one taken stays in use.
        if (auto active = regionHandler->ActiveRegion()) region = active;
    }
    GameController* world = GameController::Instance();
    if (!region || !world || !world->UserCharacterController) return;
    const Region area = *region;

    float x = 0;
    if (area.Width() < 2 * w) {
        // The region is narrower than the view, so it is centred instead of limited; the two
        // limits below would contradict each other.
        x = area.p0.x + area.Width() / 2;
    } else {
        x = followed.x;
        // Keeps the view's sides inside the region: for a region from 0 to 10 and w = 3, x stays
        // between 3 and 7.
        if (x < area.p0.x + w)
            x = area.p0.x + w;
        else if (x > area.p1.x - w)
            x = area.p1.x - w;
    }
    float y = 0;
    if (area.Height() < 2 * h) {
        y = area.p1.y + area.Height() / 2;
    } else {
        // The raise for the short chat log comes before the limits, so it can't push the view out
        // of the region.
        y = followed.y + _initCameraY + (world->IsShortChatLogShowing ? 0.3f : 0.0f);
        if (y < area.p1.y + h)
            y = area.p1.y + h;
        else if (y > area.p0.y - h)
            y = area.p0.y - h;
    }
    // The region was already read above, so a change made here takes effect in the next frame.
    if (!area.Contains(followed) && regionHandler) regionHandler->SetActiveRegion(followed);

    engine::Transform* moved = camera->transform();
    const float z = moved->position().z;
    // The chat keyboard lifts the view after the limits: the message field must stay in sight.
    if (world->IsKeyShowing) y += worldMovingValue;
    newCameraPosition = {x, y, z};
    if (world->IsMovingFloors) {
        // The velocity is carried from frame to frame by the smoothing.
        moved->SetPosition(engine::SmoothDamp(moved->position(), newCameraPosition, velocity,
                                              m_MovementSmoothingFlooring, engine::Time::deltaTime()));
    } else {
        moved->SetPosition(newCameraPosition);
    }
}

void RegionCamera::Zoom(float size) {
    // Two routines running together would both change the size.
    if (zoomRoutine) StopRoutine(zoomRoutine);
    zoomRoutine = StartRoutine(ZoomRoutine(size));
}

engine::Routine RegionCamera::ZoomRoutine(float size) {
    engine::Ref<engine::Camera> camera = CurrentCamera();
    if (!camera) co_return;
    const float direction = size > camera->orthographicSize ? 1.0f : -1.0f;
    float remaining = std::fabs(camera->orthographicSize - size);
    // Without a speed the loop would never end; the zoom then lands at once.
    while (remaining > 0 && zoomSpeed > 0) {
        const float dt = engine::Time::deltaTime();
        camera->orthographicSize += zoomSpeed * dt * direction;
        remaining -= dt * zoomSpeed;
        co_await engine::EndOfFrame();
        // The camera may have been destroyed during the wait.
        if (!camera) co_return;
    }
    // The last step can overshoot: from 2.4 to 2.9 in steps of 0.2 the loop ends at 3.0, and this
    // sets the exact size.
    camera->orthographicSize = size;
}
