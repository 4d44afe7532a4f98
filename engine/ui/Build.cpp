/*
 * Builds interface objects in code and returns light nodes whose chained calls set up the
 * component behind them. A builder makes a child with NewChild, adds the components, wires their
 * references to each other and wraps the result; compound ones such as Scroll, Slider and Input
 * use the simpler builders for their parts. Chained setters return a copy of the node, which
 * points at the same object and component, so no state lives in the node itself. Bind and
 * ClickBinding::Keep decide who holds a click subscription, and Lives tells whether an owner and
 * the objects above it still exist.
 */
#include "engine/ui/Build.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// A null object is ignored, so optional parts can be passed without a check.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace engine

namespace engine::ui::build {

namespace {

// Anchors and pivot of one preset, as fractions of a rectangle with y growing upwards, and the
// axes on which it stretches with its parent.
struct PresetRow {
    Vector2 min, max, pivot;
    bool stretchX, stretchY;
};

// In the presets that do not stretch, both anchors and the pivot are the same point, so an element
// at Top hangs by its own top edge from its parent's top edge.
PresetRow RowOf(Preset preset) {
    switch (preset) {
        case Preset::Centre:
            return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, false, false};
        case Preset::Top:
            return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, false, false};
        case Preset::Bottom:
            return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, false, false};
        case Preset::Left:
            return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, false, false};
        case Preset::Right:
            return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, false, false};
        case Preset::TopLeft:
            return {{0, 1}, {0, 1}, {0, 1}, false, false};
        case Preset::TopRight:
            return {{1, 1}, {1, 1}, {1, 1}, false, false};
        case Preset::BottomLeft:
            return {{0, 0}, {0, 0}, {0, 0}, false, false};
        case Preset::BottomRight:
            return {{1, 0}, {1, 0}, {1, 0}, false, false};
        case Preset::Fill:
            return {{0, 0}, {1, 1}, {0.5f, 0.5f}, true, true};
        case Preset::TopStretch:
            return {{0, 1}, {1, 1}, {0.5f, 1}, true, false};
        case Preset::BottomStretch:
            return {{0, 0}, {1, 0}, {0.5f, 0}, true, false};
    }
    // Reached only by a value outside the enumeration, which is treated as Centre. The call ends
    // at once, because Centre has its own case.
    return RowOf(Preset::Centre);
}

// Common start of the builders: makes the object in the parent's scene and gives it a rectangle,
// so the parent must already belong to a scene.
GameObject* NewChild(const Node& parent, std::string name) {
    GameObject* o =
        parent.gameObject()->scene()->CreateObject(std::move(name), parent.gameObject()->transform());
    // A new rectangle keeps its old local position, which under a parent pivoted off its centre is not
    // where its anchors say: it starts on them.
    o->MakeRect()->anchoredPosition = {0, 0};
    return o;
}

// Finds the layout element or adds it on first use, so repeated size calls on a node share one
// element.
LayoutElement* ElementOf(GameObject& o) {
    auto* element = o.GetComponent<LayoutElement>();
    return element ? element : o.AddComponent<LayoutElement>();
}

template <class Group>
Group* NewLine(GameObject& o) {
    auto* group = o.AddComponent<Group>();
    // The group sizes its children on both axes but does not stretch them over spare room, so they
    // keep their preferred sizes unless Expand or a flexible size says otherwise.
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::UpperCenter;
    return group;
}

ui::Text* PlainText(GameObject& o) {
    auto* text = o.AddComponent<ui::Text>();
    // Markup in a string shows as typed until Rich() turns it on.
    text->SetSupportRichText(false);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Lets pointer events pass to what lies beneath, so a label does not take the clicks of its
    // button.
    text->raycastTarget = false;
    return text;
}

}  // namespace

// Sets the anchors and pivot, and clears size and offset only along stretched axes. A 300 by 40
// rectangle given TopStretch becomes {0, 40}: as wide as its parent, still 40 high.
void ApplyPreset(RectTransform& rect, Preset preset) {
    PresetRow row = RowOf(preset);
    rect.anchorMin = row.min;
    rect.anchorMax = row.max;
    rect.pivot = row.pivot;
    // Whole fields: the rectangle keeps its measurements until one is assigned.
    if (row.stretchX) {
        // With anchors apart, sizeDelta is added to the span between them, so 0 means exactly that
        // span; an old width left here would stick out of the parent.
        rect.sizeDelta = {0, rect.sizeDelta.y};
        rect.anchoredPosition = {0, rect.anchoredPosition.y};
    }
    if (row.stretchY) {
        rect.sizeDelta = {rect.sizeDelta.x, 0};
        rect.anchoredPosition = {rect.anchoredPosition.x, 0};
    }
}

