/*
 * Runs the furniture shop window: tabs and collection toggles ask for offers, the answer fills a
 * list, and the chosen piece is drawn beside the player's avatar. PressTab and OnCollection only
 * send requests through the view model; its reload notice leads to OnReload, which sets _shown and
 * _showing, and the list callbacks build their rows from these. Bind needs the widgets that Build
 * made. The last tab and collection are stored in GameController, from which Bind restores them,
 * partly at once and partly after a delay.
 */
#include "shop/SubPageFurnitureShoppingWindowView.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/Listen.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shop/NewMark.h"
#include "shop/ShopBalances.h"
#include "shop/ShopTexts.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Enums::FurnitureItemType;
using Domain::Enums::ShopCollectionType;
using C = ShopCollectionType;

// The collections of the indoor, outdoor and house-building tabs, the one a tab opens on first.
const std::vector<C> TabCollections[3] = {
    {C::SEATING, C::TABLE, C::BEDROOM, C::LIGHTING, C::POSTER, C::KITCHEN, C::BATHROOM, C::HOMEWARE,
     C::OTHERS},
    {C::TREE, C::PLANT, C::LANDSCAPE, C::LAND, C::BACKGROUND},
    {C::ROOF, C::CEILING, C::FLOOR, C::WALL, C::DIVIDER, C::BRICK, C::DOOR, C::WINDOW, C::LADDER},
};
// Indexed by tab - 1, as the New tab has no collections. Each entry must also stand in the same
// row of TabCollections, or ToggleOf will not find its toggle.
constexpr C TabFirstCollection[3] = {C::SEATING, C::TREE, C::ROOF};
constexpr size_t PartsARow = 4;
constexpr size_t BackgroundsARow = 2;
constexpr float Thumbnail = 1.5f;  // thumbnail pixels to preview units

// The label is found by distance from ROOF, so ROOF has index 0 and the texts must follow the
// order of the enum values. A value outside the table gives an empty label.
const char* CollectionLabel(C collection) {
    const int index = static_cast<int>(collection) - static_cast<int>(C::ROOF);
    if (index < 0 || index >= static_cast<int>(std::size(FurnitureShopTexts.collections))) return "";
    return FurnitureShopTexts.collections[index];
}

}  // namespace

// NEW and any value without a case of its own end at NewTab.
int SubPageFurnitureShoppingWindowView::TabIndexOf(ShopFurnitureTabType type) {
    switch (type) {
        case ShopFurnitureTabType::INDOOR:
            return IndoorTab;
        case ShopFurnitureTabType::OUTDOOR:
            return OutdoorTab;
        case ShopFurnitureTabType::HOUSEBUILDING:
            return HouseBuildingTab;
        case ShopFurnitureTabType::NEW:
            break;
    }
    return NewTab;
}

// The reverse of TabIndexOf; an unknown index counts as the New tab.
ShopFurnitureTabType SubPageFurnitureShoppingWindowView::TabTypeOf(int tab) {
    switch (tab) {
        case IndoorTab:
            return ShopFurnitureTabType::INDOOR;
        case OutdoorTab:
            return ShopFurnitureTabType::OUTDOOR;
        case HouseBuildingTab:
            return ShopFurnitureTabType::HOUSEBUILDING;
        default:
            return ShopFurnitureTabType::NEW;
    }
}

