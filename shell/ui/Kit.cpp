/*
 * Builds ready-styled widgets from the engine's chainable nodes and hands back a node or component
 * for the caller to go on with. A window is a canvas holding a panel, and the panel holds a column
 * in which the title and body text are found or made on demand. Push buttons go through one
 * styling step that adds the face, click sound and label look, whether the button is a new child
 * or an existing root. Apart from one cached white sprite, state lives in the scene objects, and
 * the click handlers bound here are tied to an owner's life. Closing goes through the window
 * stack, so the top window closes, whichever widget asked.
 */
#include "shell/ui/Kit.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/QmDebugger.h"
#include "shell/navigation/ButtonController.h"
#include "shell/navigation/Popup.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/QualityButton.h"

namespace Kit {

using engine::ui::TextAnchor;

engine::ui::Canvas* Canvas(engine::GameObject& root, const Reference& reference, float match,
                           int sortingOrder, bool overrideSorting) {
    ui::Wrap(root).Anchor(ui::Fill);
    auto* canvas = root.GetComponent<engine::ui::Canvas>();
    // An existing canvas is reused and its settings overwritten, so calling this again on the same
    // root does not add a second one.
    if (!canvas) canvas = root.AddComponent<engine::ui::Canvas>();
    // False leaves the canvas's own flag as it was; it does not switch overriding off.
    if (overrideSorting) canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    canvas->scaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = reference.resolution;
    canvas->matchWidthOrHeight = match;
    return canvas;
}

engine::ui::Canvas* WorldCanvas(engine::GameObject& root, float width, float height, int sortingOrder) {
    // In the world before it is sized: a screen canvas would size and scale its rectangle to the screen.
    auto* canvas = root.GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    canvas->SetSortingOrder(sortingOrder);
    // The scale turns canvas units into world units: a 200 by 50 canvas stands 2 by 0.5 in the
    // world.
    ui::Wrap(root).Size(width, height).rectTransform()->SetLocalScale({0.01f, 0.01f, 1});
    return canvas;
}

ui::Box Page(engine::GameObject& root, const Reference& reference) {
    // With match at 1 only the height sets the scale: the 1280-high reference on a 640-high screen
    // draws at 0.5, so a 720-wide page takes 360 across.
    Canvas(root, reference, 1);
    return ui::Wrap(root);
}

// Finds or makes the heading and then sets its words, so a second call rewrites the same heading.
// The node is a handle to scene objects, which is why a const method can change them.
WindowNode WindowNode::Title(std::string_view text) const {
    TitleText().Value(std::string(text));
    return *this;
}

WindowNode WindowNode::Text(std::string_view text) const {
    BodyText().Value(std::string(text));
    return *this;
}

namespace {
// Looks at direct children only and returns the first match in their order, or null when there is
// none.
engine::GameObject* ChildNamed(engine::GameObject& parent, std::string_view name) {
    for (const auto& child : parent.children())
        if (child->Name() == name) return child.get();
    return nullptr;
}
}  // namespace

// The name "Title" in the column is how the heading is found again, so it must not be given to
// another part.
ui::TextNode WindowNode::TitleText() const {
    if (auto* o = ChildNamed(*_body.gameObject(), "Title"))
        return ui::TextNode(*o, o->GetComponent<engine::ui::Text>());
    // Kept clear of the close button's corner.
    auto title = ui::Text(_body, "Title").Style(Kit::Text::Title).Bold();
    title.Prefer(-1, Theme::TitleHeight);
    // The title comes first, whatever was built before it.
    title.gameObject()->transform()->SetSiblingIndex(0);
    return title;
}

ui::TextNode WindowNode::BodyText() const {
    if (auto* o = ChildNamed(*_body.gameObject(), "Body"))
        return ui::TextNode(*o, o->GetComponent<engine::ui::Text>());
    // Unlike the title, the body text is not moved after it is made. It lands below the parts
    // already in the column, so ask for it before adding a button row that should sit under it.
    return ui::Text(_body, "Body").Style(Kit::Text::Body).Flexible(1, 1);
}

WindowNode Window(Popup& window, float width, float height) {
    engine::GameObject& root = *window.gameObject();
    // The default match of 0.5 applies here, halfway between width and height. The pop-up is given
    // the canvas before anything is built on it.
    window.SetPopupCanvas(Canvas(root, Reference::Upright));
    auto panel = ui::Panel(root, "Panel").Size(width, height).Fill(Theme::Panel);
    // The column spans the panel less the padding: a 560 by 320 window leaves 480 by 240 for its
    // parts.
    auto body = ui::Column(panel, "Content").Anchor(ui::Fill).Pad(Theme::Padding).Spacing(Theme::Gap);
    body->childForceExpandWidth = true;
    // The node stands for the panel, not the column. A close button given the window therefore
    // hangs on the panel's corner, while ordinary parts must go to Body().
    return WindowNode(*panel.gameObject(), body);
}

namespace {

// Adds a ButtonController on each call, so run it once per button.
ui::ButtonNode Styled(ui::ButtonNode button, engine::Color face) {
    button.Face(face);
    button.gameObject()->AddComponent<ButtonController>()->SetSoundType(
        Sound::CommonSoundType::Se_Common_0001);
    button.LabelText().Style(Kit::Text::Button);
    return button;
}

ui::ButtonNode Labelled(ui::Node parent, std::string name, engine::Color face) {
    return Styled(ui::Button(parent, std::move(name)).Size(Theme::ButtonSize.x, Theme::ButtonSize.y), face);
}

}  // namespace

ui::ButtonNode Primary(ui::Node parent, std::string name) {
    return Labelled(parent, std::move(name), Theme::Primary);
}

ui::ButtonNode Secondary(ui::Node parent, std::string name) {
    return Labelled(parent, std::move(name), Theme::Secondary);
}

ui::ButtonNode Brand(ui::Node parent, std::string name, engine::Color colour) {
    return Labelled(parent, std::move(name), colour);
}

ui::ButtonNode CloseButton(ui::Node panel, std::string name) {
    // Labelled sizes the button 240 by 76 first, so the square size has to come after it.
    // IgnoreLayout keeps the button in its corner even when the panel lays out its children.
    return Labelled(panel, std::move(name), Theme::Secondary)
        .Anchor(ui::TopRight)
        .Size(Theme::CloseSide, Theme::CloseSide)
        .At(-10, -10)
        .IgnoreLayout()
        .Label("\u00D7");
}

CloseNode Close(ui::Node panel, std::string name) {
    auto button = CloseButton(panel, std::move(name));
    // The button's own object is the owner, so the handler lasts as long as the button and no
    // window has to be passed in.
    return button.OnClick(button.gameObject(), [] { Windows::CloseTop(); });
}

// Works on the root itself instead of adding a child, so the image and button are put on by hand
// and joined through targetGraphic before the shared styling runs.
ui::ButtonNode FillingButton(engine::GameObject& root, engine::Color face) {
    ui::Wrap(root).Anchor(ui::Fill);
    auto* image = root.AddComponent<engine::ui::Image>();
    auto* button = root.AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    return Styled(ui::ButtonNode(root, button), face);
}

ui::PictureNode Dimming(ui::Node parent, std::string name) {
    auto dimming = ui::Picture(parent, std::move(name)).Anchor(ui::Fill).Colour(Theme::Dimming);
    // No handler is attached here; whoever places the dimming subscribes to the trigger.
    dimming.gameObject()->AddComponent<engine::ui::PointerEventTrigger>();
    return dimming;
}

namespace {
// A filled image needs a sprite to cut; a plain white one takes the colour as it is.
std::shared_ptr<engine::Sprite> WhiteSprite() {
    // Made on the first call and then shared by the bars for the rest of the run.
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        auto texture = engine::Texture2D::Create(4, 4, "white");
        auto raw = texture->GetRawTextureData();
        // Full bytes throughout give opaque white, and white multiplied by a tint is the tint
        // itself.
        for (auto& byte : raw) byte = 255;
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100);
    }();
    return sprite;
}
}  // namespace

