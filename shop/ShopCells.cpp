/*
 * Builds the avatar shop's offer cells, fills them from offers and lays them out in rows. A row
 * binds its cells to a slice of the offer list, and cells past the end of the list are emptied.
 * Binding drops the old subscription and countdown, shows price and time left, then subscribes the
 * toggle, which tries the offer on through the shared shop view model. Set cells draw their doll
 * later in a routine spread over frames, so the row hands that routine back to its caller. The
 * selected set's id is kept in the shop view model, so a reused cell can pick the selection up
 * again.
 */
#include "shop/ShopCells.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Texture2D.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/StringExtension.h"
#include "net/Domain/Enums/EnumNames.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shop/AvatarPreviewComposer.h"
#include "shop/CellRow.h"
#include "shop/NewMark.h"
#include "shop/ShopSubPageTransitions.h"
#include "shop/ShopTexts.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Enums::ShopCollectionType;

// Serves both as the divisor for the days text and as the bound below which the countdown runs;
// both uses have to agree on it.
constexpr float SecondsADay = 86400;
constexpr size_t PartsARow = 4;
constexpr size_t SetsARow = 3;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;
// The full-size avatar pictures, shrunk into a set cell's frame.
// The doll at its own pixel size fills the 90-unit frame; smaller, a set read as a speck.
constexpr float MiniAvatarScale = 1.0f;

}  // namespace

bool ShopCollectionView::ShowNewIcon(const std::vector<int64_t>& collections) {
    // The collections come as plain 64-bit numbers, so the tab's enum is cast to compare. An empty
    // list hides the mark.
    const bool shown =
        std::ranges::find(collections, static_cast<int64_t>(shopCollectionType)) != collections.end();
    // The mark is optional: without one the answer is still worked out and returned.
    if (newImageIcon) newImageIcon->SetActive(shown);
    return shown;
}

// For 216000 seconds, 2.5 days, the halfway value rounds to the even 2; 129600 seconds, 1.5 days,
// also gives 2. Exactly 86400 seconds is not more than a day and takes the clock form.
std::string ShopTimeLeftText(float remainingSeconds) {
    const float days = remainingSeconds / SecondsADay;
    if (days > 1)
        return std::to_string(static_cast<int64_t>(std::nearbyint(days))) + ShopTexts.cells.daysLeft;
    return Utils::StringExtension::ToDateTimeA(remainingSeconds);
}

// ---- cells

void ShopOfferCellBase::BuildCell(engine::GameObject& root) {
    const auto& T = ShopTexts.cells;
    auto cell = ui::Wrap(root);
    auto toggle = ui::Toggle(cell, "Toggle").Anchor(ui::Fill).Fill(Kit::Theme::Field);
    _toggle = toggle.component();
    _selectedFrame = ui::Picture(toggle, "SelectedFrame")
                         .Anchor(ui::Fill)
                         .Colour(Kit::Theme::Secondary)
                         .Decor()
                         .component();
    // The picture on the left, what it costs and how long it is on sale beside it.
    auto content = ui::Row(toggle, "Content")
                       .Anchor(ui::Fill)
                       .Pad(6)
                       .Spacing(6)
                       .Align(engine::ui::TextAnchor::MiddleLeft);
    // Kept so that an empty cell can hide picture, price and buy button in one go. The new mark
    // hangs on the toggle instead, so BindNone has to hide it separately.
    _contentGroup = content.gameObject();
    BuildPicture(*content.gameObject());
    auto details =
        ui::Column(content, "Details").Spacing(2).Align(engine::ui::TextAnchor::MiddleCenter).Prefer(120, 76);
    auto countdown = ui::Panel(details, "Countdown").Prefer(120, 20);
    _countdownGroup = countdown.gameObject();
    _countdownText = ui::Text(countdown, "CountdownText")
                         .Anchor(ui::Fill)
                         .Size(Kit::Theme::CellSmallSize)
                         .Colour(Kit::Theme::Accent)
                         .component();
    // Coin and cash prices are both built here, and BindFace leaves just one of them active. That
    // lets a reused cell change currency without being rebuilt.
    auto coin =
        ui::Text(details, "CoinPrice").Size(Kit::Theme::CellSize).Colour(Kit::Theme::Coin).Prefer(120, 22);
    _coinPrice = coin.gameObject()->AddComponent<CurrencyView>();
    _coinPrice->_currencyText = coin.component();
    auto cash =
        ui::Text(details, "CashPrice").Size(Kit::Theme::CellSize).Colour(Kit::Theme::Cash).Prefer(120, 22);
    _cashPrice = cash.gameObject()->AddComponent<CurrencyView>();
    _cashPrice->_currencyText = cash.component();
    // OnBuy is virtual, so a click runs the override of a derived cell even though the base method
    // is named here.
    auto buy = Kit::Primary(details, "BuyButton")
                   .Label(T.buy)
                   .Prefer(96, 26)
                   .OnClick(this, &ShopOfferCellBase::OnBuy);
    buy.LabelText().Size(Kit::Theme::CellSize);
    _buyButton = buy;
    _newIcon = ShopMarks::NewMark(toggle, 18, true);
}

