#pragma once
// Every pointer event of its object as a stream: for components that react to the raw events rather than
// to clicks (a press-and-hold button: press, release, leaving, drag; a tap on a dimming filter; a sound on
// press). Put it on an object with a raycast target graphic.

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

class PointerEventTrigger : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler,
                            public ILongPressHandler {
public:
    PointerEventTrigger() = default;
    // A copy has its own streams.
    PointerEventTrigger(const PointerEventTrigger& other) : Component(other), holdTime(other.holdTime) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PointerEventTrigger>(*this); }

    // Real seconds to a long press.
    float holdTime = 0.5f;

    rx::Observable<PointerEventData> OnPointerDownAsObservable() const { return _down; }
    rx::Observable<PointerEventData> OnPointerUpAsObservable() const { return _up; }
    rx::Observable<PointerEventData> OnPointerClickAsObservable() const { return _click; }
    rx::Observable<PointerEventData> OnPointerEnterAsObservable() const { return _enter; }
    rx::Observable<PointerEventData> OnPointerExitAsObservable() const { return _exit; }
    rx::Observable<PointerEventData> OnBeginDragAsObservable() const { return _beginDrag; }
    rx::Observable<PointerEventData> OnDragAsObservable() const { return _drag; }
    rx::Observable<PointerEventData> OnEndDragAsObservable() const { return _endDrag; }
    rx::Observable<PointerEventData> OnLongPressAsObservable() const { return _longPress; }

    void OnPointerDown(PointerEventData& e) override { _down.OnNext(e); }
    void OnPointerUp(PointerEventData& e) override { _up.OnNext(e); }
    void OnPointerClick(PointerEventData& e) override { _click.OnNext(e); }
    void OnPointerEnter(PointerEventData& e) override { _enter.OnNext(e); }
    void OnPointerExit(PointerEventData& e) override { _exit.OnNext(e); }
    void OnBeginDrag(PointerEventData& e) override { _beginDrag.OnNext(e); }
    void OnDrag(PointerEventData& e) override { _drag.OnNext(e); }
    void OnEndDrag(PointerEventData& e) override { _endDrag.OnNext(e); }
    float longPressHoldTime() const override { return holdTime; }
    void OnLongPress(PointerEventData& e) override { _longPress.OnNext(e); }

private:
    rx::Subject<PointerEventData> _down, _up, _click, _enter, _exit, _beginDrag, _drag, _endDrag, _longPress;
};

}  // namespace engine::ui
