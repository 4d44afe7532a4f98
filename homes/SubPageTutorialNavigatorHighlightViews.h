#pragma once
// The tutorial's stand-ins for the navigator: at step 23 the own homes with one button that joins the own
// home; at step 116 (and in the forest variant) the town's banners with one of them highlighted, every
// banner leading where the tutorial step goes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "homes/HomeRowLooks.h"
#include "homes/MyHomeItemListViewModel.h"
#include "homes/SubPageNavigatorSelectViewModel.h"
#include "homes/WorldBannerItemListView.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"

class SubPageTutorialNavigatorMyHomeInsideHighlightView : public InstantWindow, public HomeRowsSource {
public:
    static constexpr const char* HOME_NAME = "Red Farmhouse";

    engine::Ref<engine::GameObject> _loadingGroup;
    engine::Ref<engine::GameObject> _highlightGroup;
    engine::Ref<engine::ui::Text> _homeNameText;
    engine::Ref<engine::ui::Button> _joinMyHomeButton;
    engine::Ref<engine::ui::ListView> _list;

    void Bind();
    const std::vector<MyHomeItemPtr>& Homes() const { return _homes; }

    void ListenerGetListHomeByWorldSearch(const std::vector<Domain::Home::HomeRoom>& homes);

    int GetNumberOfCells(engine::ui::ListView& list) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnJoinMyHome();

    std::vector<MyHomeItemPtr> _homes;
    engine::Template _cell;
    std::vector<EventCenter::Subscription> _listeners;
};

// The town's banners with one highlighted: the own greenhouse.
class SubPageTutorialNavigatorInsideHighlightView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _worldTabButton;
    engine::Ref<engine::GameObject> _worldTabHighlight;
    engine::Ref<engine::GameObject> _bannerGroup;
    engine::Ref<engine::GameObject> _bannerContent;
    engine::Ref<WorldBannerItemListView> _highlightedBanner;

    void Bind(std::shared_ptr<SubPageNavigatorSelectViewModel> viewModel);
    void OnClickWorldTab();

protected:
    void Build() override;
    void OnDestroy() override;
    // The world whose banner is highlighted.
    virtual uint64_t HighlightedWorldId() const;

private:
    std::shared_ptr<SubPageNavigatorSelectViewModel> _viewModel;
};

// The same with the forest's banner highlighted.
class SubPageTutorialNavigatorForestInsideHighlightView : public SubPageTutorialNavigatorInsideHighlightView {
public:
    uint64_t UniqueIdOfForest = 3;

protected:
    uint64_t HighlightedWorldId() const override { return UniqueIdOfForest; }
};
