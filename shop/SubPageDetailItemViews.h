#pragma once
// The detail pages of one bag entry: an avatar item or skin of the wardrobe, with equip (or unequip) and
// trash, and a furniture entry of the home editor, with Place and trash. The trash buttons open the trash
// pages with the same view model.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"
#include "shop/DetailItemSubPageViewModels.h"

// What both detail pages show and do alike: the entry's picture on its rare background, its name, type,
// story and count top-down, and a button row opening with trash and closed by the window's close.
class SubPageDetailItemPageBase : public InstantWindow {
public:
    static constexpr std::string_view DESCRRIPTION_FORMAT_STRING = "{0} <color=#FF72A4>(Rare)</color>";

    engine::Ref<engine::ui::Button> _closeSubPageButton;
    engine::Ref<engine::ui::Button> _deleteItemButton;
    engine::Ref<engine::ui::Image> _itemIconImage;
    engine::Ref<engine::ui::Image> _itemIconBackground;
    engine::Ref<engine::ui::Text> _itemNameText;
    engine::Ref<engine::ui::Text> _itemTypeText;
    engine::Ref<engine::ui::Text> _itemDescriptionText;
    engine::Ref<engine::ui::Text> _itemCountText;

    // 1 while the shown entry is rare.
    int IconBackgroundIndex() const { return _iconBackground; }

protected:
    // Builds the page down to its button row, holding the trash button; `addButtons` adds the page's own
    // button after it, before the close.
    void BuildCommon(const std::function<void(Kit::ui::RowNode buttons)>& addButtons);
    void ShowName(const std::string& name, const std::string& description, bool rare);
    virtual void OnTrash() = 0;

    int _iconBackground = 0;
};

class SubPageAvatarDetailItemView : public SubPageDetailItemPageBase {
public:
    engine::Ref<engine::ui::Image> _imageTrashButtonBackground;
    engine::Ref<engine::ui::Button> _equipItemButton;
    engine::Ref<engine::ui::Text> _textForEquipButton;
    engine::Ref<engine::ui::Image> _imageEquipButtonBackground;

    void Bind(std::shared_ptr<IAvatarDetailItemSubPageViewModel> viewModel);
    void InitUiWhenOpenView(bool isPartForCollection);
    void InitButtonEvents();

    bool IsEquipped() const { return _isEquipped; }
    const std::shared_ptr<IAvatarDetailItemSubPageViewModel>& ViewModel() const { return _viewModel; }
    // The sprite indices shown: trash background (0 not allowed, 1 allowed), equip background (1 worn),
    // icon background (1 rare).
    int TrashBackgroundIndex() const { return _trashBackground; }
    int EquipBackgroundIndex() const { return _equipBackground; }

protected:
    void Build() override;

private:
    void OnEquip();
    void OnTrash() override;

    std::shared_ptr<IAvatarDetailItemSubPageViewModel> _viewModel;
    bool _isEquipped = false;
    int _trashBackground = 0;
    int _equipBackground = 0;
};

class SubPageFurnitureDetailItemView : public SubPageDetailItemPageBase {
public:
    static constexpr engine::Color _colorWhite = Kit::Theme::Label;
    static constexpr engine::Color _colorDisable = Kit::Theme::Disabled;

    engine::Ref<engine::ui::Button> _placeItemButton;
    engine::Ref<engine::ui::Text> _itemPlaceText;

    void Bind(std::shared_ptr<IFurnitureDetailItemSubPageViewModel> viewModel);
    const std::shared_ptr<IFurnitureDetailItemSubPageViewModel>& ViewModel() const { return _viewModel; }

protected:
    void Build() override;
    void OnDestroy() override { _count.Dispose(); }

private:
    void OnPlace();
    void OnTrash() override;

    std::shared_ptr<IFurnitureDetailItemSubPageViewModel> _viewModel;
    engine::rx::SerialDisposable _count;
};
