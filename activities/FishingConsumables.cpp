/*
 * Drives the fishing consumables screens: the bag slots, the shop with its purchase question, the
 * slots shown at sea with their detail window, and the bag list. Consumables travel as shared view
 * models whose quantity is an observable value, so count labels follow it by subscription. A
 * choice travels by observer: an empty slot opens the shop with its own observer, the shop hands
 * that to its cells, and the pressed cell reports back to the slot, which tells its window. Build
 * creates the widgets and Bind fills them, so Build has to come first. Bind may run again on the
 * same view, which is why the views keep subscriptions in holders that are emptied or replaced. A
 * purchase leaves through the socket and its answer returns as a broadcast event.
 */
#include "activities/FishingConsumables.h"

#include <algorithm>

#include "activities/ActivityTexts.h"
#include "activities/FishingConsumableTransitions.h"
#include "engine/ui/Canvas.h"
#include "foundation/CompositeFormat.h"
#include "foundation/QmDebugger.h"
#include "foundation/StringExtension.h"
#include "net/EventCenter.h"
#include "net/Factory/NumberConversion.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitPictures.h"
#include "shell/ui/KitQuestion.h"
#include "shop/ShopBuyAnswer.h"
#include "world/GameController.h"
#include "world/HavePointHeaderCurrencyViewModel.h"

namespace {

namespace ui = Kit::ui;
using Domain::Shopping::ConsumeTypeEnum;
const auto& C = ConsumableTexts;

// Skips a label that was not built or is already gone, so the Bind methods can fill their texts
// without testing each one.
void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

std::shared_ptr<engine::Sprite> IconOf(const std::string& path) {
    return SpriteLoader::Instance().LoadConsumeIconThumbnail(path);
}

// "{name} Lv {level}" of a crafting level, the level raised by `plus`; empty without one.
std::string LevelText(std::string_view format, const Domain::Environment::CraftingLevelData* level,
                      int64_t plus) {
    if (!level) return {};
    // A level without crafting data still gives a line, with an empty name before the number. A
    // current level of 2 with `plus` 1 prints 3; the level is widened to 64 bits before the
    // addition, so the sum cannot overflow a 32-bit type.
    const auto& line = level->CraftingData();
    return Utils::Format(format, line ? line->CraftingFurnitureName() : std::string(),
                         int64_t{level->CraftingFurnitureCurrentLevel} + plus);
}

// Keeps `text` on the consumable's count while the subscription lives.
engine::rx::Disposable FollowCount(const FishingConsumablePtr& viewModel, engine::Ref<engine::ui::Text> text,
                                   bool slotSized) {
    // The callback is held by the model's own property, so a strong pointer in it would make the
    // model keep itself alive. The weak one lets the model go, and the callback does nothing once
    // the model or the label is gone.
    std::weak_ptr<FishingConsumablesViewModel> weak = viewModel;
    return viewModel->FishingConsumablesQuality.Subscribe([weak, text, slotSized](const int32_t& quantity) {
        auto model = weak.lock();
        if (!text || !model) return;
        // In slot-sized mode the number comes from SlotCount, which reads the property again and
        // caps it, so `quantity` is used for the uncapped labels alone.
        text->SetText(std::to_string(slotSized ? model->SlotCount() : quantity));
    });
}

}  // namespace

// What one slot can hold of the owned amount: at most one pack. With a pack of 10, owning 25 gives
// 10 and owning 4 gives 4. Without item data there is no pack size to cap by, so the owned amount
// is returned as it is.
int32_t FishingConsumablesViewModel::SlotCount() const {
    const int32_t owned = FishingConsumablesQuality.Value();
    return ConsumeItemData ? std::min(owned, ConsumeItemData->ConsumeSlotQty()) : owned;
}

namespace FishingConsumables {

// Gives null while there is no world, no own character or no user on it. The callers accept that:
// OpenSlots counts zero slots and LevelText gives an empty string.
std::shared_ptr<Domain::Environment::CraftingLevelData> OwnFishingBag() {
    auto* world = GameController::Instance();
    auto* own = world ? world->UserCharacterController.Get() : nullptr;
    if (!own || !own->CurrentUser()) return nullptr;
    return own->CurrentUser()->CraftFishingBag;
}

// The bag level's effect is the number of open slots. The cast saturates instead of wrapping and a
// negative effect is raised to 0, so callers can compare slot indexes with the result directly.
int32_t OpenSlots(const Domain::Environment::CraftingLevelData* bag) {
    if (!bag) return 0;
    return std::max(Networks::Factory::SaturatingCast<int32_t>(bag->CraftingFurnitureLevelEffect), 0);
}

// The price of a whole pack, as PriceValue is for one piece: 30 a piece with a pack of 10 gives
// 300. An offer without item data has a pack of 0 and so a price of 0, and a product too large for
// 64 bits stays at the limit instead of wrapping.
int64_t PackPrice(const ShopConsumeItemViewModel& offer) {
    const int64_t pack = offer.ConsumeItemData ? offer.ConsumeItemData->ConsumeSlotQty() : 0;
    return Networks::Factory::SaturatingMultiply(offer.PriceValue, pack);
}

}  // namespace FishingConsumables

// ---- slot cell

