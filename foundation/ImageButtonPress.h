#pragma once
// Limits a button image's hit area to its visible pixels: taps on pixels with alpha below AlphaThreshold
// pass through to what lies under it.

#include "engine/core/Component.h"

namespace Utils {

class ImageButtonPress : public engine::Component {
public:
    float AlphaThreshold = 0.1f;

protected:
    void Start() override;
};

}  // namespace Utils