// Tells whether an owner can still be used: it must be alive, and for a game object or component
// no object up to the root may be gone or on its way out.
bool Lives(const Object* owner) {
    if (!owner || !owner->IsAlive()) return false;
    const GameObject* o = dynamic_cast<const GameObject*>(owner);
    if (!o) {
        const auto* component = dynamic_cast<const Component*>(owner);
        // An owner that is neither a game object nor a component has no parents to walk; the loop
        // is skipped and being alive is enough.
        o = component ? component->gameObject() : nullptr;
    }
    for (; o; o = o->parent()) {
        // A child can still be alive while an object above it is being destroyed; it counts as
        // gone already.
        if (o->IsDestroying() || !o->IsAlive()) return false;
    }
    return true;
}

// --- Node

Node::Node(GameObject& object) : _object(&object), _rect(object.MakeRect()) {}

void Node::SetSize(float width, float height) const {
    _rect->sizeDelta = {width, height};
    // Inside a layout group the size is what the group reads.
    GameObject* parent = _object->parent();
    // Looks at the parent at the time of the call, so the group must be there before its children
    // are sized.
    if (parent && parent->GetComponent<LayoutGroup>()) SetPreferred(width, height);
}

void Node::FillWith(Color colour) const {
    // An existing image is recoloured instead of a second one being added; the face of a button
    // therefore stays the graphic its button refers to.
    auto* image = _object->GetComponent<Image>();
    if (!image) image = _object->AddComponent<Image>();
    image->SetColor(colour);
}

// A negative number leaves that axis as it was: SetPreferred(200, -1) sets the width only. Zero is
// a real size and is written.
void Node::SetPreferred(float width, float height) const {
    LayoutElement* element = ElementOf(*_object);
    if (width >= 0) element->SetPreferredWidth(width);
    if (height >= 0) element->SetPreferredHeight(height);
}

// Negative means unchanged here too, while 0 takes back an earlier flexible size.
void Node::SetFlexible(float width, float height) const {
    LayoutElement* element = ElementOf(*_object);
    if (width >= 0) element->SetFlexibleWidth(width);
    if (height >= 0) element->SetFlexibleHeight(height);
}

void Node::SetIgnoreLayout() const {
    // Takes the object out of its parent's layout, so its own anchors and size place it.
    ElementOf(*_object)->SetIgnoreLayout(true);
}

// --- Containers

template <class Self, class Group>
Self LineNode<Self, Group>::Spacing(float spacing) const {
    this->_component->spacing = spacing;
    // Self derives from this template, so the cast is valid and the chain goes on with the
    // concrete node type, a ColumnNode or a RowNode.
    return static_cast<const Self&>(*this);
}

template <class Self, class Group>
Self LineNode<Self, Group>::Pad(float left, float top, float right, float bottom) const {
    // The arguments go round from the left, while the padding is stored left, right, top, bottom:
    // Pad(1, 2, 3, 4) stores {1, 3, 2, 4}.
    this->_component->padding = {left, right, top, bottom};
    return static_cast<const Self&>(*this);
}

template <class Self, class Group>
Self LineNode<Self, Group>::Align(TextAnchor alignment) const {
    this->_component->childAlignment = alignment;
    return static_cast<const Self&>(*this);
}

template <class Self, class Group>
Self LineNode<Self, Group>::Expand(bool width, bool height) const {
    this->_component->childForceExpandWidth = width;
    this->_component->childForceExpandHeight = height;
    return static_cast<const Self&>(*this);
}

// Makes the object follow the size of its content along the line: height for a column, width for a
// row, and both with `bothAxes`. An axis not chosen keeps its setting, so its size can still come
// from anchors.
template <class Self, class Group>
Self LineNode<Self, Group>::FitContent(bool bothAxes) const {
    auto* fitter = this->_object->template GetComponent<ContentSizeFitter>();
    if (!fitter) fitter = this->_object->template AddComponent<ContentSizeFitter>();
    bool vertical = std::is_same_v<Group, VerticalLayoutGroup>;
    if (vertical || bothAxes) fitter->verticalFit = FitMode::PreferredSize;
    if (!vertical || bothAxes) fitter->horizontalFit = FitMode::PreferredSize;
    return static_cast<const Self&>(*this);
}