void FishingConsumablesBagSlotView::Bind(bool isLock, engine::rx::Observer<FishingConsumablePtr> equip,
                                         engine::rx::Observer<FishingConsumablePtr> remove) {
    observerEquipForParent = std::move(equip);
    observerRemoveForParent = std::move(remove);
    _locked = isLock;
    // Cuts the link to the shop's answers before the lock is looked at. A slot that becomes locked
    // then no longer takes a choice, and one bound again as open does not handle the same choice
    // twice.
    _childEquip.Set(engine::rx::Disposable{});
    if (isLock) {
        // Drops the count subscription together with the model, so a later change of quantity
        // cannot write into a slot that is now locked.
        _count.Set(engine::rx::Disposable{});
        currentViewModel = nullptr;
        engine::SetShown(lockGroup, true);
        const auto bag = FishingConsumables::OwnFishingBag();
        // The lock text names the bag level after the player's own: at bag level 2 it shows 3.
        // Without a bag the text is empty.
        SetText(textLock, LevelText(LOCK_TEXT_DETAIL, bag.get(), 1));
        engine::SetShown(emptyGroup, false);
        engine::SetShown(filledGroup, false);
        engine::SetShown(hoverToggle, false);
        // A locked slot keeps its select button in view but dead. The open branch below has to
        // make it interactable again, because the same slot view can be bound first as locked and
        // later as open.
        engine::SetShown(buttonSelectFromBag, true);
        if (buttonSelectFromBag) buttonSelectFromBag->SetInteractable(false);
        engine::SetShown(buttonRemove, false);
        return;
    }
    engine::SetShown(lockGroup, false);
    if (buttonSelectFromBag) buttonSelectFromBag->SetInteractable(true);
    // An open slot starts empty at each Bind, which also puts back the groups and buttons that the
    // locked branch hid.
    UpdateUI(nullptr);
    engine::Ref<FishingConsumablesBagSlotView> self(this);
    _childEquip.Set(
        observerEquipForChild.AsObservable().Subscribe([self](const FishingConsumablePtr& viewModel) {
            if (self) self->OnEquipFromChild(viewModel);
        }));
}

// Takes the consumable chosen in the shop. The slot redraws first, then the parent hears a null
// removal followed by the equip. OnRemove uses the same order with the roles swapped, so a
// listener gets both signals for each change, the removal first.
void FishingConsumablesBagSlotView::OnEquipFromChild(const FishingConsumablePtr& viewModel) {
    UpdateUI(viewModel);
    if (observerRemoveForParent) observerRemoveForParent->OnNext(nullptr);
    if (observerEquipForParent) observerEquipForParent->OnNext(viewModel);
}

void FishingConsumablesBagSlotView::OnRemove() {
    if (_locked) return;
    // UpdateUI overwrites currentViewModel, so the removed consumable is kept here first;
    // otherwise the parent would be told that null was removed.
    auto removed = currentViewModel;
    UpdateUI(nullptr);
    if (observerRemoveForParent) observerRemoveForParent->OnNext(removed);
    if (observerEquipForParent) observerEquipForParent->OnNext(nullptr);
}

void FishingConsumablesBagSlotView::ShowSelectFishingConsumableWindow() {
    if (_locked) return;
    // The shop receives the observer end of this slot's own subject. A choice made there therefore
    // reaches OnEquipFromChild through the subscription made in Bind, and the shop needs to know
    // nothing about slots. It is wrapped in an optional because the transition skips the shop's
    // Bind when it is given none.
    Windows::Open<SubPageFishingConsumeShopTransition>(std::optional(observerEquipForChild.AsObserver()));
}

// Draws the slot as filled or, for null, as empty; select shows on an empty slot and remove on a
// filled one. It sends nothing to the parent, so the callers report the change themselves.
void FishingConsumablesBagSlotView::UpdateUI(FishingConsumablePtr viewModel) {
    currentViewModel = std::move(viewModel);
    // This must come before the early return for an empty slot, or the count of the previous
    // consumable would go on writing into the label.
    _count.Set(engine::rx::Disposable{});
    const bool filled = currentViewModel != nullptr;
    engine::SetShown(filledGroup, filled);
    engine::SetShown(emptyGroup, !filled);
    engine::SetShown(hoverToggle, filled);
    engine::SetShown(buttonSelectFromBag, !filled);
    engine::SetShown(buttonRemove, filled);
    if (!filled) return;
    Kit::ShowPicture(imageIcon.Get(), IconOf(currentViewModel->FishingConsumablesThumbnailPath));
    SetText(textName,
            currentViewModel->ConsumeItemData ? currentViewModel->ConsumeItemData->ConsumeName() : "");
    _count.Set(FollowCount(currentViewModel, textCount, true));
}

// ---- slot window

void SubPageFishingConsumeSlotSelectView::Build() {
    auto window = Kit::Window(*this, 680, 520).Title(C.slotTitle);
    auto body = window.Body();
    auto slots = ui::Row(body, "Slots")
                     .Spacing(Kit::Theme::Gap)
                     .Align(engine::ui::TextAnchor::MiddleCenter)
                     .Prefer(600, 300);
    // All the slots are created here whatever the player owns; Bind later decides which of them
    // show and which are locked.
    for (int i = 0; i < SlotCount; ++i) {
        auto cell = ui::Column(slots, "Slot" + std::to_string(i))
                        .Spacing(8)
                        .Align(engine::ui::TextAnchor::MiddleCenter)
                        .Prefer(135, 290);
        auto* slot = cell.gameObject()->AddComponent<FishingConsumablesBagSlotView>();
        auto face = ui::Panel(cell, "Face").Fill(Kit::Theme::Field).Prefer(130, 200);
        slot->hoverToggle = ui::Picture(face, "HoverToggle")
                                .Anchor(ui::Fill)
                                .Inset(-3)
                                .Colour(Kit::Theme::SelectedMark)
                                .Decor()
                                .Shown(false)
                                .gameObject();
        auto lock = ui::Column(face, "LockGroup")
                        .Anchor(ui::Fill)
                        .Inset(10)
                        .Align(engine::ui::TextAnchor::MiddleCenter);
        slot->lockGroup = lock.gameObject();
        slot->textLock =
            ui::Text(lock, "TextLock").Wrap(true).Style(Kit::Text::Caption).Prefer(120, 120).component();
        auto empty =
            ui::Column(face, "EmptyGroup").Anchor(ui::Fill).Align(engine::ui::TextAnchor::MiddleCenter);
        slot->emptyGroup = empty.gameObject();
        ui::Text(empty, "TextEmpty").Value(C.slotEmpty).Style(Kit::Text::Caption).Prefer(120, 40);
        auto filled = ui::Column(face, "FilledGroup")
                          .Anchor(ui::Fill)
                          .Spacing(4)
                          .Align(engine::ui::TextAnchor::MiddleCenter)
                          .Shown(false);
        slot->filledGroup = filled.gameObject();
        slot->imageIcon = ui::Picture(filled, "ImageIcon").Preserve().Prefer(80, 80).Decor().component();
        slot->textName =
            ui::Text(filled, "TextName").Style(Kit::Text::SmallLabel).Prefer(120, 32).component();
        slot->textCount =
            ui::Text(filled, "TextCount").Style(Kit::Text::SmallHeading).Prefer(120, 32).component();
        slot->buttonSelectFromBag =
            Kit::Primary(cell, "ButtonSelectFromBag")
                .Size(130, 56)
                .Label(C.selectFromBag)
                .OnClick(slot, &FishingConsumablesBagSlotView::ShowSelectFishingConsumableWindow);
        slot->buttonRemove = Kit::Secondary(cell, "ButtonRemove")
                                 .Size(130, 56)
                                 .Label(C.remove)
                                 .OnClick(slot, &FishingConsumablesBagSlotView::OnRemove);
        // A new slot holds nothing, so the remove button starts hidden and UpdateUI brings it in
        // when the slot is filled.
        slot->buttonRemove->gameObject()->SetActive(false);
        // The position in this array is the slot's number, which Bind compares with the count of
        // open slots, so the cells have to be stored in the order in which they are laid out.
        listBagSlotViews[static_cast<size_t>(i)] = slot;
    }
    auto buttons = Kit::ButtonRow(body);
    buttonGoFishing = Kit::Primary(buttons, "ButtonGoFishing").Label(C.goFishing).OnClick(this, [] {
        Windows::CloseTop();
    });
    buttonClose = Kit::Close(window, "ButtonClose");
}

