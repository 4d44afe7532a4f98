#include "foundation/GrayOuter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Utils {

engine::Color GrayOuter::GetColor(bool isGrayOut) {
    return isGrayOut ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
}

void GrayOuter::Awake() {
    for (engine::ui::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::ui::Graphic>()) {
        _graphics.emplace_back(graphic);
    }
}

void GrayOuter::Start() {
    IsGrayOut.Subscribe([this](bool isGrayOut) { Apply(isGrayOut); }).AddTo(gameObject());
}

void GrayOuter::Apply(bool isGrayOut) {
    for (const auto& graphic : _graphics) {
        if (!graphic) continue;
        if (_isValidSettedImageOnly) {
            // Only a set image counts: one without a sprite, or an object with no image, keeps its colour.
            const auto* image = graphic->gameObject()->GetComponent<engine::ui::Image>();
            if (!image || !image->sprite()) continue;
        }
        graphic->SetColor(GetColor(isGrayOut));
    }
}

}  // namespace Utils
