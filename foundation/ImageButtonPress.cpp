/*
 * Copies AlphaThreshold to the image once at start, so later changes to it have no effect.
 */
#include "foundation/ImageButtonPress.h"

#include "engine/ui/Image.h"

namespace Utils {

void ImageButtonPress::Start() {
    if (auto* image = GetComponent<engine::ui::Image>()) image->alphaHitTestMinimumThreshold = AlphaThreshold;
}

}  // namespace Utils
