/*
 * Counts open loading levels over one pooled overlay page and removes the page when the last level
 * closes. The static calls forward to the asset kept by Use: StartLoading reaches Init, which
 * spawns the page for the first level and raises the count, and EndLoading reaches Destroy, which
 * lowers it. Each start therefore needs its own end. SetDestroyable can hold the last level open.
 * Background changes go through the page's LoadingShortView, or straight to the images when the
 * page has none.
 */
#include "shell/overlays/LoadingShortTransition.h"

#include "engine/pool/ObjectPool.h"
#include "engine/ui/Image.h"
#include "foundation/QmDebugger.h"

namespace {
// A function-local static, so it is ready even when first used from another file's static
// initialiser.
std::shared_ptr<LoadingShortTransition>& Asset() {
    static std::shared_ptr<LoadingShortTransition> asset;
    return asset;
}
}  // namespace

std::vector<std::string> LoadingTransition::DefaultTips() {
    // clang-format off
    return {
        "Tip: Fertilisers can rush plant growth. Find them by killing the monsters in Radezodi Forest",
        "Tip: Certain rare avatars can only be looted from monsters in Radezodi Forest. Try collecting them all!",
        "Tip: You can earn Coins faster by looting from monsters in Radezodi Forest",
        "Tip: Run out of Tokens to buy Upgrades for your Quest? Get them by growing crops in your Greenhouse!",
        "Tip: Precious rares previously sold in Shop, can be found in Mystery Box from Greenhouse planting and Radezodi Forest loot drops",
        "Tip: Sometimes, rare alien plants will sprout from those seeds planted in your Greenhouse and give 2x Coins and Tokens!",
        "Tip: Get up to 2500 free coins daily from your Facebook friends in a single tap!",
        "Tip: Team up with others! It is 2x faster to complete quests and earn coins for team kills in Radezodi Forest",
    };
    // clang-format on
}

void LoadingShortTransition::Use(std::shared_ptr<LoadingShortTransition> asset) {
    Asset() = std::move(asset);
}
LoadingShortTransition* LoadingShortTransition::Current() {
    return Asset().get();
}

engine::GameObject* LoadingShortTransition::StartLoading(bool isTranslucent) {
    auto* asset = Current();
    if (!asset) return nullptr;
    asset->DisplayLog("[loading] StartLoading\t" + std::string(isTranslucent ? "True" : "False"));
    // The watchdog counts from the latest opening.
    if (OnLevelOpened) OnLevelOpened();
    // Comes after OnLevelOpened, so the callback still sees the count and the page as they were
    // before this level.
    return asset->Init(isTranslucent);
}

void LoadingShortTransition::EndLoading(engine::GameObject* /*pageInstance*/) {
    if (auto* asset = Current()) asset->Destroy();
}

void LoadingShortTransition::SetDestroyable(bool isDestroyable) {
    if (auto* asset = Current()) asset->SetDestroyableState(isDestroyable);
}

void LoadingShortTransition::SetBackgroundBlack() {
    if (auto* asset = Current()) asset->SetBackgroundColor(LoadingBackgroundColor::Black);
}

bool LoadingShortTransition::IsLoading() {
    return Current() && Current()->IsLoadingNow();
}

engine::GameObject* LoadingShortTransition::Init(bool isTranslucent) {
    DisplayLog("[loading] pageInstance == null\t" + std::string(_pageInstance ? "False" : "True"));
    // A hold set while hidden does not carry over to the next showing.
    if (!_pageInstance) ResetLoadingSetting();
    // With no page the count was just reset, so the first level goes from 0 to 1 and a second,
    // nested one from 1 to 2.
    const int before = _loadingCount++;
    DisplayLog("[loading] count\t" + std::to_string(before) + " → " + std::to_string(_loadingCount));
    // Only the level that spawns the page applies isTranslucent; a nested level leaves the
    // background as it is.
    if (!_pageInstance && _pageTemplate) {
        _pageInstance = engine::pool::Spawn(_pageTemplate, nullptr);
        if (isTranslucent) SetBackgroundColor(LoadingBackgroundColor::Translucent);
    }
    return _pageInstance.Get();
}

