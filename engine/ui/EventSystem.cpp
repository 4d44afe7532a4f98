/*
 * Runs the pointer input of a scene as a self-renewing pass: each pass posts the next one, then
 * steps the input and handles the touches one by one. A touch is cast against the canvases, and
 * the topmost hit drives press, hover, drag and long press in that order, with the pointer's state
 * kept by finger id between frames. Handlers may destroy objects or switch the system off in the
 * middle of this, so objects are held by Ref and read again after a send. The wheel and the
 * physics feed come last, once per pass.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RaycastTargets.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// Raw pointers in the order the systems were enabled; OnDisable and OnDestroy take them out, so
// none outlives its system.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

template <class H>
void Send(GameObject* object, PointerEventData& data, void (H::*handler)(PointerEventData&)) {
    ExecuteEvents::Execute<H>(object, [&](H& h) { (h.*handler)(data); });
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

// The deepest object that holds both (itself an ancestor of each, or either one).
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Walking up from a, the first match is the deepest one; objects under different roots share
    // none and give nullptr.
    for (GameObject* x = a; x; x = x->parent()) {
        for (GameObject* y = b; y; y = y->parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    Scene* scene = Scene::Current();
    auto& systems = Enabled();
    // OnEnable appends, so going backwards meets the newest system first.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        if ((*it)->scene() == scene) return *it;
    }
    return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

void CollectRaycastTargets(const Scene& scene, std::vector<RaycastTarget>& out) {
    out.clear();
    // Pending layouts are settled first, or the casts would test rectangles that are about to
    // change.
    if (LayoutRebuilder::HasPending()) LayoutRebuilder::RebuildPending();
    std::vector<CanvasGraphic> entries;
    for (Canvas* canvas : Canvas::SortedForRaycast(scene)) {
        if (!canvas->isActiveAndEnabled()) continue;
        const Camera* camera = canvas->eventCamera();
        // A world-space canvas has no way to turn screen pixels into its own space without a
        // camera; canvases of other modes go on with a null one.
        if (canvas->renderMode() == RenderMode::WorldSpace && !camera) continue;
        entries.clear();
        canvas->CollectGraphics(entries);
        // Read from the end of the collected list, so that the later graphics of a canvas are hit
        // before the earlier ones.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->graphic->raycastTarget && it->graphic->rectTransform())
                out.push_back({*it, canvas, camera});
    }
}

std::optional<Vector3> RaycastHit(const RaycastTarget& target, Vector2 point) {
    const Graphic& g = *target.entry.graphic;
    const RectTransform& rect = *g.rectTransform();
    auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point, target.camera);
    if (!world) return std::nullopt;
    const Vector3 local = rect.InverseTransformPoint(*world);
    // The rectangle is tested in its own local space, so its rotation and scale count, while the
    // clip below is compared with the world x and y.
    if (!rect.rect().Contains({local.x, local.y})) return std::nullopt;
    if (target.entry.clip && !target.entry.clip->Contains({world->x, world->y})) return std::nullopt;
    if (!CanvasGroup::BlocksRaycastsFor(*g.gameObject())) return std::nullopt;
    if (!g.IsRaycastLocationValid(point, target.camera)) return std::nullopt;
    return world;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    const Scene* s = scene();
    if (!s) return;
    std::vector<RaycastTarget> targets;
    CollectRaycastTargets(*s, targets);
    for (const RaycastTarget& target : targets) {
        const auto world = RaycastHit(target, eventData.position);
        if (!world) continue;
        RaycastResult hit;
        hit.gameObject = target.entry.graphic->gameObject();
        hit.graphic = target.entry.graphic;
        hit.canvas = target.canvas;
        hit.screenPosition = eventData.position;
        hit.worldPosition = *world;
        // The size before the push is the hit's own place: 0 for the first, 1 for the next.
        hit.index = static_cast<int>(results.size());
        results.push_back(hit);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId >= 0) {
        const PointerEventData* data = PointerData(pointerId);
        // Casts afresh at the pointer's stored position; an id that is not down gives false.
        return data && !RaycastAll(data->position).empty();
    }
    for (const auto& [id, data] : _pointers) {
        if (!RaycastAll(data.position).empty()) return true;
    }
    return !RaycastAll(Input::mousePosition()).empty();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (_selected.Get() == object) return;
    GameObject* old = _selected.Get();
    // Stored before any handler runs, so OnDeselect already sees the new selection. If OnDeselect
    // selects something else, that nested call has sent its own OnSelect, and the check below
    // keeps this object from getting one as well.
    _selected = object;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object && _selected.Get() == object) {
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    if (!scene()) return;
    long long frame = scene()->time().frameCount;
    // A second call in the same frame stops here, before it could step the input again.
    if (frame == _lastFrame) return;
    _lastFrame = frame;

    Input::NextFrame();
    Canvas::ForceUpdateCanvases();

    const auto& touches = Input::touches();
    // Contacts that vanished without ending (an input reset) are forgotten.
    std::erase_if(_pointers, [&](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == entry.first; });
    });
    std::vector<RaycastResult> hits;
    // Loops over a copy, since a handler may change the touch list while it is being walked.
    for (const Touch& touch : std::vector<Touch>(touches)) {
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // Worked on as a copy: a handler may switch this system off, which forgets every pointer.
        PointerEventData data = _pointers[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.button = PointerButton::Left;
        data.position = touch.position;
        // The press frame counts as no movement, so a drag cannot begin in it even with the
        // threshold off.
        data.delta = pressed ? Vector2{} : touch.deltaPosition;
        data.scrollDelta = {};
        RaycastAll(data, hits);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

        ProcessPress(data, pressed, released);
        // Drag comes before long press, so a drag that starts in this frame cancels the hold. On
        // release neither runs, and the movement of that last frame sends no drag.
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
            ProcessLongPress(data);
        }
        // OnDisable has emptied the pointer map by now; writing the copy back would revive a
        // forgotten press.
        if (!isActiveAndEnabled()) return;
        if (released) {
            _pointers.erase(touch.fingerId);
        } else {
            _pointers[touch.fingerId] = data;
        }
    }
    ProcessScroll();
    FeedPhysics();
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.dragging = false;
        data.useDragThreshold = true;
        data.longPressed = false;
        data.pressPosition = data.position;
        data.pressTime = scene()->time().unscaledTime;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        // A press elsewhere than the selected object takes the selection away.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != _selected.Get())
            SetSelectedGameObject(nullptr);

        HandleEnterExit(data, over);
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // With no down handler above the hit, the nearest click handler stands as the pressed
        // object, so it can still get its up and click.
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        data.pointerPress = press;
        data.rawPointerPress = over;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.Get()) {
            // useDragThreshold was reset above, before this call, so a handler that turns it off
            // keeps it off for the whole press.
            Send<IInitializePotentialDragHandler>(
                drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
        data.pointerLongPress = ExecuteEvents::GetEventHandler<ILongPressHandler>(over);
    }
    if (released) {
        // The order is up, click, end drag, then the exits. The pressed object is read again for
        // the click, because its up handler may have destroyed it.
        if (GameObject* press = data.pointerPress.Get()) {
            Send<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        }
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the object that took the press to be the nearest click handler above the
        // release point too, and no drag to have taken the press away.
        if (GameObject* press = data.pointerPress.Get();
            press && press == clickHandler && data.eligibleForClick) {
            Send<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
        }
        // dragging is set only after a begin drag, so an end drag is sent only to close one.
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
            Send<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
        }
        data.eligibleForClick = false;
        data.dragging = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerDrag = nullptr;
        data.pointerLongPress = nullptr;
        HandleEnterExit(data, nullptr);
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    // Runs even when the pointer is still, so an object that slides under it is entered and one
    // that slides away is exited.
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        Vector2 moved = data.position - data.pressPosition;
        float threshold = data.useDragThreshold ? pixelDragThreshold : 0;
        // Squared lengths spare the root. With a threshold of 10, a move of (6, 7) gives 85
        // against 100 and waits; (6, 8) gives 100 and starts the drag.
        if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        Send<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // The drag took the press over: the pressed object lets go and gives no click.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
        Send<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again, since the begin-drag or up handler may have destroyed the object.
    if ((drag = data.pointerDrag.Get())) Send<IDragHandler>(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::ProcessLongPress(PointerEventData& data) {
    GameObject* target = data.pointerLongPress.Get();
    if (!target || data.longPressed) return;
    // Dropping the target ends the hold for this press; coming back onto the object does not
    // restart it.
    if (data.dragging || !Contains(data.hovered, target)) {
        data.pointerLongPress = nullptr;
        return;
    }
    ILongPressHandler* handler = ExecuteEvents::GetHandler<ILongPressHandler>(target);
    if (!handler) return;
    // The small slack lets a hold that falls short only by floating-point rounding count in this
    // frame instead of the next.
    if (scene()->time().unscaledTime - data.pressTime + 1e-9 < handler->longPressHoldTime()) return;
    // Marked before the send, so it fires once per press. The click is left standing; a handler
    // that wants none can clear eligibleForClick.
    data.longPressed = true;
    Send<ILongPressHandler>(target, data, &ILongPressHandler::OnLongPress);
}

void EventSystem::ProcessScroll() {
    Vector2 delta = Input::mouseScrollDelta();
    if (delta.x == 0 && delta.y == 0) return;
    PointerEventData data;
    data.position = Input::mousePosition();
    data.scrollDelta = delta;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    if (hits.empty()) return;
    data.pointerCurrentRaycast = hits.front();
    // Only the topmost hit and its ancestors are tried; the wheel does not fall through to hits
    // below.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().gameObject.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* target) {
    std::erase_if(data.hovered, [](const Ref<GameObject>& r) { return !r; });
    if (!target) {
        // The list is moved out first, so the exit handlers see an empty one and cannot disturb
        // the loop.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        data.pointerEnter = nullptr;
        for (auto& r : hovered) {
            if (GameObject* o = r.Get())
                Send<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
        }
        return;
    }
    if (data.pointerEnter.Get() == target) return;
    GameObject* old = data.pointerEnter.Get();
    // Objects above the common root stay entered. Going from one button to another in the same
    // panel exits the first and enters the second, and the panel hears nothing.
    GameObject* common = old ? CommonRoot(old, target) : nullptr;
    if (!old) {
        // Whatever is still listed belongs to an entered object that went away.
        for (auto& r : std::vector<Ref<GameObject>>(data.hovered)) {
            if (GameObject* o = r.Get();
                o && !target->transform()->IsChildOf(o->transform()) && o != target) {
                std::erase_if(data.hovered, [o](const Ref<GameObject>& h) { return h.Get() == o; });
                Send<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
            }
        }
    }
    for (GameObject* o = old; o && o != common; o = o->parent()) {
        std::erase_if(data.hovered, [o](const Ref<GameObject>& h) { return h.Get() == o; });
        Send<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
    }
    data.pointerEnter = target;
    for (GameObject* o = target; o && o != common; o = o->parent()) {
        // With no old object the walk reaches the root, so ancestors that are still entered are
        // skipped here and get no second enter.
        if (Contains(data.hovered, o)) continue;
        data.hovered.emplace_back(o);
        Send<IPointerEnterHandler>(o, data, &IPointerEnterHandler::OnPointerEnter);
    }
}

void EventSystem::FeedPhysics() {
    // The feed does not look at the canvas hits, so a press over an interface element reaches
    // physics too.
    if (!feedPhysics) return;
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    if (!down && !up) return;
    Camera* camera = Camera::Main(*scene());
    if (!camera) return;
    Vector2 screen = Input::mousePosition();
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Down goes before up, so a press and release within one frame arrive in order.
    if (down) Physics2D::PointerDown({world.x, world.y});
    if (up) Physics2D::PointerUp({world.x, world.y});
}

void EventSystem::SchedulePass() {
    // The flag allows one waiting pass: switching the system off and on before it runs does not
    // start a second chain.
    if (_passScheduled || !scene()) return;
    _passScheduled = true;
    scene()->dispatcher()->Post([self = Ref<EventSystem>(this)] {
        if (!self) return;
        self->_passScheduled = false;
        if (!self->isActiveAndEnabled()) return;
        self->SchedulePass();  // first, so a handler that throws does not end the input
        self->Process();
    });
}

void EventSystem::OnEnable() {
    auto& systems = Enabled();
    // Removed before it is appended, so the system is listed once and counts as the newest.
    std::erase(systems, this);
    systems.push_back(this);
    SchedulePass();
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Presses under way are forgotten without an up, end drag or exit being sent.
    _pointers.clear();
}

void EventSystem::OnDestroy() {
    std::erase(Enabled(), this);
}

}  // namespace engine::ui
