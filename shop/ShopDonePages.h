/*
 * Declares one base with the widgets and two layouts, and three pages on it that differ in the
 * model they bind and the layout they ask for in Build. The set page reaches the base through
 * ShopSetPage, which adds the row handling to Open and Close and asks back for the model through
 * Set().
 */
#pragma once
// The pages after a successful purchase: what was bought, by name (with its rare tag) and picture, or the
// set's rows of boxes; OK and close both close the page. They send nothing.

#include <memory>
#include <string_view>

#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"
#include "shop/ItemIconForSetSplitBoxView.h"
#include "shop/ShopItemViewModel.h"
#include "shop/ShopSetPage.h"

class ShopDonePageBase : public InstantWindow {
public:
    static constexpr std::string_view NAME_FORMAT_STRING = "{0} <color=#FF72A4>(Rare)</color>";

    engine::Ref<engine::ui::Text> _itemNameText;
    // Null on the set page, whose layout has no picture; the same goes for the background below.
    engine::Ref<engine::ui::Image> _imageItem;
    engine::Ref<engine::ui::Image> _itemIconBackground;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _okButton;
    // Filled only by the layout without a picture; ShopSetPage skips the rows while it is null.
    engine::Ref<engine::GameObject> _gridGroup;

    int PictureBackgroundIndex() const { return _pictureBackground; }

protected:
    void BuildCommon(bool withPicture);
    void SetPictureBackground(bool rare);

    // 1 for a rare item, 0 otherwise and until the first bind.
    int _pictureBackground = 0;
};

class SubPageSetItemDetailViewDone : public ShopSetPage<ShopDonePageBase> {
public:
    void Bind(std::shared_ptr<ShopItemViewModel> viewModel);

protected:
    void Build() override { BuildCommon(false); }
    // A borrowed pointer, valid only while _viewModel keeps the same offer.
    const ShopItemViewModel* Set() const override { return _viewModel.get(); }

private:
    std::shared_ptr<ShopItemViewModel> _viewModel;
};

class SubPagePartItemWithoutColorViewDone : public ShopDonePageBase {
public:
    void Bind(std::shared_ptr<ShopItemViewModel> viewModel);

protected:
    void Build() override { BuildCommon(true); }

private:
    std::shared_ptr<ShopItemViewModel> _viewModel;
};

class SubPageFurnitureShopItemWithoutColorDoneView : public ShopDonePageBase {
public:
    void Bind(std::shared_ptr<ShopFurnitureItemViewModel> viewModel);

protected:
    void Build() override { BuildCommon(true); }

private:
    std::shared_ptr<ShopFurnitureItemViewModel> _viewModel;
};
