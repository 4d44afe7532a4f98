#pragma once
// A button: a click is a press and a release over it while it is interactable. Clicks are a stream that
// carries which pointer and button made them; Click() makes one from code, as a tap would.

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

struct ClickEvent {
    // The pointer (0 the mouse, 1 and up fingers); -1 for a click made by code.
    int pointerId = 0;
    // Button 0 is the primary one.
    PointerButton button = PointerButton::Left;
    // Screen pixels; the button's centre for a click made by code.
    Vector2 position;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    // A copy has its own click stream.
    Button(const Button& other) : Selectable(other) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

    rx::Observable<ClickEvent> OnClickAsObservable() const { return _clicks; }

    // Clicks as a tap would: nothing unless the button is active and interactable.
    void Click();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    rx::Subject<ClickEvent> _clicks;
};

}  // namespace engine::ui
