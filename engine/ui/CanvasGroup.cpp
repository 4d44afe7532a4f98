#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

namespace {
// Walks the enabled groups from the object up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    // Asked for every graphic every frame: visit in place, gathering nothing.
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false, done = false;
        o->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
            if (done || !g->enabled()) return;
            if (!visit(*g)) {
                done = true;
                return;
            }
            stop = stop || g->ignoreParentGroups;
        });
        if (stop || done) return;
    }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

}  // namespace engine::ui
