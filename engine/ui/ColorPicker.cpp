/*
 * Holds a colour as hue, saturation and value, and lets the pointer change it on a two-dimensional
 * field and a brightness strip. A press decides which part is held; drags stay with that part and
 * end in Set, which clamps, redraws and pushes the new colour if it differs. SetColorWithoutNotify
 * takes the same route without the push. The images must be assigned before MakePictures, which
 * gives them their sprites and the gradient material that UpdateVisuals recolours. The builder at
 * the end puts the parts together in that order.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Track.h"

namespace engine::ui {

namespace {

// The field's picture: enough steps of hue and saturation to read as smooth once filtered.
constexpr int kFieldWidth = 64;
constexpr int kFieldHeight = 32;
// The slider's white strip: tall enough that its gradient reads as smooth.
constexpr int kWhiteWidth = 4;
constexpr int kWhiteHeight = 64;

// Where a screen point lies in a rectangle, each axis 0..1 from its lower-left; none off its plane.
std::optional<Vector2> Normalised(const RectTransform& rect, Vector2 screen, bool clamp) {
    auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, detail::EventCameraFor(rect));
    if (!local) return std::nullopt;
    const Rect r = rect.rect();
    // An empty rectangle, as before a layout has run, would divide by zero.
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    Vector2 n{(local->x - r.x) / r.width, (local->y - r.y) / r.height};
    // Clamping serves picking and the strict test below serves hit-testing. In a rectangle 200
    // wide, a point 250 from its left gives 1.25: clamped it picks the right edge, unclamped it
    // counts as a miss.
    if (clamp) return Vector2{math::Clamp01(n.x), math::Clamp01(n.y)};
    if (n.x < 0 || n.x > 1 || n.y < 0 || n.y > 1) return std::nullopt;
    return n;
}

RectTransform* RectOf(const Image* image) {
    return image ? image->rectTransform() : nullptr;
}

}  // namespace

// Carries over the colour and the draggable switch. The image and handle references, the gradient
// material, the colour stream and the held part are not taken from the other picker.
ColorPicker::ColorPicker(const ColorPicker& other)
    : Component(other),
      draggable(other.draggable),
      _hue(other._hue),
      _saturation(other._saturation),
      _value(other._value) {}

Color ColorPicker::FromHsv(float hue, float saturation, float value) {
    hue = math::Clamp01(hue);
    saturation = math::Clamp01(saturation);
    value = math::Clamp01(value);
    // Six sectors around the wheel; the last one closes onto red again.
    const float h = hue * 6;
    // Hue 1 gives h = 6, which would be a seventh sector. Held at 5 it leaves f = 1, so q equals p
    // and the result is the same red as hue 0.
    const int sector = std::min(static_cast<int>(h), 5);
    const float f = h - static_cast<float>(sector);
    // p is the lowest channel, q falls across a sector and t rises. Hue 0.25 at full saturation
    // and value gives h = 1.5, sector 1, f = 0.5, p = 0 and q = 0.5, so the colour is (0.5, 1, 0).
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

// Hue is read-write: for a grey it is left untouched, so the caller must set it beforehand.
// Saturation and value are always written, and black gets saturation 0 without dividing by zero.
void ColorPicker::ToHsv(Color color, float& hue, float& saturation, float& value) {
    const float r = math::Clamp01(color.r), g = math::Clamp01(color.g), b = math::Clamp01(color.b);
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float range = max - min;
    value = max;
    saturation = max > 0 ? range / max : 0;
    if (range <= 0) return;  // grey: the hue stays what it was
    float h = 0;
    if (max == r) {
        h = (g - b) / range;
        // With red highest and blue above green the angle comes out negative. (1, 0, 0.5) gives
        // -0.5, wrapped to 5.5, so the hue is about 0.917.
        if (h < 0) h += 6;
    } else if (max == g) {
        h = (b - r) / range + 2;
    } else {
        h = (r - g) / range + 4;
    }
    hue = h / 6;
}

void ColorPicker::SetColorWithoutNotify(Color color) {
    // Starting from the current hue means that setting a grey keeps it, and raising the saturation
    // later returns to the same hue.
    float h = _hue, s = 0, v = 0;
    ToHsv(color, h, s, v);
    Set(h, s, v, false);
}

void ColorPicker::MakePictures() {
    if (Image* f = field.Get()) {
        auto texture = Texture2D::Create(kFieldWidth, kFieldHeight, "ColorPickerField");
        texture->SetFilterMode(FilterMode::Bilinear);
        for (int y = 0; y < kFieldHeight; ++y) {
            for (int x = 0; x < kFieldWidth; ++x) {
                // Dividing by the size less one makes the first column hue 0 and the last exactly
                // 1. Value is fixed at 1 because UpdateVisuals dims the whole picture through the
                // image's colour.
                texture->SetPixel(x, y,
                                  FromHsv(static_cast<float>(x) / (kFieldWidth - 1),
                                          static_cast<float>(y) / (kFieldHeight - 1), 1));
            }
        }
        texture->Apply();
        f->SetSprite(Sprite::Create(texture, {0, 0, kFieldWidth, kFieldHeight}, {0.5f, 0.5f}));
    }
    if (Image* b = brightness.Get()) {
        auto white = Texture2D::Create(kWhiteWidth, kWhiteHeight, "ColorPickerWhite");
        for (int y = 0; y < kWhiteHeight; ++y)
            for (int x = 0; x < kWhiteWidth; ++x) white->SetPixel(x, y, Color::White());
        white->Apply();
        b->SetSprite(Sprite::Create(white, {0, 0, kWhiteWidth, kWhiteHeight}, {0.5f, 0.5f}));
        // Made per picker, since UpdateVisuals writes this picker's hue into it; a shared material
        // would tint other strips too.
        _brightnessMaterial =
            std::make_shared<Material>(std::string(shaders::kGradient), "ColorPickerBrightness");
        b->SetMaterial(_brightnessMaterial);
    }
    // Comes last because UpdateVisuals skips the gradient while there is no material.
    UpdateVisuals();
}

// The field is tried first and wins where the parts overlap. A missing image is no hit, and
// whatever is neither field nor strip counts as the face.
ColorPicker::Part ColorPicker::PartAt(const PointerEventData& eventData) const {
    if (const RectTransform* f = RectOf(field.Get()); f && Normalised(*f, eventData.position, false))
        return Part::Field;
    if (const RectTransform* b = RectOf(brightness.Get()); b && Normalised(*b, eventData.position, false))
        return Part::Brightness;
    return Part::Face;
}

// Positions are clamped, so a drag that leaves the part goes on picking along its edge. The field
// sets hue across and saturation upwards and keeps the value; the strip does the reverse. The face
// picks nothing.
void ColorPicker::PickAt(Part part, const PointerEventData& eventData) {
    if (part == Part::Field) {
        if (const RectTransform* f = RectOf(field.Get())) {
            if (auto n = Normalised(*f, eventData.position, true)) Set(n->x, n->y, _value, true);
        }
    } else if (part == Part::Brightness) {
        if (const RectTransform* b = RectOf(brightness.Get())) {
            if (auto n = Normalised(*b, eventData.position, true)) Set(_hue, _saturation, n->y, true);
        }
    }
}

void ColorPicker::MoveBy(const PointerEventData& eventData) {
    auto* self = dynamic_cast<RectTransform*>(transform());
    auto* parent = self ? dynamic_cast<RectTransform*>(self->parent()) : nullptr;
    // Without a RectTransform parent there is no plane to measure on, so the picker stays put.
    if (!parent) return;
    // Where the pointer was and is on the parent's plane, so a scaled or world-space canvas moves alike.
    const Camera* camera = detail::EventCameraFor(*this);
    auto from = RectTransformUtility::ScreenPointToWorldPointInRectangle(
        *parent, eventData.position - eventData.delta, camera);
    auto to = RectTransformUtility::ScreenPointToWorldPointInRectangle(*parent, eventData.position, camera);
    // A point that does not land on the plane would give no usable distance, so that step of the
    // drag is dropped.
    if (!from || !to) return;
    self->SetPosition(self->position() + (*to - *from));
}

void ColorPicker::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Remembered for the whole gesture: a drag that starts in the field and crosses the strip
    // still picks hue and saturation.
    _pressed = PartAt(eventData);
    PickAt(_pressed, eventData);
}

void ColorPicker::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Picking follows the finger at once; only moving the whole picker waits for a real drag.
    if (_pressed == Part::Field || _pressed == Part::Brightness) eventData.useDragThreshold = false;
}

void ColorPicker::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (_pressed == Part::Face) {
        if (draggable) MoveBy(eventData);
        return;
    }
    PickAt(_pressed, eventData);
}

void ColorPicker::OnEnable() {
    Component::OnEnable();
    UpdateVisuals();
}

void ColorPicker::Set(float hue, float saturation, float value, bool notify) {
    hue = math::Clamp01(hue);
    saturation = math::Clamp01(saturation);
    value = math::Clamp01(value);
    // Taken before the fields are overwritten, to compare with the result.
    const Color before = color();
    _hue = hue;
    _saturation = saturation;
    _value = value;
    UpdateVisuals();
    const Color after = color();
    // Compares the resulting colours and not hue, saturation and value: moving the hue while the
    // colour is black moves the handle but pushes nothing. The push comes last, so a subscriber
    // that reads the picker sees the new state.
    if (notify && (after.r != before.r || after.g != before.g || after.b != before.b))
        _colorChanged.OnNext(after);
}

void ColorPicker::UpdateVisuals() {
    // The field is drawn at the picked brightness; the slider runs from black to the picked hue at full.
    if (Image* f = field.Get()) f->SetColor({_value, _value, _value, 1});
    // There is no material before MakePictures has run, so an earlier OnEnable updates only the
    // tint and the handles.
    if (_brightnessMaterial) {
        const Color top = FromHsv(_hue, _saturation, 1);
        const Color bottom{0, 0, 0, 1};
        _brightnessMaterial->SetColor(properties::kTopLeftColor, top);
        _brightnessMaterial->SetColor(properties::kTopRightColor, top);
        _brightnessMaterial->SetColor(properties::kBottomLeftColor, bottom);
        _brightnessMaterial->SetColor(properties::kBottomRightColor, bottom);
        if (Image* b = brightness.Get()) b->SetVerticesDirty();
    }
    if (RectTransform* h = fieldHandle.Get()) {
        // The anchors are fractions of the field, so hue 0.25 and saturation 0.5 put the handle a
        // quarter across and halfway up at any size.
        h->anchorMin = h->anchorMax = {_hue, _saturation};
        h->anchoredPosition = {0, 0};
    }
    if (RectTransform* h = brightnessHandle.Get()) {
        // The anchors span the strip's width at one height, so the bar stretches with the strip
        // and keeps its own thickness.
        h->anchorMin = {0, _value};
        h->anchorMax = {1, _value};
        h->anchoredPosition = {0, 0};
    }
}

}  // namespace engine::ui

namespace engine::ui::build {

ColorPickerNode ColorPickerNode::Draggable(bool on) const {
    _component->draggable = on;
    return *this;
}

ColorPickerNode ColorPickerNode::Value(Color colour) const {
    // The starting colour is set quietly, so building a view does not look like a pick.
    _component->SetColorWithoutNotify(colour);
    return *this;
}

ColorPickerNode ColorPicker(Node parent, std::string name) {
    Box root = Panel(parent, std::move(name));
    auto* picker = root.gameObject()->AddComponent<ui::ColorPicker>();
    // The field fills the face but for the slider's strip on the right.
    PictureNode field = Picture(root, "Field").Anchor(Preset::Fill).Inset(12, 12, 64, 12);
    PictureNode fieldHandle = Picture(field, "FieldHandle").Size(14, 14).Decor();
    PictureNode brightness = Picture(root, "Brightness").Anchor(Preset::Fill).Inset(0, 12, 12, 12);
    // Moves the left anchor to the right edge so the strip keeps a fixed width. It runs from 40 to
    // 12 units inside that edge, 28 wide, and the field's inset of 64 leaves a gap of 24.
    brightness.rectTransform()->anchorMin = {1, 0};
    brightness.rectTransform()->SetOffsetMin({-40, 12});
    PictureNode brightnessHandle = Picture(brightness, "BrightnessHandle").SizeDelta({0, 6}).Decor();
    picker->field = field.component();
    picker->fieldHandle = fieldHandle.rectTransform();
    picker->brightness = brightness.component();
    picker->brightnessHandle = brightnessHandle.rectTransform();
    // Must follow the four assignments above: it reads the images and places the handles, and
    // skips a part that is not set.
    picker->MakePictures();
    return ColorPickerNode(*root.gameObject(), picker);
}

}  // namespace engine::ui::build
