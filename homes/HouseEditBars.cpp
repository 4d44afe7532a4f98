/*
 * Fills the home editor's furniture and fish slots and turns presses on them into placing, detail
 * pages or buy pages. The shortcut menus take their entries from the tilemap controller, rows hand
 * them to slots by index, and a slot sends the chosen entry back through the observer it was bound
 * with. The shared slot base times the hold and tells a long press from a tap; each slot type
 * decides in Tap what a tap does. Both menus need Bind with an editor first, as their load
 * routines return at once without one.
 */
#include "homes/HouseEditBars.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/Time.h"
#include "engine/ui/Build.h"
#include "foundation/CompositeFormat.h"
#include "foundation/SoundPlayer.h"
#include "homes/HomeTexts.h"
#include "homes/TilemapController.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "shop/ShopSubPageTransitions.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "world/GameController.h"

namespace {

// May be null, so callers test the result before they read from it.
GameController* World() {
    return GameController::Instance();
}

void Play(Sound::CommonSoundType type) {
    if (auto* sound = Sound::SoundPlayer::Instance()) sound->PlayCommonSound(type);
}

void Toast(std::string text) {
    if (auto* toasts = LoadingToastTransition::Instance()) toasts->Show(std::move(text));
}

// The slot's identity for the one-slot-at-a-time rule of the world controller.
int32_t SlotHash(const void* slot) {
    // Folds the upper half of a 64-bit address into the lower, so that both halves count in the
    // 32-bit result.
    const auto bits = reinterpret_cast<uintptr_t>(slot);
    return static_cast<int32_t>(bits ^ (bits >> 32));
}

}  // namespace

namespace HouseEditBars {

// Rounds up to whole rows and lays out at least 12 slots, so an empty bag still shows empty ones.
// With four slots a row, 13 entries would give (13 + 3) / 4 = 4 rows, and 0 entries would give 3.
int32_t RowCount(size_t entries) {
    const auto slots = static_cast<int32_t>(std::max<size_t>(entries, 12));
    return (slots + SLOTS_A_ROW - 1) / SLOTS_A_ROW;
}

// Names a row by the slot indexes it covers: with four slots a row, row 2 would be "Cell 8 to 11".
std::string RowName(int32_t row) {
    const int32_t first = row * SLOTS_A_ROW;
    return "Cell " + std::to_string(first) + " to " + std::to_string(first + SLOTS_A_ROW - 1);
}

namespace {
// Registers the fields that the slot types have in common, so a field added here reaches each type
// that RegisterTemplateType passes through it.
template <class Slot>
void RegisterSlot(const char* name) {
    engine::ComponentFactory::Register<Slot>(name)
        .Field("holdTime", &Slot::holdTime)
        .Field("soundType", &Slot::soundType)
        .Field("emptyMarker", &Slot::emptyMarker)
        .Field("backgroundNormal", &Slot::backgroundNormal)
        .Field("backgroundRare", &Slot::backgroundRare);
}
}  // namespace

void RegisterTemplateType() {
    RegisterSlot<HouseFurnitureButtonOnShortcutBarView>("HouseFurnitureButtonOnShortcutBarView");
    RegisterSlot<HouseFurnitureButtonOnShortcutFishBarView>("HouseFurnitureButtonOnShortcutFishBarView");
    RegisterSlot<HouseFurnitureButtonView>("HouseFurnitureButtonView");
    engine::ComponentFactory::Register<HouseFurnitureButtonOnShortcutBarRowView>(
        "HouseFurnitureButtonOnShortcutBarRowView")
        .Field("slots", &HouseFurnitureButtonOnShortcutBarRowView::slots);
    engine::ComponentFactory::Register<HouseFurnitureButtonOnShortcutFishBarRowView>(
        "HouseFurnitureButtonOnShortcutFishBarRowView")
        .Field("slots", &HouseFurnitureButtonOnShortcutFishBarRowView::slots);
    engine::ComponentFactory::Register<HomeFurnitureItemRowView>("HomeFurnitureItemRowView")
        .Field("slots", &HomeFurnitureItemRowView::slots);
    engine::ComponentFactory::Register<HomeShortcutBarBottomMenu>("HomeShortcutBarBottomMenu")
        .Field("rows", &HomeShortcutBarBottomMenu::rows)
        .Field("list", &HomeShortcutBarBottomMenu::list);
    engine::ComponentFactory::Register<HomeFishShortcutBarBottomMenu>("HomeFishShortcutBarBottomMenu")
        .Field("list", &HomeFishShortcutBarBottomMenu::list)
        .Field("emptyPlaceHolder", &HomeFishShortcutBarBottomMenu::emptyPlaceHolder)
        .Field("listGroup", &HomeFishShortcutBarBottomMenu::listGroup);
    engine::ComponentFactory::Register<HouseCategoryView>("HouseCategoryView")
        .Field("HouseCategory", &HouseCategoryView::HouseCategory);
    engine::ComponentFactory::Register<HouseMainCategoryView>("HouseMainCategoryView")
        .Field("HouseMainCategory", &HouseMainCategoryView::HouseMainCategory)
        .Field("CurrentSubCategory", &HouseMainCategoryView::CurrentSubCategory);
    engine::ComponentFactory::Register<BackgroundMode>("BackgroundMode")
        .Field("playModeGroup", &BackgroundMode::playModeGroup)
        .Field("editModeGroup", &BackgroundMode::editModeGroup)
        .Field("positionWhenKeyboardShow", &BackgroundMode::positionWhenKeyboardShow);
}

}  // namespace HouseEditBars

