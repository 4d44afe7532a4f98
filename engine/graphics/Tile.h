#pragma once
// A tile-map tile: a picture and a tint of its own. Tiles are shared assets like sprites (a content bundle
// makes them, any number of maps and cells hold them); a destroyed tile counts as absent in every cell.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"

namespace engine {

class Tile : public Object {
public:
    static std::shared_ptr<Tile> Create(std::shared_ptr<Sprite> sprite, std::string name = {},
                                        Color color = Color::White()) {
        auto tile = std::make_shared<Tile>();
        tile->sprite = std::move(sprite);
        tile->color = color;
        tile->SetName(std::move(name));
        return tile;
    }

    // Drawn at its own size and pivot from the cell it is set at; none draws nothing.
    std::shared_ptr<Sprite> sprite;
    // Multiplied with the map's colour.
    Color color = Color::White();
};

}  // namespace engine
