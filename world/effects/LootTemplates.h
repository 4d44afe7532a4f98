#pragma once
// The forest's drop and the coin it flies to the header, built in code like the tutorial's effects: the
// drop's item sprite and outline, its three animations, the tutorial tooltip, the treasure's effect layer
// and its body; the coin's sprite and animation. Their pictures come from the content bundles when those
// are open (the item's own sprite is set by the drop when it is shown).

#include "engine/core/Scene.h"

namespace LootTemplates {

engine::Template Drop();
engine::Template Coin();

}  // namespace LootTemplates
