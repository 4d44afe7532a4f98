#pragma once
// Typed, chainable nodes for building interface trees in code, so that a view's build function reads
// top-down like the screen it makes:
//
//     namespace ui = engine::ui::build;
//     auto panel = ui::Panel(root, "Panel").Anchor(ui::Centre).Size(560, 320).Fill(colour);
//     auto column = ui::Column(panel, "Body").Anchor(ui::Fill).Pad(40).Spacing(16);
//     _title = ui::Text(column, "Title").Value("Hello").Size(30).Bold();
//     _ok = ui::Button(column, "ButtonOk").Size(240, 76).Label("OK").OnClick(this, &MyView::OnOk);
//
// A node is a small handle to one GameObject and its RectTransform (and, for leaves, its main component);
// every property returns the node, and the node converts to its component pointer (or a Ref to it), so a
// view keeps typed fields. Names are GameObject names, so look-ups by name keep working. Properties that set
// one component field are named after it (AnchorMin, Pivot, SizeDelta, AnchoredPosition), so that a layout
// read from a data file can use the same words later.
//
// Handlers bound with an owner (OnClick(owner, …), OnChanged(owner, …)) run only while the owner lives and
// is not on its way out: a click queued in the frame the owner's object was destroyed is dropped, and the
// subscription ends with the owner. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Sprite;
}

namespace engine::ui {
class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class InputField;
class LayoutElement;
class ListView;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace engine {

// Shows or hides an object, or the object a component is on; nothing for one that is not there (a null
// pointer, a Ref to something destroyed), as a view's optional parts often are not.
void SetShown(GameObject* object, bool shown);
inline void SetShown(const Ref<GameObject>& object, bool shown) {
    SetShown(object.Get(), shown);
}
template <class C>
requires std::is_base_of_v<Component, C>
void SetShown(C* component, bool shown) {
    if (component) SetShown(component->gameObject(), shown);
}
template <class C>
requires std::is_base_of_v<Component, C>
void SetShown(const Ref<C>& component, bool shown) {
    SetShown(component.Get(), shown);
}

}  // namespace engine

namespace engine::ui::build {

// Anchors and pivot together. The stretched presets also zero the size and position along the axes they
// stretch, so the rectangle fills its span until Inset says otherwise.
enum class Preset {
    Centre,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    TopStretch,
    BottomStretch,
};
inline constexpr Preset Centre = Preset::Centre;
inline constexpr Preset Top = Preset::Top;
inline constexpr Preset Bottom = Preset::Bottom;
inline constexpr Preset Left = Preset::Left;
inline constexpr Preset Right = Preset::Right;
inline constexpr Preset TopLeft = Preset::TopLeft;
inline constexpr Preset TopRight = Preset::TopRight;
inline constexpr Preset BottomLeft = Preset::BottomLeft;
inline constexpr Preset BottomRight = Preset::BottomRight;
inline constexpr Preset Fill = Preset::Fill;
inline constexpr Preset TopStretch = Preset::TopStretch;
inline constexpr Preset BottomStretch = Preset::BottomStretch;

// Applies a preset to a rectangle.
void ApplyPreset(RectTransform& rect, Preset preset);

// True while `owner` lives and neither it nor an object above it is being destroyed.
bool Lives(const Object* owner);

// Subscribes `handler` to `stream` for as long as `owner` lives (see Lives); disposed with the owner.
template <class T, class F>
void BindWhileAlive(const rx::Observable<T>& stream, Object* owner, F handler) {
    Ref<Object> life(owner);
    stream
        .Subscribe([life, handler = std::move(handler)](const T& value) {
            if (!Lives(life.Get())) return;
            if constexpr (std::is_invocable_v<F&, const T&>) {
                handler(value);
            } else {
                handler();
            }
        })
        .AddTo(owner);
}

// A plain rectangle: the base of every node, and what builders take as a parent (a GameObject converts).
class Node {
public:
    Node(GameObject& object);                    // NOLINT(google-explicit-constructor)
    Node(GameObject* object) : Node(*object) {}  // NOLINT(google-explicit-constructor)

    GameObject* gameObject() const { return _object; }
    RectTransform* rectTransform() const { return _rect; }
    operator GameObject*() const { return _object; }   // NOLINT(google-explicit-constructor)
    operator GameObject&() const { return *_object; }  // NOLINT(google-explicit-constructor)

protected:
    void SetSize(float width, float height) const;
    void FillWith(Color colour) const;
    void SetPreferred(float width, float height) const;
    void SetFlexible(float width, float height) const;
    void SetIgnoreLayout() const;