void LoadingShortTransition::Destroy() {
    const int before = _loadingCount;
    // Three cases. At count 2 a close only steps down to 1 and the page stays. At count 1 with a
    // hold, nothing changes and the count stays 1. At count 1 without a hold, the page goes back
    // to the pool and the count returns to 0.
    if (_loadingCount > 1) {
        --_loadingCount;
    } else if (_pageInstance && _isNoDestroy) {
        DisplayLog("[loading] isNoDestroy\tTrue");
        // Lifting the hold later does not close the page by itself; it takes another Destroy.
        return;
    } else {
        if (_pageInstance) {
            DisplayLog("[loading] Destroy(pageInstance)");
            engine::pool::Despawn(_pageInstance.Get());
        }
        _pageInstance = nullptr;
        ResetLoadingSetting();
        // Reached also when no page was up, so a close without an opening still calls OnHidden.
        // The state is reset before the call, so a level opened from the callback starts from a
        // fresh count.
        if (OnHidden) OnHidden();
    }
    DisplayLog("[loading] count\t" + std::to_string(before) + " → " + std::to_string(_loadingCount));
}

void LoadingShortTransition::SetDestroyableState(bool isDestroyable) {
    _isNoDestroy = !isDestroyable;
    DisplayLog("[loading] SetNoDestroy\t" + std::string(_isNoDestroy ? "True" : "False"));
}

void LoadingShortTransition::ResetLoadingSetting() {
    _loadingCount = 0;
    _isNoDestroy = false;
    DisplayLog("[loading] ResetLoadingSetting");
}

namespace {

// The shown images named as the overlay's background, wherever they sit in it.
template <class Apply>
void ForEachBackground(engine::GameObject* pageInstance, Apply apply) {
    if (!pageInstance) return;
    for (auto* image : pageInstance->GetComponentsInChildren<engine::ui::Image>()) {
        if (image->gameObject()->Name() == "BackgroundImage" && image->gameObject()->activeInHierarchy())
            apply(*image);
    }
}

void SetAlpha(engine::ui::Image& image, float alpha) {
    // Works on a copy of the colour, so red, green and blue stay as they were.
    auto tint = image.color();
    tint.a = alpha;
    image.SetColor(tint);
}

}  // namespace

void LoadingShortView::DoBackgroundTranslucent(engine::GameObject* pageInstance) {
    ForEachBackground(pageInstance, [this](engine::ui::Image& image) { SetTransparency(image); });
}

void LoadingShortView::DoBackgroundBlack(engine::GameObject* pageInstance) {
    ForEachBackground(pageInstance, [](engine::ui::Image& image) { SetOpaque(image); });
}

void LoadingShortView::SetTransparency(engine::ui::Image& image) const {
    SetAlpha(image, _alpha);
}

void LoadingShortView::SetOpaque(engine::ui::Image& image) {
    SetAlpha(image, 1.0f);
}

void LoadingShortView::Hide() {
    if (_loadingGroupAPartsNode) _loadingGroupAPartsNode->SetActive(false);
    // Set before the call below, which paints the backgrounds with _alpha.
    _alpha = 0;
    DoBackgroundTranslucent(gameObject());
}

void LoadingShortTransition::SetBackgroundColor(LoadingBackgroundColor color) {
    // Without a page there is nothing to tint, and the colour is not remembered for the next one.
    if (!_pageInstance) return;
    auto* view = _pageInstance->GetComponent<LoadingShortView>();
    if (!view) {
        // A template without the view still gets its background tinted, at the view's default alpha.
        const float alpha = color == LoadingBackgroundColor::Black ? 1.0f : LoadingShortView::DefaultAlpha;
        ForEachBackground(_pageInstance.Get(), [alpha](engine::ui::Image& image) { SetAlpha(image, alpha); });
        return;
    }
    if (color == LoadingBackgroundColor::Black) {
        view->DoBackgroundBlack(_pageInstance.Get());
    } else {
        view->DoBackgroundTranslucent(_pageInstance.Get());
    }
}

void LoadingShortTransition::Hide() {
    // Changes the look only: the page, the count and the hold stay, so IsLoading remains true and
    // the open levels must still be closed.
    if (!_pageInstance) return;
    if (auto* view = _pageInstance->GetComponent<LoadingShortView>()) {
        view->Hide();
    } else {
        ForEachBackground(_pageInstance.Get(), [](engine::ui::Image& image) { SetAlpha(image, 0); });
    }
}

void LoadingShortTransition::DisplayLog(const std::string& message) const {
    if (_displayLog) QmDebugger::Log(message);
}