void SubPageFurnitureShoppingWindowView::Build() {
    const auto& T = FurnitureShopTexts;
    auto window = Kit::LandscapeWindow(*this, 1080, 600).Title(T.title);
    auto body = window.Body();

    auto top = ui::Row(body, "TopBar")
                   .Spacing(Kit::Theme::Gap)
                   .Align(engine::ui::TextAnchor::MiddleLeft)
                   .Prefer(1000, 52);
    auto tabScroll = ui::Scroll(top, "TabScroll").Horizontal(true).Vertical(false).Prefer(700, 52);
    _tabScroll = tabScroll.component();
    // Four tabs of 160 and three gaps of 4 take 652, which fits the 656 given here.
    auto tabRow = ui::Row(tabScroll.Content(), "TabRow").Spacing(4).Prefer(4 * 164, 48);
    for (int tab = 0; tab < 4; ++tab) {
        // The tab number is captured by value, so each button keeps its own. A press before Bind
        // does nothing, because PressTab turns back without a view model.
        auto button = Kit::Secondary(tabRow, "Tab" + std::to_string(tab))
                          .Label(T.tabs[tab])
                          .Prefer(160, 48)
                          .OnClick(this, [this, tab] { PressTab(tab); });
        button.LabelText().Style(Kit::Text::SmallLabel);
        _tabButtons[static_cast<size_t>(tab)] = button;
        _tabChecks[static_cast<size_t>(tab)] = ui::Picture(button, "CheckMark")
                                                   .Anchor(ui::BottomStretch)
                                                   .Height(4)
                                                   .Colour(Kit::Theme::Primary)
                                                   .Decor()
                                                   .Shown(false)
                                                   .gameObject();
        _tabNewMarks[static_cast<size_t>(tab)] = ShopMarks::NewMark(button, 14);
    }
    _balances = ShopBalances::Build(top, "CoinTab", 280, 40, 120);
    _coinTab = _balances.coin;
    _cashTab = _balances.cash;

    auto content =
        ui::Row(body, "Main").Spacing(Kit::Theme::Gap).Prefer(1000, 440).Flexible(1, 1).Expand(true, true);
    // The piece and the avatar side by side; the avatar scales so that both fit the same room.
    auto stage = ui::Panel(content, "PreviewArea").Fill(Kit::Theme::Field).Prefer(240, 440).Flexible(0, 1);
    _backgroundPreview = ui::Picture(stage, "BackgroundPreview").Anchor(ui::Fill).Decor().component();
    _furniturePreview = ui::Picture(stage, "FurniturePreview")
                            .Size(_previewSize.x, _previewSize.y)
                            .At(50, 0)
                            .Preserve()
                            .Decor()
                            .component();
    auto avatar = ui::Panel(stage, "Avatar").Size(100, 100).At(-55, AvatarY);
    _avatarRect = avatar.rectTransform();
    _preview = gameObject()->AddComponent<AvatarPreviewComposer>();
    _preview->variant = AvatarPreviewComposer::Variant::Furniture;
    _preview->BuildSlots(avatar);

    auto lists = ui::Column(content, "Lists")
                     .Spacing(Kit::Theme::Gap)
                     .Prefer(740, 440)
                     .Flexible(1, 1)
                     .Expand(true, false);
    auto newOffers = ui::Panel(lists, "NewOffersGroup").Prefer(740, 440).Flexible(1, 1);
    _newOffersGroup = newOffers.gameObject();
    _newToggleGroup = Kit::ToggleGroup(newOffers, "OfferGroup");
    _newToggleGroup->allowSwitchOff = true;  // a tapped offer that is on turns off
    _newList = ui::List(newOffers, "NewList").Anchor(ui::Fill).Spacing(6).component();
    _newLoading =
        ui::Text(newOffers, "Loading").Anchor(ui::Fill).Value(T.loading).Style(Kit::Text::Label).gameObject();

    auto others = ui::Column(lists, "OtherTabsGroup")
                      .Spacing(Kit::Theme::Gap)
                      .Prefer(740, 440)
                      .Flexible(1, 1)
                      .Expand(true, false);
    _otherTabsGroup = others.gameObject();
    const char* groupNames[3] = {"IndoorCategory", "OutdoorCategory", "HouseBuildingCategory"};
    // Category 0 belongs to tab 1, and so on; code that goes from a tab to its category subtracts
    // 1.
    for (size_t tab = 0; tab < 3; ++tab) {
        auto& category = _categories[tab];
        auto holder = ui::Panel(others, groupNames[tab]).Prefer(740, 44);
        category.group = holder.gameObject();
        std::vector<std::string> labels;
        for (const C collection : TabCollections[tab]) labels.emplace_back(CollectionLabel(collection));
        auto toggles = Kit::TabBar(holder, "Collections", labels);
        // The bar across its tab's strip, its toggles sharing the width.
        if (!toggles.empty())
            ui::Wrap(*toggles.front().gameObject()->transform()->parent()->gameObject()).Anchor(ui::Fill);
        // Toggles and collection views are added in step, so index k means the same collection in
        // both vectors and in TabCollections. ToggleOf and OnCollection rely on this.
        for (size_t k = 0; k < toggles.size(); ++k) {
            auto toggle = toggles[k].Size(80, 40);
            if (auto* label = toggle.gameObject()->GetComponentInChildren<engine::ui::Text>())
                label->SetFontSize(Kit::Theme::CellSmallSize);
            // The chosen collection on the accent face, so its white label stays readable.
            if (toggle->graphic) toggle->graphic->SetColor(Kit::Theme::Primary);
            auto* view = toggle.gameObject()->AddComponent<ShopCollectionView>();
            view->shopCollectionType = TabCollections[tab][k];
            // Each collection has its own group for its offers, handed to the rows as
            // _currentGroup. It is separate from the group that the collection toggles themselves
            // may share.
            view->toggleGroup = Kit::ToggleGroup(toggle, "OfferGroup");
            view->toggleGroup->allowSwitchOff = true;
            view->newImageIcon = ShopMarks::NewMark(toggle, 12);
            category.toggles.emplace_back(toggle.component());
            category.collections.emplace_back(view);
        }
    }
    // The three tabs with collections share this one list and loading text, so changing the
    // collection replaces the rows instead of switching lists.
    auto shared = ui::Panel(others, "ListArea").Prefer(740, 380).Flexible(1, 1);
    _list = ui::List(shared, "List").Anchor(ui::Fill).Spacing(6).component();
    _loading =
        ui::Text(shared, "Loading").Anchor(ui::Fill).Value(T.loading).Style(Kit::Text::Label).gameObject();
    _closeButton = Kit::Close(window);
}

