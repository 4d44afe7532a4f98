#pragma once
// Keeps the world camera's view wide enough for the 1136 x 640 reference screen: on screens at least as
// wide the vertical field of view stays as set, on narrower ones it grows until the reference width fits.
// Adjusted when the component wakes and after every change of the screen's size or orientation.

#include "engine/core/Component.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

namespace Utils {

class CameraFov : public engine::Component {
public:
    static constexpr float CANVAS_WIDTH = 1136;
    static constexpr float CANVAS_HEIGHT = 640;

    // The vertical field of view in degrees that shows the reference orgW x orgH (seen at orgFovy) on a
    // scrW x scrH screen.
    static float GetFovY(float orgW, float orgH, float orgFovy, float scrW, float scrH);

protected:
    void Awake() override;

private:
    void Adjust();

    engine::ScreenOrientation _orientation = engine::ScreenOrientation::LandscapeLeft;
    engine::Ref<engine::Camera> _camera;
    float _defaultFov = 0;
};

}  // namespace Utils
