#pragma once
// Draws the `Tilemap` on its object: each tile's picture at its own size and pivot, from the tile anchor of
// its cell, never scaled to the cell, since one picture may cover an item of many cells. The map's colour
// and the tile's are multiplied into the renderer's draw.

#include "engine/graphics/Renderer.h"

namespace engine {

class TilemapRenderer : public Cloneable<TilemapRenderer, Renderer> {
public:
    void EmitQuads(DrawList& list) const override;
};

}  // namespace engine
