#pragma once
// The detail pages of one bag entry: an avatar item or skin of the wardrobe, with equip (or unequip) and
// trash, and a furniture entry of the home editor, with Place and trash. The trash buttons open the trash
// pages with the same view model.

#include <memory>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"
#include "shop/DetailItemSubPageViewModels.h"

class SubPageAvatarDetailItemView : public InstantWindow {
public:
    static constexpr std::string_view DESCRRIPTION_FORMAT_STRING = "{0} <color=#FF72A4>(Rare)</color>";

    engine::Ref<engine::ui::Button> _closeSubPageButton;
    engine::Ref<engine::ui::Button> _deleteItemButton;
    engine::Ref<engine::ui::Image> _imageTrashButtonBackground;
    engine::Ref<engine::ui::Button> _equipItemButton;
    engine::Ref<engine::ui::Text> _textForEquipButton;
    engine::Ref<engine::ui::Image> _imageEquipButtonBackground;
    engine::Ref<engine::ui::Image> _itemIconImage;
    engine::Ref<engine::ui::Image> _itemIconImageBG;
    engine::Ref<engine::ui::Text> _itemNameText;
    engine::Ref<engine::ui::Text> _itemTypeText;
    engine::Ref<engine::ui::Text> _itemDescriptionText;
    engine::Ref<engine::ui::Text> _itemCountText;

    void Bind(std::shared_ptr<IAvatarDetailItemSubPageViewModel> viewModel);
    void InitUiWhenOpenView(bool isPartForCollection);
    void InitButtonEvents();

    bool IsEquipped() const { return _isEquipped; }
    const std::shared_ptr<IAvatarDetailItemSubPageViewModel>& ViewModel() const { return _viewModel; }
    // The sprite indices shown: trash background (0 not allowed, 1 allowed), equip background (1 worn),
    // icon background (1 rare).
    int TrashBackgroundIndex() const { return _trashBackground; }
    int EquipBackgroundIndex() const { return _equipBackground; }
    int IconBackgroundIndex() const { return _iconBackground; }

protected:
    void Build() override;

private:
    void OnEquip();
    void OnTrash();

    std::shared_ptr<IAvatarDetailItemSubPageViewModel> _viewModel;
    bool _isEquipped = false;
    int _trashBackground = 0;
    int _equipBackground = 0;
    int _iconBackground = 0;
};

class SubPageFurnitureDetailItemView : public InstantWindow {
public:
    static constexpr std::string_view DESCRRIPTION_FORMAT_STRING = "{0} <color=#FF72A4>(Rare)</color>";
    static constexpr engine::Color _colorWhite = Kit::Theme::Label;
    static constexpr engine::Color _colorDisable = Kit::Theme::Disabled;

    engine::Ref<engine::ui::Button> _closeSubPageButton;
    engine::Ref<engine::ui::Button> _deleteItemButton;
    engine::Ref<engine::ui::Button> _placeItemButton;
    engine::Ref<engine::ui::Text> _itemNameText;
    engine::Ref<engine::ui::Text> _itemTypeText;
    engine::Ref<engine::ui::Text> _itemDescriptionText;
    engine::Ref<engine::ui::Text> _itemCountText;
    engine::Ref<engine::ui::Text> _itemPlaceText;
    engine::Ref<engine::ui::Image> _itemIconImage;
    engine::Ref<engine::ui::Image> _itemIconBackground;

    void Bind(std::shared_ptr<IFurnitureDetailItemSubPageViewModel> viewModel);
    int IconBackgroundIndex() const { return _iconBackground; }
    const std::shared_ptr<IFurnitureDetailItemSubPageViewModel>& ViewModel() const { return _viewModel; }

protected:
    void Build() override;
    void OnDestroy() override { _count.Dispose(); }

private:
    void OnPlace();
    void OnTrash();

    std::shared_ptr<IFurnitureDetailItemSubPageViewModel> _viewModel;
    engine::rx::SerialDisposable _count;
    int _iconBackground = 0;
};
