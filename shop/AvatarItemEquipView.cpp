/*
 * Builds the wardrobe's slots, bag boxes and grid rows in code and ties them to their view models.
 * Each Make creates the widgets in their empty state, and Bind then fills them and may be called
 * again with another model. Taps on a slot go to the sub page's model as a filter, while taps on a
 * box go to the world controller, whose result comes back through the entry's IsEquipped. Long
 * presses on either kind end in OpenAvatarDetailPage.
 */
#include "shop/AvatarItemEquipView.h"

#include <string>

#include "foundation/RepeatActionFilter.h"
#include "services/Registry.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitPictures.h"
#include "shop/DetailItemSubPageViewModels.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;

using Domain::Enums::ItemType;
using Domain::Enums::SkinType;

// The hover and box faces, by their sprite index.
constexpr engine::Color HoverFaces[] = {Kit::Theme::Accent, Kit::Theme::Field, Kit::Theme::Female};
// The colours are picked by enum value, so their order must follow Background here and HoverSprite
// in the array above.
constexpr engine::Color BoxFaces[] = {Kit::Theme::Field, Kit::Theme::Primary, Kit::Theme::Female};
// Slots and boxes share this hold time, so a long press feels the same on both.
constexpr float HoldTime = 0.5f;
constexpr engine::Color SelectedMark = Kit::Theme::SelectedMark;

// A skin wins over an item and is pictured by its head part. With neither, the result is null,
// which ShowPicture takes as a reason to hide the image.
std::shared_ptr<engine::Sprite> IconOf(const ItemBoxViewModel::ItemPtr& item,
                                       const ItemBoxViewModel::SkinPtr& skin) {
    auto& sprites = SpriteLoader::Instance();
    if (skin)
        return SpriteLoader::DrawnPart(sprites.LoadAvatarSkin(SkinType::Head, skin->ResourceName(), false));
    if (item)
        return SpriteLoader::DrawnPart(sprites.LoadAvatarItem(item->ItemType(), item->ResourceName(), false));
    return nullptr;
}

}  // namespace

void OpenAvatarDetailPage(std::shared_ptr<IAvatarViewModel> avatarViewModel,
                          std::shared_ptr<ItemBoxViewModel> box, bool fromSlot) {
    services::Registry::Haptics().Vibrate();
    std::shared_ptr<IAvatarDetailItemSubPageViewModel> detail =
        std::make_shared<AvatarDetailItemSubPageViewModel>(std::move(avatarViewModel), std::move(box),
                                                           fromSlot);
    Windows::Open<SubPageAvatarDetailItemTransition>(std::move(detail));
}

// ---- equipped slot

AvatarItemEquipView* AvatarItemEquipView::Make(engine::GameObject& parent, std::string name, ItemType type) {
    // The hover picture is the slot's own object: the view and the button are both added to it,
    // and its colour agrees with the starting value of _hoverSprite.
    auto hover = ui::Picture(parent, std::move(name)).Colour(HoverFaces[NotSelected]).Prefer(64, 64);
    auto* slot = hover.gameObject()->AddComponent<AvatarItemEquipView>();
    slot->_itemType = type;
    slot->_imageHoverIconEquipped = hover.component();
    // A see-through mark over the slot, so its icon stays readable when selected.
    slot->_imageSelected = ui::Picture(hover, "ImageSelected")
                               .Anchor(ui::Fill)
                               .Inset(-3)
                               .Colour(SelectedMark)
                               .Decor()
                               .component();
    slot->_imageSelected->SetEnabled(false);
    // Hidden until Bind brings a view model, so a fresh slot shows its bare face.
    auto equipped = ui::Panel(hover, "Equipped").Anchor(ui::Fill).Shown(false);
    slot->_equippedObject = equipped.gameObject();
    slot->_imageItemIconEquipped = ui::Picture(equipped, "ImageItemIconEquipped")
                                       .Anchor(ui::Fill)
                                       .Inset(6)
                                       .Preserve()
                                       .Decor()
                                       .component();
    slot->_buttonPressBox = hover.gameObject()->AddComponent<ButtonLongPress>();
    slot->_buttonPressBox->holdTime = HoldTime;
    return slot;
}

// Fills the slot, or empties it when `viewModel` is null. IsSelected is kept, so a slot chosen as
// filter stays marked when its contents change.
void AvatarItemEquipView::Bind(std::shared_ptr<IAvatarSubPageViewModel> subViewModel,
                               std::shared_ptr<AvatarItemEquipViewModel> viewModel) {
    _subViewModel = std::move(subViewModel);
    _viewModel = std::move(viewModel);
    // Without this a second Bind would leave two tap handlers, and one tap would flip IsSelected
    // twice, back to where it was.
    _presses.Clear();
    if (_buttonPressBox) {
        // The handlers hold a reference they can test, not a bare this, in case the view is gone
        // when a press arrives.
        engine::Ref<AvatarItemEquipView> self(this);
        _presses.Add(_buttonPressBox->OnClickEvent().Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnTap();
        }));
        _presses.Add(_buttonPressBox->OnLongPressEvent().Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnLongPress();
        }));
    }
    if (_viewModel) {
        Kit::ShowPicture(_imageItemIconEquipped.Get(),
                         IconOf(_viewModel->AvatarItem, _viewModel->AvatarSkin));
        UpdateHoverBackground();
        if (_equippedObject) _equippedObject->SetActive(true);
    } else {
        if (_equippedObject) _equippedObject->SetActive(false);
        Kit::ShowPicture(_imageItemIconEquipped.Get(), nullptr);
        UpdateHoverBackground();
    }
}