// The member templates are defined in this source file, so other files can link only to the types
// instantiated here; a new kind of line needs its own entry.
template class LineNode<ColumnNode, VerticalLayoutGroup>;
template class LineNode<RowNode, HorizontalLayoutGroup>;

GridNode GridNode::Cell(float width, float height) const {
    _component->cellSize = {width, height};
    return *this;
}
GridNode GridNode::Spacing(float x, float y) const {
    _component->spacing = {x, y};
    return *this;
}
GridNode GridNode::Columns(int count) const {
    // The count has an effect only together with this constraint; the grid then adds rows as cells
    // are added.
    _component->constraint = GridConstraint::FixedColumnCount;
    _component->constraintCount = count;
    return *this;
}
GridNode GridNode::Pad(float all) const {
    _component->padding = {all, all, all, all};
    return *this;
}
GridNode GridNode::FitContent() const {
    auto* fitter = _object->GetComponent<ContentSizeFitter>();
    if (!fitter) fitter = _object->AddComponent<ContentSizeFitter>();
    // Only the height follows the cells; the width stays with the anchors or the size given.
    fitter->verticalFit = FitMode::PreferredSize;
    return *this;
}

ScrollNode ScrollNode::Horizontal(bool on) const {
    _component->horizontal = on;
    return *this;
}
ScrollNode ScrollNode::Vertical(bool on) const {
    _component->vertical = on;
    return *this;
}

// --- Leaves

