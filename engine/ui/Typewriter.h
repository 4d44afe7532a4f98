#pragma once
// Types a rich text into the Text on its object: from empty to the whole string over a time, one shown
// character after another at an even pace, every tag applied whole from the start of what it styles
// (never typed out). A time scale speeds it up (a fast-forward button sets 8); the completion callback runs
// once, when the last character shows or Complete() jumps there.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {

class Text;

class Typewriter : public Component {
public:
    // Starts typing `richText` over `seconds` (0: at once), replacing a line still being typed without
    // completing it. The text is empty until the first character's time.
    void Play(std::string richText, float seconds, std::function<void()> onComplete = {});
    // Shows the whole line now and announces the completion.
    void Complete();
    // Stops where it is, without completing.
    void Kill();

    bool isPlaying() const { return _playing; }
    // Multiplies the pace; changes take effect from the next frame.
    float timeScale = 1;
    // Real time instead of the scaled frame time.
    bool ignoreTimeScale = false;

    // The characters shown now and in all.
    std::size_t shownCount() const { return _shown; }
    std::size_t totalCount() const { return _total; }

protected:
    void Update() override;

private:
    void Show(std::size_t count);

    std::string _line;
    float _seconds = 0;
    double _elapsed = 0;
    std::size_t _shown = 0, _total = 0;
    bool _playing = false;
    std::function<void()> _onComplete;
};

}  // namespace engine::ui
