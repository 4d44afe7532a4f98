/*
 * Gives the object a rectangle on Awake and queues that rectangle for layout whenever SetDirty
 * runs.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

void LayoutElement::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(AsRect(transform()));
}

void LayoutElement::Awake() {
    gameObject()->MakeRect();
}

}  // namespace engine::ui