    GameObject* _object;
    RectTransform* _rect;
};

// The properties every node has; each returns the node itself, typed.
template <class Self>
class NodeOf : public Node {
public:
    using Node::Node;

    Self Anchor(Preset preset) const {
        return Do([&] { ApplyPreset(*_rect, preset); });
    }
    Self AnchorMin(Vector2 v) const {
        return Do([&] { _rect->anchorMin = v; });
    }
    Self AnchorMax(Vector2 v) const {
        return Do([&] { _rect->anchorMax = v; });
    }
    Self Pivot(Vector2 v) const {
        return Do([&] { _rect->pivot = v; });
    }
    Self SizeDelta(Vector2 v) const {
        return Do([&] { _rect->sizeDelta = v; });
    }
    Self AnchoredPosition(Vector2 v) const {
        return Do([&] { _rect->anchoredPosition = v; });
    }
    // The size; inside a column, row or grid also the size the layout gives it.
    Self Size(float width, float height) const {
        return Do([&] { SetSize(width, height); });
    }
    Self Width(float width) const {
        return Do([&] { SetSize(width, _rect->sizeDelta.y); });
    }
    Self Height(float height) const {
        return Do([&] { SetSize(_rect->sizeDelta.x, height); });
    }
    // The pivot's place from the anchors.
    Self At(float x, float y) const { return AnchoredPosition({x, y}); }
    // Edges in from the anchors' rectangle (for stretched presets).
    Self Inset(float all) const { return Inset(all, all, all, all); }
    Self Inset(float left, float top, float right, float bottom) const {
        return Do([&] {
            _rect->SetOffsetMin({left, bottom});
            _rect->SetOffsetMax({-right, -top});
        });
    }
    // A plain colour face (an Image); a second call recolours it.
    Self Fill(Color colour) const {
        return Do([&] { FillWith(colour); });
    }
    Self Shown(bool shown) const {
        return Do([&] { _object->SetActive(shown); });
    }
    // Sizes a layout group reads (a LayoutElement); -1 leaves one alone.
    Self Prefer(float width, float height) const {
        return Do([&] { SetPreferred(width, height); });
    }
    Self Flexible(float width, float height) const {
        return Do([&] { SetFlexible(width, height); });
    }
    // Placed by hand even inside a layout group.
    Self IgnoreLayout() const {
        return Do([&] { SetIgnoreLayout(); });
    }

protected:
    template <class F>
    Self Do(F&& f) const {
        f();
        return static_cast<const Self&>(*this);
    }
};

// A node with one main component: converts to it (pointer or Ref) and reaches it through ->.
template <class Self, class C>
class ComponentNode : public NodeOf<Self> {
public:
    ComponentNode(GameObject& object, C* component) : NodeOf<Self>(object), _component(component) {}