void SubPageFishingConsumeSlotSelectView::Bind() {
    const auto bag = FishingConsumables::OwnFishingBag();
    // Kept in 64 bits because `open + 1` is computed below, and OpenSlots can return the largest
    // 32-bit value.
    const int64_t open = FishingConsumables::OpenSlots(bag.get());
    for (size_t i = 0; i < listBagSlotViews.size(); ++i) {
        const auto& slot = listBagSlotViews[i];
        if (!slot) continue;
        const auto index = static_cast<int64_t>(i);
        // Shows the open slots and one locked slot after them as a hint of the next bag level.
        // With 2 open, slots 0 and 1 can be used, slot 2 is locked and later ones are hidden.
        // Without a bag, slot 0 alone shows, locked. When the open count reaches the number of
        // slots, none is locked.
        slot->gameObject()->SetActive(index < open + 1);
        slot->Bind(index >= open, observerEquip.AsObserver(), observerRemove.AsObserver());
    }
    // What is put into a slot is neither kept nor sent: no request carries it.
}

// ---- shop cell

void FishingConsumeShopItemView::Bind(std::shared_ptr<ShopConsumeItemViewModel> viewModel,
                                      FishingConsumablePtr owned,
                                      engine::rx::Observer<FishingConsumablePtr> observer) {
    _viewModel = std::move(viewModel);
    _owned = std::move(owned);
    _observerEquip = std::move(observer);
    // A list cell is used again for other offers. The subscription to the previous consumable's
    // count goes first, so that it cannot write into the row of the new one.
    _count.Set(engine::rx::Disposable{});
    if (!_viewModel) return;
    const auto& consume = _viewModel->ConsumeItemData;
    // One pack is the unit of the whole row: with a pack of 10, the buy label, the equip label and
    // the price all speak of 10 pieces. Without item data the pack is 0.
    const int32_t pack = consume ? consume->ConsumeSlotQty() : 0;
    SetText(textName, _viewModel->ConsumeName);
    SetText(textDescription, _viewModel->StoryDescription);
    SetText(textBuy, Utils::Format(C.buyFor, pack));
    SetText(textPrice, Utils::StringExtension::ToMoneyTypeB(FishingConsumables::PackPrice(*_viewModel)));
    SetText(textEquip, Utils::Format(C.equip, pack));
    if (_owned) {
        // Shows the whole owned amount, not capped to a pack, and follows it, so the row changes
        // without a reload when the quantity does. A consumable the player has no entry for gets a
        // blank label instead of a number.
        _count.Set(FollowCount(_owned, textBagCount, false));
    } else {
        SetText(textBagCount, "");
    }
    // Filled for open offers too, though it is shown on locked ones alone. Here the crafting level
    // is the required one itself, so nothing is added to it, unlike the lock text of a bag slot.
    SetText(textRequire,
            LevelText(C.requirement, consume ? consume->ParentCraftingLevelData().get() : nullptr, 0));
    // The lock swaps the row between two looks: the lock picture and the requirement, or the icon
    // with the buy and equip buttons. GetCellViewSize picks the row's height by the same flag, so
    // the two have to change together.
    const bool locked = _viewModel->IsLock;
    if (imageIcon) imageIcon->gameObject()->SetActive(!locked);
    engine::SetShown(lockImage, locked);
    engine::SetShown(buyAndEquipGroup, !locked);
    if (textRequire) textRequire->gameObject()->SetActive(locked);
    if (!locked) Kit::ShowPicture(imageIcon.Get(), IconOf(_viewModel->ConsumePath));
}

void FishingConsumeShopItemView::OnBuy() {
    if (_viewModel) Windows::Open<SubPageFishingConsumeShopConfirmTransition>(_viewModel);
}

void FishingConsumeShopItemView::OnEquip() {
    // The slot hears the choice while the shop is still open, and the window closes afterwards.
    // Closing the top window relies on the shop being the topmost one when its button is pressed.
    if (_observerEquip) _observerEquip->OnNext(_owned);
    Windows::CloseTop();
}

