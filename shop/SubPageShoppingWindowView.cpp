/*
 * Builds the tabs, list and look preview of the avatar shop, then connects them to the view model.
 * Choosing a tab clears the list and asks the view model for that collection; its reload signal
 * comes back through OnReload, which makes the collection the shown one and lets the list pull its
 * rows from this window. The shown collection decides row count, row height and row kind together,
 * so these must agree on three sets or four other offers to a row. Build has to run before Bind,
 * which uses the widgets it creates.
 */
#include "shop/SubPageShoppingWindowView.h"

#include <string>

#include "foundation/Listen.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shop/NewMark.h"
#include "shop/ShopBalances.h"
#include "shop/ShopTexts.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Enums::ShopCollectionType;

constexpr size_t TabCount = 11;  // SET to WEAPON, numbered as their collections

}  // namespace

void SubPageShoppingWindowView::Build() {
    const auto& T = ShopTexts.window;
    auto window = Kit::LandscapeWindow(*this, 1080, 600).Title(T.title);
    auto body = window.Body();

    _balances = ShopBalances::Build(body, "CoinTab", 1000, 32, 140);
    _coinTab = _balances.coin;
    _cashTab = _balances.cash;

    std::vector<std::string> labels(std::begin(T.tabs), std::end(T.tabs));
    auto tabs = Kit::TabBar(body, "Tabs", labels);
    // Stops at the shorter of the label list and TabCount, so the index cast to a collection below
    // stays within 0 to 10.
    for (size_t i = 0; i < tabs.size() && i < TabCount; ++i) {
        auto tab = tabs[i].Size(88, 44);
        // The shown tab on the accent face, so its white label stays readable.
        if (tab->graphic) tab->graphic->SetColor(Kit::Theme::Primary);
        auto* collection = tab.gameObject()->AddComponent<ShopCollectionView>();
        // The position of a label is its collection number, so reordering the labels without the
        // enum would put offers under the wrong tab.
        collection->shopCollectionType = static_cast<ShopCollectionType>(i);
        // A group per tab keeps the chosen offer of one collection apart from those of the others;
        // rows join the group held in _currentGroup.
        collection->toggleGroup = Kit::ToggleGroup(tab, "OfferGroup");
        collection->toggleGroup->allowSwitchOff = true;  // a tapped offer that is on turns off
        collection->newImageIcon = ShopMarks::NewMark(tab, 16);
        // Both vectors grow together: OnTab uses the index of a toggle to find its collection
        // view.
        _tabs.emplace_back(tab.component());
        _collections.emplace_back(collection);
    }

    auto content =
        ui::Row(body, "Main").Spacing(Kit::Theme::Gap).Prefer(1000, 400).Flexible(1, 1).Expand(true, true);
    // The own look, on which the offers are tried, and the way back to it.
    auto preview = ui::Column(content, "Preview")
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(200, 400)
                       .Flexible(0, 1);
    auto stage = ui::Panel(preview, "Avatar").Fill(Kit::Theme::Field).Prefer(180, 300);
    _preview = gameObject()->AddComponent<AvatarPreviewComposer>();
    _preview->BuildSlots(stage);
    _preview->effectGroup = ui::Panel(*gameObject(), "EffectGroup").Shown(true).gameObject();
    _preview->renderTexture = engine::Texture2D::Create(128, 128, "ShopPreviewRender");
    _undoButton = Kit::Secondary(preview, "ButtonUndo")
                      .Label(ShopPreview.undo)
                      .Prefer(160, 48)
                      .OnClick(this, &SubPageShoppingWindowView::OnUndo);

    auto listArea = ui::Panel(content, "ListArea").Prefer(780, 400).Flexible(1, 1);
    _list = ui::List(listArea, "List").Anchor(ui::Fill).Spacing(6).component();
    _loading =
        ui::Text(listArea, "Loading").Anchor(ui::Fill).Value(T.loading).Style(Kit::Text::Label).gameObject();
    _closeButton = Kit::Close(window);
}

// Linear search by collection; gives null when no tab has it, which callers must check.
ShopCollectionView* SubPageShoppingWindowView::CollectionViewOf(ShopCollectionType collection) const {
    for (const auto& view : _collections) {
        if (view && view->CollectionType() == collection) return view.Get();
    }
    return nullptr;
}

// A null view model is stored and nothing is connected; OnTab, OnUndo and GetNumberOfCells each
// check for that.
void SubPageShoppingWindowView::Bind(std::shared_ptr<ShoppingSubPageViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    engine::Ref<SubPageShoppingWindowView> self(this);
    _preview->SetOwnLook(_viewModel->AvatarItemList(), _viewModel->AvatarSkin());
    _preview->StartInitItems(_viewModel->AvatarItemList(), _viewModel->AvatarSkin());
    _list->SetDataSource(this);
    // Subscribed before the first fill request below, so a reload signalled during that call is
    // not missed.
    _subscriptions.Add(
        _viewModel->ReloadUiWithItemTypesObservable().Subscribe([self](const ShopCollectionType& c) {
            if (self) self->OnReload(c);
        }));

    // The default tab goes on before the tab handlers exist, so this asks for nothing by itself.
    for (size_t i = 0; i < _collections.size(); ++i) {
        if (_collections[i]->CollectionType() != _viewModel->CollectionDefault()) continue;
        _tabs[i]->SetIsOn(true);
        // OnTab does not run for the default tab, so its toggle group is set here for the first
        // rows.
        _currentGroup = _collections[i]->toggleGroup;
    }
    _loading->SetActive(true);
    _viewModel->FillItemsAndReloadUi(_viewModel->CollectionDefault());
    for (size_t i = 0; i < _tabs.size(); ++i) {
        _subscriptions.Add(_tabs[i]->OnValueChangedAsObservable().Subscribe([self, i](const bool& on) {
            if (self) self->OnTab(i, on);
        }));
    }

    _balances.Follow(_subscriptions);
    _subscriptions.Add(
        _viewModel->EquipItemsObservable().Subscribe([self](const IShoppingSubPageViewModel::TryOn& on) {
            if (self && self->_preview) self->_preview->StartEquipTrying(on.first, on.second);
        }));
    _subscriptions.Add(
        _viewModel->UnEquipItemsObservable().Subscribe([self](const IShoppingSubPageViewModel::TryOn& off) {
            if (self && self->_preview) self->_preview->StartUnEquipTrying(off.first, off.second);
        }));
}