// ---- Slots ----

void HouseSlotBase::BindEntry(HouseEditBars::Tile entry, const char* emptyName, std::string filledName,
                              std::shared_ptr<engine::Sprite> icon) {
    // The old count subscription ends before the entry changes; otherwise a recycled slot could
    // still be written to by the count of the furniture it showed before.
    _count.Dispose();
    _entry = std::move(entry);
    if (!_entry) {
        if (emptyMarker) emptyMarker->SetActive(true);
        if (countText) countText->SetText("");
        // No picture of the last entry on a recycled slot, and no blank face where a picture is missing.
        if (iconImage) {
            iconImage->SetSprite(nullptr);
            iconImage->SetEnabled(false);
        }
        gameObject()->SetName(emptyName);
        // An empty slot holds no count subscription, so nothing writes to its text or tint until
        // the next bind.
        return;
    }
    if (emptyMarker) emptyMarker->SetActive(false);
    if (iconImage) {
        // The null test comes before the move, since icon is empty once it has been moved from.
        iconImage->SetEnabled(icon != nullptr);
        iconImage->SetSprite(std::move(icon));
    }
    gameObject()->SetName(std::move(filledName));
    // A filled entry must have a bag and a furniture item; neither is tested here.
    const auto& kind = *_entry->AvatarBag()->FurnitureItem;
    if (iconBackground) iconBackground->SetSprite(kind.IsRare ? backgroundRare : backgroundNormal);
    engine::Ref<HouseSlotBase> self(this);
    // Keeps the number and the tint in step with the stock while the slot shows this entry: when
    // the count falls from 1 to 0, the text becomes "0" and the icon takes the out-of-stock tint.
    // The callback tests self because the slot may be gone by then.
    _count = kind.ItemCount.Subscribe([self](int32_t count) {
        if (!self) return;
        if (self->countText) self->countText->SetText(std::to_string(count));
        if (self->iconImage) self->iconImage->SetColor(count > 0 ? StockedTint() : OutOfStockTint());
    });
}

// Reads the stock at the time of the call; an empty slot counts as 0, so callers that treat empty
// slots differently test the entry first.
int32_t HouseSlotBase::Count() const {
    return _entry ? _entry->AvatarBag()->FurnitureItem->ItemCount.Value() : 0;
}

void HouseSlotBase::PlaySlotSound() const {
    Play(soundType);
}

void HouseSlotBase::OnPointerDown() {
    // Each press starts with held cleared, or the long press before it would swallow this one's
    // tap.
    held = false;
    if (auto* world = World()) world->HashCodeForClick = SlotHash(this);
    // A negative value means that no hold is being timed. A blocked slot starts there, so Update
    // never reaches LongPress for it and the release remains a tap.
    _heldFor = blockLongPress ? -1 : 0;
}

// Stops the hold timer only; held and the world's click hash stay as they were.
void HouseSlotBase::OnPointerExit() {
    _heldFor = -1;
}

void HouseSlotBase::OnPointerUp() {
    _heldFor = -1;
    // A long press has already acted, so the release that ends it must not tap as well.
    if (held) return;
    // Another slot saw a press since this one's (a second finger): this release is no tap.
    if (auto* world = World(); world && world->HashCodeForClick != SlotHash(this)) return;
    Tap();
}