namespace {

engine::Template ShopCellTemplate() {
    // The template carries the same identifier that GetCellView asks the list for. The builder
    // sets up widgets and click handlers but no offer data, since a cell outlives the offer it
    // first shows; Bind fills it each time.
    return engine::Template(std::string(SubPageFishingConsumeShopView::CellIdentifier), [](engine::GameObject&
                                                                                               root) {
        auto* cell = root.AddComponent<FishingConsumeShopItemView>();
        auto row = Kit::ListCell(ui::Wrap(root), "Row").Anchor(ui::Fill);
        auto picture = ui::Panel(row, "Picture").Fill(Kit::Theme::Field).Prefer(64, 64);
        cell->imageIcon =
            ui::Picture(picture, "ImageIcon").Anchor(ui::Fill).Inset(4).Preserve().Decor().component();
        cell->lockImage = ui::Picture(picture, "LockImage")
                              .Anchor(ui::Fill)
                              .Inset(14)
                              .Colour(Kit::Theme::Disabled)
                              .Decor()
                              .gameObject();
        // Three lines inside the locked cell's 77 high row less its padding: a line taller than its room is
        // not drawn.
        auto texts = ui::Column(row, "Texts").Align(engine::ui::TextAnchor::MiddleLeft).Prefer(420, 60);
        // The heights of the three lines, 24, 18 and 18, add up to exactly the 60 of their column,
        // so making one taller means enlarging the column too.
        cell->textName =
            ui::Text(texts, "TextName").Style(Kit::Text::CellName).Bold().Prefer(420, 24).component();
        cell->textDescription =
            ui::Text(texts, "TextDescription").Style(Kit::Text::CellCaption).Prefer(420, 18).component();
        cell->textRequire =
            ui::Text(texts, "TextRequire").Style(Kit::Text::CellRefusal).Prefer(420, 18).component();
        cell->textBagCount =
            ui::Text(row, "TextBagCount").Style(Kit::Text::SmallHeading).Prefer(60, 40).component();
        // Two buttons of 46 and the gap of 4 take 96 of the 100 available.
        auto group = ui::Column(row, "BuyAndEquipGroup").Spacing(4).Prefer(200, 100);
        cell->buyAndEquipGroup = group.gameObject();
        auto buy =
            Kit::Primary(group, "ButtonBuy").Size(200, 46).OnClick(cell, &FishingConsumeShopItemView::OnBuy);
        cell->buttonBuy = buy.component();
        // The buy button needs two texts in different styles, so they sit in a row laid over it:
        // 110 for the words and 80 for the price within its width of 200. The equip button has a
        // single text and uses its own label.
        auto buyLine = ui::Row(buy, "BuyLine").Anchor(ui::Fill).Align(engine::ui::TextAnchor::MiddleCenter);
        cell->textBuy = ui::Text(buyLine, "TextBuy").Style(Kit::Text::CellName).Prefer(110, 40).component();
        cell->textPrice = Kit::CoinLabel(buyLine, "TextPrice").Prefer(80, 40).component();
        auto equip = Kit::Secondary(group, "ButtonEquip")
                         .Size(200, 46)
                         .OnClick(cell, &FishingConsumeShopItemView::OnEquip);
        cell->buttonEquip = equip.component();
        cell->textEquip = equip.LabelText().component();
    });
}

}  // namespace

// ---- shop window

void SubPageFishingConsumeShopView::Build() {
    // Too wide for an upright screen, and no taller than the landscape one: the list scrolls instead.
    auto window = Kit::LandscapeWindow(*this, 900, 600).Title(C.shopTitle);
    auto body = window.Body();
    auto balances = ui::Row(body, "Balances")
                        .Spacing(Kit::Theme::Gap)
                        .Align(engine::ui::TextAnchor::MiddleRight)
                        .Prefer(820, 36);
    // The three balances are kept as game objects, not as texts, because CounterOn later adds the
    // component that shows the currency to them.
    goldHolder = Kit::CoinLabel(balances, "GoldHolder").Prefer(140, 36).gameObject();
    cashHolder = ui::Text(balances, "CashHolder").Style(Kit::Text::Cash).Prefer(140, 36).gameObject();
    tokenHolder = ui::Text(balances, "TokenHolder").Style(Kit::Text::Caption).Prefer(140, 36).gameObject();
    auto area = ui::Panel(body, "ListArea").Prefer(820, 370);
    listView = ui::List(area, "ListView").Anchor(ui::Fill).Spacing(6).component();
    auto loading = ui::Panel(area, "LoadingGroup").Anchor(ui::Fill).Fill(Kit::Theme::Veil);
    ui::Text(loading, "TextLoading").Anchor(ui::Fill).Value(C.loading).Style(Kit::Text::Label);
    loadingGroup = loading.gameObject();
    buttonClose = Kit::Close(window, "ButtonClose");
}

void SubPageFishingConsumeShopView::OnDestroy() {
    // The subscriptions go before the base class takes the window down, so no balance or list
    // callback runs into a window that is half gone.
    _bindings.Dispose();
    InstantWindow::OnDestroy();
}

CurrencyView* SubPageFishingConsumeShopView::CounterOn(engine::Ref<engine::GameObject>& holder,
                                                       engine::Ref<CurrencyView>& counter) {
    // The counter is created when the first value for its currency arrives and the same one is
    // returned from then on. It writes into the text on the holder's own object. Without a holder
    // the result is null, which the callers test.
    if (!counter && holder) {
        counter = holder->AddComponent<CurrencyView>();
        counter->_currencyText = holder->GetComponent<engine::ui::Text>();
    }
    return counter.Get();
}

const CurrencyView* SubPageFishingConsumeShopView::Counter(int which) const {
    // 0 is gold, 1 is cash and any other number is the token counter. The result is null until
    // that currency has delivered its first value.
    return (which == 0 ? _gold : which == 1 ? _cash : _token).Get();
}

