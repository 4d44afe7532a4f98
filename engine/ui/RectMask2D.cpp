/*
 * Finds the clip of an object by walking from it up through its parents and intersecting the
 * rectangles of the enabled masks on the way.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

Rect RectMask2D::canvasRect() const {
    auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (!rect) return {};
    auto c = rect->GetWorldCorners();
    return Rect::MinMax(
        std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
        std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y}));
}

std::optional<Rect> RectMask2D::ClipFor(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // An object's own mask counts too. Masks spanning x 0 to 10 and 5 to 20 leave 5 to 10.
        o->ForEachComponent<RectMask2D>([&clip](RectMask2D* m) {
            if (!m->enabled()) return;
            Rect r = m->canvasRect();
            clip = clip ? RectTransformUtility::Intersection(*clip, r) : r;
        });
    }
    return clip;
}

}  // namespace engine::ui
