#pragma once
// A row of a player's homes (the home lists, the navigator's my-homes tab, the tutorial's highlight), with a
// pinned background in the player's own lists.

#include <functional>
#include <string>
#include <utility>

#include "homes/HomeRowCell.h"
#include "homes/MyHomeItemListViewModel.h"

class MyHomeItemListView : public engine::Cloneable<MyHomeItemListView, HomeRowCell> {
public:
    static constexpr const char* CELL_IDENTIFIER = "cellMyHome";

    static engine::Template CellTemplate();

    // `onClick` (may be empty) hears each tap after the row asked to join; `isOther` for another player's
    // list, whose name `otherUsername` is the owner the card shows.
    void Bind(MyHomeItemPtr viewModel, std::function<void()> onClick, bool isOther,
              std::string otherUsername);
    const MyHomeItemPtr& ViewModel() const { return _viewModel; }

    void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin) override;

protected:
    void OnClickHome() override;
    void OnClickInfo() override;

private:
    MyHomeItemPtr _viewModel;
    bool _isOther = false;
    std::string _otherUsername;
};
