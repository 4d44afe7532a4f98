/*
 * Swaps the sprite of an image and then re-expresses the sprite's pivot as a fraction of the
 * image's resulting rectangle.
 */
#include "foundation/ImageResetPivotPosition.h"

#include "engine/core/GameObject.h"

void ImageResetPivotPosition::SetImageResourceWithPivot(std::shared_ptr<engine::Sprite> sprite) {
    if (!_imagePart) _imagePart = GetComponent<engine::ui::Image>();
    if (!_rectTransformOfImage) _rectTransformOfImage = dynamic_cast<engine::RectTransform*>(transform());
    if (!_imagePart) return;
    if (!sprite) {
        _imagePart->gameObject()->SetActive(false);
        return;
    }
    _imagePart->gameObject()->SetActive(true);
    // Worked out before the sprite pointer is moved away. A pivot of 0.5, 0.25 on a 200 by 80
    // sprite gives 100, 20 pixels.
    const engine::Vector2 pivotPixels{sprite->pivot().x * sprite->rect().width,
                                      sprite->pivot().y * sprite->rect().height};
    _imagePart->SetSprite(std::move(sprite));
    _imagePart->SetNativeSize();
    if (!_rectTransformOfImage) return;
    const engine::Vector2 size = _rectTransformOfImage->rect().size();
    // A zero side would turn the division into infinity or NaN, so the old pivot stays.
    if (size.x > 0 && size.y > 0)
        _rectTransformOfImage->pivot = {pivotPixels.x / size.x, pivotPixels.y / size.y};
}