void ShopItemView::BuildPicture(engine::GameObject& content) {
    _icon = ui::Picture(content, "Icon").Prefer(64, 64).Preserve().Decor().component();
}

void ShopItemSetView::BuildPicture(engine::GameObject& content) {
    auto frame = ui::Panel(content, "MiniAvatar").Prefer(90, 90);
    // The parts keep their sprites' own size and pivot, so the whole doll is scaled down into the frame.
    auto doll = ui::Panel(frame, "Doll").Anchor(ui::Centre).Size(0, 0);
    doll.gameObject()->transform()->SetLocalScale({MiniAvatarScale, MiniAvatarScale, 1});
    // The three lists are refilled together below; _skinPivots must keep the same length and order
    // as _skinPartList, because the drawing routine looks up both with one index.
    _avatarPartList.clear();
    _skinPartList.clear();
    _skinPivots.clear();
    // The layers' order is the order in which the pictures are added to the doll. Each layer's
    // kind is a SkinType or an ItemType depending on its skin flag, so it must be cast
    // accordingly.
    for (const AvatarPreviewLayer& layer : AvatarPreviewLayers()) {
        const std::string name = layer.skin
                                     ? "Skin" + Domain::Enums::EnumName(static_cast<SkinType>(layer.kind))
                                     : Domain::Enums::EnumName(static_cast<ItemType>(layer.kind));
        auto picture = ui::Picture(doll, name).Anchor(ui::Centre).Decor().Shown(false);
        auto* pivot = picture.gameObject()->AddComponent<ImageResetPivotPosition>();
        pivot->_imagePart = picture.component();
        if (layer.skin) {
            _skinPartList.push_back({static_cast<SkinType>(layer.kind), picture.component()});
            _skinPivots.emplace_back(pivot);
        } else {
            // An item part refers to the pivot component itself, while a skin part holds only the
            // image, which is why skin pivots need a list of their own.
            _avatarPartList.push_back(
                {static_cast<ItemType>(layer.kind), engine::Ref<ImageResetPivotPosition>(pivot)});
        }
    }
    _mask = ui::Picture(frame, "Mask").Anchor(ui::Fill).Colour(Kit::Theme::Clear).Decor().component();
    _loading = ui::Text(frame, "Loading")
                   .Anchor(ui::Fill)
                   .Value(ShopTexts.cells.loading)
                   .Style(Kit::Text::SmallLabel)
                   .gameObject();
}

// Gives the image of the first part with this slot, or null when the doll has no such layer.
engine::ui::Image* ShopItemSetView::SlotOf(ItemType slot) const {
    for (const auto& part : _avatarPartList) {
        if (part.CharacterPart == slot && part.ImageRenderOfPart)
            return part.ImageRenderOfPart->_imagePart.Get();
    }
    return nullptr;
}

engine::ui::Image* ShopItemSetView::SkinSlotOf(SkinType piece) const {
    for (const auto& part : _skinPartList) {
        if (part.SkinTypePart == piece) return part.ImageRenderOfPart.Get();
    }
    return nullptr;
}

