#pragma once
// Sorts every renderer below its object as one unit at its own layer and order; inside the unit the
// renderers sort by their own layers and orders. Groups nest. Ties between units at the same layer and
// order go by creation, as between renderers.

#include "engine/core/Component.h"
#include "engine/graphics/SortingLayers.h"

namespace engine {

class SortingGroup : public Cloneable<SortingGroup>, public SortingPlace {
protected:
    // Each of these changes where the renderers below sort.
    void SortingPlaceChanged() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderersBelowMove();
};

}  // namespace engine