void AvatarItemEquipView::UpdateHoverBackground() {
    if (_imageSelected) _imageSelected->SetEnabled(IsSelected);
    // Rare wins over selected, so a rare slot keeps its colour when chosen and the separate mark
    // alone shows the selection. Rare and selected gives index 2 with the mark on.
    _hoverSprite = _viewModel && _viewModel->IsRare() ? Rare : IsSelected ? Selected : NotSelected;
    if (_imageHoverIconEquipped) _imageHoverIconEquipped->SetColor(HoverFaces[_hoverSprite]);
}

// Changes the look without calling the filter, so an owner can clear a slot without setting off
// another reload.
void AvatarItemEquipView::UnSelected() {
    IsSelected = false;
    UpdateHoverBackground();
}

// Works on an empty slot too, as the filter needs just the slot's type. The same call is made on
// selecting and unselecting; which of the two it was is not passed on.
void AvatarItemEquipView::OnTap() {
    IsSelected = !IsSelected;
    UpdateHoverBackground();
    if (_subViewModel) _subViewModel->FilterItemAndReloadUi(_itemType);
}

// The detail page takes a box model, so one is made here from the slot's entry. IsSkin picks the
// constructor, and an empty slot has nothing to open.
void AvatarItemEquipView::OnLongPress() {
    if (!_viewModel) return;
    auto box = _viewModel->IsSkin
                   ? std::make_shared<ItemBoxViewModel>(_viewModel->BagId, _viewModel->AvatarSkin,
                                                        _viewModel->TrashCoin, _viewModel->TrashAllow)
                   : std::make_shared<ItemBoxViewModel>(_viewModel->BagId, _viewModel->AvatarItem,
                                                        _viewModel->TrashCoin, _viewModel->TrashAllow);
    // The sub page's avatar model comes first; the entry's own serves when the slot was bound
    // without a sub page.
    OpenAvatarDetailPage(_subViewModel ? _subViewModel->AvatarViewModel() : _viewModel->AvatarViewModel,
                         std::move(box), true);
}

// ---- bag box

AvatarItemBoxSelectView* AvatarItemBoxSelectView::Make(engine::GameObject& root) {
    // Unlike the slot, the view sits on `root` while the picture and the button sit on a child
    // that fills it.
    auto face = ui::Picture(ui::Wrap(root), "BoxBackground").Anchor(ui::Fill).Colour(BoxFaces[UnEquipped]);
    auto* box = root.AddComponent<AvatarItemBoxSelectView>();
    box->_boxBackgroundImage = face.component();
    box->_itemIcon = ui::Picture(face, "ItemIcon").Anchor(ui::Fill).Inset(5).Preserve().Decor().component();
    box->_hoverEquipped = ui::Picture(face, "HoverEquipped")
                              .Anchor(ui::TopRight)
                              .Size(12, 12)
                              .Colour(Kit::Theme::Heading)
                              .Decor()
                              .component();
    box->_hoverEquipped->SetEnabled(false);
    // The two Size calls differ: the pair sets the text's area, the single number the size of its
    // letters.
    box->_itemCount = ui::Text(face, "ItemCount")
                          .Anchor(ui::BottomRight)
                          .Size(34, 18)
                          .Size(Kit::Theme::CellSmallSize)
                          .Colour(Kit::Theme::Body)
                          .component();
    // Left showing, since a box counts as empty until Bind gives it an entry.
    box->_imageEmptyBox = ui::Picture(face, "ImageEmptyBox")
                              .Anchor(ui::Fill)
                              .Inset(2)
                              .Colour(Kit::Theme::Secondary)
                              .Decor()
                              .gameObject();
    box->_equipButton = face.gameObject()->AddComponent<ButtonLongPress>();
    box->_equipButton->holdTime = HoldTime;
    return box;
}