void SubPageFishingConsumeShopView::Bind(engine::rx::Observer<FishingConsumablePtr> observer) {
    // The observer is replaced on each call, even when the rest of Bind is skipped. Cells receive
    // it in GetCellView, so a new observer reaches a cell when the list next asks for it.
    observerEquip = std::move(observer);
    // Everything below is done once per window; a second pass would add the balance and list
    // subscriptions again and each change would be handled twice.
    if (_bound) return;
    _bound = true;
    // No listener under the shop-list event: its payload is the avatar and furniture shops' one list of
    // offers, and nothing sends consumables yet.
    engine::Ref<SubPageFishingConsumeShopView> self(this);
    auto* world = GameController::Instance();
    if (world && world->CurrencyViewModel) {
        auto& currency = *world->CurrencyViewModel;
        _bindings.Add(currency.goldCount.Subscribe([self](const int64_t& value) {
            if (!self) return;
            if (auto* counter = self->CounterOn(self->goldHolder, self->_gold)) counter->SetCurrency(value);
        }));
        _bindings.Add(currency.cashCount.Subscribe([self](const int64_t& value) {
            if (!self) return;
            if (auto* counter = self->CounterOn(self->cashHolder, self->_cash)) counter->SetCurrency(value);
        }));
        _bindings.Add(currency.tokenCount.Subscribe([self](const int64_t& value) {
            if (!self) return;
            if (auto* counter = self->CounterOn(self->tokenHolder, self->_token)) counter->SetCurrency(value);
        }));
    }
    // The veil stays over the list until ListenerGetShopItems has filled it.
    engine::SetShown(loadingGroup, true);
    if (listView) {
        listView->SetDataSource(this);
        _bindings.Add(
            listView->CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* cell) {
                // Puts a cell's content back to the local origin whenever the cell becomes
                // visible; cells that have just been hidden are left alone.
                if (cell && cell->active()) cell->transform()->SetLocalPosition({0, 0, 0});
            }));
        listView->ReloadData(0);
    }
}

void SubPageFishingConsumeShopView::ListenerGetShopItems(const std::pair<Offers, BagEntries>& items) {
    // The offers are rebuilt from nothing on each call, while the bag models further down are kept
    // and updated. Shown returns references to these lists, so such a reference must not be held
    // across this call.
    listViewModelBait.clear();
    listViewModelTackle.clear();
    listViewModelFuel.clear();
    for (const auto& offer : items.first) {
        auto viewModel = offer ? offer->ToShopConsumeItemViewModel() : nullptr;
        // Offers that are null or carry no consumable are dropped here. Code that reads the lists
        // can therefore count on each entry and its item data being there.
        if (!viewModel || !viewModel->ConsumeItemData) continue;
        switch (viewModel->ConsumeItemData->ConsumeType()) {
            case ConsumeTypeEnum::BAIT:
                listViewModelBait.push_back(std::move(viewModel));
                break;
            case ConsumeTypeEnum::TACKLE:
                listViewModelTackle.push_back(std::move(viewModel));
                break;
            case ConsumeTypeEnum::FUELOIL:
                listViewModelFuel.push_back(std::move(viewModel));
                break;
            default:
                break;
        }
    }
    for (const auto& entry : items.second) {
        if (!entry || !entry->ConsumeItem) continue;
        const auto& consume = entry->ConsumeItem;
        auto found = listConsumeBagViewModel.find(consume->UniqueId);
        if (found != listConsumeBagViewModel.end()) {
            // An existing model is updated, not replaced, because slots and cells may hold it and
            // follow its quantity; a new object would leave them on the old count. If two entries
            // name the same consumable, the later amount wins: 5 and then 3 shows 3.
            found->second->FishingConsumablesQuality.SetValue(entry->BagAmount);
            continue;
        }
        listConsumeBagViewModel.emplace(
            consume->UniqueId,
            std::make_shared<FishingConsumablesViewModel>(entry->UniqueId, consume->ConsumePath(),
                                                          entry->BagAmount, consume, entry->TrashCoin()));
        QmDebugger::LogWarning("Consume Id add : " + std::to_string(consume->UniqueId));
    }
    engine::SetShown(loadingGroup, false);
    // The reload comes after both offers and bag entries are in, since GetCellView pairs each
    // offer with its owned model.
    if (listView) listView->ReloadData(0);
}

const std::vector<std::shared_ptr<ShopConsumeItemViewModel>>& SubPageFishingConsumeShopView::Shown() const {
    switch (currentConsumeTypeEnum) {
        case ConsumeTypeEnum::TACKLE:
            return listViewModelTackle;
        case ConsumeTypeEnum::FUELOIL:
            return listViewModelFuel;
        // Bait is the fallback, so a kind other than tackle or fuel oil shows the bait list
        // instead of an empty one.
        default:
            return listViewModelBait;
    }
}

int SubPageFishingConsumeShopView::GetNumberOfCells(engine::ui::ListView&) {
    return static_cast<int>(Shown().size());
}

float SubPageFishingConsumeShopView::GetCellViewSize(engine::ui::ListView&, int dataIndex) {
    const auto& shown = Shown();
    // An index outside the list on show gets the locked row's height, and GetCellView answers the
    // same case with null.
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= shown.size()) return LockedCellHeight;
    return shown[static_cast<size_t>(dataIndex)]->IsLock ? LockedCellHeight : CellHeight;
}

engine::ui::ListCellView* SubPageFishingConsumeShopView::GetCellView(engine::ui::ListView& list,
                                                                     int dataIndex, int) {
    const auto& shown = Shown();
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= shown.size()) return nullptr;
    // Built on the first request and shared by all shop windows after that.
    static const engine::Template cell = ShopCellTemplate();
    auto* view = dynamic_cast<FishingConsumeShopItemView*>(list.GetCellView(cell, CellIdentifier));
    if (!view) return nullptr;
    const auto& offer = shown[static_cast<size_t>(dataIndex)];
    // Offer and bag entry meet here: the map is keyed by the consumable's UniqueId, so the offer's
    // ConsumeId has to be that same id. Without a match the cell is bound with null, which it
    // shows as a blank count.
    const auto owned = listConsumeBagViewModel.find(offer->ConsumeId);
    view->Bind(offer, owned != listConsumeBagViewModel.end() ? owned->second : nullptr,
               observerEquip.value_or(engine::rx::Observer<FishingConsumablePtr>()));
    return view;
}