// Adds up frame time while a press is being timed. The small tolerance absorbs rounding: with a
// holdTime of 0.5, a sum of 0.49995 fires in this frame instead of the next.
void HouseSlotBase::Update() {
    if (_heldFor < 0) return;
    _heldFor += engine::Time::deltaTime();
    if (_heldFor + 1e-4f >= holdTime) {
        // Stopping the timer first makes a press fire its long press once, however long the finger
        // stays down.
        _heldFor = -1;
        LongPress();
    }
}

void HouseSlotBase::LongPress() {
    // Set before the empty test, so a long press on an empty slot also uses up its release: it
    // plays the sound and does nothing more.
    held = true;
    PlaySlotSound();
    if (!_entry) return;
    services::Registry::Haptics().Vibrate();
    // The page's Place hands the entry to this slot's stream, as a tap would, without the tap's checks.
    std::shared_ptr<IFurnitureDetailItemSubPageViewModel> detail =
        std::make_shared<FurnitureDetailItemSubPageViewModel>(_entry, _observer);
    Windows::Open<SubPageFurnitureDetailItemTransition>(std::move(detail));
}

// Chooses one of three pages. Furniture with a shop item that is sold in the shop opens the normal
// shop page; otherwise an offer is built from the furniture itself and shown as no longer sold,
// with a page of its own for fish and greenhouse plants. Passing fish as true skips the shop page
// even if the entry is sold there.
void HouseSlotBase::OpenBuyPage(const HouseEditBars::Tile& entry, bool fish) {
    const auto& bag = *entry->AvatarBag();
    if (!fish && bag.SoldInShop() && bag.ShopItem()) {
        Windows::Open<SubPageFurnitureItemShopWithoutColorTransition>(
            bag.ShopItem()->ToShopFurnitureItemViewModel());
        return;
    }
    const auto& kind = bag.FurnitureItem;
    // There is no shop item to convert on this path, so the name, kind and description come from
    // the furniture and the other values are zero, false or empty.
    auto offer = std::make_shared<ShopFurnitureItemViewModel>(
        0, kind->FurnitureName(), false, false, 0, kind, ShopEndTime{}, false, kind->FurnitureDescription());
    if (fish || kind->IsPlantFromGreenHouse())
        Windows::Open<SubPageFurnitureFishNoLongerSoldTransition>(std::move(offer));
    else
        Windows::Open<SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition>(std::move(offer));
}

namespace {

// True only if the entry creates a home and the current home is itself inside furniture. An empty
// slot, a missing world controller or missing settings give false, and the tap then goes on to its
// other checks.
bool HouseInsideHouse(const HouseEditBars::Tile& entry) {
    auto* world = World();
    return entry && entry->AvatarBag()->FurnitureItem->CreateHomeId() > 0 && world &&
           world->HomeSettingResponse && world->HomeSettingResponse->IsHomeInsideFurniture();
}

}  // namespace

void HouseFurnitureButtonOnShortcutBarView::Bind(HouseEditBars::Tile entry, HouseEditBars::Observer observer,
                                                 bool block) {
    _observer = std::move(observer);
    _hasObserver = true;
    blockLongPress = block;
    // The name and icon are read before the entry is moved into BindEntry, because entry is null
    // after that.
    const std::string name = entry ? "Furniture-" + entry->TileBaseResourceString() : "";
    auto icon = entry ? entry->ReturnTileSprite() : nullptr;
    BindEntry(std::move(entry), "Furniture-Empty", name, std::move(icon));
}

// The nesting check comes before the stock check, so a house that cannot go here gives the toast
// even when none are left, and no buy page opens for it.
void HouseFurnitureButtonOnShortcutBarView::Tap() {
    if (HouseInsideHouse(_entry)) {
        Toast(HomeTexts::HouseWontFit);
        return;
    }
    // An empty slot passes this test and goes on to the observer, which then receives a null
    // entry.
    if (_entry && Count() <= 0) {
        // Only furniture has a page to buy more from; another entry that has run out just plays
        // the sound.
        if (_entry->AvatarBag()->IsFurniture) OpenBuyPage(_entry);
        Play(Sound::CommonSoundType::Se_Common_0001);
        return;
    }
    PlaySlotSound();
    if (_hasObserver) _observer.OnNext(_entry);
}

