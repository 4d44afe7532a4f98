#pragma once
// Sorts every renderer below its object as one unit at its own layer and order; inside the unit the
// renderers sort by their own layers and orders. Groups nest. Ties between units at the same layer and
// order go by creation, as between renderers.

#include "engine/core/Component.h"
#include "engine/graphics/SortingLayers.h"

namespace engine {

class SortingGroup : public Cloneable<SortingGroup>, public SortingPlace {};

}  // namespace engine
