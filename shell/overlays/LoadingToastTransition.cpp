/*
 * Plays queued notices one at a time from a single routine. Show always appends, and starts the
 * routine only when the strip is idle; otherwise the running loop picks the notice up when its
 * turn comes.
 */
#include "shell/overlays/LoadingToastTransition.h"

#include "engine/tween/Tweens.h"

void LoadingToastTransition::Show(std::string textDisplay) {
    Show(std::move(textDisplay), _showTimeEachToast, _fadeTime, _fadeTime);
}

void LoadingToastTransition::Show(std::string textDisplay, float customTime, float fadeInTime,
                                  float fadeOutTime) {
    _queueToast.push_back({std::move(textDisplay), customTime, fadeInTime, fadeOutTime});
    if (!_isShowing) StartRoutine(ShowToast());
}

engine::Routine LoadingToastTransition::ShowToast() {
    _isShowing = true;
    if (_toastObject) _toastObject->SetActive(true);
    while (!_queueToast.empty()) {
        Toast toast = std::move(_queueToast.front());
        _queueToast.pop_front();
        if (_toastText) _toastText->SetText(toast.text);
        if (_toastCanvasGroup)
            engine::tween::Fade(_toastCanvasGroup.Get(), 1, toast.fadeIn)
                .SetUpdate(engine::tween::UpdateType::Fixed);
        // Waits for the fade-in and the reading time together: with the default values 1.0 + 0.5 =
        // 1.5 seconds, then 0.5 more for the fade-out.
        co_await engine::Seconds(toast.shown + toast.fadeIn);
        if (_toastCanvasGroup)
            engine::tween::Fade(_toastCanvasGroup.Get(), 0, toast.fadeOut)
                .SetUpdate(engine::tween::UpdateType::Fixed);
        co_await engine::Seconds(toast.fadeOut);
    }
    // Reached only with the queue empty, so the next Show starts a new routine.
    _isShowing = false;
    if (_toastObject) _toastObject->SetActive(false);
}
