#pragma once
// Base of what draws over every camera in screen pixels (the interface's screen-space canvases): the
// drawing path draws these after the cameras, sorted by layer, order and creation like renderers.
// Quad corners are screen pixels from the lower-left corner; z is not read.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class ScreenOverlay : public Component {
public:
    ScreenOverlay();
    ScreenOverlay(const ScreenOverlay& other);

    // Throws std::invalid_argument for a layer the table does not hold; the layer is kept then.
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return _sortingLayer; }
    std::int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) { _sortingOrder = order; }
    std::uint64_t creationSequence() const { return _creationSequence; }

    // Appends what this overlay draws now, for a screen of the given size. Called only while it is active
    // and enabled.
    virtual void EmitScreenQuads(DrawList& list, Vector2Int screenSize) const = 0;

private:
    int _sortingLayer = 0;
    std::int32_t _sortingOrder = 0;
    std::uint64_t _creationSequence;
};

}  // namespace engine
