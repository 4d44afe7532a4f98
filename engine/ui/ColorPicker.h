#pragma once
// A colour picker: a field of hue (left to right) and saturation (bottom to top) beside a brightness slider
// (bottom to top). Pressing or dragging in either picks a colour, announced on a stream each time it
// changes. Pressed and dragged anywhere else on its face, the picker moves as a whole, unless that is
// switched off (a picker inside a scrolling list stays put).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Build.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Material;
class RectTransform;
}  // namespace engine

namespace engine::ui {

class Image;

class ColorPicker : public Component,
                    public IPointerDownHandler,
                    public IInitializePotentialDragHandler,
                    public IDragHandler {
public:
    ColorPicker() = default;
    // A copy starts with its own colour stream and no parts.
    ColorPicker(const ColorPicker& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ColorPicker>(*this); }

    // Children of the picker: the hue and saturation field and the brightness slider, each with a marker
    // (a child of it) that sits at the picked point.
    Ref<Image> field;
    Ref<RectTransform> fieldHandle;
    Ref<Image> brightness;
    Ref<RectTransform> brightnessHandle;

    // Dragging the face moves the picker.
    bool draggable = true;

    // Hue, saturation and brightness, each 0..1.
    float hue() const { return _hue; }
    float saturation() const { return _saturation; }
    float value() const { return _value; }
    Color color() const { return FromHsv(_hue, _saturation, _value); }
    // Shows a colour without announcing it (its hue is kept when it is grey).
    void SetColorWithoutNotify(Color color);

    rx::Observable<Color> OnColorChangedAsObservable() const { return _colorChanged; }

    // Hue and saturation at 1 brightness, or the opposite way.
    static Color FromHsv(float hue, float saturation, float value);
    static void ToHsv(Color color, float& hue, float& saturation, float& value);

    // The parts' pictures: the field's hue and saturation plane at full brightness (drawn darkened by the
    // brightness), and a white square the slider's gradient is drawn over.
    void MakePictures();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    enum class Part { None, Field, Brightness, Face };

    Part PartAt(const PointerEventData& eventData) const;
    void PickAt(Part part, const PointerEventData& eventData);
    void MoveBy(const PointerEventData& eventData);
    void Set(float hue, float saturation, float value, bool notify);
    void UpdateVisuals();

    float _hue = 0;
    float _saturation = 0;
    float _value = 1;
    Part _pressed = Part::None;
    std::shared_ptr<Material> _brightnessMaterial;
    rx::Subject<Color> _colorChanged;
};

}  // namespace engine::ui

namespace engine::ui::build {

class ColorPickerNode : public ComponentNode<ColorPickerNode, ui::ColorPicker> {
public:
    using ComponentNode::ComponentNode;
    ColorPickerNode Draggable(bool on) const;
    ColorPickerNode Value(Color colour) const;
    template <class F>
    ColorPickerNode OnChanged(Object* owner, F handler) const {
        BindWhileAlive(_component->OnColorChangedAsObservable(), owner, std::move(handler));
        return *this;
    }
};

// A picker on a face (set its colour with Fill): the field on the left, the slider on the right.
ColorPickerNode ColorPicker(Node parent, std::string name);

}  // namespace engine::ui::build
