#pragma once
// The long loading page: a full-screen picture, a title and a random tip, shown during a change to a page
// that asks for it. One page is up at a time, shared by every long asset.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/overlays/LoadingShortTransition.h"

struct LoadingLongConfigs {
    int Id = 0;
    std::string TitleText;
    std::string BodyText;  // replaced by the chosen tip whenever a page is built
    std::shared_ptr<engine::Sprite> BackgroundImage;
};

// On the long page's template.
class LoadingLongView : public engine::Cloneable<LoadingLongView> {
public:
    // Counted in UTF-16 units, as the labels were laid out for.
    static constexpr size_t MAX_TITLE_TEXT_LENGTH = 12;
    static constexpr size_t MAX_TIPS_TEXT_LENGTH = 250;

    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _tipsText;

    void Bind(const LoadingLongConfigs& config, engine::GameObject* pageInstance);
};

class LoadingLongTransition : public LoadingTransition {
public:
    LoadingLongConfigs _config;

    // Shows the given asset's page, or returns the page already up unchanged.
    static engine::GameObject* StartLoading(LoadingLongTransition& loadingLongTransition);
    static void EndLoading();
    static LoadingLongTransition* GetLoadingLongByRandom(
        const std::vector<std::shared_ptr<LoadingLongTransition>>& list);
    static engine::GameObject* LoadingPage() { return _loadingPage.Get(); }

    engine::GameObject* Init();
    void BindConfig(engine::GameObject* pageInstance);

private:
    static std::mt19937& RANDOM();
    static inline engine::Ref<engine::GameObject> _loadingPage;
};