// ---- confirmation

void SubPageFishingConsumeShopConfirmView::Build() {
    auto window = Kit::Window(*this, 600, 380).Title(C.confirmTitle);
    auto question = Kit::Question(window, "TextDetail");
    textDetail = question.detail;
    auto buttons = question.answers;
    buttonConfirm = Kit::Primary(buttons, "ButtonConfirm")
                        .Label(C.yes)
                        .OnClick(this, &SubPageFishingConsumeShopConfirmView::OnConfirm);
    buttonClose = Kit::Close(window, "ButtonClose");
}

void SubPageFishingConsumeShopConfirmView::Bind(std::shared_ptr<ShopConsumeItemViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // The answer listener is added once, and a later Bind just swaps the offer. The handler
    // captures a plain `this`, so OnDestroy has to drop the subscription before the view goes.
    if (!_buyAnswers) {
        _buyAnswers = EventCenter::Subscribe<Domain::Shopping::ShopBuyResult>(
            QMGameEvent::GAME_BUY_SHOPPING_ITEMS_RESULT,
            [this](const Domain::Shopping::ShopBuyResult& result) { ListenerBuyShopItemsResult(result); });
    }
    if (!_viewModel) return;
    SetText(textDetail,
            Utils::Format(C.confirm, _viewModel->ConsumeName,
                          Utils::StringExtension::ToMoneyTypeB(FishingConsumables::PackPrice(*_viewModel))));
}

void SubPageFishingConsumeShopConfirmView::OnDestroy() {
    _buyAnswers.reset();
    InstantWindow::OnDestroy();
}

void SubPageFishingConsumeShopConfirmView::OnConfirm() {
    // One purchase at a time: further presses are ignored until the answer has cleared the flag.
    if (!_viewModel || _isBuying) return;
    // Set before the request goes out, because ListenerBuyShopItemsResult ignores any answer that
    // arrives while the flag is down.
    _isBuying = true;
    if (auto* socket = SocketHandler::Instance()) {
        // Asks for one whole pack, the same quantity that PackPrice used for the price in the
        // question: a pack of 10 is sent as 10.
        socket->BuyItemFromShop(_viewModel->ShopUniqueId, _viewModel->ConsumeItemData
                                                              ? _viewModel->ConsumeItemData->ConsumeSlotQty()
                                                              : 0);
    }
    LoadingShortTransition::StartLoading(true);
}

void SubPageFishingConsumeShopConfirmView::ListenerBuyShopItemsResult(
    Domain::Shopping::ShopBuyResult result) {
    // Buy answers reach every listener: only this confirmation's own purchase is acted on.
    if (!_isBuying) return;
    // Lowering the flag first makes one answer settle one purchase and lets the button work again.
    // The loading overlay closed next is the one OnConfirm opened.
    _isBuying = false;
    LoadingShortTransition::EndLoading();
    const auto spend = _viewModel ? ShopBuyAnswer::Spend{_viewModel->ConsumeName, _viewModel->ShopUniqueId,
                                                         Domain::Enums::ItemObjectType::CONSUME,
                                                         static_cast<double>(_viewModel->PriceValue)}
                                  : ShopBuyAnswer::Spend{};
    // The amount comes from the same PackPrice as the question, so what is settled matches what
    // the player agreed to pay. Without an offer it is 0, and the spend record is empty as well.
    const int64_t price = _viewModel ? FishingConsumables::PackPrice(*_viewModel) : 0;
    ShopBuyAnswer::Settle(result, spend, price, Networks::Factory::SaturatingSubtract64);
}

// ---- sea slots

void FishingConsumablesView::Bind() {
    // A sea slot starts empty, whatever it showed before this Bind.
    ShowConsumeItem(nullptr);
    _press.Set(engine::rx::Disposable{});
    if (!buttonPress) return;
    engine::Ref<FishingConsumablesView> self(this);
    _press.Set(buttonPress->OnLongPressEvent().Subscribe([self](const engine::rx::Unit&) {
        if (self) self->OnLongPress();
    }));
    // A tap asks for the bag whether or not the slot is filled. The filled slot's detail window is
    // reached by a long press instead.
    _tap.Set(buttonPress->OnClickEvent().Subscribe([](const engine::rx::Unit&) { AskForBagOnSea(); }));
}

void FishingConsumablesView::AskForBagOnSea() {
    // Nothing holds the player's consumables, so the ask carries no entries; no one listens for it yet.
    EventCenter::Broadcast(QMGameEvent::GAME_GET_USER_CONSUME_BAG_ON_SEA,
                           SubPageFishingConsumeShopView::BagEntries{});
}

void FishingConsumablesView::ShowConsumeItem(FishingConsumablePtr viewModel) {
    currentViewModel = std::move(viewModel);
    // Dropped before the new state is drawn, so that an emptied slot is no longer written to by
    // the old consumable.
    _count.Set(engine::rx::Disposable{});
    const bool filled = currentViewModel != nullptr;
    if (imageSlot) imageSlot->SetColor(filled ? Kit::Theme::Accent : Kit::Theme::Field);
    if (textPlaceholder) textPlaceholder->gameObject()->SetActive(!filled);
    if (textCount) textCount->gameObject()->SetActive(filled);
    if (imageIcon) imageIcon->gameObject()->SetActive(filled);
    if (!filled) return;
    Kit::ShowPicture(imageIcon.Get(), IconOf(currentViewModel->FishingConsumablesThumbnailPath));
    // At sea the label shows everything owned, where a bag slot shows one pack at most: 25 owned
    // with a pack of 10 reads 25 here and 10 there.
    _count.Set(FollowCount(currentViewModel, textCount, false));
}

