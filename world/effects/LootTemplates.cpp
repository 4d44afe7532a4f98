/*
 * Builds the loot drop and its coin as two templates made in code. Drop() and Coin() each keep one
 * static template, whose lambda receives a fresh root object and adds renderers, animation and a
 * view component to it. The drop's lambda finishes by filling its LootObjectView with pointers to
 * the parts just made, and it stores the Coin() template there too, so the view has what it needs
 * to make coins. Sorting orders at the top place the parts against one another and against the
 * room.
 */
#include "world/effects/LootTemplates.h"

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "shell/ContentBundleManager.h"
#include "shell/SpriteLoader.h"
#include "shell/ui/Kit.h"
#include "world/effects/LootObjectView.h"
#include "world/hud/CoinEffectView.h"

namespace {

namespace ui = engine::ui::build;
using Kit::Theme;

// Over the room's furniture and people; the outline just behind its item, the coins over everything.
constexpr int kDropOrder = 500;
// Between the drops at 500 and the coins at 800: a hint covers neighbouring drops, while a flying
// coin passes over the hint.
constexpr int kTooltipOrder = 700;
constexpr int kCoinOrder = 800;
// The icon bundle the coin's picture is in.
constexpr std::string_view kIconBundle = "ui/icons";

// Idle loops; each hide plays once, then the drop goes back to the pool.
constexpr std::string_view kDropStates = R"({"name": "Loot",
  "clips": [{"name": "LootIdle", "length": 1, "loop": true},
            {"name": "LootHideByTime", "length": 0.5},
            {"name": "LootHideByClick", "length": 0.25}],
  "layers": [{"name": "Base Layer", "default": "LootIdle",
              "states": [{"name": "LootIdle", "clip": "LootIdle"},
                         {"name": "LootHideByTime", "clip": "LootHideByTime"},
                         {"name": "LootHideByClick", "clip": "LootHideByClick"}]}]})";

// A single looping state, so the coin keeps spinning however long its flight takes.
constexpr std::string_view kCoinStates = R"({"name": "Coin",
  "clips": [{"name": "CoinSpin", "length": 0.5, "loop": true}],
  "layers": [{"name": "Base Layer", "default": "CoinSpin", "states": [{"name": "CoinSpin", "clip": "CoinSpin"}]}]})";

// The lookup handed to FromJson returns null whatever name it is asked for, so each description
// has to define the clips its states refer to in its own text.
std::shared_ptr<const engine::AnimatorController> Controller(std::string_view json) {
    return engine::AnimatorController::FromJson(json, [](std::string_view) { return nullptr; });
}

}  // namespace

namespace LootTemplates {

engine::Template Drop() {
    // One template for every page and the run: the pool keeps its drops by the template's identity.
    static const std::shared_ptr<const engine::AnimatorController> states = Controller(kDropStates);
    // The lambda uses `states` without capturing it, which works because it is static; it also has
    // to outlive the template, since objects are built from it later.
    static const engine::Template shared("Loot", [](engine::GameObject& root) {
        engine::Scene& scene = *root.scene();
        auto* item = root.AddComponent<engine::SpriteRenderer>();
        item->SetSortingOrder(kDropOrder);
        engine::GameObject* outlineObject = scene.CreateObject("Outline", root.transform());
        auto* outline = outlineObject->AddComponent<engine::SpriteRenderer>();
        // One step behind the item: item 500, outline 499, and the glow below takes 498.
        outline->SetSortingOrder(kDropOrder - 1);

        auto* body = root.AddComponent<engine::Rigidbody2D>();
        // The room is seen without a fall: with no gravity and a strong drag, a drop that is
        // pushed slides a little and comes to rest.
        body->gravityScale = 0;
        body->drag = 8;
        auto* area = root.AddComponent<engine::CircleCollider2D>();
        area->radius = 0.1f;
        area->isTrigger = true;
        auto* animator = root.AddComponent<engine::Animator>();
        animator->SetController(states);

        // The quest tutorial's hint above the drop.
        engine::GameObject* tooltip = scene.CreateObject("TooltipGroup", root.transform());
        tooltip->transform()->SetLocalPosition({0, 0.3f, 0});
        Kit::WorldCanvas(*tooltip, 300, 36, kTooltipOrder);
        auto box = ui::Wrap(*tooltip).Fill(Theme::Panel);
        auto text = ui::Text(box, "TextTooltip").Anchor(ui::Fill).Style(Kit::Text::Detail);
        // Built hidden; the view gets the group and its text, so it can write the hint before
        // showing it.
        tooltip->SetActive(false);

        // A treasure's glow, behind it.
        engine::GameObject* effects = scene.CreateObject("EffectGroup", root.transform());
        // The glow is optional. When no effect is loaded the group is still made, only empty, so
        // the view's _effectGroup is set either way.
        if (const engine::Template glow = SpriteLoader::Instance().LoadEffect("Sparkle")) {
            engine::GameObject* made = scene.Instantiate(glow, effects->transform());
            made->transform()->SetLocalPosition({0, 0, 0});
            if (auto* renderer = made->GetComponent<engine::SpriteRenderer>())
                renderer->SetSortingOrder(kDropOrder - 2);
        }
        effects->SetActive(false);

        // Wired by hand because the parts are made here and not read from template data; a new
        // reference field in the view needs its own line below.
        auto* view = root.AddComponent<LootObjectView>();
        view->_spriteRendererForLoot = item;
        view->_spriteRendererForLootOutline = outline;
        view->_sourceAnimator = animator;
        view->_rigidbody2D = body;
        view->_textTooltip = text.component();
        view->_tooltipGroup = tooltip;
        view->_effectGroup = effects;
        view->_coinTemplate = Coin();
    });
    return shared;
}

engine::Template Coin() {
    static const std::shared_ptr<const engine::AnimatorController> states = Controller(kCoinStates);
    static const engine::Template shared("CoinEffect", [](engine::GameObject& root) {
        auto* picture = root.AddComponent<engine::SpriteRenderer>();
        picture->SetSortingOrder(kCoinOrder);
        // With the bundle not loaded the coin is built all the same, but this step gives it no
        // sprite.
        if (ContentBundleManager::GetLoadedContentBundle(kIconBundle).first)
            picture->SetSprite(SpriteLoader::Instance().LoadStatusIcon("Coin"));
        root.transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* view = root.AddComponent<CoinEffectView>();
        auto* animator = root.AddComponent<engine::Animator>();
        animator->SetController(states);
        // CoinEffectView::Spawn restarts the current state through this pointer and returns at
        // once when it is null, so a coin without it would not begin its spin afresh.
        view->_animator = animator;
    });
    return shared;
}

}  // namespace LootTemplates
