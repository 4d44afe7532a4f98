#include "engine/graphics/SortingGroup.h"

#include "engine/graphics/SortingLayers.h"

namespace engine {
SortingGroup::SortingGroup() : _creationSequence(SortingLayers::NextSequence()) {}
SortingGroup::SortingGroup(const SortingGroup& other)
    : Cloneable<SortingGroup>(other),
      _sortingLayer(other._sortingLayer),
      _sortingOrder(other._sortingOrder),
      _creationSequence(SortingLayers::NextSequence()) {}

void SortingGroup::SetSortingLayerName(std::string_view name) {
    _sortingLayer = SortingLayers::IdOf(name);
}

std::string_view SortingGroup::sortingLayerName() const {
    return SortingLayers::NameOf(_sortingLayer);
}

void SortingGroup::SetSortingLayerID(int id) {
    SortingLayers::NameOf(id);  // throws for an id outside the table
    _sortingLayer = id;
}

}  // namespace engine