// Returns null for the New tab and for a collection that is not on the given tab; PressTab and
// Restore treat that as nothing to turn on.
engine::ui::Toggle* SubPageFurnitureShoppingWindowView::ToggleOf(int tab, C collection) const {
    if (tab < IndoorTab || tab > HouseBuildingTab) return nullptr;
    const auto& category = _categories[static_cast<size_t>(tab - 1)];
    for (size_t k = 0; k < category.collections.size(); ++k) {
        if (category.collections[k] && category.collections[k]->CollectionType() == collection) {
            return category.toggles[k].Get();
        }
    }
    return nullptr;
}

ShopCollectionView* SubPageFurnitureShoppingWindowView::CollectionViewOf(int tab, C collection) const {
    if (tab < IndoorTab || tab > HouseBuildingTab) return nullptr;
    for (const auto& view : _categories[static_cast<size_t>(tab - 1)].collections) {
        if (view && view->CollectionType() == collection) return view.Get();
    }
    return nullptr;
}

// The pictures are switched off first, so a null view model leaves an empty stage and no
// subscriptions.
void SubPageFurnitureShoppingWindowView::Bind(std::shared_ptr<SubPageFurnitureShoppingViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    _furniturePreview->SetSprite(nullptr);
    _furniturePreview->SetEnabled(false);
    _backgroundPreview->SetSprite(nullptr);
    _backgroundPreview->SetEnabled(false);
    if (!_viewModel) return;
    engine::Ref<SubPageFurnitureShoppingWindowView> self(this);
    auto* world = GameController::Instance();
    if (world && world->AvatarViewModel) {
        const auto& look = *world->AvatarViewModel;
        _preview->SetOwnLook(look.AvatarItemList(), look.AvatarSkin());
        _preview->StartInitItems(look.AvatarItemList(), look.AvatarSkin());
    } else {
        _preview->StartInitItems({}, nullptr);
    }
    // Read before PressTab, since a reload overwrites the remembered collection. Without a world
    // it is SET, which has no toggle.
    const C restore = world ? world->FurnitureShopCollectionDefault : C::SET;

    // Both lists use the same callbacks, which go by _shown and not by the list that asks.
    _list->SetDataSource(this);
    _newList->SetDataSource(this);
    // Subscribed before the PressTab below, so a reload that follows directly from its request is
    // not missed.
    _subscriptions.Add(_viewModel->ReloadUiWithItemTypesObservable().Subscribe([self](const C& c) {
        if (self) self->OnReload(c);
    }));
    for (size_t tab = 0; tab < _categories.size(); ++tab) {
        const auto& toggles = _categories[tab].toggles;
        for (size_t k = 0; k < toggles.size(); ++k) {
            const int tabIndex = static_cast<int>(tab) + 1;
            _subscriptions.Add(
                toggles[k]->OnValueChangedAsObservable().Subscribe([self, tabIndex, k](const bool& on) {
                    if (self) self->OnCollection(tabIndex, k, on);
                }));
        }
    }
    _balances.Follow(_subscriptions);
    _subscriptions.Add(_viewModel->ClickShowItemsObservable().Subscribe(
        [self](const ISubPageFurnitureShoppingViewModel::FurniturePtr& furniture) {
            if (self) self->StartRoutine(self->ShowPiece(furniture));
        }));
    // The restore: the remembered tab is pressed at once, its collection focused once the window has shown
    // for a moment.
    _restoreCollection = restore;
    PressTab(TabIndexOf(world ? world->FurnitureShopTabDefault : ShopFurnitureTabType::NEW));
    // Taken after the press, which is what sets _tabIndex.
    _restoreTab = _tabIndex;
    _restorePending = true;
    // A window that is not active yet leaves the restore pending, and Open starts it.
    if (isActiveAndEnabled()) StartRestore();
}

