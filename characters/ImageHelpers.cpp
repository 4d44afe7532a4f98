#include "characters/ImageHelpers.h"

void ImageHelpers::Clear() {
    // No composer queues work yet.
}
