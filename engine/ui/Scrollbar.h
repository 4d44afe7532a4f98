#pragma once
// A scrollbar: a handle that slides along its track, its value 0..1 and its size the visible share. A
// scroll view drives it and follows it.

#include <memory>

#include "engine/core/Math.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Selectable.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    Scrollbar() = default;
    // A copy has its own value stream and no handle.
    Scrollbar(const Scrollbar& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Scrollbar>(*this); }

    // The handle, a child of the track (this object's rectangle, or handleRect's parent).
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;

    float value() const { return _value; }
    // Clamped to 0..1; announced when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The handle's share of the track, 0..1.
    float size() const { return _size; }
    void SetSize(float size);

    rx::Observable<float> OnValueChanged() const { return _valueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void UpdateVisuals();
    void Set(float value, bool notify);
    void UpdateDrag(const PointerEventData& eventData);
    bool Vertical() const;
    bool Reversed() const;

    float _value = 0;
    float _size = 0.2f;
    Vector2 _grabOffset;
    rx::Subject<float> _valueChanged;
};

}  // namespace engine::ui
