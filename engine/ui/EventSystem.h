#pragma once
// The pointer event system: once a frame, before the updates, it reads the pointer input (Input), casts
// every pointer against all canvases (topmost first) and sends the events below to the handlers on the hit
// object or the nearest of its ancestors that has one. It also hands the primary pointer's presses to 2D
// physics through the main camera, and keeps the selected object (the focused input field).
//
// Per pointer (the mouse, or each finger):
//   down      to the first handler above the topmost hit; that object is "pressed" (pointerPress);
//   up        to the pressed object, wherever the pointer is;
//   click     to the pressed object when it is released over it (its click handler is the hit's);
//   enter/exit as the pointer comes onto and leaves objects while it is down; all exit on release;
//   drag      begin drag once the pointer has moved pixelDragThreshold from where it went down, then a
//             drag each frame it moves, then end drag on release; the drag goes to the first drag handler
//             above the pressed hit (a list's scroll view under its buttons); a press handler other than the
//             drag handler gets its up at the start of the drag and gives no click;
//   long press to the first long-press handler above the pressed hit, once, when the pointer stays down on
//             it for the handler's hold time (real seconds) without leaving it and without a drag;
//   scroll    the mouse wheel, to the first scroll handler under the mouse.
// Screen positions are pixels from the lower-left corner (y grows upwards).

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Canvas;
class Graphic;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    // Where the pointer met the canvas: screen pixels, and the canvas's own space (world units for
    // world-space canvases).
    Vector2 screenPosition;
    Vector3 worldPosition;
    // 0 for the topmost hit, counting down the list.
    int index = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    // 0 for the mouse, 1 and up for fingers.
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    // Real seconds (Time::unscaledTime) of the press.
    double pressTime = 0;
    // Mouse wheel movement of this frame.
    Vector2 scrollDelta;

    // The hit under the pointer now, and the one where it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The objects that hold the pointer's handlers of this press.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;  // the hit object itself, handler or not
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerLongPress;
    // Every object the pointer is inside now (the entered object and its ancestors).
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    // An IInitializePotentialDragHandler may turn the threshold off for its press.
    bool useDragThreshold = true;
    bool longPressed = false;

    // A handler that has dealt with the event may say so; nothing in the system reads it but handlers.
    bool used = false;
    void Use() { used = true; }

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

// The handlers widgets implement. Each is sent as the header above says.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
// At the press, to the object that would take the drag (before any drag starts).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class ILongPressHandler {
public:
    virtual ~ILongPressHandler() = default;
    // Real seconds the pointer must stay down on the object.
    virtual float longPressHoldTime() const { return 0.5f; }
    virtual void OnLongPress(PointerEventData& eventData) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
// The selected object (at most one): an input field takes the keyboard while selected.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Sending events by hand (widgets forwarding to their parents, tests).
namespace ExecuteEvents {
// The first active and enabled component of type H on the object, or nullptr.
template <class H>
H* GetHandler(const GameObject* object);
// The nearest object from `object` up to the scene root with an H; nullptr when none.
template <class H>
GameObject* GetEventHandler(GameObject* object);
// Calls `send` on every active and enabled H of the object; false when it has none.
template <class H>
bool Execute(GameObject* object, const std::function<void(H&)>& send);
// Execute on the nearest object that has an H; returns that object or nullptr.
template <class H>
GameObject* ExecuteHierarchy(GameObject* object, const std::function<void(H&)>& send);
}  // namespace ExecuteEvents

class EventSystem : public Component {
public:
    // The enabled event system of the current scene (the newest one enabled); nullptr when none.
    static EventSystem* current();

    // Screen pixels a press must move before it becomes a drag; a tunable.
    float pixelDragThreshold = 10;
    // Hands the primary pointer's presses and releases to Physics2D through the main camera.
    bool feedPhysics = true;

    // Every canvas hit at the point, topmost first (the over-interface test).
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (or, for -1, any pointer that is down, and else the mouse) is over an element.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object (IDeselectHandler), then selects the new one (ISelectHandler); nullptr
    // deselects.
    void SetSelectedGameObject(GameObject* object);

    // The live data of a pointer that is down; nullptr when it is not.
    const PointerEventData* PointerData(int pointerId) const;

    // One frame of input; run by the system itself before the updates. Tests stepping the scene never call
    // it.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SchedulePass();
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessLongPress(PointerEventData& data);
    void ProcessScroll();
    void HandleEnterExit(PointerEventData& data, GameObject* target);
    void FeedPhysics();

    std::map<int, PointerEventData> _pointers;
    Ref<GameObject> _selected;
    bool _passScheduled = false;
    long long _lastFrame = -1;
};

// Template definitions.
namespace ExecuteEvents {
template <class H>
H* GetHandler(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return nullptr;
    for (H* h : object->GetComponents<H>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->isActiveAndEnabled()) return h;
    }
    return nullptr;
}
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        if (GetHandler<H>(o)) return o;
    }
    return nullptr;
}
template <class H>
bool Execute(GameObject* object, const std::function<void(H&)>& send) {
    if (!object || !object->activeInHierarchy()) return false;
    Ref<GameObject> keep(object);
    bool any = false;
    for (H* h : object->GetComponents<H>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (!keep || !c || !c->isActiveAndEnabled()) continue;
        any = true;
        send(*h);
    }
    return any;
}
template <class H>
GameObject* ExecuteHierarchy(GameObject* object, const std::function<void(H&)>& send) {
    GameObject* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, send);
    return target;
}
}  // namespace ExecuteEvents

}  // namespace engine::ui
