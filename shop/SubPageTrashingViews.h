#pragma once
// The trash pages: the player picks 1 to the pieces owned of one entry, sees the coins it brings and
// sends the trash request. The page does not wait for the answer: the window that listens for the trash
// results (the wardrobe, the home editor) closes it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/QualityButton.h"
#include "shop/DetailItemSubPageViewModels.h"

class SubPageTrashingPageBase : public InstantWindow {
public:
    static constexpr std::string_view NAME_FORMAT_STRING = "{0} <color=#FF72A4>(Rare)</color>";

    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonTrashing;
    engine::Ref<engine::ui::Text> _textTrash;
    engine::Ref<QualityButton> _buttonPlus;
    engine::Ref<QualityButton> _buttonMinus;
    engine::Ref<engine::ui::Text> _textQuality;
    engine::Ref<engine::ui::Text> _itemNameText;
    engine::Ref<engine::ui::Text> _itemCountText;
    engine::Ref<engine::ui::Text> _itemTotalCoinsText;
    engine::Ref<engine::ui::Image> _itemIconImage;
    engine::Ref<engine::ui::Image> _itemIconBackground;

    int32_t CurrentAmount() const { return _currentAmount.Value(); }
    int IconBackgroundIndex() const { return _iconBackground; }
    bool CanTrash() const { return _canTrash; }

protected:
    void Build() override;

    // Binding, once the member has said what its entry is.
    void BindEntry(std::string name, bool rare, std::shared_ptr<engine::Sprite> icon, bool withBackground);
    void SetQuestion();

    // The entry, read when needed.
    virtual int32_t PiecesOwned() const = 0;
    virtual int32_t CoinsPerPiece() const = 0;
    virtual uint64_t BagId() const = 0;
    // The furniture and consumable pages turn their trash button on; the item page keeps the template's.
    virtual bool TurnsTrashButtonOn() const { return false; }

    engine::rx::ReactiveProperty<int32_t> _currentAmount{1};
    int _iconBackground = 0;
    bool _canTrash = false;

private:
    void OnTrash();
};

class SubPageTrashingItemView : public SubPageTrashingPageBase {
public:
    void Bind(std::shared_ptr<IAvatarDetailItemSubPageViewModel> viewModel);
    const std::shared_ptr<IAvatarDetailItemSubPageViewModel>& ViewModel() const { return _viewModel; }

protected:
    int32_t PiecesOwned() const override;
    int32_t CoinsPerPiece() const override;
    uint64_t BagId() const override;

private:
    std::shared_ptr<IAvatarDetailItemSubPageViewModel> _viewModel;
};

class SubPageTrashingFurnitureView : public SubPageTrashingPageBase {
public:
    void Bind(std::shared_ptr<IFurnitureDetailItemSubPageViewModel> viewModel);
    const std::shared_ptr<IFurnitureDetailItemSubPageViewModel>& ViewModel() const { return _viewModel; }

protected:
    int32_t PiecesOwned() const override;
    int32_t CoinsPerPiece() const override;
    uint64_t BagId() const override;
    bool TurnsTrashButtonOn() const override { return true; }

private:
    std::shared_ptr<IFurnitureDetailItemSubPageViewModel> _viewModel;
};
