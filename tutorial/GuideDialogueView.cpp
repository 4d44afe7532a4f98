#include "tutorial/GuideDialogueView.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "shell/ui/Kit.h"
#include "tutorial/GuideTexts.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace ui = engine::ui::build;

namespace {

// Where the header lays its left column on the same landscape canvas, so that a slot there is a slot here.
constexpr engine::Vector2 LeftColumnAt{88, -70};

// Where the header keeps its column's hidden buttons, so that a shown one slides in from there.
engine::Vector3 HiddenAt() {
    auto* world = GameController::Instance();
    const auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    return header ? header->HideButtonPosition() : engine::Vector3{};
}

// The sheet the lines' <sprite=N> marks draw from. Without the game's icon art each mark is a plain square
// in the text's colour (its outline copies draw it too), so a line still shows where the thing to tap is.
std::shared_ptr<const engine::ui::TextSpriteSheet> LineIcons() {
    static const auto sheet = [] {
        auto texture = engine::Texture2D::Create(4, 4, "GuideLineIcon");
        for (auto& byte : texture->GetRawTextureData()) byte = 255;
        texture->Apply();
        auto icons = std::make_shared<engine::ui::TextSpriteSheet>();
        icons->sprites.assign(8, engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100));
        return std::shared_ptr<const engine::ui::TextSpriteSheet>(std::move(icons));
    }();
    return sheet;
}

}  // namespace

void GuideDialogueView::BuildDialogue(bool backdrop) {
    const auto& T = GuideTexts.buttons;
    auto root = ui::Wrap(*gameObject());
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Landscape));
    if (backdrop) {
        _blackBackground =
            ui::Picture(root, "blackBackground").Anchor(ui::Fill).Colour(Kit::Theme::Dimming).gameObject();
    }
    auto box = ui::Panel(root, "DialogueBox").Anchor(ui::Bottom).At(0, 20).Size(980, 210).Fill(Kit::Theme::Panel);
    auto lines = ui::Panel(box, "Lines").Anchor(ui::Fill).Inset(30, 24, 30, 78);
    // Drawn first, a little off the main text each way, so that together they outline it.
    constexpr std::array<engine::Vector2, 4> offsets{{{2, -2}, {2, 2}, {-2, -2}, {-2, 2}}};
    for (size_t i = 0; i < offsets.size(); ++i) {
        texts[i + 1] = ui::Text(lines, "OutlineText" + std::to_string(i))
                           .Anchor(ui::Fill)
                           .At(offsets[i].x, offsets[i].y)
                           .Rich()
                           .Wrap(true)
                           .Size(Kit::Theme::BodySize)
                           .Colour(Kit::Theme::Outline)
                           .component();
    }
    texts[0] = ui::Text(lines, "MainText")
                   .Anchor(ui::Fill)
                   .Rich()
                   .Wrap(true)
                   .Size(Kit::Theme::BodySize)
                   .Colour(Kit::Theme::Body)
                   .component();
    auto buttons = ui::Row(box, "Buttons")
                       .Anchor(ui::BottomStretch)
                       .Height(72)
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleRight)
                       .Pad(0, 0, 20, 0);
    _buttonFastForward = Kit::Secondary(buttons, "buttonFastForward")
                             .Size(100, 56)
                             .Label(T.fastForward)
                             .OnClick(this, &GuideDialogueView::OnFastForward);
    _buttonNext = Kit::Primary(buttons, "buttonNext").Size(160, 56).Label(T.next).OnClick(this, [this] { OnNext(); });

    auto column = ui::Panel(root, "LeftMenu").Anchor(ui::TopLeft).Size(0, 0).At(LeftColumnAt.x, LeftColumnAt.y);
    _buttonRedHoodedGirlIcon =
        Kit::Secondary(column, "buttonRedHoodedGirlIcon").Size(116, 40).Label(T.girlIcon).Shown(false).OnClick(
            this, [this] { OnIcon(); });
    _buttonRedHoodedGirlIcon->transform()->SetLocalPosition(HiddenAt());

    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i]->SetSpriteSheet(LineIcons());
        _dialogue.layers[i] = Kit::Typewriter(*texts[i]->gameObject());
    }
    _dialogue.buttonNext = _buttonNext->gameObject();
}

void GuideDialogueView::OnFastForward() {
    _dialogue.FastForward([this] { OnNext(); });
}

void GuideDialogueView::TypeCurrentLine() {
    if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= _richManText.size()) return;
    const std::string& line = _richManText[static_cast<size_t>(_currentIndex)];
    _dialogue.Type(line, line);
}

void GuideDialogueView::ShowLeftMenuButton(engine::ui::Button* button) {
    if (!button) return;
    engine::GameObject* object = button->gameObject();
    auto* world = GameController::Instance();
    const auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    size_t slot = 0;
    engine::Vector3 to{};
    if (header) {
        const auto& queue = header->LeftMenuQueue();
        auto found = std::find_if(queue.begin(), queue.end(),
                                  [object](const auto& entry) { return entry && entry->Name() == object->Name(); });
        if (found != queue.end()) slot = static_cast<size_t>(found - queue.begin());
        const auto& positions = header->PositionButtons();
        to = positions[std::min(slot, positions.size() - 1)];
    }
    object->SetActive(true);
    namespace tw = engine::tween;
    tw::KillTweensOf(object->transform());
    tw::MoveLocal(object->transform(), to, LeftMenuSlideSeconds).SetEase(tw::Ease::OutExpo);
}

void GuideDialogueView::HideLeftMenuButton(engine::ui::Button* button) {
    if (!button) return;
    button->gameObject()->SetActive(false);
    engine::tween::KillTweensOf(button->transform());
    button->transform()->SetLocalPosition(HiddenAt());
}