// The flag is lowered before the routine starts, so when both Bind and Open call this only the
// first call has an effect.
void SubPageFurnitureShoppingWindowView::StartRestore() {
    if (!_restorePending) return;
    _restorePending = false;
    StartRoutine(Restore(_restoreCollection));
}

// The scroll view is tested after the wait, as it may be gone by the next frame. The position is
// one of the two ends: 0 for the New and indoor tabs, 1 from the outdoor tab on.
engine::Routine SubPageFurnitureShoppingWindowView::ScrollTabs(bool right) {
    co_await engine::NextFrame();
    if (!_tabScroll) co_return;
    _tabScroll->SetHorizontalNormalizedPosition(right ? 1.f : 0.f);
}

// Switches the visible group, remembers the tab and asks for its offers. The rows come later
// through OnReload, so nothing here fills a list.
void SubPageFurnitureShoppingWindowView::PressTab(int tab) {
    if (!_viewModel || tab < NewTab || tab > HouseBuildingTab) return;
    if (isActiveAndEnabled()) StartRoutine(ScrollTabs(tab >= OutdoorTab));
    for (size_t k = 0; k < _tabChecks.size(); ++k) _tabChecks[k]->SetActive(static_cast<int>(k) == tab);
    auto* world = GameController::Instance();
    if (tab == NewTab) {
        _otherTabsGroup->SetActive(false);
        _newOffersGroup->SetActive(true);
        for (size_t k = 0; k < _categories.size(); ++k) _categories[k].group->SetActive(k == 0);
        _tabIndex = NewTab;
        if (world) world->FurnitureShopTabDefault = ShopFurnitureTabType::NEW;
        _newList->ClearAll();
        _newLoading->SetActive(true);
        _loading->SetActive(false);
        _currentGroup = _newToggleGroup;
        // The new offers are requested and kept under SET, the same key by which OnReload picks
        // _newList.
        _viewModel->FillItemsAndReloadUi(C::SET);
        return;
    }
    _otherTabsGroup->SetActive(true);
    _newOffersGroup->SetActive(false);
    for (size_t k = 0; k < _categories.size(); ++k)
        _categories[k].group->SetActive(static_cast<int>(k) == tab - 1);
    _tabIndex = tab;
    const ShopFurnitureTabType type = TabTypeOf(tab);
    C collection = TabFirstCollection[tab - 1];
    // Until the restore is done, the remembered tab opens on the remembered collection. With
    // OUTDOOR and PLANT remembered, the outdoor tab opens on PLANT before the restore and on TREE
    // after it.
    if (!_restored && world && world->FurnitureShopTabDefault == type)
        collection = world->FurnitureShopCollectionDefault;
    // Must follow the comparison above, which would otherwise match on every tab.
    if (world) world->FurnitureShopTabDefault = type;
    // A toggle turned on asks for its collection itself; asking again here would send the list twice.
    _asked = false;
    if (auto* toggle = ToggleOf(tab, collection)) {
        toggle->SetIsOn(true);
        if (auto* view = CollectionViewOf(tab, collection)) _currentGroup = view->toggleGroup;
    }
    // _asked is still false when no toggle matched or when OnCollection did not get as far as its
    // request; the request then goes out from here.
    if (!_asked) _viewModel->FillItemsAndReloadUi(collection);
    _asked = false;
}

// Events of toggles going off are ignored, so moving from one collection to another acts once, on
// the one going on.
void SubPageFurnitureShoppingWindowView::OnCollection(int tab, size_t index, bool on) {
    if (!on || !_viewModel) return;
    const auto& category = _categories[static_cast<size_t>(tab - 1)];
    if (index >= category.collections.size()) return;
    auto* view = category.collections[index].Get();
    // The shown collection already has its rows, so they are neither cleared nor requested again.
    if (view->CollectionType() == _shown) return;
    // Only a collection of this tab has a position to keep here.
    if (auto* shown = CollectionViewOf(tab, _shown)) shown->SetCurrentPosition(_list->scrollPosition());
    // Set before the request, because the rows built after the answer join this group.
    _currentGroup = view->toggleGroup;
    _showing.clear();
    _list->ClearAll();
    _loading->SetActive(true);
    // Tells PressTab, when it was the one to turn the toggle on, that the request is made.
    _asked = true;
    _viewModel->FillItemsAndReloadUi(view->CollectionType());
}

