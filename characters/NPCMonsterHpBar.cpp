/*
 * Builds a monster's hit-point display in code and wires its pieces into the monster's controller.
 * Fill creates a child canvas, lays out the widgets under it, and hands over those for which the
 * controller holds no reference yet. The bar also goes to the monster's animation controller and
 * starts hidden.
 */
#include "characters/NPCMonsterHpBar.h"

#include "characters/NPCMonsterController.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Build.h"
#include "shell/ui/Kit.h"

namespace Characters {

namespace ui = engine::ui::build;

void NPCMonsterHpBar::RegisterTemplateType() {
    engine::ComponentFactory::Register<NPCMonsterHpBar>(std::string(TemplateTypeName))
        .Field("height", &NPCMonsterHpBar::height);
}

void NPCMonsterHpBar::Fill(NPCMonsterController& controller) {
    // The flag is raised before anything is created, so a repeated call ends here and never adds a
    // second canvas.
    if (_built) return;
    _built = true;
    engine::GameObject* root = gameObject()->scene()->CreateObject("HpCanvas", transform());
    // The height is read once, at build time; changing the field later does not move the canvas.
    root->transform()->SetLocalPosition({0, height, 0});
    Kit::WorldCanvas(*root, 160, 120, 90);
    const ui::Node top(root);

    // The level label over the bar, then the bar, then the room the damage numbers rise in; the words
    // stay small on the world canvas, over a monster a few units across.
    constexpr float kLevelSize = 12;
    constexpr float kBarFigureSize = 8;
    auto level = ui::Text(top, "LevelText").Size(kLevelSize).Colour(Kit::Theme::Label).At(0, 14);
    auto bar = ui::Panel(top, "HpBar").Size(50, 8).At(0, 0).Fill(Kit::Theme::GaugeTrack);
    auto fill = Kit::GaugeBar(bar, "HpFill").Inset(1);
    auto number = ui::Text(bar, "HpText").Size(kBarFigureSize).Colour(Kit::Theme::Label);
    auto group = ui::Panel(top, "HpGroup").Size(50, 40).At(0, 6);

    // Each field is tested on its own, so a template that wired only some of them keeps those and
    // receives the rest.
    if (!controller._textLv) controller._textLv = level.component();
    if (!controller._hpRectTransform) controller._hpRectTransform = bar.gameObject()->transform();
    if (!controller._imageHpFill) controller._imageHpFill = fill.component();
    if (!controller._textHpView) controller._textHpView = number.component();
    if (!controller._hpGroupTransform) controller._hpGroupTransform = group.gameObject()->transform();
    if (!controller._hpTextTemplate) {
        // The builder captures nothing, so it does not depend on this component staying alive.
        controller._hpTextTemplate = engine::Template("MonsterHpNumber", [](engine::GameObject& shown) {
            ui::Wrap(shown).Size(40, 20);
            ui::Text(shown, "Value")
                .Anchor(ui::Fill)
                .Size(Kit::Theme::CellSmallSize)
                .Colour(Kit::Theme::Warning);
        });
    }
    if (auto* animation = controller.NPCMonsterAnimationController(); animation && !animation->_hpBar)
        animation->_hpBar = bar.gameObject();
    // The fill and the number are children of the bar and vanish with it; the level label and the
    // damage group are its siblings and stay active.
    bar.gameObject()->SetActive(false);
}

}  // namespace Characters