// Back to the own look; what is tried on, the toggles and the chosen set stay as they are.
void SubPageShoppingWindowView::OnUndo() {
    if (_viewModel && _preview)
        _preview->StartInitItems(_viewModel->AvatarItemList(), _viewModel->AvatarSkin());
}

// The tab bar plays the tab sound on every press.
void SubPageShoppingWindowView::OnTab(size_t index, bool on) {
    if (!on || !_viewModel || index >= _collections.size()) return;
    auto* tab = _collections[index].Get();
    if (tab->CollectionType() == _shown) return;
    // The position is read before ClearAll empties the list, and _shown still names the collection
    // being left, since only OnReload changes it.
    if (auto* shown = CollectionViewOf(_shown)) shown->SetCurrentPosition(_list->scrollPosition());
    _currentGroup = tab->toggleGroup;
    _showing.clear();
    _list->ClearAll();
    _loading->SetActive(true);
    _viewModel->FillItemsAndReloadUi(tab->CollectionType());
}

void SubPageShoppingWindowView::OnReload(ShopCollectionType collection) {
    _loading->SetActive(false);
    // Set before ReloadData, because the list's callbacks choose offers, height and row template
    // by it. The scroll position follows the reload, once the new rows define the range.
    _shown = collection;
    _list->ReloadData();
    if (auto* view = CollectionViewOf(collection)) _list->SetScrollPosition(view->CurrentPosition());
}

// Also refreshes _showing, which GetCellView reads, so the count and the rows come from the same
// offers. A collection without an entry gives no rows.
int SubPageShoppingWindowView::GetNumberOfCells(engine::ui::ListView&) {
    if (!_viewModel) return 0;
    auto it = _viewModel->ShopItems.find(_shown);
    if (it == _viewModel->ShopItems.end()) return 0;
    _showing = it->second;
    const size_t perRow = _shown == ShopCollectionType::SET ? 3 : 4;
    // Rounds up so a partly filled last row counts: 7 sets give (7 + 2) / 3 = 3 rows, 7 other
    // offers (7 + 3) / 4 = 2, and none give 0.
    return static_cast<int>((_showing.size() + perRow - 1) / perRow);
}

float SubPageShoppingWindowView::GetCellViewSize(engine::ui::ListView&, int) {
    return _shown == ShopCollectionType::SET ? SetRowHeight : PartRowHeight;
}

engine::ui::ListCellView* SubPageShoppingWindowView::GetCellView(engine::ui::ListView& list, int dataIndex,
                                                                 int) {
    // A data index is a row, not an offer: row 2 starts at offer 6 for sets and at offer 8 for the
    // rest. SetData gets that first index, and the last row may reach past the final offer.
    const size_t row = static_cast<size_t>(dataIndex);
    if (_shown == ShopCollectionType::SET) {
        auto* cell = dynamic_cast<ShopItemSetRowView*>(list.GetCellView(_setRow, "SetRow"));
        if (!cell) return nullptr;
        cell->gameObject()->SetName("Cell " + std::to_string(3 * row) + " to " + std::to_string(3 * row + 2));
        // Binding a set row also returns a routine that does its drawing, which has to be started
        // separately; part rows below return none to start.
        auto drawing = cell->SetData(_showing, _viewModel, 3 * row, _currentGroup.Get());
        // A hidden window runs nothing: its rows are bound again, and drawn, when it shows.
        if (isActiveAndEnabled()) {
            StartRoutine(std::move(drawing));
        } else {
            _redrawWhenShown = true;
        }
        return cell;
    }
    auto* cell = dynamic_cast<ShopItemRowView*>(list.GetCellView(_partRow, "PartRow"));
    if (!cell) return nullptr;
    cell->gameObject()->SetName("Cell " + std::to_string(4 * row) + " to " + std::to_string(4 * row + 3));
    cell->SetData(_showing, _viewModel, 4 * row, _currentGroup.Get());
    return cell;
}

engine::Routine SubPageShoppingWindowView::Open() {
    ListenForCategoryNews();
    co_await InstantWindow::Open();
}

void SubPageShoppingWindowView::ListenerGetShoppingNewStatus(std::vector<int64_t> collections) {
    for (const auto& view : _collections) {
        if (view) view->ShowNewIcon(collections);
    }
}

// Reloads only when a set row was bound while hidden. The flag is cleared first, since the reload
// calls GetCellView, which may set it again.
void SubPageShoppingWindowView::OnEnable() {
    InstantWindow::OnEnable();
    if (!_redrawWhenShown || !_list) return;
    _redrawWhenShown = false;
    _list->ReloadDataKeepingPosition();
}