// Both loading texts go off, whichever list the answer is for. A collection without kept offers
// counts as empty.
void SubPageFurnitureShoppingWindowView::OnReload(C collection) {
    _loading->SetActive(false);
    _newLoading->SetActive(false);
    _shown = collection;
    auto found = _viewModel->ShopItems.find(collection);
    _showing = found != _viewModel->ShopItems.end() ? found->second : decltype(_showing){};
    if (auto* world = GameController::Instance()) world->FurnitureShopCollectionDefault = collection;
    auto& list = collection == C::SET ? _newList : _list;
    // An empty collection leaves before the first preview is used up, so that goes to the first
    // collection that has offers.
    if (_showing.empty()) {
        list->ClearAll();
        return;
    }
    if (!_firstPreview) {
        // The first offer of the window is previewed once its cell is bound.
        _firstPreview = true;
        if (_showing.front()) _viewModel->ShopSelectUniqueId = _showing.front()->ShopUniqueId;
    }
    // The rows are loaded before the saved scroll position is put back, since the position applies
    // to this collection's rows. SET returns in between, as it has no collection view to hold a
    // position.
    list->ReloadData();
    if (collection == C::SET) return;
    if (auto* view = CollectionViewOf(_tabIndex, collection))
        list->SetScrollPosition(view->CurrentPosition());
}

// Shows a piece in one of two pictures and switches the other off, so a background and a furniture
// piece are not seen together. A null piece clears both.
engine::Routine SubPageFurnitureShoppingWindowView::ShowPiece(
    ISubPageFurnitureShoppingViewModel::FurniturePtr furniture) {
    if (!furniture) {
        _furniturePreview->SetSprite(nullptr);
        _furniturePreview->SetEnabled(false);
        _backgroundPreview->SetSprite(nullptr);
        _backgroundPreview->SetEnabled(false);
        co_return;
    }
    auto sprite = SpriteLoader::Instance().LoadFurnitureItem(furniture->ItemType(),
                                                             furniture->FurnitureThumbnailPath());
    // A background leaves the avatar's scale and place as the last furniture piece set them.
    if (furniture->ItemType() == FurnitureItemType::BACKGROUND) {
        _furniturePreview->SetSprite(nullptr);
        _furniturePreview->SetEnabled(false);
        // A missing picture leaves the image off rather than a blank block.
        _backgroundPreview->SetEnabled(static_cast<bool>(sprite));
        // The sprite is moved away here, so the test for its presence has to come first.
        _backgroundPreview->SetSprite(std::move(sprite));
        co_await engine::NextFrame();
        co_return;
    }
    _backgroundPreview->SetSprite(nullptr);
    _backgroundPreview->SetEnabled(false);
    _furniturePreview->SetEnabled(static_cast<bool>(sprite));
    // The thumbnail's own rectangle: packed into an atlas, its texture is the whole sheet.
    const float w = sprite ? sprite->rect().width * Thumbnail : 0;
    const float h = sprite ? sprite->rect().height * Thumbnail : 0;
    // Width and height were read before this move. A thumbnail of 80 by 60 pixels gives w 120 and
    // h 90; a missing one gives 0 by 0.
    _furniturePreview->SetSprite(std::move(sprite));
    auto* rect = _furniturePreview->rectTransform();
    const engine::Vector3 at = _avatarRect->localPosition();
    // Only a piece smaller than the box on both sides is drawn at its own size, next to a
    // full-size avatar. This also undoes the shrinking left by a larger piece before it.
    if (w < _previewSize.x && h < _previewSize.y) {
        _avatarRect->SetLocalScale(engine::Vector3::One());
        _avatarRect->SetLocalPosition({at.x, AvatarY, at.z});
        rect->sizeDelta = engine::Vector2{w, h};
    } else {
        // Takes the tighter of the two ratios, a side that fits counting as 1. A piece twice as
        // wide as the box and no higher gives min(1, 0.5), so the avatar is drawn at half size.
        const float s = std::min(h >= _previewSize.y ? _previewSize.y / h : 1.f,
                                 w >= _previewSize.x ? _previewSize.x / w : 1.f);
        _avatarRect->SetLocalScale({s, s, s});
        // The height is scaled along with the avatar, from AvatarY and not from the current place,
        // so repeated previews do not add up.
        _avatarRect->SetLocalPosition({at.x, AvatarY * s, at.z});
        rect->sizeDelta = _previewSize;
    }
    co_await engine::NextFrame();
}

