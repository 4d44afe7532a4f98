#pragma once
// The two home lists: the player's own homes (with the buttons that buy a new one, and entering a home
// just bought) and another player's homes (opened from a friend's profile). Both show one player's homes
// as rows, pinned first; a tap on a row joins that home.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "homes/HomeRowLooks.h"
#include "homes/SubPageHomeListWindowViewModel.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"

// What both lists share: the rows, the loading and list groups and the close button.
class HomeListWindowBase : public InstantWindow, public HomeRowsSource {
public:
    engine::Ref<engine::GameObject> _listGroup;
    engine::Ref<engine::GameObject> _loadingGroup;
    engine::Ref<engine::ui::ListView> _list;

    const std::shared_ptr<SubPageHomeListWindowViewModel>& ViewModel() const { return _viewModel; }

    int GetNumberOfCells(engine::ui::ListView& list) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

protected:
    // The window with its title; the list's area, for the window's empty state.
    engine::GameObject& BuildList(const char* title);
    void BindList(std::shared_ptr<SubPageHomeListWindowViewModel> viewModel);
    virtual void OnReload() = 0;
    virtual bool IsOther() const = 0;
    void OnDestroy() override;

    std::shared_ptr<SubPageHomeListWindowViewModel> _viewModel;
    engine::rx::CompositeDisposable _subscriptions;
    engine::Template _cell;
};

class SubPageHomeListWindowView : public HomeListWindowBase {
public:
    engine::Ref<engine::GameObject> _emptyGroup;
    engine::Ref<engine::ui::Button> _createHomeButton;
    engine::Ref<engine::ui::Button> _createHomeButtonInEmpty;

    void Bind(std::shared_ptr<SubPageHomeListWindowViewModel> viewModel);
    engine::Routine Open() override;
    engine::Routine Close() override;

    void ListenerCreateHomeResult(const Domain::Home::HomeAddResponse& result);

protected:
    void Build() override;
    void OnReload() override;
    bool IsOther() const override { return false; }
    void OnDestroy() override;

private:
    std::vector<EventCenter::Subscription> _listeners;
};

class SubPageOtherUserHomeListWindowView : public HomeListWindowBase {
public:
    engine::Ref<engine::GameObject> _emptyOwnPlaceholder;
    engine::Ref<engine::GameObject> _emptyOtherPlaceholder;

    void Bind(std::shared_ptr<SubPageHomeListWindowViewModel> viewModel);

protected:
    void Build() override;
    void OnReload() override;
    bool IsOther() const override { return true; }
};