    C* component() const { return _component; }
    C* operator->() const { return _component; }
    operator C*() const { return _component; }  // NOLINT(google-explicit-constructor)
    template <class U, class = std::enable_if_t<std::is_convertible_v<C*, U*>>>
    operator Ref<U>() const {  // NOLINT(google-explicit-constructor)
        return Ref<U>(_component);
    }

protected:
    C* _component;
};

class Box : public NodeOf<Box> {
public:
    using NodeOf::NodeOf;
};

// A column or a row: children placed in order along the axis, hidden ones taking no room. Children get
// their preferred sizes (Size or Prefer on them, a text's own size); FitContent sizes the group to them.
template <class Self, class Group>
class LineNode : public ComponentNode<Self, Group> {
public:
    using ComponentNode<Self, Group>::ComponentNode;
    Self Spacing(float spacing) const;
    Self Pad(float all) const { return Pad(all, all, all, all); }
    Self Pad(float left, float top, float right, float bottom) const;
    Self Align(TextAnchor alignment) const;
    // Shares out spare room to the children with a Flexible size.
    Self Expand(bool width, bool height) const;
    // Sizes the group to its children along its own axis (or on both).
    Self FitContent(bool bothAxes = false) const;
};

class ColumnNode : public LineNode<ColumnNode, VerticalLayoutGroup> {
public:
    using LineNode::LineNode;
};
class RowNode : public LineNode<RowNode, HorizontalLayoutGroup> {
public:
    using LineNode::LineNode;
};

class GridNode : public ComponentNode<GridNode, GridLayoutGroup> {
public:
    using ComponentNode::ComponentNode;
    GridNode Cell(float width, float height) const;
    GridNode Spacing(float x, float y) const;
    GridNode Columns(int count) const;
    GridNode Pad(float all) const;
    GridNode FitContent() const;
};

// A scroll view: this object holds the ScrollRect, "Viewport" clips, "Content" is a column that grows
// with its children. Build the rows under Content().
class ScrollNode : public ComponentNode<ScrollNode, ScrollRect> {
public:
    ScrollNode(GameObject& object, ScrollRect* scroll, ColumnNode content)
        : ComponentNode(object, scroll), _content(content) {}
    ColumnNode Content() const { return _content; }
    ScrollNode Horizontal(bool on) const;
    ScrollNode Vertical(bool on) const;

private:
    ColumnNode _content;
};

// A look a text takes as a whole, so that texts of one kind are set once (the game's named ones are
// Kit::Text). A bold style makes the text bold; a plain one leaves its weight as it was set.
struct TextStyle {
    float size;
    Color colour;
    bool bold = false;
};

class TextNode : public ComponentNode<TextNode, ui::Text> {
public:
    using ComponentNode::ComponentNode;
    using NodeOf::Size;
    TextNode Value(std::string text) const;
    TextNode Style(const TextStyle& style) const;
    // The font size.
    TextNode Size(float fontSize) const;
    TextNode Bold(bool bold = true) const;
    TextNode Colour(Color colour) const;
    TextNode Align(TextAnchor alignment) const;
    TextNode Wrap(bool wrap) const;
    // Reads markup. Only for the game's own formats: what a player or a server wrote stays plain.
    TextNode Rich() const;
    // Lets the text grow past its rectangle downwards instead of being cut.
    TextNode Overflow() const;
};

class PictureNode : public ComponentNode<PictureNode, Image> {
public:
    using ComponentNode::ComponentNode;
    PictureNode Sprite(std::shared_ptr<engine::Sprite> sprite) const;
    PictureNode Colour(Color colour) const;
    PictureNode Sliced() const;
    PictureNode Preserve() const;
    // Takes no taps.
    PictureNode Decor() const;
};

class ButtonNode : public ComponentNode<ButtonNode, ui::Button> {
public:
    using ComponentNode::ComponentNode;
    // The caption: a "Label" child filling the face; made on first use, so the text can be styled after.
    ButtonNode Label(std::string text) const;
    TextNode LabelText() const;
    ButtonNode Face(Color colour) const;
    ButtonNode Interactable(bool on) const;

    template <class Owner>
    ButtonNode OnClick(Owner* owner, void (Owner::*method)()) const {
        return OnClick(owner, [owner, method] { (owner->*method)(); });
    }
    // `handler` runs for each click while `owner` lives.
    template <class F>
    ButtonNode OnClick(Object* owner, F handler) const {
        BindWhileAlive(Clicks(), owner, std::move(handler));
        return *this;
    }

private:
    rx::Observable<ClickEvent> Clicks() const;
};

// What keeps a bound click: one of these, or else the owner.
struct ClickHolder {
    rx::SerialDisposable* slot = nullptr;
    rx::Disposable* handle = nullptr;
    const rx::CompositeDisposable* group = nullptr;
};

// The click of a button a template or a cell already made, bound as a built button's is:
// `ui::Bind(_buttonMenu).OnClick(this, &HeaderView::OnClickMenu)`. A missing button binds nothing. Bound
// through a slot (or a plain handle), the new handler replaces the one the slot held: for a cell bound again
// for each row; bound into a group, it ends when the group is cleared.
class ClickBinding {
public:
    using Holder = ClickHolder;
    explicit ClickBinding(ui::Button* button, Holder holder = {}) : _button(button), _holder(holder) {}

    template <class Owner>
    void OnClick(Owner* owner, void (Owner::*method)()) const {
        OnClick(owner, [owner, method] { (owner->*method)(); });
    }
    // `handler` runs for each click while `owner` lives.
    template <class F>
    void OnClick(Object* owner, F handler) const {
        if (!_button) return;
        Ref<Object> life(owner);
        Keep(
            _button->OnClickAsObservable().Subscribe([life, handler = std::move(handler)](const ClickEvent&) {
                if (Lives(life.Get())) handler();
            }),
            owner);
    }

private:
    void Keep(rx::Disposable subscription, Object* owner) const;

