#pragma once
// A screen description: which view template to copy, the screen's page id and loading-overlay flags, the
// live view while the screen is shown, and how to prepare the view and hand it its data. One shared object
// per screen, loaded once per cache and reused by every later opening, so an opener can fill its data
// fields and queue it and the view binds exactly that object's data.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/rx/ReactiveProperty.h"

class PageTransition {
public:
    PageTransition() = default;
    PageTransition(const PageTransition&) = delete;
    PageTransition& operator=(const PageTransition&) = delete;
    virtual ~PageTransition() = default;

    // No screen forces its transition; kept as the hook the router asks.
    virtual bool ForceTransition() const { return false; }
    // Prepares the screen before its view exists.
    virtual engine::Routine LoadAsync() = 0;
    // Loads the screen's pictures; runs after LoadAsync.
    virtual engine::Routine LoadImage() = 0;
    // Copies the template under `parent`; an earlier instance is left alone.
    virtual void InstantiatePage(engine::Transform* parent);
    // Finds the view on the instance and binds the screen's data to it.
    virtual void BindLoadedModels() = 0;

    // Destroyed at the end of the frame; absent afterwards.
    void DestroyPageInstance();

    bool IsLoading() const { return _loading.Value(); }
    bool IsLongVersionLoading() const { return _isLongVersionLoading.Value(); }
    bool IsShortVersionLoading() const { return _isShortVersionLoading.Value(); }

    int64_t PageId() const { return _pageId; }
    engine::GameObject* PageInstance() const { return _pageInstance.Get(); }

    // The name the description is registered under (its simple class name, or "PopupId0006" for pop-ups).
    const std::string& AssetName() const { return _assetName; }

    // The asset's own data, written once where the description is registered.
    void SetAssetName(std::string name) { _assetName = std::move(name); }
    void SetPageTemplate(engine::Template pageTemplate) { _pageTemplate = std::move(pageTemplate); }
    void SetPageId(int64_t pageId) { _pageId = pageId; }
    void SetLongVersionLoading(bool value) const { _isLongVersionLoading.SetValue(value); }
    void SetShortVersionLoading(bool value) const { _isShortVersionLoading.SetValue(value); }
    const engine::Template& PageTemplate() const { return _pageTemplate; }

protected:
    engine::Template _pageTemplate;
    int64_t _pageId = 0;
    engine::Ref<engine::GameObject> _pageInstance;
    engine::rx::ReactiveProperty<bool> _loading{false};
    engine::rx::ReactiveProperty<bool> _isLongVersionLoading{false};
    engine::rx::ReactiveProperty<bool> _isShortVersionLoading{false};

private:
    std::string _assetName;
};
