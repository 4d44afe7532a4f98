#pragma once
// The short loading overlay: a modal spinner that nests by levels. A flow that waits for an answer opens a
// level before and closes it when the answer (or its failure) comes; the spinner stays until the last level
// is closed, and a hold keeps the last level up while a download runs. The static operations act on the
// page router's one short asset (Use); while there is none, opening does nothing and closing is ignored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// The base of the short and the long overlay assets.
class LoadingTransition {
public:
    virtual ~LoadingTransition() = default;

    engine::Template _pageTemplate;
    bool _displayLog = false;
    std::vector<std::string> _listTipString = DefaultTips();

    static std::vector<std::string> DefaultTips();

protected:
    engine::Ref<engine::GameObject> _pageInstance;
};

namespace engine::ui {
class Image;
}

// On the short overlay's template: the alpha of its translucent background and the spinner group.
class LoadingShortView : public engine::Cloneable<LoadingShortView> {
public:
    static constexpr float DefaultAlpha = 0.3f;
    float _alpha = DefaultAlpha;
    engine::Ref<engine::GameObject> _loadingGroupAPartsNode;

    // Every shown "BackgroundImage" of the overlay takes this view's alpha, or full cover.
    void DoBackgroundTranslucent(engine::GameObject* pageInstance);
    void DoBackgroundBlack(engine::GameObject* pageInstance);
    void SetTransparency(engine::ui::Image& image) const;
    static void SetOpaque(engine::ui::Image& image);
    // The overlay stays (and keeps taking taps) but shows nothing: no spinner, a clear background.
    void Hide();
};

class LoadingShortTransition : public LoadingTransition {
public:
    enum class LoadingBackgroundColor { Translucent = 0, Black = 1 };

    // The asset the static operations act on; the page router hands in its own.
    static void Use(std::shared_ptr<LoadingShortTransition> asset);
    static LoadingShortTransition* Current();
    // Told when a level opens and when the overlay really goes: the page router's watchdog.
    static inline std::function<void()> OnLevelOpened;
    static inline std::function<void()> OnHidden;

    static engine::GameObject* StartLoading(bool isTranslucent);
    static void EndLoading(engine::GameObject* pageInstance = nullptr);
    static void SetDestroyable(bool isDestroyable);
    static void SetBackgroundBlack();
    static bool IsLoading();

    engine::GameObject* Init(bool isTranslucent);
    void Destroy();
    bool IsLoadingNow() const { return static_cast<bool>(_pageInstance); }
    void SetDestroyableState(bool isDestroyable);
    void ResetLoadingSetting();
    void SetBackgroundColor(LoadingBackgroundColor color);
    // When the overlay is up: its spinner goes and its background turns fully transparent.
    void Hide();
    int LoadingCount() const { return _loadingCount; }

private:
    void DisplayLog(const std::string& message) const;

    int _loadingCount = 0;
    bool _isNoDestroy = false;
};