void ShopItemSetView::DrawPart(ItemType type, const std::string& resourceName, bool below, bool animated,
                               bool ownHidesHair) {
    // Weapons and accessories have two slots each, one behind and one in front of the body parts.
    // An item not marked as below goes to the Top slot, so a Weapon with below false is drawn in
    // WeaponTop.
    if ((type == ItemType::Weapon || type == ItemType::Accessories) && !below)
        type = type == ItemType::Weapon ? ItemType::WeaponTop : ItemType::AccessoriesTop;
    for (const auto& part : _avatarPartList) {
        if (part.CharacterPart != type || !part.ImageRenderOfPart) continue;
        // Animated pieces are not drawn in a cell, and hair stays off while the own look hides it.
        std::shared_ptr<engine::Sprite> sprite;
        // In each of these cases the slot is still handed an empty sprite instead of being
        // skipped, so it does not keep the picture of an earlier item.
        if (!animated && !resourceName.empty() && !(type == ItemType::Hair && ownHidesHair))
            sprite = SpriteLoader::Instance().LoadAvatarItem(type, resourceName, false);
        part.ImageRenderOfPart->SetImageResourceWithPivot(std::move(sprite));
        return;
    }
}

// Shoes and pants come as one item with one resource name but fill a left and a right slot, so
// they are drawn twice with a different slot type. Another item that is not a single part draws
// nothing.
void ShopItemSetView::DrawItem(const Domain::Avatar::AvatarItem& item, bool ownHidesHair) {
    const ItemType type = item.ItemType();
    const bool below = item.IsBelowOfOtherPart, animated = item.IsAnimationItem();
    if (item.IsSinglePart()) {
        DrawPart(type, item.ResourceName(), below, animated, ownHidesHair);
    } else if (type == ItemType::Shoe) {
        DrawPart(ItemType::ShoeLeft, item.ResourceName(), below, animated, ownHidesHair);
        DrawPart(ItemType::ShoeRight, item.ResourceName(), below, animated, ownHidesHair);
    } else if (type == ItemType::Pants) {
        DrawPart(ItemType::PantsLeft, item.ResourceName(), below, animated, ownHidesHair);
        DrawPart(ItemType::PantsRight, item.ResourceName(), below, animated, ownHidesHair);
    }
}

// Static and working through a reference to the cell, because the cell can disappear during a
// wait. After each wait the reference must be tested again before the cell is touched.
engine::Routine ShopItemSetView::DrawMiniAvatar(engine::Ref<ShopItemSetView> cell) {
    if (!cell || !cell->_offer || !cell->_shop) co_return;
    // This copy keeps the offer alive over the waits, so the loop over its items stays valid even
    // when the cell lets go of it.
    const auto offer = cell->_offer;
    const auto own = cell->_shop->AvatarItemList();
    const bool ownHidesHair =
        std::ranges::any_of(own, [](const auto& item) { return item && !item->AllowHair(); });
    std::shared_ptr<Domain::Avatar::AvatarItem> ownHair;
    for (const auto& item : own) {
        if (item && item->ItemType() == ItemType::Hair) {
            ownHair = item;
            break;
        }
    }
    // Switches the item slots off before drawing, so pieces of the doll drawn earlier in this cell
    // do not stay visible. The skin slots are left alone here.
    for (const auto& part : cell->_avatarPartList) {
        if (part.ImageRenderOfPart) part.ImageRenderOfPart->gameObject()->SetActive(false);
    }
    std::shared_ptr<Domain::Avatar::AvatarItem> hidesHair;
    for (const auto& item : offer->AvatarItem) {
        if (!item) continue;
        // Only the first item that hides hair is remembered; it decides the skin used after the
        // loop.
        if (!hidesHair && !item->AllowHair()) hidesHair = item;
        cell->DrawItem(*item, ownHidesHair);
        // The own hair again after a piece that hides it; never after a hair, which would draw for ever.
        if (!item->AllowHair() && item->ItemType() != ItemType::Hair && ownHair)
            cell->DrawItem(*ownHair, ownHidesHair);
        // One item a frame spreads the sprite loading out, so a row of sets does not load
        // everything in a single frame.
        co_await engine::NextFrame();
        if (!cell) co_return;
    }
    auto skin = offer->AvatarSkin;
    // A hair-hiding item brings its own skin resource, which replaces the offer's skin. This has
    // to follow the item loop, since the loop may have drawn the own hair again.
    if (hidesHair) {
        skin = Domain::Avatar::AvatarSkin::ToArray(0, hidesHair->RequestSkinResource(), "").front();
        cell->DrawItem(*AvatarPreviewComposer::NoneHair(), ownHidesHair);
        co_await engine::NextFrame();
        if (!cell) co_return;
    }
    // Reached when the offer has no skin and none of its items hides hair. The default skin's name
    // comes from the running world, or is empty when there is none.
    if (!skin) {
        auto* world = GameController::Instance();
        skin = std::make_shared<Domain::Avatar::AvatarSkin>(
            0, SkinType::Head, world ? world->DefaultResourceSkin : std::string(), "", "Story Description", 1,
            false);
    }
    // A skin is drawn piece by piece: ToArray splits it, and each piece goes to the slots with its
    // SkinType.
    for (const auto& piece :
         Domain::Avatar::AvatarSkin::ToArray(skin->UniqueId(), skin->ResourceName(), skin->SkinName())) {
        auto sprite =
            SpriteLoader::Instance().LoadAvatarSkin(piece->SkinType(), piece->ResourceName(), false);
        co_await engine::NextFrame();
        if (!cell) co_return;
        // Goes by index because the slot type is in one list and the pivot in the other. There is
        // no early exit, so several slots of the same type would all get the sprite.
        for (size_t k = 0; k < cell->_skinPartList.size(); ++k) {
            if (cell->_skinPartList[k].SkinTypePart != piece->SkinType() ||
                !cell->_skinPartList[k].ImageRenderOfPart)
                continue;
            if (cell->_skinPivots[k]) cell->_skinPivots[k]->SetImageResourceWithPivot(sprite);
        }
    }
    // Reached only by a run that got through all pieces; until then the loading text stays up.
    if (cell->_loading) cell->_loading->SetActive(false);
    if (cell->_mask) cell->_mask->SetColor(Kit::Theme::MiniAvatarMaskDrawn);
    ++cell->_finishedDrawings;
}