ui::PictureNode GaugeBar(ui::Node track, std::string name) {
    auto bar = ui::Picture(track, std::move(name))
                   .Anchor(ui::Fill)
                   .Inset(4)
                   .Sprite(WhiteSprite())
                   .Colour(Theme::Gauge)
                   .Decor();
    // The fill cuts the sprite from the left: on a 308-wide track the inset leaves a 300-wide bar,
    // and a fill amount of 0.25 shows its first 75 units.
    bar->SetType(engine::ui::ImageType::Filled);
    bar->fillMethod = engine::ui::FillMethod::Horizontal;
    bar->fillOrigin = engine::ui::FillOrigin::Left;
    bar->SetFillAmount(0);
    return bar;
}

ui::InputNode TextField(ui::Node parent, std::string name) {
    auto field = ui::Input(parent, std::move(name))
                     .Size(480, 72)
                     .Fill(Theme::Field)
                     .FontSize(Theme::BodySize)
                     .TextColour(Theme::Body);
    // The hint is paler than what is typed, so an empty field does not look filled in.
    if (auto* hint = field->placeholder.Get()) hint->SetColor(Theme::Muted);
    return field;
}

ui::RowNode ButtonRow(ui::Node parent, std::string name) {
    // Two standard buttons and the gap need 240 + 40 + 240 = 520, just what a 600-wide window has
    // between its paddings.
    return ui::Row(parent, std::move(name)).Spacing(Theme::ButtonGap).Height(Theme::ButtonSize.y);
}

