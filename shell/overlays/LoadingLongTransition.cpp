/*
 * Puts up one long loading page and fills it with a random tip. StartLoading calls Init, which
 * instantiates the page and has BindConfig choose the tip and pass the config to the page's
 * LoadingLongView. The page reference is static, so EndLoading removes the page whichever asset
 * opened it.
 */
#include "shell/overlays/LoadingLongTransition.h"

#include <chrono>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "foundation/Utf16.h"

namespace {
std::string Cut(const std::string& text, size_t units) {
    return std::string(Utils::Utf16::Prefix(text, units));
}
}  // namespace

void LoadingLongView::Bind(const LoadingLongConfigs& config, engine::GameObject* /*pageInstance*/) {
    if (_titleText) _titleText->SetText(Cut(config.TitleText, MAX_TITLE_TEXT_LENGTH));
    if (_tipsText) _tipsText->SetText(Cut(config.BodyText, MAX_TIPS_TEXT_LENGTH));
    if (_backgroundImage && config.BackgroundImage) _backgroundImage->SetSprite(config.BackgroundImage);
}

std::mt19937& LoadingLongTransition::RANDOM() {
    static std::mt19937 random(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return random;
}

engine::GameObject* LoadingLongTransition::StartLoading(LoadingLongTransition& loadingLongTransition) {
    return loadingLongTransition.Init();
}

void LoadingLongTransition::EndLoading() {
    if (_loadingPage) engine::Object::Destroy(_loadingPage.Get());
    // Cleared at once so that the next Init builds a new page.
    _loadingPage = nullptr;
}

LoadingLongTransition* LoadingLongTransition::GetLoadingLongByRandom(
    const std::vector<std::shared_ptr<LoadingLongTransition>>& list) {
    if (list.empty()) return nullptr;
    // Both bounds are included: three entries give 0 to 2. The empty test must come first, since 0
    // - 1 wraps round in size_t.
    std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
    return list[pick(RANDOM())].get();
}

engine::GameObject* LoadingLongTransition::Init() {
    if (_loadingPage) return _loadingPage.Get();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene || !_pageTemplate) return nullptr;
    _loadingPage = scene->Instantiate(_pageTemplate);
    BindConfig(_loadingPage.Get());
    return _loadingPage.Get();
}

void LoadingLongTransition::BindConfig(engine::GameObject* pageInstance) {
    // Each tip is equally likely; with no tips there is none to show.
    _config.BodyText.clear();
    // The lowest key wins: draws of 0.7, 0.2 and 0.5 move this from 2 to 0.7 to 0.2, and the
    // second tip stays.
    float smallest = 2;
    for (const auto& tip : _listTipString) {
        const float key = engine::Random::value();
        if (key < smallest) {
            smallest = key;
            _config.BodyText = tip;
        }
    }
    if (auto* view = pageInstance ? pageInstance->GetComponentInChildren<LoadingLongView>(true) : nullptr)
        view->Bind(_config, pageInstance);
}