void ShopOfferCellBase::BindNone() {
    // Setting an empty disposable ends the old subscription, so the toggle changes below cannot
    // reach the previous offer's handler.
    _toggleSubscription.Set(engine::rx::Disposable{});
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    _offer = nullptr;
    _trying = false;
    if (_contentGroup) _contentGroup->SetActive(false);
    if (_newIcon) _newIcon->SetActive(false);
    if (_toggle) {
        // Taken out of the group, an empty cell has no part in the choice among the group's
        // offers.
        _toggle->SetGroup(nullptr);
        _toggle->SetIsOnWithoutNotify(false);
    }
}

void ShopOfferCellBase::BindCommon(const std::shared_ptr<ShoppingSubPageViewModel>& shop,
                                   std::shared_ptr<ShopItemViewModel> offer, engine::ui::ToggleGroup* group,
                                   bool rare) {
    // Both Bind methods check offer and shop for null before calling this, and nothing here checks
    // again. Subscription and countdown are ended first; BindFace may start a new countdown, and
    // two running at once would each take a second off _remaining.
    _toggleSubscription.Set(engine::rx::Disposable{});
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    _contentGroup->SetActive(true);
    _offer = std::move(offer);
    _shop = shop;
    // Forgets a try-on of the previous offer, so a later switch-off does not take off the new
    // offer's items.
    _trying = false;
    _toggle->SetGroup(group);
    BindFace(_offer->EndTime, _offer->IsNew.Value(), _offer->IsCashPrice.Value(), _offer->PriceValue, rare);
}

void ShopOfferCellBase::BindFace(const ShopEndTime& endTime, bool isNew, bool cash, int64_t price,
                                 bool rare) {
    // The previous offer's countdown may have run out and disabled the button.
    _buyButton->SetInteractable(true);

    // The time left counts from the device clock.
    const int64_t end = endTime ? endTime->seconds() : 0;
    // An end of 0, also used when there is no end time, means the offer has no time limit.
    if (end == 0) {
        _countdownText->SetText("");
        _countdownGroup->SetActive(false);
    } else {
        _countdownGroup->SetActive(true);
        _remaining =
            std::max<float>(0, static_cast<float>(end - Utilities::RuntimeUtils::UnixTimeNowSeconds()));
        _countdownText->SetText(ShopTimeLeftText(_remaining));
        // The same one-day bound as in ShopTimeLeftText, so the countdown carries on in the clock
        // form already shown. With more than a day left the text stays as set here.
        if (_remaining / SecondsADay <= 1) _countdown = StartRoutine(Countdown());
    }
    _newIcon->SetActive(isNew);
    _coinPrice->gameObject()->SetActive(!cash);
    _cashPrice->gameObject()->SetActive(cash);
    (cash ? _cashPrice : _coinPrice)->SetCurrency(price);
    _rareFrame = rare;
    _selectedFrame->SetColor(rare ? Kit::Theme::Female : Kit::Theme::Secondary);
}

