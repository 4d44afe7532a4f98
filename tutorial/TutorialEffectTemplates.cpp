/*
 * Describes three effect objects for the tutorial as templates, each with a lambda that fills the
 * root it is given. Picture adds a child with a sprite renderer and TapArea gives the root a
 * collider; the lambdas then hand the children to the effect's view component, which works on them
 * through these handles.
 */
#include "tutorial/TutorialEffectTemplates.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "shell/ContentBundleManager.h"
#include "world/effects/PotHighlightEffectView.h"
#include "world/hud/CricleRevealEffectView.h"

namespace {

constexpr std::string_view kBundle = "effect/tutorial";
// Above the pots and the room's people.
constexpr int kEffectOrder = 600;
// A pot's tap area, in world units.
constexpr engine::Vector2 kPotSize{0.28f, 0.32f};

engine::GameObject* Picture(engine::GameObject& parent, const char* name, std::string_view picture) {
    engine::GameObject* object = parent.scene()->CreateObject(name, parent.transform());
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(kEffectOrder);
    // The pictures are optional: without the loaded bundle the child and its renderer still exist,
    // so the view's handles are not null.
    if (ContentBundleManager::GetLoadedContentBundle(kBundle).first)
        renderer->SetSprite(ContentBundleManager::LoadSpriteFromContentBundle(kBundle, picture));
    return object;
}

// The collider sits on the root rather than on a picture, so switching pictures on and off leaves
// the tap area in place.
void TapArea(engine::GameObject& root) {
    root.AddComponent<engine::BoxCollider2D>()->size = kPotSize;
}

}  // namespace

namespace TutorialEffectTemplates {

engine::Template CricleReveal() {
    return engine::Template("CricleRevealEffect", [](engine::GameObject& root) {
        auto* view = root.AddComponent<CricleRevealEffectView>();
        view->_transformOfCircle = Picture(root, "Circle", "CircleReveal")->transform();
    });
}

engine::Template PotHighlight() {
    return engine::Template("PotHighlightEffect", [](engine::GameObject& root) {
        TapArea(root);
        auto* view = root.AddComponent<PotHighlightEffectView>();
        view->_potEmpty = Picture(root, "PotEmpty", "PotEmpty");
        view->_potWithSeed = Picture(root, "PotWithSeed", "PotWithSeed");
        view->_tapHereObject = Picture(root, "TapHere", "TapHere");
    });
}

engine::Template PotHighlightBlink() {
    return engine::Template("PotHighlightEffectBlink", [](engine::GameObject& root) {
        TapArea(root);
        auto* view = root.AddComponent<PotHighlightEffectBlinkView>();
        view->_outlineGroup = Picture(root, "Outline", "PotOutline");
        view->_noOutlineGroup = Picture(root, "NoOutline", "PotEmpty");
        // The seed pictures go into lists, here of one object each, while the outline pair are
        // single handles.
        view->_dontHaveSeedObjects = {Picture(root, "NoSeed", "PotEmpty")};
        view->_haveSeedObjects = {Picture(root, "Seed", "PotWithSeed")};
        engine::GameObject* blink = Picture(root, "Blink", "PotBlink");
        view->_spriteRendererBlink = blink->GetComponent<engine::SpriteRenderer>();
        // The renderer handle is taken first; the blink then starts switched off.
        blink->SetActive(false);
        view->_tapHereObject = Picture(root, "TapHere", "TapHere");
    });
}

}  // namespace TutorialEffectTemplates
