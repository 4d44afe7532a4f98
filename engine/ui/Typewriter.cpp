/*
 * Reveals a line over time. Play resets the state, Update adds each frame's time and turns it into
 * a character count, and Show rewrites the text only when that count changes.
 */
#include "engine/ui/Typewriter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Typewriter::Play(std::string richText, float seconds, std::function<void()> onComplete) {
    _line = std::move(richText);
    _seconds = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    _elapsed = 0;
    _total = RichText::VisibleLength(_line);
    _onComplete = std::move(onComplete);
    _playing = true;
    // No real count equals this value, so Show(0) writes the empty text even if 0 was the last
    // count shown.
    _shown = static_cast<std::size_t>(-1);
    Show(0);
    if (_seconds == 0) Complete();
}

void Typewriter::Complete() {
    if (!_playing) return;
    // Cleared before the callback, so a Complete() called from it does nothing and a Play() called
    // from it stays playing.
    _playing = false;
    Show(_total);
    // The callback may start the next line.
    if (auto done = std::move(_onComplete)) done();
}

void Typewriter::Kill() {
    _playing = false;
    _onComplete = nullptr;
}

void Typewriter::Update() {
    if (!_playing) return;
    _elapsed +=
        static_cast<double>(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale;
    if (_elapsed >= _seconds) {
        Complete();
        return;
    }
    // 40 characters over 2 seconds show floor(40 * 0.25) = 10 after half a second.
    Show(static_cast<std::size_t>(std::floor(_total * (_elapsed / _seconds))));
}

void Typewriter::Show(std::size_t count) {
    if (count == _shown) return;
    _shown = count;
    if (Text* text = GetComponent<Text>())
        text->SetText(count >= _total ? _line : RichText::Cut(_line, count));
}

}  // namespace engine::ui
