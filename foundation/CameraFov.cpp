#include "foundation/CameraFov.h"

#include <cmath>
#include <numbers>

namespace Utils {

float CameraFov::GetFovY(float orgW, float orgH, float orgFovy, float scrW, float scrH) {
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    // The reference height when the screen is relatively wider, else the height that the reference width
    // needs at this screen's shape.
    const float x = orgW / scrW < orgH / scrH ? orgH : orgW / scrW * scrH;
    return 2 * std::atan(x * std::tan(orgFovy / kDegrees / 2) / orgH) * kDegrees;
}

void CameraFov::Awake() {
    _camera = GetComponent<engine::Camera>();
    if (_camera) _defaultFov = _camera->fieldOfView;
    Adjust();
    engine::Screen::Changes().Subscribe([this](const engine::ScreenState&) { Adjust(); }).AddTo(this);
}

void CameraFov::Adjust() {
    _orientation = engine::Screen::orientation();
    if (!_camera) return;
    _camera->fieldOfView =
        GetFovY(CANVAS_WIDTH, CANVAS_HEIGHT, _defaultFov, static_cast<float>(engine::Screen::width()),
                static_cast<float>(engine::Screen::height()));
}

}  // namespace Utils