TextNode TextNode::Value(std::string text) const {
    _component->SetText(std::move(text));
    return *this;
}
TextNode TextNode::Style(const TextStyle& style) const {
    _component->SetFontSize(style.size);
    _component->SetColor(style.colour);
    // A style that is not bold leaves the font style alone, so an earlier Bold() stays in force;
    // Bold(false) resets it.
    if (style.bold) _component->SetFontStyle(FontStyle::Bold);
    return *this;
}
TextNode TextNode::Size(float fontSize) const {
    _component->SetFontSize(fontSize);
    return *this;
}
TextNode TextNode::Bold(bool bold) const {
    _component->SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
    return *this;
}
TextNode TextNode::Colour(Color colour) const {
    _component->SetColor(colour);
    return *this;
}
TextNode TextNode::Align(TextAnchor alignment) const {
    _component->SetAlignment(alignment);
    return *this;
}
TextNode TextNode::Wrap(bool wrap) const {
    // Without wrapping, a long line runs past the sides of the rectangle instead of breaking.
    _component->SetHorizontalOverflow(wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    return *this;
}
TextNode TextNode::Rich() const {
    _component->SetSupportRichText(true);
    return *this;
}
TextNode TextNode::Overflow() const {
    _component->SetVerticalOverflow(VerticalWrapMode::Overflow);
    return *this;
}

PictureNode PictureNode::Sprite(std::shared_ptr<engine::Sprite> sprite) const {
    _component->SetSprite(std::move(sprite));
    return *this;
}
PictureNode PictureNode::Colour(Color colour) const {
    _component->SetColor(colour);
    return *this;
}
PictureNode PictureNode::Sliced() const {
    _component->SetType(ImageType::Sliced);
    return *this;
}
PictureNode PictureNode::Preserve() const {
    _component->preserveAspect = true;
    return *this;
}
PictureNode PictureNode::Decor() const {
    // The picture is only looked at: pointer events go to what lies beneath it.
    _component->raycastTarget = false;
    return *this;
}

ButtonNode ButtonNode::Label(std::string text) const {
    LabelText().Value(std::move(text));
    return *this;
}
// Returns the button's text and makes it on first use, so calling Label again changes the words
// instead of stacking a second text.
TextNode ButtonNode::LabelText() const {
    for (const auto& child : _object->children()) {
        if (child->Name() != "Label") continue;
        // A child with the right name but no text component is passed over, and the search goes
        // on.
        if (auto* text = child->GetComponent<ui::Text>()) return TextNode(*child, text);
    }
    return build::Text(*_object, "Label").Anchor(Preset::Fill);
}
ButtonNode ButtonNode::Face(Color colour) const {
    FillWith(colour);
    return *this;
}
ButtonNode ButtonNode::Interactable(bool on) const {
    _component->SetInteractable(on);
    return *this;
}
rx::Observable<ClickEvent> ButtonNode::Clicks() const {
    return _component->OnClickAsObservable();
}

// Hands the subscription to the first holder that is set: slot, handle, group, and otherwise the
// owner, with which it then ends. Slot and handle keep one subscription, so binding again replaces
// the last one; group and owner collect them, so binding twice leaves two handlers.
void ClickBinding::Keep(rx::Disposable subscription, Object* owner) const {
    if (_holder.slot) {
        _holder.slot->Set(std::move(subscription));
    } else if (_holder.handle) {
        // The old subscription is ended before the new one takes its place, so one click is not
        // handled twice.
        _holder.handle->Dispose();
        *_holder.handle = std::move(subscription);
    } else if (_holder.group) {
        subscription.AddTo(*_holder.group);
    } else {
        subscription.AddTo(owner);
    }
}
ClickBinding Bind(ui::Button* button) {
    return ClickBinding(button);
}
ClickBinding Bind(ui::Button* button, rx::SerialDisposable& slot) {
    // The binding keeps only the address of the slot, as the overloads below do with theirs, so
    // the holder must still exist when Keep runs.
    return ClickBinding(button, {.slot = &slot});
}
ClickBinding Bind(ui::Button* button, rx::Disposable& handle) {
    return ClickBinding(button, {.handle = &handle});
}
ClickBinding Bind(ui::Button* button, const rx::CompositeDisposable& group) {
    return ClickBinding(button, {.group = &group});
}

ToggleNode ToggleNode::On(bool on) const {
    // Set without notifying, so putting up the initial state does not come back through Changes().
    _component->SetIsOnWithoutNotify(on);
    return *this;
}
ToggleNode ToggleNode::Label(std::string text) const {
    build::Text(*_object, "Label").Anchor(Preset::Fill).Value(std::move(text));
    return *this;
}
rx::Observable<bool> ToggleNode::Changes() const {
    return _component->OnValueChangedAsObservable();
}

SliderNode SliderNode::Range(float min, float max, bool wholeNumbers) const {
    _component->SetRange(min, max);
    _component->SetWholeNumbers(wholeNumbers);
    return *this;
}
SliderNode SliderNode::Value(float value) const {
    // Showing a stored value this way does not reach the subscribers of Changes().
    _component->SetValueWithoutNotify(value);
    return *this;
}
rx::Observable<float> SliderNode::Changes() const {
    return _component->OnValueChangedAsObservable();
}

InputNode InputNode::Value(std::string text) const {
    // No change is announced, so filling the field from a model does not echo back into it.
    _component->SetTextWithoutNotify(std::move(text));
    return *this;
}
InputNode InputNode::Placeholder(std::string text) const {
    // The field can hold another kind of graphic as its placeholder; only a text can take the
    // words, and anything else leaves the call without effect.
    if (auto* placeholder = dynamic_cast<ui::Text*>(_component->placeholder.Get()))
        placeholder->SetText(std::move(text));
    return *this;
}
InputNode InputNode::MaxLength(int characters) const {
    _component->SetCharacterLimit(characters);
    return *this;
}
// Sets the typed text and the placeholder alike, so the hint has the size of what will replace it.
InputNode InputNode::FontSize(float size) const {
    if (auto* text = _component->textComponent.Get()) text->SetFontSize(size);
    if (auto* placeholder = dynamic_cast<ui::Text*>(_component->placeholder.Get()))
        placeholder->SetFontSize(size);
    return *this;
}
InputNode InputNode::TextColour(Color colour) const {
    // The placeholder keeps its own colour.
    if (auto* text = _component->textComponent.Get()) text->SetColor(colour);
    return *this;
}
rx::Observable<std::string> InputNode::Changes() const {
    return _component->OnValueChanged();
}
rx::Observable<std::string> InputNode::Ends() const {
    // Passes on only the final text and drops whatever else the event carries.
    return _component->OnEndEdit().Select([](const EndEditEvent& end) { return end.text; });
}

ListNode ListNode::Spacing(float spacing) const {
    _component->spacing = spacing;
    return *this;
}
ListNode ListNode::Pad(float top, float bottom) const {
    _component->paddingTop = top;
    _component->paddingBottom = bottom;
    return *this;
}

// --- Builders

Box Panel(Node parent, std::string name) {
    return Box(*NewChild(parent, std::move(name)));
}

ColumnNode Column(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    return ColumnNode(*o, NewLine<VerticalLayoutGroup>(*o));
}

RowNode Row(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    auto* group = NewLine<HorizontalLayoutGroup>(*o);
    // A row centres its children vertically too, replacing the upper alignment that NewLine sets
    // for columns.
    group->childAlignment = TextAnchor::MiddleCenter;
    return RowNode(*o, group);
}

GridNode Grid(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    return GridNode(*o, o->AddComponent<GridLayoutGroup>());
}

// Nests three objects: the scroll itself, a viewport that clips, and a column as content. Children
// belong in the content, not in the scroll object.
ScrollNode Scroll(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    auto* scroll = o->AddComponent<ScrollRect>();
    // Vertical scrolling only, unless Horizontal(true) is called.
    scroll->horizontal = false;
    Box viewport = Panel(*o, "Viewport").Anchor(Preset::Fill);
    viewport.gameObject()->AddComponent<RectMask2D>();
    // As wide as the viewport and as high as its children, with the pivot on the top edge, so
    // added rows make it grow downwards.
    ColumnNode content = Column(viewport, "Content").Anchor(Preset::TopStretch).FitContent();
    scroll->viewport = viewport.rectTransform();
    scroll->content = content.rectTransform();
    return ScrollNode(*o, scroll, content);
}

TextNode Text(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    return TextNode(*o, PlainText(*o));
}

PictureNode Picture(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    return PictureNode(*o, o->AddComponent<Image>());
}

ButtonNode Button(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    // The image shows the button's state and also catches the pointer, since the label lets it
    // through.
    auto* face = o->AddComponent<Image>();
    auto* button = o->AddComponent<ui::Button>();
    button->targetGraphic = face;
    return ButtonNode(*o, button);
}

ToggleNode Toggle(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    auto* face = o->AddComponent<Image>();
    auto* toggle = o->AddComponent<ui::Toggle>();
    toggle->targetGraphic = face;
    // Decor leaves the clicks to the face underneath; the inset of 6 keeps a margin of the face
    // visible around the mark.
    PictureNode mark = Picture(*o, "Checkmark").Anchor(Preset::Fill).Inset(6).Decor();
    toggle->graphic = mark.component();
    return ToggleNode(*o, toggle);
}

SliderNode Slider(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    auto* slider = o->AddComponent<ui::Slider>();
    Picture(*o, "Background").Anchor(Preset::Fill);
    Box area = Panel(*o, "Fill Area").Anchor(Preset::Fill);
    PictureNode fill = Picture(area, "Fill").Anchor(Preset::Fill).Decor();
    Box handleArea = Panel(*o, "Handle Slide Area").Anchor(Preset::Fill);
    // Anchored along the parent's full height at its left edge, so the 0 in Size means no height
    // beyond that span, while 32 is the real width.
    PictureNode handle = Picture(handleArea, "Handle").Size(32, 0).AnchorMin({0, 0}).AnchorMax({0, 1});
    // The slider gets the rectangles it has to move; the objects around them give the room in
    // which they move.
    slider->fillRect = fill.rectTransform();
    slider->handleRect = handle.rectTransform();
    slider->targetGraphic = handle.component();
    return SliderNode(*o, slider);
}

InputNode Input(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    auto* face = o->AddComponent<Image>();
    auto* input = o->AddComponent<InputField>();
    input->targetGraphic = face;
    // Placeholder and text share anchors, insets and alignment, so typing starts exactly where the
    // hint stood.
    TextNode placeholder =
        Text(*o, "Placeholder").Anchor(Preset::Fill).Inset(16, 4, 16, 4).Align(TextAnchor::MiddleLeft);
    TextNode text = Text(*o, "Text").Anchor(Preset::Fill).Inset(16, 4, 16, 4).Align(TextAnchor::MiddleLeft);
    input->textComponent = text.component();
    input->placeholder = placeholder.component();
    return InputNode(*o, input);
}

ListNode List(Node parent, std::string name) {
    GameObject* o = NewChild(parent, std::move(name));
    auto* scroll = o->AddComponent<ScrollRect>();
    Box viewport = Panel(*o, "Viewport").Anchor(Preset::Fill);
    viewport.gameObject()->AddComponent<RectMask2D>();
    // A bare panel, unlike the column in Scroll: no layout group or fitter is added to place the
    // rows or size the content.
    Box content = Panel(viewport, "Content").Anchor(Preset::TopStretch);
    scroll->viewport = viewport.rectTransform();
    scroll->content = content.rectTransform();
    // Added last, when the ScrollRect on the same object already has its viewport and content.
    return ListNode(*o, o->AddComponent<ListView>());
}

// Gives an object made elsewhere the node calls; unlike NewChild it does not reset the anchored
// position.
Box Wrap(GameObject& object) {
    return Box(object);
}

}  // namespace engine::ui::build
