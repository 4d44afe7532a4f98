#pragma once
// Greys a toggle's picture and label from the start when the toggle cannot be used.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Utils {

class ToggleGrayout : public engine::Component {
public:
    engine::Ref<engine::ui::Image> ToggleImage;
    engine::Ref<engine::ui::Text> ToggleText;
    engine::Color GrayOutColor{0.5f, 0.5f, 0.5f, 1};

protected:
    void Start() override;
};

}  // namespace Utils
