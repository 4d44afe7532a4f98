#pragma once
// Sorts every renderer below its object as one unit at its own layer and order; inside the unit the
// renderers sort by their own layers and orders. Groups nest.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Cloneable<SortingGroup> {
public:
    SortingGroup();
    SortingGroup(const SortingGroup& other);

    // Throws std::invalid_argument for a layer the table does not hold; the layer is kept then.
    void SetSortingLayerName(std::string_view name);
    std::string_view sortingLayerName() const;
    // Throws std::out_of_range for an id outside the table.
    void SetSortingLayerID(int id);
    int sortingLayerID() const { return _sortingLayer; }
    std::int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) { _sortingOrder = order; }

    // Ties between units at the same layer and order go by creation, as between renderers.
    std::uint64_t creationSequence() const { return _creationSequence; }

private:
    int _sortingLayer = 0;
    std::int32_t _sortingOrder = 0;
    std::uint64_t _creationSequence;
};

}  // namespace engine
