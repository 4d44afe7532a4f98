#pragma once
// Draws the renderers below its object as one picture: the drawing path blends what they draw into a
// texture of the group's own, cropped to what shows, makes it again only when some quad of theirs changed
// (a sprite, a place, a flip, a colour, an effect, a mask), and puts it on screen as one quad. A paper doll
// of six parts thus costs one blend a frame instead of six.
//
// The picture is the same pixels as drawing the renderers one by one. Where it could not be, the path draws
// them one by one that frame: a turned quad, a smoothly scaled one, a fill, a see-through pixel or colour
// (blending those twice is not blending them once), or a picture the camera's edge cuts.

#include "engine/core/Component.h"

namespace engine {

class RenderGroup : public Cloneable<RenderGroup> {
protected:
    // Each of these changes which renderers draw into the picture.
    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderersBelowMove();
};

}  // namespace engine