// Has no end of its own and goes on after reaching zero; BindNone and BindCommon stop it. It waits
// first because BindFace has already written the starting text.
engine::Routine ShopOfferCellBase::Countdown() {
    while (true) {
        co_await engine::RealSeconds(1);
        _remaining -= 1;
        // With 2 seconds left the ticks give 1, 0 and then -1, which is put back to 0 and turns
        // the buy button off.
        if (_remaining < 0) {
            _remaining = 0;
            _buyButton->SetInteractable(false);
        }
        _countdownText->SetText(Utils::StringExtension::ToDateTimeA(_remaining));
    }
}

void ShopOfferCellBase::OnBuy() {
    if (!_offer) return;
    // Sets have their own buy page; an offer of another collection opens the page for a single
    // part or skin.
    if (_offer->CollectionType() == ShopCollectionType::SET) {
        Windows::Open<SubPageSetItemDetailTransition>(_offer);
    } else {
        Windows::Open<SubPagePartItemWithoutColorTransition>(_offer);
    }
}

void ShopItemView::Bind(const std::shared_ptr<ShoppingSubPageViewModel>& shop,
                        std::shared_ptr<ShopItemViewModel> offer, engine::ui::ToggleGroup* group) {
    if (!offer || !shop) {
        BindNone();
        if (_icon) _icon->gameObject()->SetActive(false);
        return;
    }
    bool rare = false;
    auto& sprites = SpriteLoader::Instance();
    std::shared_ptr<engine::Sprite> sprite;
    // The skin wins when an offer has both a skin and items, and of the items only the first is
    // shown. The same order decides the toggle's state further down.
    if (const auto& skin = offer->AvatarSkin) {
        sprite = sprites.LoadAvatarSkin(skin->SkinType(), skin->ResourceName(), false);
        rare = skin->IsRare;
    } else if (!offer->AvatarItem.empty() && offer->AvatarItem.front()) {
        const auto& item = *offer->AvatarItem.front();
        sprite = sprites.LoadAvatarItem(item.ItemType(), item.ResourceName(), false);
        rare = item.IsRare;
    }
    _icon->SetSprite(SpriteLoader::DrawnPart(sprite));
    // A missing sprite leaves the icon empty rather than a blank face.
    _icon->SetEnabled(static_cast<bool>(sprite));
    // The offer is moved away here, so the code below must read _offer, and what is needed from
    // the parameter has to be taken before.
    BindCommon(shop, std::move(offer), group, rare);

    // The state first, then the handler, so that binding tries nothing on.
    bool on = false;
    if (_offer->AvatarSkin) {
        on = _shop->SkinEquip && _shop->SkinEquip->UniqueId() == _offer->AvatarSkin->UniqueId();
    } else if (!_offer->AvatarItem.empty() && _offer->AvatarItem.front()) {
        const int64_t id = _offer->AvatarItem.front()->UniqueId;
        on = std::ranges::any_of(_shop->ListEquipItems,
                                 [id](const auto& worn) { return worn && worn->UniqueId == id; });
    }
    _toggle->SetIsOnWithoutNotify(on);
    engine::Ref<ShopItemView> self(this);
    _toggleSubscription.Set(_toggle->OnValueChangedAsObservable().Subscribe([self](const bool& isOn) {
        if (!self || !self->_offer || !self->_shop) return;
        if (isOn) {
            self->_trying = true;
            self->_shop->TryEquipItem(self->_offer->AvatarItem, self->_offer->AvatarSkin);
        } else if (self->_trying) {
            // Only a switch-on seen by this handler sets _trying, so a toggle that was merely
            // shown as on at binding takes nothing off. The flag is cleared before the call, so a
            // repeated switch-off does nothing.
            self->_trying = false;
            self->_shop->TryUnEquipItem(self->_offer->AvatarItem, self->_offer->AvatarSkin);
        }
    }));
}

