#pragma once
// The trash page of one fishing consumable: the same page as the item and furniture pages, bound to the
// consumable the player owns. Its name is never marked rare and its icon has no background of its own.

#include <cstdint>
#include <memory>

#include "activities/FishingConsumables.h"
#include "shop/SubPageTrashingViews.h"

class SubPageTrashingConsumeView : public SubPageTrashingPageBase {
public:
    void Bind(std::shared_ptr<FishingConsumablesViewModel> viewModel);
    const std::shared_ptr<FishingConsumablesViewModel>& ViewModel() const { return _viewModel; }

protected:
    int32_t PiecesOwned() const override;
    int32_t CoinsPerPiece() const override;
    uint64_t BagId() const override;
    bool TurnsTrashButtonOn() const override { return true; }

private:
    std::shared_ptr<FishingConsumablesViewModel> _viewModel;
};