ui::TextNode CoinLabel(ui::Node parent, std::string name) {
    // The given name goes to the row, while the returned node is the "Amount" text inside it.
    // Hiding that node alone leaves the coin showing; to hide both, act on the row.
    auto row = ui::Row(parent, name).Spacing(8).FitContent(true);
    ui::Picture(row, "Coin").Size(32, 32).Colour(Theme::Coin).Decor();
    return ui::Text(row, "Amount").Style(Kit::Text::Amount).Align(TextAnchor::MiddleLeft);
}

ui::RowNode ListCell(ui::Node parent, std::string name) {
    return ui::Row(parent, std::move(name))
        .Fill(Theme::Field)
        .Pad(16, 8, 16, 8)
        .Spacing(12)
        .Align(TextAnchor::MiddleLeft);
}

engine::ui::ToggleGroup* ToggleGroup(ui::Node parent, std::string name) {
    // Outside any layout its parent has: it holds no picture and takes no room.
    return ui::Panel(parent, std::move(name))
        .IgnoreLayout()
        .gameObject()
        ->AddComponent<engine::ui::ToggleGroup>();
}

engine::ui::CanvasGroup* FadeGroup(engine::GameObject& object) {
    return object.AddComponent<engine::ui::CanvasGroup>();
}

engine::ui::Typewriter* Typewriter(engine::GameObject& object) {
    return object.AddComponent<engine::ui::Typewriter>();
}

// Makes one toggle per label in the given order, so a tab's index in the result matches its
// label's. An empty list gives an empty row and no tabs.
std::vector<ui::ToggleNode> TabBar(ui::Node parent, std::string name,
                                   const std::vector<std::string>& labels) {
    auto row = ui::Row(parent, std::move(name)).Spacing(4).Expand(true, false);
    auto* group = row.gameObject()->AddComponent<engine::ui::ToggleGroup>();
    std::vector<ui::ToggleNode> tabs;
    for (size_t i = 0; i < labels.size(); ++i) {
        auto tab =
            ui::Toggle(row, "Tab" + std::to_string(i)).Size(160, 64).Fill(Theme::Secondary).Label(labels[i]);
        tab.gameObject()->AddComponent<ButtonController>()->SetSoundType(
            Sound::CommonSoundType::Se_Common_0001);
        // The tab joins the group before its state is set, so the group already holds it when the
        // first one is switched on.
        tab->SetGroup(group);
        // The shown tab on the accent face, so its white label stays readable.
        if (tab->graphic) tab->graphic->SetColor(Theme::Primary);
        tab.On(i == 0);
        tabs.push_back(tab);
    }
    return tabs;
}

