#pragma once
// Shows a sprite in an image so that the image turns around the sprite's own pivot: the image takes the
// sprite's native size and its rectangle's pivot moves to the sprite's pivot.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

class ImageResetPivotPosition : public engine::Component {
public:
    // The ones on the same object when not set.
    engine::Ref<engine::ui::Image> _imagePart;
    engine::Ref<engine::RectTransform> _rectTransformOfImage;

    // With no sprite, hides the image's object and leaves its sprite and pivot as they are.
    void SetImageResourceWithPivot(std::shared_ptr<engine::Sprite> sprite);
};
