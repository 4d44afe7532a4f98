#include "engine/graphics/RenderGroup.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"

namespace engine {

void RenderGroup::OnEnable() {
    RenderersBelowMove();
}
void RenderGroup::OnDisable() {
    RenderersBelowMove();
}

void RenderGroup::RenderersBelowMove() {
    if (!gameObject()) return;
    // The drawing order keeps each renderer's group with its key.
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) r->SortKeyChanged();
}

}  // namespace engine
