#pragma once
// A public home's row (the navigator's homes tab, the home search).

#include <functional>
#include <memory>
#include <utility>

#include "homes/HomeRowCell.h"
#include "homes/WorldHomeItemListViewModel.h"

class WorldHomeItemListView : public engine::Cloneable<WorldHomeItemListView, HomeRowCell> {
public:
    static constexpr const char* CELL_IDENTIFIER = "cellHome";

    static engine::Template CellTemplate();

    // `onClick` (may be empty) hears each tap on the row, after the row has asked to join.
    void Bind(std::shared_ptr<WorldHomeItemListViewModel> viewModel, std::function<void()> onClick);
    const std::shared_ptr<WorldHomeItemListViewModel>& ViewModel() const { return _viewModel; }

    void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin) override;

protected:
    void OnClickHome() override;
    void OnClickInfo() override;

private:
    std::shared_ptr<WorldHomeItemListViewModel> _viewModel;
};
