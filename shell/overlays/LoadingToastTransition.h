#pragma once
// Short notices (rewards, results, refusals) shown one after another in a strip; none is dropped, merged
// or cut short.

#include <deque>
#include <string>
#include <string_view>

#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/SceneSingleton.h"

class LoadingToastTransition : public SceneSingleton<LoadingToastTransition> {
public:
    static constexpr std::string_view FullName = "LoadingToastTransition";

    // Set in the scene.
    engine::Ref<engine::GameObject> _toastObject;
    engine::Ref<engine::ui::CanvasGroup> _toastCanvasGroup;
    engine::Ref<engine::ui::Text> _toastText;
    float _fadeTime = 0.5f;
    float _showTimeEachToast = 1.0f;

    void Show(std::string textDisplay);
    void Show(std::string textDisplay, float customTime, float fadeInTime, float fadeOutTime);
    engine::Routine ShowToast();

    bool IsShowing() const { return _isShowing; }

private:
    struct Toast {
        std::string text;
        float shown;
        float fadeIn;
        float fadeOut;
    };
    std::deque<Toast> _queueToast;
    bool _isShowing = false;
};
