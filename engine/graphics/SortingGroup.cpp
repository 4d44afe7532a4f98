#include "engine/graphics/SortingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Renderer.h"

namespace engine {

void SortingGroup::SortingPlaceChanged() {
    RenderersBelowMove();
}
void SortingGroup::OnEnable() {
    RenderersBelowMove();
}
void SortingGroup::OnDisable() {
    RenderersBelowMove();
}

void SortingGroup::RenderersBelowMove() {
    if (!gameObject()) return;
    // Also the inactive ones: they keep their keys while away.
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) r->SortKeyChanged();
}

}  // namespace engine
