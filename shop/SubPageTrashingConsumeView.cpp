/*
 * Puts one fishing consumable on the shared trash page: Bind hands its name and thumbnail to the
 * base page, which reads count, price and bag id back through the three overrides.
 */
#include "shop/SubPageTrashingConsumeView.h"

#include "shell/SpriteLoader.h"

void SubPageTrashingConsumeView::Bind(std::shared_ptr<FishingConsumablesViewModel> viewModel) {
    // Stored before BindEntry, which already calls PiecesOwned and CoinsPerPiece.
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    const auto& consume = _viewModel->ConsumeItemData;
    BindEntry(consume ? consume->ConsumeName() : std::string(), false,
              SpriteLoader::Instance().LoadConsumeIconThumbnail(_viewModel->FishingConsumablesThumbnailPath),
              false);
}

int32_t SubPageTrashingConsumeView::PiecesOwned() const {
    return _viewModel ? _viewModel->FishingConsumablesQuality.Value() : 0;
}

int32_t SubPageTrashingConsumeView::CoinsPerPiece() const {
    return _viewModel ? _viewModel->TrashCoin : 0;
}

uint64_t SubPageTrashingConsumeView::BagId() const {
    return _viewModel ? _viewModel->FishingConsumablesUniqueId : 0;
}