void AvatarItemBoxSelectView::Bind(std::shared_ptr<IAvatarViewModel> avatarViewModel,
                                   std::shared_ptr<ItemBoxViewModel> viewModel, bool blockLongPress,
                                   std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> onClick) {
    // Boxes are bound again with other entries, so the old subscriptions go first; otherwise the
    // former entry's worn state and count would still change this box.
    _subscriptions.Clear();
    _avatarViewModel = std::move(avatarViewModel);
    _viewModel = std::move(viewModel);
    _blockLongPress = blockLongPress;
    _onClick = std::move(onClick);
    // An empty box resets every widget an earlier entry may have changed and returns before any
    // press handler is added.
    if (!_viewModel) {
        if (_imageEmptyBox) _imageEmptyBox->SetActive(true);
        if (_itemCount) _itemCount->SetText("");
        if (_hoverEquipped) _hoverEquipped->SetEnabled(false);
        Kit::ShowPicture(_itemIcon.Get(), nullptr);
        _background = UnEquipped;
        if (_boxBackgroundImage) _boxBackgroundImage->SetColor(BoxFaces[_background]);
        return;
    }
    if (_imageEmptyBox) _imageEmptyBox->SetActive(false);
    engine::Ref<AvatarItemBoxSelectView> self(this);
    _subscriptions.Add(_viewModel->IsEquipped.Subscribe([self](const bool& worn) {
        if (!self || !self->_viewModel) return;
        if (self->_hoverEquipped) self->_hoverEquipped->SetEnabled(worn);
        // Rare wins over worn, so a rare entry that is worn keeps background 2 and is told apart
        // by its corner mark.
        self->_background = self->_viewModel->IsRare() ? RareBox : worn ? Equipped : UnEquipped;
        if (self->_boxBackgroundImage) self->_boxBackgroundImage->SetColor(BoxFaces[self->_background]);
    }));
    // IsSkin must agree with the pointer that is filled, because the chosen one is dereferenced
    // unchecked here and again below.
    auto& count = _viewModel->IsSkin ? _viewModel->AvatarSkin->ItemCount : _viewModel->AvatarItem->ItemCount;
    _subscriptions.Add(count.Subscribe([self](const int32_t& n) {
        // A count of 3 shows as "3"; zero or less leaves the corner blank.
        if (self && self->_itemCount) self->_itemCount->SetText(n > 0 ? std::to_string(n) : "");
    }));
    Kit::ShowPicture(_itemIcon.Get(), IconOf(_viewModel->AvatarItem, _viewModel->AvatarSkin));
    // Without an avatar model to ask, the entry counts as not worn.
    bool worn = false;
    if (_avatarViewModel) {
        worn = _viewModel->IsSkin ? _avatarViewModel->IsEquipped(_viewModel->AvatarSkin.get())
                                  : _avatarViewModel->IsEquipped(*_viewModel->AvatarItem);
    }
    // Set after the subscription above, so that a change made here reaches the mark and the
    // background.
    _viewModel->SetEquipped(worn);
    if (_equipButton) {
        _subscriptions.Add(_equipButton->OnLongPressEvent().Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnLongPress();
        }));
        _subscriptions.Add(_equipButton->OnClickEvent().Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnTap();
        }));
    }
}

void AvatarItemBoxSelectView::OnLongPress() {
    if (_blockLongPress || !_viewModel) return;
    OpenAvatarDetailPage(_avatarViewModel, _viewModel, false);
}

void AvatarItemBoxSelectView::OnTap() {
    // An empty box leaves before the filter is asked, so tapping it does not use up the shared
    // cool-down.
    if (!_viewModel) return;
    // One cool-down for every box: a counted tap holds back the taps on all of them.
    auto* filter = RepeatActionFilter::Instance();
    if (!filter || !filter->IsReleaseAction("onClickEquipAvatar", 0.5f)) return;
    auto* world = GameController::Instance();
    if (!world) return;
    if (_viewModel->IsEquipped.Value()) {
        // Taking off goes by kind, not by bag id: an item sends its type and a skin sends None.
        // _onClick stays silent on this path.
        world->UnEquipItemOrSkin(_viewModel->IsSkin ? ItemType::None : _viewModel->AvatarItem->ItemType());
        return;
    }
    // The box does not repaint itself here; its look follows when IsEquipped emits.
    world->EquipItemOrSkinByBagId(_viewModel->BagId);
    if (_onClick) _onClick->OnNext(engine::rx::Unit{});
}

// ---- grid row

void AvatarItemBoxSelectRowView::SetData(const std::vector<std::shared_ptr<ItemBoxViewModel>>& list,
                                         const std::shared_ptr<IAvatarViewModel>& avatarViewModel,
                                         size_t start) {
    // `start` is the list index of the row's first box. With ten entries and start 8, boxes 0 and
    // 1 get entries 8 and 9, and boxes 2 and 3 get null and turn empty.
    for (size_t j = 0; j < _rowCellViews.size(); ++j) {
        if (!_rowCellViews[j]) continue;
        const size_t index = start + j;
        _rowCellViews[j]->Bind(avatarViewModel, index < list.size() ? list[index] : nullptr);
    }
}

// The builder makes a row of empty boxes, which show entries once SetData is called.
engine::Template AvatarItemBoxSelectRowView::RowTemplate() {
    return engine::Template("AvatarPartRow", [](engine::GameObject& root) {
        auto row = ui::Row(ui::Wrap(root), "Boxes").Anchor(ui::Fill).Spacing(6).Pad(2).Expand(true, true);
        auto* view = root.AddComponent<AvatarItemBoxSelectRowView>();
        for (size_t j = 0; j < BoxesARow; ++j) {
            auto* object = ui::Panel(row, "Box" + std::to_string(j)).Flexible(1, 1).gameObject();
            // Boxes are stored in the order they are laid out, which is what lets SetData match
            // position j to entry start + j.
            view->_rowCellViews.emplace_back(AvatarItemBoxSelectView::Make(*object));
        }
    });
}
