#pragma once
// Greys a control and everything drawn under it while IsGrayOut holds: each graphic found when the
// component wakes turns grey (0.5, 0.5, 0.5) or back to white, always fully opaque. With
// _isValidSettedImageOnly only images that show a sprite change.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Graphic.h"

namespace Utils {

class GrayOuter : public engine::Component {
public:
    engine::rx::ReactiveProperty<bool> IsGrayOut{false};

    void SetGrayOutMode(bool isGrayOut) { IsGrayOut.SetValue(isGrayOut); }
    void SetValidSettedImageOnly(bool isValid) { _isValidSettedImageOnly = isValid; }
    static engine::Color GetColor(bool isGrayOut);

protected:
    void Awake() override;
    void Start() override;

private:
    void Apply(bool isGrayOut);

    std::vector<engine::Ref<engine::ui::Graphic>> _graphics;
    bool _isValidSettedImageOnly = false;
};

}  // namespace Utils
