#pragma once
// The simulated phone keyboard of --simulate-mobile, drawn: a plain panel across the bottom of the screen,
// as tall as the keyboard's height in screen pixels, with its keys' letters. It follows
// TouchScreenKeyboard's height (shown while it is above 0) and draws over every canvas. Only a picture: it
// takes no taps, so a tap on it does what it would do without it; text still comes from the physical
// keyboard. Made in a scene the first time a field there starts editing as a phone would.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Image;
class Text;

class SimulatedKeyboard : public Component {
public:
    static constexpr std::string_view ObjectName = "SimulatedKeyboard";
    // Above the loading overlays and every window.
    static constexpr int SortingOrder = 32000;

    // The keyboard of `scene`, made there when it has none yet.
    static SimulatedKeyboard& In(Scene& scene);

    bool shown() const;
    // The panel and the key faces, for tests and layout checks.
    Image* panel() const { return _panel; }
    const std::vector<Text*>& keyLabels() const { return _labels; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void Follow(float height);

    Image* _panel = nullptr;
    std::vector<Text*> _labels;
    rx::Disposable _height;
};

}  // namespace engine::ui
