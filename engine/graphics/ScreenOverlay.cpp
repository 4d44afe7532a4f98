/*
 * Both constructors take a fresh creation number, so a copy keeps its source's layer and order but
 * sorts after it when those tie.
 */
#include "engine/graphics/ScreenOverlay.h"

#include "engine/graphics/SortingLayers.h"

namespace engine {

ScreenOverlay::ScreenOverlay() : _creationSequence(SortingLayers::NextSequence()) {}
ScreenOverlay::ScreenOverlay(const ScreenOverlay& other)
    : Component(other),
      _sortingLayer(other._sortingLayer),
      _sortingOrder(other._sortingOrder),
      _creationSequence(SortingLayers::NextSequence()) {}

void ScreenOverlay::SetSortingLayerName(std::string_view name) {
    _sortingLayer = SortingLayers::IdOf(name);
}

}  // namespace engine