void HouseFurnitureButtonOnShortcutFishBarView::Bind(HouseEditBars::Tile entry, TilemapController* editor,
                                                     HouseEditBars::Observer observer, bool block) {
    _observer = std::move(observer);
    _hasObserver = true;
    _editor = engine::Ref<TilemapController>(editor);
    blockLongPress = block;
    // Without an editor the slot is shown empty, whatever entry was passed in.
    if (!editor) entry = nullptr;
    const auto& fish = entry ? entry->AvatarBag()->FurnitureItem->FishBag() : nullptr;
    // Uses the fish's own name where the furniture has a fish bag and falls back to the tile's
    // resource string where it has none.
    const std::string name =
        entry ? "Furniture-" + (fish ? fish->FishName() : entry->TileBaseResourceString()) : "";
    auto icon = entry ? entry->ReturnTileSprite() : nullptr;
    BindEntry(std::move(entry), "Fish-Empty", name, std::move(icon));
}

// A filled slot has to pass three checks in order: the home takes fish, the fish limit is not
// reached, and there is stock. An empty slot skips them all and sends a null entry to the
// observer.
void HouseFurnitureButtonOnShortcutFishBarView::Tap() {
    auto* world = World();
    const auto* settings = world && world->HomeSettingResponse ? &*world->HomeSettingResponse : nullptr;
    if (_entry) {
        // Returning here when settings is null is also what makes the reads of settings below
        // valid.
        if (!settings || settings->HouseType() != Networks::Factory::EnumHouseType::Fish) {
            Toast(HomeTexts::NoFishHere);
            return;
        }
        const float placed = _editor ? static_cast<float>(_editor->GetTotalFishActionObject()) : 0.0f;
        // The limit counts fish already placed: with a limit of 10, a tap with 9 placed goes on
        // and one with 10 placed is refused. Without an editor the number placed counts as 0.
        if (placed >= settings->MaxFishSize()) {
            Toast(Utils::Format(HomeTexts::TooManyFish, static_cast<int64_t>(settings->MaxFishSize())));
            return;
        }
        if (Count() <= 0) {
            // Fish that the shop still sells opens no page here; running out of it only plays the
            // sound.
            if (_entry->AvatarBag()->IsFurniture && !_entry->AvatarBag()->SoldInShop())
                OpenBuyPage(_entry, true);
            Play(Sound::CommonSoundType::Se_Common_0001);
            return;
        }
    }
    PlaySlotSound();
    if (_hasObserver) _observer.OnNext(_entry);
}

void HouseFurnitureButtonView::Bind(HouseEditBars::Tile entry, HouseEditBars::Observer observer) {
    _observer = std::move(observer);
    _hasObserver = true;
    blockLongPress = false;
    const std::string name = entry ? "Furniture-" + entry->TileBaseResourceString() : "";
    auto icon = entry ? entry->ReturnTileSprite() : nullptr;
    // Has to come before the move below, which leaves entry null. An empty slot of this type never
    // calls its observer.
    if (!entry) _hasObserver = false;
    BindEntry(std::move(entry), "Furniture-Empty", name, std::move(icon));
}

// The old observer stays stored but cannot be reached: Tap and LongPress both return before using
// it when there is no entry.
void HouseFurnitureButtonView::BindEmpty() {
    _hasObserver = false;
    BindEntry(nullptr, "Furniture-Empty", "", nullptr);
}

// Unlike the shortcut bar slots, this one plays its sound before any check and sends nothing when
// empty.
void HouseFurnitureButtonView::Tap() {
    PlaySlotSound();
    if (!_entry) return;
    if (HouseInsideHouse(_entry)) {
        Toast(HomeTexts::HouseWontFit);
        return;
    }
    if (Count() > 0) {
        Play(Sound::CommonSoundType::Funriture_Place);
        if (_hasObserver) _observer.OnNext(_entry);
        return;
    }
    // Reached with no stock left; any kind of entry gets a page here, whereas the shortcut bar
    // slot opens one only for furniture.
    OpenBuyPage(_entry);
    Play(Sound::CommonSoundType::Se_Common_0001);
}

// ---- Rows ----

namespace {

// An index outside the list gives null, which is how slots past the last entry become empty: with
// 10 entries and 12 slots, indexes 10 and 11 return null.
HouseEditBars::Tile At(const std::vector<HouseEditBars::Tile>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

}  // namespace

// Slot i shows entry first + i, and each slot gets the same observer. Slots past the end of the
// list are bound too, so that a recycled row keeps none of its earlier entries.
void HouseFurnitureButtonOnShortcutBarRowView::SetData(const std::vector<HouseEditBars::Tile>& list,
                                                       HouseEditBars::Observer observer, int32_t first,
                                                       bool blockLongPress) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->Bind(At(list, first + static_cast<int32_t>(i)), observer, blockLongPress);
}