void ShopItemSetView::Bind(const std::shared_ptr<ShoppingSubPageViewModel>& shop,
                           std::shared_ptr<ShopItemViewModel> offer, engine::ui::ToggleGroup* group) {
    if (!offer || !shop) {
        BindNone();
        return;
    }
    if (_mask) _mask->SetColor(Kit::Theme::Clear);
    // Starts from off without telling a handler. A reused cell that was still on would have no
    // change to report when the selected set is switched on at the end.
    _toggle->SetIsOnWithoutNotify(false);
    if (_loading) _loading->SetActive(true);  // until the row draws the mini avatar
    const bool rare = offer->IsRare;
    BindCommon(shop, std::move(offer), group, rare);
    engine::Ref<ShopItemSetView> self(this);
    // Must be subscribed before the selected set is switched on below, since that switch relies on
    // this handler to equip the set.
    _toggleSubscription.Set(_toggle->OnValueChangedAsObservable().Subscribe([self](const bool& isOn) {
        if (!self || !self->_offer || !self->_shop) return;
        if (isOn) {
            self->_trying = true;
            self->_shop->TryEquipItem(self->_offer->AvatarItem, self->_offer->AvatarSkin);
            self->_shop->ShopSetSelectUniqueId = self->_offer->ShopUniqueId;
        } else if (self->_trying) {
            self->_trying = false;
            self->_shop->TryUnEquipItem(self->_offer->AvatarItem, self->_offer->AvatarSkin);
            // 0 stands for no selected set, so cells bound after this do not switch themselves on.
            self->_shop->ShopSetSelectUniqueId = 0;
        }
    }));
    // The selected set is tried on again through the handler.
    if (_shop->ShopSetSelectUniqueId == _offer->ShopUniqueId) _toggle->SetIsOn(true);
}

// ---- rows

void ShopItemRowView::SetData(const std::vector<std::shared_ptr<ShopItemViewModel>>& list,
                              const std::shared_ptr<ShoppingSubPageViewModel>& shop, size_t firstIndex,
                              engine::ui::ToggleGroup* group) {
    // With four cells, a list of 10 and firstIndex 8, the first two cells get offers 8 and 9 and
    // the other two get null, which empties them.
    for (size_t k = 0; k < cells.size(); ++k) {
        if (!cells[k]) continue;
        const size_t index = firstIndex + k;
        cells[k]->Bind(shop, index < list.size() ? list[index] : nullptr, group);
    }
}

engine::Routine ShopItemSetRowView::SetData(const std::vector<std::shared_ptr<ShopItemViewModel>>& list,
                                            const std::shared_ptr<ShoppingSubPageViewModel>& shop,
                                            size_t firstIndex, engine::ui::ToggleGroup* group) {
    // This method is a plain function, not a coroutine, so the cells are bound before it returns
    // and its reference parameters are not used afterwards. The cells to draw are moved into the
    // routine, which owns them.
    std::vector<engine::Ref<ShopItemSetView>> drawn;
    for (size_t k = 0; k < cells.size(); ++k) {
        if (!cells[k]) continue;
        const size_t index = firstIndex + k;
        cells[k]->Bind(shop, index < list.size() ? list[index] : nullptr, group);
        if (index < list.size()) drawn.push_back(cells[k]);
    }
    return DrawMiniAvatars(std::move(drawn));
}

engine::Routine ShopItemSetRowView::DrawMiniAvatars(std::vector<engine::Ref<ShopItemSetView>> cells) {
    co_await engine::NextFrame();
    for (auto& cell : cells) {
        // Tested just before its turn, as a cell may have gone while the earlier ones were drawn.
        // Awaiting each drawing keeps the cells strictly one after another.
        if (cell) co_await ShopItemSetView::DrawMiniAvatar(cell);
    }
}

engine::Template ShopItemRowView::RowTemplate() {
    return ShopRows::CellRow<ShopItemRowView, ShopItemView>("PartRow", PartsARow);
}

engine::Template ShopItemSetRowView::RowTemplate() {
    return ShopRows::CellRow<ShopItemSetRowView, ShopItemSetView>("SetRow", SetsARow);
}
