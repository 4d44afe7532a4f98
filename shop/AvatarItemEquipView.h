#pragma once
// The wardrobe's cells: an equipped slot (AvatarItemEquipView), which shows what is worn in its slot and
// filters the bag by it; a bag box (AvatarItemBoxSelectView), which puts its entry on or takes it off and
// opens its detail page on a long press; and the grid row of four boxes (AvatarItemBoxSelectRowView).

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonLongPress.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "shop/AvatarSubPageViewModel.h"
#include "shop/ItemBoxViewModel.h"

class AvatarItemEquipView : public engine::Component {
public:
    // The hover sprites: 0 selected, 1 not selected, 2 rare.
    enum HoverSprite { Selected = 0, NotSelected = 1, Rare = 2 };

    Domain::Enums::ItemType _itemType = Domain::Enums::ItemType::None;
    bool IsSelected = false;
    engine::Ref<engine::GameObject> _equippedObject;
    engine::Ref<engine::ui::Image> _imageItemIconEquipped;
    engine::Ref<engine::ui::Image> _imageSelected;
    engine::Ref<engine::ui::Image> _imageHoverIconEquipped;
    engine::Ref<ButtonLongPress> _buttonPressBox;

    // Builds a slot of `type` under `parent`, named `name`.
    static AvatarItemEquipView* Make(engine::GameObject& parent, std::string name,
                                     Domain::Enums::ItemType type);

    void Bind(std::shared_ptr<IAvatarSubPageViewModel> subViewModel,
              std::shared_ptr<AvatarItemEquipViewModel> viewModel);
    void UnSelected();
    Domain::Enums::ItemType ItemOfType() const { return _itemType; }
    void UpdateHoverBackground();

    int HoverSpriteIndex() const { return _hoverSprite; }
    const std::shared_ptr<AvatarItemEquipViewModel>& ViewModel() const { return _viewModel; }

protected:
    void OnDestroy() override { _presses.Dispose(); }

private:
    void OnTap();
    void OnLongPress();

    std::shared_ptr<IAvatarSubPageViewModel> _subViewModel;
    std::shared_ptr<AvatarItemEquipViewModel> _viewModel;
    engine::rx::CompositeDisposable _presses;
    int _hoverSprite = NotSelected;
};

class AvatarItemBoxSelectView : public engine::Component {
public:
    // The box backgrounds: not worn, worn, rare.
    enum Background { UnEquipped = 0, Equipped = 1, RareBox = 2 };

    engine::Ref<engine::ui::Image> _itemIcon;
    engine::Ref<engine::ui::Text> _itemCount;
    engine::Ref<ButtonLongPress> _equipButton;
    engine::Ref<engine::ui::Image> _hoverEquipped;
    engine::Ref<engine::ui::Image> _boxBackgroundImage;
    engine::Ref<engine::GameObject> _imageEmptyBox;

    // Builds a box's widgets on `root`.
    static AvatarItemBoxSelectView* Make(engine::GameObject& root);

    // `onClick`, when given, emits after the box has asked to put its entry on.
    void Bind(std::shared_ptr<IAvatarViewModel> avatarViewModel, std::shared_ptr<ItemBoxViewModel> viewModel,
              bool blockLongPress = false,
              std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> onClick = nullptr);

    const std::shared_ptr<ItemBoxViewModel>& ViewModel() const { return _viewModel; }
    int BackgroundIndex() const { return _background; }

protected:
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void OnTap();
    void OnLongPress();

    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    std::shared_ptr<ItemBoxViewModel> _viewModel;
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _onClick;
    bool _blockLongPress = false;
    engine::rx::CompositeDisposable _subscriptions;
    int _background = UnEquipped;
};

class AvatarItemBoxSelectRowView
    : public engine::Cloneable<AvatarItemBoxSelectRowView, engine::ui::ListCellView> {
public:
    static constexpr size_t BoxesARow = 4;

    std::vector<engine::Ref<AvatarItemBoxSelectView>> _rowCellViews;

    void SetData(const std::vector<std::shared_ptr<ItemBoxViewModel>>& list,
                 const std::shared_ptr<IAvatarViewModel>& avatarViewModel, size_t start);
    static engine::Template RowTemplate();
};

// Opens the detail page of `box`; `fromSlot` hides its count and trash button.
void OpenAvatarDetailPage(std::shared_ptr<IAvatarViewModel> avatarViewModel,
                          std::shared_ptr<ItemBoxViewModel> box, bool fromSlot);
