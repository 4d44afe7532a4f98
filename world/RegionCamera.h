#pragma once
// The play camera and the camera regions of a room: the camera follows the own avatar and keeps its view
// inside the region that holds it, centred on a region smaller than the view.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "world/WorldLooks.h"

class ChatManagerView;

// A rectangle in world units: p0 the left-top corner (smallest x, largest y), p1 the right-bottom one.
class Region {
public:
    engine::Vector2 p0;
    engine::Vector2 p1;

    Region() = default;
    Region(engine::Vector2 p0_, engine::Vector2 p1_) : p0(p0_), p1(p1_) {}
    Region(float p0x, float p0y, float p1x, float p1y) : p0(p0x, p0y), p1(p1x, p1y) {}

    float Width() const;
    float Height() const;
    // Strictly inside on all four sides; a point on an edge is outside. z plays no part.
    bool Contains(engine::Vector3 position) const;

    bool operator==(const Region&) const = default;
};

// The camera regions of one room, found in its world page.
class RegionHandler : public engine::Cloneable<RegionHandler> {
public:
    static constexpr const char* TemplateTypeName = "RegionHandler";
    // Makes the component (and its regions) known to object templates; once at start-up.
    static void RegisterTemplateType();

    // Outline and fill colours for drawing the regions while debugging; nothing draws them yet.
    engine::Color regionOutlineColor = WorldLooks::RegionOutline;
    engine::Color regionFillColor = WorldLooks::RegionFill;
    int currentArea = 0;
    std::vector<Region> regionList;

    std::vector<Region>& Regions() { return regionList; }
    const std::vector<Region>& Regions() const { return regionList; }

    // Appends the 2 x 2 square around the point, rounded to whole units with halves to the even neighbour.
    void AddRegion(engine::Vector2 position);
    // Makes this the handler's only region (a home's one region).
    void AddRegion(const Region& region);
    // An index past the end removes nothing.
    void RemoveRegion(int index);
    void ClearRegion();

    // Puts every region's corners in order and reports on the log whether all of them are sound.
    void Validate();
    bool IsRegionValidated(int index) const;

    // The first region in list order that strictly contains the point becomes active; none: no change.
    void SetActiveRegion(engine::Vector3 position);
    // None when the list holds nothing at currentArea.
    std::optional<Region> ActiveRegion() const;
};

class RegionCamera : public engine::Cloneable<RegionCamera> {
public:
    static constexpr const char* TemplateTypeName = "RegionCamera";
    static void RegisterTemplateType();

    // The camera this component drives; taken from its object when it starts unless the scene set it.
    engine::Ref<engine::Camera> cam;
    // Where the active region comes from; none outside a world room.
    engine::Ref<RegionHandler> regionHandler;
    // Size change per second while zooming.
    float zoomSpeed = 1;
    float orthographicSizeStart = 0;
    engine::Vector3 positionToMoveTo;
    // The own avatar, followed by the camera.
    engine::Ref<engine::GameObject> objectToFollow;
    engine::Vector3 positionToFollow{0, 0, 0};
    // Source of the chat keyboard's offset; the scene may leave it empty.
    engine::Ref<::ChatManagerView> ChatManagerView;
    float worldMovingValue = 0;
    float _initCameraY = 0.4f;
    engine::RoutineHandle zoomRoutine;
    engine::Vector3 newCameraPosition{0, 0, 0};
    std::optional<Region> region;
    engine::Vector3 velocity{0, 0, 0};
    float m_MovementSmoothingFlooring = 0.3f;

    // The driven camera, looked up on this object or below it until it is known; none when there is no
    // camera there, and pages that move it then move nothing.
    engine::Camera* CurrentCamera() {
        if (!cam) cam = gameObject()->GetComponentInChildren<engine::Camera>();
        return cam.Get();
    }
    float CameraStartSize() const { return orthographicSizeStart; }

    void SetFollowObject(engine::GameObject* object) { objectToFollow = object; }
    // Follows a fixed point; the followed object is dropped.
    void SetFollowPosition(engine::Vector3 point) {
        positionToFollow = point;
        objectToFollow = nullptr;
    }
    void SetRegionHandler(RegionHandler* handler) { regionHandler = handler; }

    // Stops a zoom in progress and zooms to `size`.
    void Zoom(float size);
    engine::Routine ZoomRoutine(float size);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::rx::Disposable _keyboardOffset;
};