// A filled slot opens the detail of its consumable; an empty one has nothing to show and asks for
// the bag, as a tap does.
void FishingConsumablesView::OnLongPress() {
    if (currentViewModel) {
        Windows::Open<SubPageFishingConsumablesSelectTransition>(currentViewModel);
    } else {
        AskForBagOnSea();
    }
}

// Builds one slot for each of the three kinds: three faces of 86 and two gaps of 12 take 282 of
// the row's 300. The slots are returned unbound, and a slot answers presses once its own Bind has
// run.
FishingConsumablesGroupView* FishingConsumablesGroupView::Create(engine::GameObject& parent) {
    auto row = ui::Row(ui::Wrap(parent), "FishingConsumablesGroup").Spacing(12).Prefer(300, 90);
    auto* group = row.gameObject()->AddComponent<FishingConsumablesGroupView>();
    const std::pair<const char*, ConsumeTypeEnum> kinds[] = {{"BaitSlot", ConsumeTypeEnum::BAIT},
                                                             {"TackleSlot", ConsumeTypeEnum::TACKLE},
                                                             {"FuelSlot", ConsumeTypeEnum::FUELOIL}};
    for (const auto& [name, kind] : kinds) {
        auto face = ui::Picture(row, name).Colour(Kit::Theme::Field).Prefer(86, 86);
        auto* slot = face.gameObject()->AddComponent<FishingConsumablesView>();
        slot->fishingItemType = kind;
        slot->imageSlot = face.component();
        slot->imageIcon =
            ui::Picture(face, "ImageIcon").Anchor(ui::Fill).Inset(8).Preserve().Decor().component();
        slot->textCount = ui::Text(face, "TextCount")
                              .Anchor(ui::BottomRight)
                              .Style(Kit::Text::CellName)
                              .Prefer(40, 24)
                              .component();
        slot->textPlaceholder = ui::Text(face, "TextPlaceholder")
                                    .Anchor(ui::Fill)
                                    .Value(C.placeholder)
                                    .Wrap(true)
                                    .Size(Kit::Theme::CellSize)
                                    .Colour(Kit::Theme::Muted)
                                    .component();
        slot->buttonPress = face.gameObject()->AddComponent<ButtonLongPress>();
        // Each slot is also stored under its kind, so a caller can reach it directly without
        // searching the row.
        if (kind == ConsumeTypeEnum::BAIT) group->fishingConsumablesBaitView = slot;
        if (kind == ConsumeTypeEnum::TACKLE) group->fishingConsumablesTackleView = slot;
        if (kind == ConsumeTypeEnum::FUELOIL) group->fishingConsumablesFuelView = slot;
    }
    return group;
}

// ---- sea slot detail

void SubPageFishingConsumablesSelectView::Build() {
    auto window = Kit::Window(*this, 560, 460).Title(C.detailTitle);
    auto body = window.Body();
    auto head = ui::Row(body, "Head")
                    .Spacing(Kit::Theme::Gap)
                    .Align(engine::ui::TextAnchor::MiddleLeft)
                    .Prefer(480, 120);
    imageIcon = ui::Picture(head, "ImageIcon").Preserve().Prefer(110, 110).Decor().component();
    auto texts = ui::Column(head, "Texts").Spacing(6).Prefer(340, 110);
    textName = ui::Text(texts, "TextName").Style(Kit::Text::Title).Prefer(340, 40).component();
    textCount = ui::Text(texts, "TextCount").Style(Kit::Text::SmallHeading).Prefer(340, 30).component();
    textDescription =
        ui::Text(body, "TextDescription").Wrap(true).Style(Kit::Text::Label).Prefer(480, 120).component();
    buttonClose = Kit::Close(window, "ButtonClose");
}

// May be called before the window is active. A routine is started on an active view alone, so
// until then the model waits in `_pending`, where a later Bind replaces an earlier one, and Open
// takes it from there.
void SubPageFishingConsumablesSelectView::Bind(FishingConsumablePtr viewModel) {
    // Stops a fill that is still in its delay, so the refresh of the previous consumable does not
    // run on after the new one has been asked for.
    if (_fill.IsRunning()) StopRoutine(_fill);
    if (!isActiveAndEnabled()) {
        _pending = std::move(viewModel);
        return;
    }
    _fill = StartRoutine(Fill(std::move(viewModel)));
}

engine::Routine SubPageFishingConsumablesSelectView::Open() {
    co_await InstantWindow::Open();
    // Tests whether a Bind was waiting, not whether its consumable exists: the optional may hold a
    // null pointer, which Fill turns away. It is emptied before the routine starts, so the same
    // request is not filled twice.
    if (_pending) {
        auto viewModel = std::move(*_pending);
        _pending.reset();
        _fill = StartRoutine(Fill(std::move(viewModel)));
    }
}

engine::Routine SubPageFishingConsumablesSelectView::Fill(FishingConsumablePtr viewModel) {
    if (!viewModel) co_return;
    // Read once, so this window shows the quantity of the moment it was filled and does not follow
    // later changes. A quantity of 0 or below leaves the label blank.
    const int32_t quantity = viewModel->FishingConsumablesQuality.Value();
    SetText(textCount, quantity > 0 ? std::to_string(quantity) : "");
    Kit::ShowPicture(imageIcon.Get(), IconOf(viewModel->FishingConsumablesThumbnailPath));
    const auto& consume = viewModel->ConsumeItemData;
    SetText(textName, consume ? consume->ConsumeName() : "");
    SetText(textDescription, consume ? consume->StoryDescription() : "");
    // The texts and the picture are already set at this point; the layout is rebuilt after a short
    // wait. Stopping the routine during the wait skips the rebuild alone.
    co_await engine::Seconds(RefreshDelay);
    engine::ui::Canvas::ForceUpdateCanvases();
}

// ---- bag cell