engine::Routine SubPageFurnitureShoppingWindowView::Restore(C collection) {
    co_await engine::Seconds(RestoreSeconds);
    // The New tab has no collection toggles, so there is nothing to focus.
    if (_restoreTab != NewTab) {
        if (auto* toggle = ToggleOf(_restoreTab, collection)) {
            toggle->SetIsOn(true);
            if (auto* events = engine::ui::EventSystem::current())
                events->SetSelectedGameObject(toggle->gameObject());
        }
    }
    // Set for every tab, the New tab included; from now on PressTab opens a tab on its first
    // collection.
    _restored = true;
}

// Takes _showing afresh from the view model, so the row count and the rows that GetCellView fills
// come from the same offers.
int SubPageFurnitureShoppingWindowView::GetNumberOfCells(engine::ui::ListView&) {
    if (!_viewModel) return 0;
    auto found = _viewModel->ShopItems.find(_shown);
    if (found == _viewModel->ShopItems.end()) return 0;
    _showing = found->second;
    const size_t perRow = _shown == C::BACKGROUND ? BackgroundsARow : PartsARow;
    // Rounds up so that a part-filled last row is counted: 9 parts at 4 a row give (9 + 3) / 4 = 3
    // rows, and no offers give 0.
    return static_cast<int>((_showing.size() + perRow - 1) / perRow);
}

float SubPageFurnitureShoppingWindowView::GetCellViewSize(engine::ui::ListView&, int) {
    return RowHeight;
}

engine::ui::ListCellView* SubPageFurnitureShoppingWindowView::GetCellView(engine::ui::ListView& list,
                                                                          int dataIndex, int) {
    const size_t row = static_cast<size_t>(dataIndex);
    const bool background = _shown == C::BACKGROUND;
    // Must be the same choice as in GetNumberOfCells, or rows would skip or repeat offers.
    const size_t perRow = background ? BackgroundsARow : PartsARow;
    // Each row kind has its own identifier, which goes with its prefab. A cell of another type
    // gives null here and is not filled.
    auto* cell = dynamic_cast<ShopFurnitureItemRowView*>(list.GetCellView(
        background ? _backgroundRow : _partRow, background ? "PartBackgroundRow" : "PartRow"));
    if (!cell) return nullptr;
    // Row 2 of parts starts at offer 8 and is named "Cell 8 to 11". The name counts a full row
    // even where the last one holds fewer offers.
    const size_t first = perRow * row;
    cell->gameObject()->SetName("Cell " + std::to_string(first) + " to " +
                                std::to_string(first + perRow - 1));
    cell->SetData(_showing, _viewModel, first, _currentGroup.Get());
    return cell;
}

// Listening starts before the opening is awaited, so news that arrives meanwhile is heard. The
// restore comes after it, so its delay counts from the opened window unless Bind has already
// started it.
engine::Routine SubPageFurnitureShoppingWindowView::Open() {
    ListenForCategoryNews();
    co_await InstantWindow::Open();
    StartRestore();
}

// The avatar preview is stopped before the wait, so it does not run on while the window closes.
engine::Routine SubPageFurnitureShoppingWindowView::Close() {
    if (_preview) _preview->Stop();
    co_await InstantWindow::Close();
}

// The inner loop does not stop at the first lit view, because each view has to be given the new
// list. If only an outdoor collection is lit, the outdoor tab and the New tab get a mark, the New
// tab standing for all the others.
void SubPageFurnitureShoppingWindowView::ListenerGetShoppingNewStatus(std::vector<int64_t> collections) {
    bool any = false;
    for (size_t tab = 0; tab < _categories.size(); ++tab) {
        bool lit = false;
        for (const auto& view : _categories[tab].collections) {
            if (view && view->ShowNewIcon(collections)) lit = true;
        }
        _tabNewMarks[tab + 1]->SetActive(lit);
        any = any || lit;
    }
    _tabNewMarks[NewTab]->SetActive(any);
}