void HouseFurnitureButtonOnShortcutFishBarRowView::SetData(const std::vector<HouseEditBars::Tile>& list,
                                                           TilemapController* editor,
                                                           HouseEditBars::Observer observer, int32_t first) {
    // The last argument leaves long presses on for fish slots.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->Bind(At(list, first + static_cast<int32_t>(i)), editor, observer, false);
}

void HomeFurnitureItemRowView::SetData(const std::vector<HouseEditBars::Tile>& list,
                                       HouseEditBars::Observer observer, int32_t first) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        // Slots without an entry go through BindEmpty, so that they also drop their observer.
        if (auto entry = At(list, first + static_cast<int32_t>(i)))
            slots[i]->Bind(entry, observer);
        else
            slots[i]->BindEmpty();
    }
}

// ---- Bars ----

namespace {

// A row coming into view starts from its own origin; the list places it.
engine::rx::Disposable ResetRowsComingIntoView(engine::ui::ListView& list) {
    // The subscription lasts as long as the returned handle, so the menu has to keep it. Rows
    // going out of view are inactive and are left alone.
    return list.CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* const& cell) {
        if (cell && cell->active()) cell->transform()->SetLocalPosition({0, 0, 0});
    });
}

template <class Row>
Row* TakeRow(engine::ui::ListView& list, const engine::Template& rowTemplate, const char* identifier,
             int dataIndex) {
    // Returns null without a template, without a cell or when the cell lacks the row type, so
    // callers test the result before filling it.
    if (!rowTemplate) return nullptr;
    engine::ui::ListCellView* cell = list.GetCellView(rowTemplate, identifier);
    if (!cell) return nullptr;
    // Set on each use because a recycled cell still carries the name of the row it showed before.
    cell->gameObject()->SetName(HouseEditBars::RowName(dataIndex));
    return cell->gameObject()->GetComponent<Row>();
}

// The reload keeps where the player had scrolled to: the list settles its rows during the frame.
engine::Routine ReloadKeepingPosition(engine::Ref<engine::ui::ListView> list, float& position) {
    // Read before the reload, which may move the list. The position is a reference to the menu's
    // own field, so the menu has to outlive the wait below; the list must not be null on entry.
    position = list->scrollPosition();
    list->ReloadData();
    co_await engine::EndOfFrame();
    // Tested again because the list may have been destroyed while the routine waited.
    if (list) list->SetScrollPosition(position);
}

}  // namespace

void HomeShortcutBarBottomMenu::Bind(TilemapController* editor) {
    tilemapController = engine::Ref<TilemapController>(editor);
    // A menu without a scrolling list needs only the editor; LoadAllItems then fills its fixed
    // rows instead.
    if (!list) return;
    list->SetDataSource(this);
    // Ends the earlier subscription first, so that binding again does not leave two handlers on
    // the list.
    _cellReset.Dispose();
    _cellReset = ResetRowsComingIntoView(*list);
}

// Without an editor this still returns the rows of the 12-slot minimum, and GetCellView fills them
// with empty slots.
int32_t HomeShortcutBarBottomMenu::GetNumberOfCells() const {
    return HouseEditBars::RowCount(tilemapController ? tilemapController->TileBaseAllResources.size() : 0);
}

engine::ui::ListCellView* HomeShortcutBarBottomMenu::GetCellView(engine::ui::ListView& from, int dataIndex,
                                                                 int) {
    auto* row =
        TakeRow<HouseFurnitureButtonOnShortcutBarRowView>(from, rowTemplate, CellIdentifier, dataIndex);
    if (!row) return nullptr;
    // The entries are read as the row shows: the editor replaces its list at each bag answer.
    static const std::vector<HouseEditBars::Tile> none;
    row->SetData(tilemapController ? tilemapController->TileBaseAllResources : none,
                 tilemapController ? tilemapController->SubjectForClickFurniture : HouseEditBars::Observer{},
                 dataIndex * HouseEditBars::SLOTS_A_ROW, blockLongPress);
    return row;
}