    ui::Button* _button;
    Holder _holder;
};
ClickBinding Bind(ui::Button* button);
ClickBinding Bind(ui::Button* button, rx::SerialDisposable& slot);
ClickBinding Bind(ui::Button* button, rx::Disposable& handle);
ClickBinding Bind(ui::Button* button, const rx::CompositeDisposable& group);
inline ClickBinding Bind(const Ref<ui::Button>& button) {
    return Bind(button.Get());
}
inline ClickBinding Bind(const Ref<ui::Button>& button, rx::SerialDisposable& slot) {
    return Bind(button.Get(), slot);
}
inline ClickBinding Bind(const Ref<ui::Button>& button, rx::Disposable& handle) {
    return Bind(button.Get(), handle);
}
inline ClickBinding Bind(const Ref<ui::Button>& button, const rx::CompositeDisposable& group) {
    return Bind(button.Get(), group);
}

class ToggleNode : public ComponentNode<ToggleNode, ui::Toggle> {
public:
    using ComponentNode::ComponentNode;
    ToggleNode On(bool on) const;
    ToggleNode Label(std::string text) const;
    template <class Owner>
    ToggleNode OnChanged(Owner* owner, void (Owner::*method)(bool)) const {
        return OnChanged(owner, [owner, method](bool on) { (owner->*method)(on); });
    }
    template <class F>
    ToggleNode OnChanged(Object* owner, F handler) const {
        BindWhileAlive(Changes(), owner, std::move(handler));
        return *this;
    }

private:
    rx::Observable<bool> Changes() const;
};

class SliderNode : public ComponentNode<SliderNode, ui::Slider> {
public:
    using ComponentNode::ComponentNode;
    SliderNode Range(float min, float max, bool wholeNumbers = false) const;
    SliderNode Value(float value) const;
    template <class F>
    SliderNode OnChanged(Object* owner, F handler) const {
        BindWhileAlive(Changes(), owner, std::move(handler));
        return *this;
    }

private:
    rx::Observable<float> Changes() const;
};

class InputNode : public ComponentNode<InputNode, InputField> {
public:
    using ComponentNode::ComponentNode;
    InputNode Value(std::string text) const;
    InputNode Placeholder(std::string text) const;
    InputNode MaxLength(int characters) const;
    InputNode FontSize(float size) const;
    InputNode TextColour(Color colour) const;
    // Each change of the text, with the new text.
    template <class F>
    InputNode OnChanged(Object* owner, F handler) const {
        BindWhileAlive(Changes(), owner, std::move(handler));
        return *this;
    }
    // The end of an edit, with the text.
    template <class F>
    InputNode OnEnd(Object* owner, F handler) const {
        BindWhileAlive(Ends(), owner, std::move(handler));
        return *this;
    }

private:
    rx::Observable<std::string> Changes() const;
    rx::Observable<std::string> Ends() const;
};

class ListNode : public ComponentNode<ListNode, ListView> {
public:
    using ComponentNode::ComponentNode;
    ListNode Spacing(float spacing) const;
    ListNode Pad(float top, float bottom) const;
};

// The builders: each makes a child of `parent` named `name` (centred, 100 by 100 until told otherwise).
Box Panel(Node parent, std::string name);
ColumnNode Column(Node parent, std::string name);
RowNode Row(Node parent, std::string name);
GridNode Grid(Node parent, std::string name);
ScrollNode Scroll(Node parent, std::string name);
// Plain text: no markup, no taps, centred.
TextNode Text(Node parent, std::string name);
PictureNode Picture(Node parent, std::string name);
// A face (an Image) that takes the taps and the button on it.
ButtonNode Button(Node parent, std::string name);
ToggleNode Toggle(Node parent, std::string name);
SliderNode Slider(Node parent, std::string name);
InputNode Input(Node parent, std::string name);
// The virtualised list over a scroll rect; set its data source on the component.
ListNode List(Node parent, std::string name);

// The node of an existing object (a template's root): makes it a rectangle.
Box Wrap(GameObject& object);

}  // namespace engine::ui::build