engine::Template FishingConsumablesBagView::CellTemplate() {
    // Each cell carries two complete rows over each other, one normal and one dimmed, with a cover
    // above them. Bind switches between them by visibility, so no widget has to be restyled when a
    // cell is used for another consumable.
    return engine::Template("cellConsumeBagView", [](engine::GameObject& root) {
        auto* cell = root.AddComponent<FishingConsumablesBagView>();
        auto box = ui::Wrap(root);
        cell->hoverToggle = ui::Picture(box, "HoverToggle")
                                .Anchor(ui::Fill)
                                .Colour(Kit::Theme::SelectedMark)
                                .Decor()
                                .Shown(false)
                                .gameObject();
        auto normal = Kit::ListCell(box, "NormalGroup").Anchor(ui::Fill);
        cell->normalGroup = normal.gameObject();
        cell->imageIcon = ui::Picture(normal, "ImageIcon").Preserve().Prefer(44, 44).Decor().component();
        cell->textName =
            ui::Text(normal, "TextName").Style(Kit::Text::SmallLabel).Prefer(260, 40).component();
        cell->textCount =
            ui::Text(normal, "TextCount").Style(Kit::Text::SmallHeading).Prefer(60, 40).component();
        cell->buttonSelect = Kit::Primary(normal, "ButtonSelect")
                                 .Size(130, 44)
                                 .Label(C.selectFromBag)
                                 .OnClick(cell, &FishingConsumablesBagView::OnSelect);
        cell->buttonRemove = Kit::Secondary(normal, "ButtonRemove")
                                 .Size(130, 44)
                                 .Label(C.remove)
                                 .OnClick(cell, &FishingConsumablesBagView::OnRemove);
        auto dimmed = Kit::ListCell(box, "DimmedGroup").Anchor(ui::Fill).Shown(false);
        cell->dimmedGroup = dimmed.gameObject();
        cell->imageIconDimmed = ui::Picture(dimmed, "ImageIcon")
                                    .Preserve()
                                    .Prefer(44, 44)
                                    .Colour(Kit::Theme::Disabled)
                                    .Decor()
                                    .component();
        cell->textNameDimmed =
            ui::Text(dimmed, "TextName").Style(Kit::Text::CaptionDisabled).Prefer(260, 40).component();
        cell->textCountDimmed =
            ui::Text(dimmed, "TextCount").Style(Kit::Text::CaptionDisabled).Prefer(60, 40).component();
        // Takes the taps meant for a consumable of another kind.
        cell->blockCover =
            ui::Panel(box, "BlockCover").Anchor(ui::Fill).Fill(Kit::Theme::Dimming).Shown(false).gameObject();
    });
}

// Puts the cell into one of three states: another kind than the selected one, which is dimmed and
// without buttons; already on a slot, which is marked and offers removal; or free, which offers
// selection.
void FishingConsumablesBagView::Bind(const std::vector<FishingConsumablePtr>& onSlots,
                                     FishingConsumablePtr viewModel, ConsumeTypeEnum selected,
                                     engine::rx::Observer<FishingConsumablePtr> equip,
                                     engine::rx::Observer<FishingConsumablePtr> remove) {
    _viewModel = std::move(viewModel);
    _equip = std::move(equip);
    _remove = std::move(remove);
    // A reused cell may still follow the counts of its previous consumable, and both subscriptions
    // have to go before the new ones are added.
    _counts.Clear();
    if (!_viewModel) return;
    const auto& consume = _viewModel->ConsumeItemData;
    const std::string name = consume ? consume->ConsumeName() : std::string();
    auto icon = IconOf(_viewModel->FishingConsumablesThumbnailPath);
    Kit::ShowPicture(imageIcon.Get(), icon);
    Kit::ShowPicture(imageIconDimmed.Get(), icon);
    SetText(textName, name);
    SetText(textNameDimmed, name);
    _counts.Add(FollowCount(_viewModel, textCount, false));
    _counts.Add(FollowCount(_viewModel, textCountDimmed, false));
    // A consumable without item data has no kind to compare, so it counts as another kind and
    // cannot be selected.
    const bool otherKind = !consume || consume->ConsumeType() != selected;
    engine::SetShown(dimmedGroup, otherKind);
    engine::SetShown(blockCover, otherKind);
    if (otherKind) {
        engine::SetShown(buttonSelect, false);
        engine::SetShown(buttonRemove, false);
        engine::SetShown(hoverToggle, false);
        return;
    }
    const auto id = _viewModel->FishingConsumablesUniqueId;
    // Compares unique ids, not pointers, so a different model object for the same consumable still
    // counts as being on a slot. Empty slots appear as null in the list and are passed over.
    const bool onSlot = std::any_of(onSlots.begin(), onSlots.end(), [id](const FishingConsumablePtr& slot) {
        return slot && slot->FishingConsumablesUniqueId == id;
    });
    engine::SetShown(buttonRemove, onSlot);
    engine::SetShown(buttonSelect, !onSlot);
    engine::SetShown(hoverToggle, onSlot);
}

void FishingConsumablesBagView::OnSelect() {
    // Reports the choice and leaves the cell as it looks; its buttons and mark change with the
    // next Bind, which receives the new list of occupied slots.
    if (_viewModel && _equip) _equip->OnNext(_viewModel);
}

void FishingConsumablesBagView::OnRemove() {
    if (_viewModel && _remove) _remove->OnNext(_viewModel);
}

// ---- bag window

void SubPageFishingConsumeBagSelectView::Build() {
    auto window = Kit::Window(*this, 700, 640).Title(C.bagTitle);
    auto area = ui::Panel(window.Body(), "ListArea").Prefer(620, 480);
    listView = ui::List(area, "ListView").Anchor(ui::Fill).component();
    buttonClose = Kit::Close(window, "ButtonClose");
}

void SubPageFishingConsumeBagSelectView::Bind(
    std::shared_ptr<SubPageFishingConsumeBagSelectViewModel> viewModel) {
    // Stored before the list is touched, so the window already holds the new model when the reload
    // begins.
    _viewModel = std::move(viewModel);
    if (!listView) return;
    // The reload takes its rows from the data source, so the source has to be set before it.
    listView->SetDataSource(this);
    listView->ReloadData(0);
}