// Fills whichever layout the menu has. The scrolling list is reloaded and asks for its rows
// through GetCellView; fixed rows are filled here directly and show no entries beyond the slots
// they hold.
engine::Routine HomeShortcutBarBottomMenu::LoadAllItems() {
    if (!tilemapController) co_return;
    if (list) {
        co_await ReloadKeepingPosition(list, currentPositionForBag);
        co_return;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r]) continue;
        rows[r]->gameObject()->SetName(HouseEditBars::RowName(static_cast<int32_t>(r)));
        rows[r]->SetData(tilemapController->TileBaseAllResources, tilemapController->SubjectForClickFurniture,
                         static_cast<int32_t>(r) * HouseEditBars::SLOTS_A_ROW, blockLongPress);
    }
    co_await engine::EndOfFrame();
}

void HomeFishShortcutBarBottomMenu::Bind(TilemapController* editor) {
    tilemapController = engine::Ref<TilemapController>(editor);
    engine::ui::build::Bind(btnOpenFishBookLog, _logButton).OnClick(this, [] {
        if (auto* socket = SocketHandler::Instance())
            socket->SendRequestGetLogBook(Domain::Enums::FurnitureAction::FishLog);
        LoadingShortTransition::StartLoading(true);
    });
    // The log button is wired above this test, so it works in a menu that has no list.
    if (!list) return;
    list->SetDataSource(this);
    _cellReset.Dispose();
    _cellReset = ResetRowsComingIntoView(*list);
}

// Counts the entries copied by the last LoadAllFishItems, not the editor's current list.
// GetCellView reads the same copy, so the number of rows and their contents agree until the next
// load.
int32_t HomeFishShortcutBarBottomMenu::GetNumberOfCells() const {
    return HouseEditBars::RowCount(fishBags.size());
}

engine::ui::ListCellView* HomeFishShortcutBarBottomMenu::GetCellView(engine::ui::ListView& from,
                                                                     int dataIndex, int) {
    auto* row =
        TakeRow<HouseFurnitureButtonOnShortcutFishBarRowView>(from, rowTemplate, CellIdentifier, dataIndex);
    if (!row) return nullptr;
    row->SetData(
        fishBags, tilemapController.Get(),
        tilemapController ? tilemapController->SubjectForClickFurnitureFish : HouseEditBars::Observer{},
        dataIndex * HouseEditBars::SLOTS_A_ROW);
    return row;
}

// Takes a fresh copy of the editor's entries, then shows either the placeholder or the list. With
// no entries the list is hidden and not reloaded, so the rows of empty slots that RowCount would
// give are not laid out.
engine::Routine HomeFishShortcutBarBottomMenu::LoadAllFishItems() {
    if (!tilemapController) co_return;
    fishBags = tilemapController->TileBaseAllResources;
    const bool empty = fishBags.empty();
    if (emptyPlaceHolder) emptyPlaceHolder->SetActive(empty);
    // The group is switched on before the reload, so the list is not laid out under a group that
    // this menu has hidden.
    if (listGroup) listGroup->SetActive(!empty);
    if (empty || !list) co_return;
    co_await ReloadKeepingPosition(list, currentPositionForBag);
}

// ---- Play and edit objects ----

void BackgroundMode::Start() {
    // Play mode is the starting state, and it remains if there is no world controller to report a
    // change.
    if (playModeGroup) playModeGroup->SetActive(true);
    if (editModeGroup) editModeGroup->SetActive(false);
    auto* world = World();
    if (!world) return;
    engine::Ref<BackgroundMode> self(this);
    _editMode = world->EditModeChangeObservable().Subscribe([self](bool editing) {
        if (!self) return;
        if (self->playModeGroup) self->playModeGroup->SetActive(!editing);
        if (self->editModeGroup) self->editModeGroup->SetActive(editing);
    });
    _keyboard = world->KeyBoardHeight.Subscribe([self](float height) {
        if (!self) return;
        engine::Vector3 at = self->transform()->localPosition();
        // A height of 10 or less counts as no keyboard: 10 puts y back to 0, and 11 moves it to
        // positionWhenKeyboardShow. The x and z values are kept.
        at.y = height > 10 ? self->positionWhenKeyboardShow : 0;
        self->transform()->SetLocalPosition(at);
    });
}

// Ends both subscriptions to the world controller, so that it stops calling into an object that is
// going away.
void BackgroundMode::OnDestroy() {
    _editMode.Dispose();
    _keyboard.Dispose();
}