// The row places its children in the order they are made, so minus, amount and plus must be built
// in this sequence. The buttons do nothing to the amount until Bind is called.
StepperNode Stepper(ui::Node row, const StepperNames& names, std::string_view minusLabel,
                    std::string_view plusLabel) {
    // A face and its label, pressed and held through the QualityButton on it.
    auto step = [&row](std::string name, std::string_view label) {
        auto face = ui::Picture(row, std::move(name)).Colour(Theme::Secondary);
        ui::Text(face, "Label").Anchor(ui::Fill).Value(std::string(label)).Style(Text::Button);
        return face.gameObject()->AddComponent<QualityButton>();
    };
    auto* minus = step(names.minus, minusLabel);
    auto amount = ui::Text(row, names.amount).Size(Theme::TitleSize).Colour(Theme::Body);
    auto* plus = step(names.plus, plusLabel);
    return StepperNode(minus, amount, plus).Size(64, 90);
}

StepperNode StepperNode::Size(float side, float amountWidth) const {
    // These are preferred sizes for the row's layout to use, so they can be changed after
    // building. The amount's height stays 60 whatever the buttons' side.
    ui::Box(*_minus->gameObject()).Prefer(side, side);
    _amount.Prefer(amountWidth, 60);
    ui::Box(*_plus->gameObject()).Prefer(side, side);
    return *this;
}

// Each handler keeps its own copy of the property and relies on the copies sharing one value.
// Clicks write only to the property and the text follows it, so changes made elsewhere show too.
StepperNode StepperNode::Bind(engine::Object* owner, engine::rx::ReactiveProperty<int32_t> value,
                              int32_t least, std::function<int32_t()> most,
                              std::function<void()> stepped) const {
    // The text is held through a Ref and checked on each change, because it may be destroyed while
    // the owner still lives.
    engine::Ref<engine::ui::Text> amount(_amount.component());
    ui::BindWhileAlive(value.AsObservable(), owner, [amount](const int32_t& shown) {
        if (amount) amount->SetText(std::to_string(shown));
    });
    ui::BindWhileAlive(_plus->OnClickEvent(), owner, [value, most, stepped] {
        const int32_t now = value.Value();
        // With most() at 10, 5 becomes 6 and 10 stays 10; if most() has dropped to 7, 10 becomes
        // min(11, 7) = 7. INT32_MAX is not incremented, as signed overflow is undefined. `most` is
        // called unchecked, so it must not be empty.
        value.SetValue(std::min(now == INT32_MAX ? now : now + 1, most()));
        // Runs after the new value is stored, and also when the click met the limit and the amount
        // did not move.
        if (stepped) stepped();
    });
    ui::BindWhileAlive(_minus->OnClickEvent(), owner, [value, least, stepped] {
        const int32_t now = value.Value();
        // The mirror of the plus step: with `least` at 1, 3 becomes 2, and 1 stays at max(0, 1) =
        // 1. INT32_MIN is not decremented.
        value.SetValue(std::max(now == INT32_MIN ? now : now - 1, least));
        if (stepped) stepped();
    });
    return *this;
}

// First ends the subscription after one answer, so one request closes at most one window. Which
// button was chosen is ignored. Without a pop-up controller nothing is asked or logged.
void ClosingPopup(int popupId) {
    auto* popups = PopupController::Instance();
    if (!popups) return;
    // A pop-up that cannot open is logged, not thrown back into the routine that asked for it.
    popups->ObservableCommonPopupSelectButton(popupId)
        .First()
        .Subscribe([](CommonPopup::SelectType) { Windows::CloseTop(); },
                   [popupId](std::exception_ptr error) {
                       QmDebugger::LogError("Pop-up " + std::to_string(popupId) +
                                            " failed: " + engine::DescribeError(error));
                   })
        .AddTo(popups);
}

}  // namespace Kit
