/*
 * Shows what the player wears beside a filterable grid of the bag, and keeps both in step with the
 * avatar. Build makes the widgets, Bind fills them and subscribes to the view models, and Open
 * registers for the equip and trash answers. The grid is drawn from _itemBoxListViewModel:
 * FillGrid rebuilds that list and reloads the view, which then pulls rows back through
 * GetCellView. Changes to the worn look arrive as avatar view model events, while the answers
 * carry new amounts and coins. The tutorial's copy hooks in through Build, OwnTransition and
 * AfterWholeBagFill.
 */
#include "shop/SubPageAvatarEquipView.h"

#include <algorithm>
#include <string>

#include "foundation/Listen.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shop/ShopBalances.h"
#include "shop/ShopTexts.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Avatar::AvatarBag;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;

// The slots in the order the window shows them; the skin slot last.
constexpr ItemType SlotTypes[] = {ItemType::Hat,         ItemType::Hair, ItemType::Eye,  ItemType::Cloth,
                                  ItemType::Pants,       ItemType::Shoe, ItemType::Wing, ItemType::Weapon,
                                  ItemType::Accessories, ItemType::None};
// The three filters share one signature so that FillGrid can take any of them as a plain function
// pointer; this one and SkinEntry ignore the type.
bool AnyEntry(const AvatarBag&, ItemType) {
    return true;
}
// An entry that holds neither a skin nor an avatar item, such as furniture, matches no type.
bool ItemOf(const AvatarBag& bag, ItemType t) {
    return !bag.IsSkin && bag.AvatarItem && bag.AvatarItem->ItemType() == t;
}
bool SkinEntry(const AvatarBag& bag, ItemType) {
    return bag.IsSkin;
}

}  // namespace

void SubPageAvatarEquipView::Build() {
    const auto& T = WardrobeTexts;
    auto window = Kit::LandscapeWindow(*this, 1080, 600).Title(T.title);
    auto body = ui::Row(window.Body(), "Columns")
                    .Spacing(Kit::Theme::Gap)
                    .Align(engine::ui::TextAnchor::UpperLeft)
                    .Prefer(1000, 480);

    auto side =
        ui::Column(body, "Side").Spacing(10).Align(engine::ui::TextAnchor::UpperCenter).Prefer(300, 480);
    // Kept because the tutorial's copy appends its highlight box to this column after the base
    // Build.
    _sideColumn = side.gameObject();
    // Without a preview _preview stays null, which is why each later use tests it first.
    if (_withPreview) {
        auto preview = ui::Panel(side, "Preview").Fill(Kit::Theme::Field).Prefer(160, 200);
        _preview = gameObject()->AddComponent<AvatarPreviewComposer>();
        _preview->variant = AvatarPreviewComposer::Variant::Wardrobe;
        _preview->BuildSlots(ui::Panel(preview, "Avatar").Anchor(ui::Fill).Inset(20));
        _preview->effectGroup = ui::Panel(*gameObject(), "EffectGroup").gameObject();
        _preview->renderTexture = engine::Texture2D::Create(128, 128, "WardrobePreviewRender");
    }
    auto slots = ui::Grid(side, "Slots").Cell(64, 64).Spacing(8, 8).Columns(4).Prefer(290, 220);
    // Ten slots at four to a row give three rows: 3 x 64 plus 2 x 8 is 208 high, inside the 220
    // asked for. The width is 4 x 64 plus 3 x 8, or 280 of 290.
    for (ItemType type : SlotTypes) {
        _avatarItemEquipView.emplace_back(AvatarItemEquipView::Make(
            *slots.gameObject(), "Slot" + std::to_string(static_cast<int>(type)), type));
    }

    auto right =
        ui::Column(body, "Bag").Spacing(10).Align(engine::ui::TextAnchor::UpperCenter).Prefer(660, 480);
    _balanceViews = ShopBalances::Build(right, "GoldTab", 640, 32, 140);
    _goldTab = _balanceViews.coin;
    _cashTab = _balanceViews.cash;
    auto listArea = ui::Panel(right, "ListArea").Prefer(640, 420).Flexible(1, 1);
    _uiScrollRect = ui::List(listArea, "List").Anchor(ui::Fill).Spacing(6).component();
    _buttonClose = Kit::Close(window);
}

void SubPageAvatarEquipView::Bind(std::shared_ptr<IAvatarSubPageViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    // A second Bind drops the subscriptions and boxes of the first, so that no change is handled
    // twice.
    _subscriptions.Clear();
    _itemBoxListViewModel.clear();
    _avatarViewModel = _viewModel->AvatarViewModel();
    // The data source has to be in place before LoadAllItemOfUser, whose fill ends by reloading
    // the list.
    _uiScrollRect->SetDataSource(this);
    FillEquippedSlots();
    LoadAllItemOfUser();

    // The callbacks capture this Ref and test it before use, so they do not depend on a bare
    // pointer to the window.
    engine::Ref<SubPageAvatarEquipView> self(this);
    _subscriptions.Add(_viewModel->ReloadUiWithItemTypeObservable().Subscribe([self](const ItemType& t) {
        if (self) self->OnFilter(t);
    }));
    // Does nothing while the window is still inactive; Open then makes up for it.
    StartDrawing();
    if (_avatarViewModel) {
        // A change redraws the preview, marks the boxes of what changed and rebinds its slot.
        auto onSkin = [self](const SkinPtr& skin, bool worn) {
            if (!self) return;
            self->StartDrawing();
            // A null skin still redraws the preview above, but names no box or slot to update.
            if (!skin) return;
            for (const auto& box : self->_itemBoxListViewModel) {
                // Skins are compared by resource name, so every box showing the same skin is
                // marked, not just the one whose bag entry was used.
                if (box->IsSkin && box->AvatarSkin && box->AvatarSkin->ResourceName() == skin->ResourceName())
                    box->SetEquipped(worn);
            }
            self->LoadUiEquipFromSkin(skin, worn);
        };
        // Works like onSkin, except that IsSame decides which boxes hold the changed item.
        auto onItem = [self](const ItemPtr& item, bool worn) {
            if (!self) return;
            self->StartDrawing();
            if (!item) return;
            for (const auto& box : self->_itemBoxListViewModel) {
                if (!box->IsSkin && box->AvatarItem &&
                    Domain::Avatar::AvatarItem::IsSame(*box->AvatarItem, *item))
                    box->SetEquipped(worn);
            }
            self->LoadUiEquipFromItem(item, worn);
        };
        // Putting on and taking off come as separate streams; each pair shares one handler, and
        // the flag tells it the direction.
        _subscriptions.Add(_avatarViewModel->AvatarSkinEquipObservable().Subscribe(
            [onSkin](const SkinPtr& skin) { onSkin(skin, true); }));
        _subscriptions.Add(_avatarViewModel->AvatarSkinUnEquipObservable().Subscribe(
            [onSkin](const SkinPtr& skin) { onSkin(skin, false); }));
        _subscriptions.Add(_avatarViewModel->AvatarItemEquipObservable().Subscribe(
            [onItem](const ItemPtr& item) { onItem(item, true); }));
        _subscriptions.Add(_avatarViewModel->AvatarItemUnEquipObservable().Subscribe(
            [onItem](const ItemPtr& item) { onItem(item, false); }));
    }
    InitCurrencyView();
}

// ---- equipped slots

void SubPageAvatarEquipView::BindSlot(AvatarItemEquipView& slot, const ItemPtr& item) {
    // A null item empties the slot. The slot keeps its own type, so SlotOf still finds it
    // afterwards.
    if (!item) {
        slot.Bind(_viewModel, nullptr);
        return;
    }
    // The worn item knows nothing of the bag, so the id, the coins and the trash permission are
    // looked up from its entry. The caller must have made sure that _viewModel is set.
    auto entry = _viewModel->GetBagIdOfItem(item->UniqueId);
    // A worn item without a bag entry keeps id 0, no coins and the permission.
    slot.Bind(_viewModel, std::make_shared<AvatarItemEquipViewModel>(
                              entry ? entry->UniqueId : 0, item, _avatarViewModel,
                              entry ? entry->TrashCoin() : 0, entry ? entry->TrashAllow() : true));
}

// The skin counterpart of BindSlot, with the same fallback when the bag has no entry for it.
void SubPageAvatarEquipView::BindSkinSlot(AvatarItemEquipView& slot, const SkinPtr& skin) {
    if (!skin) {
        slot.Bind(_viewModel, nullptr);
        return;
    }
    auto entry = _viewModel->GetBagIdOfSkin(skin->UniqueId());
    slot.Bind(_viewModel, std::make_shared<AvatarItemEquipViewModel>(
                              entry ? entry->UniqueId : 0, skin, _avatarViewModel,
                              entry ? entry->TrashCoin() : 0, entry ? entry->TrashAllow() : true));
}

void SubPageAvatarEquipView::FillEquippedSlots() {
    for (const auto& slot : _avatarItemEquipView) {
        // The skin slot is left for the end, because the worn skin is held apart from the item
        // list.
        if (!slot || slot->ItemOfType() == ItemType::None) continue;
        ItemPtr worn;
        if (_avatarViewModel) {
            for (const auto& item : _avatarViewModel->AvatarItemList()) {
                // The first worn item of the type wins. A slot that finds none is still bound,
                // with null, which clears what an earlier Bind left in it.
                if (item && item->ItemType() == slot->ItemOfType()) {
                    worn = item;
                    break;
                }
            }
        }
        BindSlot(*slot, worn);
    }
    if (auto* skinSlot = SlotOf(ItemType::None))
        BindSkinSlot(*skinSlot, _avatarViewModel ? _avatarViewModel->AvatarSkin() : nullptr);
}

// Returns null when no slot has the type. ItemType::None stands for the skin slot.
AvatarItemEquipView* SubPageAvatarEquipView::SlotOf(ItemType type) const {
    for (const auto& slot : _avatarItemEquipView) {
        if (slot && slot->ItemOfType() == type) return slot.Get();
    }
    return nullptr;
}

void SubPageAvatarEquipView::LoadUiEquipFromItem(const ItemPtr& item, bool worn) {
    // BindSlot uses _viewModel unchecked, so the check has to happen here.
    if (!item || !_viewModel) return;
    auto* slot = SlotOf(item->ItemType());
    if (!slot) return;
    // Taking off empties the slot of the item's type without comparing which item it shows.
    BindSlot(*slot, worn ? item : nullptr);
}

void SubPageAvatarEquipView::LoadUiEquipFromSkin(const SkinPtr& skin, bool worn) {
    if (!skin || !_viewModel) return;
    auto* slot = SlotOf(ItemType::None);
    if (!slot) return;
    // As with items, taking off clears the skin slot whichever skin it holds.
    BindSkinSlot(*slot, worn ? skin : nullptr);
}

// ---- grid

void SubPageAvatarEquipView::FillGrid(bool (*keep)(const AvatarBag&, ItemType), ItemType t) {
    // The old boxes go even when there is no view model, so the reload below never shows a stale
    // bag.
    _itemBoxListViewModel.clear();
    if (_viewModel) {
        for (const auto& bag : _viewModel->UserAllItems()) {
            if (!keep(*bag, t)) continue;
            // Each box carries its entry's bag id, by which UpdateUserBag finds it when an amount
            // changes.
            _itemBoxListViewModel.push_back(
                bag->IsSkin ? std::make_shared<ItemBoxViewModel>(bag->UniqueId, bag->AvatarSkin,
                                                                 bag->TrashCoin(), bag->TrashAllow())
                            : std::make_shared<ItemBoxViewModel>(bag->UniqueId, bag->AvatarItem,
                                                                 bag->TrashCoin(), bag->TrashAllow()));
        }
    }
    if (_uiScrollRect) _uiScrollRect->ReloadData();
}

// The only fill that calls AfterWholeBagFill. The filtered fills below skip it, so the tutorial's
// highlight is bound to the first entry of the whole bag and never to that of a filtered one.
void SubPageAvatarEquipView::LoadAllItemOfUser() {
    FillGrid(&AnyEntry, ItemType::All);
    AfterWholeBagFill();
}

void SubPageAvatarEquipView::LoadAllItemOfUserByItemType(ItemType itemType) {
    FillGrid(&ItemOf, itemType);
}

void SubPageAvatarEquipView::LoadAllSkinOfUser() {
    FillGrid(&SkinEntry, ItemType::None);
}

int SubPageAvatarEquipView::GetNumberOfCells(engine::ui::ListView&) {
    // Rounds up to whole rows of four and pads a small bag with empty boxes: 5 entries count as 28
    // and give 7 rows, while 29 entries give 8.
    const int boxes = std::max(static_cast<int>(_itemBoxListViewModel.size()), MinimumBoxes);
    return (boxes + 3) / 4;
}

float SubPageAvatarEquipView::GetCellViewSize(engine::ui::ListView&, int) {
    return RowHeight;
}

engine::ui::ListCellView* SubPageAvatarEquipView::GetCellView(engine::ui::ListView& list, int dataIndex,
                                                              int) {
    // The list is asked for a row under this name; one of another type cannot be filled, and null
    // is returned instead.
    auto* row = dynamic_cast<AvatarItemBoxSelectRowView*>(list.GetCellView(_rowTemplate, "AvatarPartRow"));
    if (!row) return nullptr;
    // Row 2 starts at box 8 and is named "Cell 8 to 11". With only 5 entries that start lies past
    // the end of the vector, so the row has to check its indices against the size.
    const size_t start = 4 * static_cast<size_t>(dataIndex);
    row->gameObject()->SetName("Cell " + std::to_string(start) + " to " + std::to_string(start + 3));
    row->SetData(_itemBoxListViewModel, _viewModel ? _viewModel->AvatarViewModel() : nullptr, start);
    return row;
}

// ---- slot filter

void SubPageAvatarEquipView::OnFilter(ItemType itemType) {
    // Leaves at most the slots of the tapped type selected, so the loop below can take the first
    // selected one it meets.
    for (const auto& slot : _avatarItemEquipView) {
        if (slot && slot->ItemOfType() != itemType) slot->UnSelected();
    }
    for (const auto& slot : _avatarItemEquipView) {
        if (!slot || !slot->IsSelected) continue;
        switch (slot->ItemOfType()) {
            // The skin slot needs its own fill, since ItemOf turns every skin entry away.
            case ItemType::None:
                LoadAllSkinOfUser();
                return;
            case ItemType::All:
                LoadAllItemOfUser();
                return;
            default:
                LoadAllItemOfUserByItemType(slot->ItemOfType());
                return;
        }
    }
    // Reached when the tapped slot is itself no longer selected: the filter is off and the whole
    // bag returns.
    LoadAllItemOfUser();
}

// ---- answers

void SubPageAvatarEquipView::UpdateUserBag(const BagPtr& bag) {
    // An answer may carry no entry, and both halves of the equip pair come through here, so null
    // is simply ignored.
    if (!bag) return;
    for (const auto& box : _itemBoxListViewModel) {
        // The grid may be filtered and hold no box for this entry, in which case only the view
        // model's bag is updated below.
        if (box->BagId != bag->UniqueId) continue;
        if (box->IsSkin && box->AvatarSkin) box->AvatarSkin->ItemCount.SetValue(bag->BagAmount);
        if (!box->IsSkin && box->AvatarItem) box->AvatarItem->ItemCount.SetValue(bag->BagAmount);
    }
    if (!_viewModel) return;
    for (const auto& entry : _viewModel->UserAllItems()) {
        if (entry->UniqueId != bag->UniqueId) continue;
        // The entry itself has to change as well, because the next FillGrid builds its boxes from
        // the view model's bag.
        entry->BagAmount = bag->BagAmount;
        // The entry and its boxes share the item's count.
        if (entry->IsSkin && entry->AvatarSkin) entry->AvatarSkin->ItemCount.SetValue(bag->BagAmount);
        if (!entry->IsSkin && entry->AvatarItem) entry->AvatarItem->ItemCount.SetValue(bag->BagAmount);
    }
}

// The answer brings two bag entries, and the amounts of both are refreshed. The slots and the worn
// marks follow from the avatar view model's events instead.
void SubPageAvatarEquipView::ListenerUserEquipItem(std::pair<BagPtr, BagPtr> bags) {
    UpdateUserBag(bags.first);
    UpdateUserBag(bags.second);
}

void SubPageAvatarEquipView::ListenerUserUnEquipItem(BagPtr bag) {
    UpdateUserBag(bag);
}

void SubPageAvatarEquipView::OnTrashAnswer(int64_t coins) {
    // The answer carries the new balance, not the amount earned, so it replaces the value.
    if (auto* world = GameController::Instance()) world->GoldValue.SetValue(coins);
    LoadingShortTransition::EndLoading();
    // The closing starts with the top window: with nothing above, it would be this one.
    auto* popups = PopupController::Instance();
    // OwnTransition is virtual, so the tutorial's copy keeps its own screen here and not the
    // wardrobe's.
    auto own = OwnTransition();
    if (popups && own && popups->CurrentPopupTransition() != own)
        popups->CloseSelectStartAsRoutine(own, false);
}

// Furniture trashed in a home is the home editor's answer, even with the wardrobe open.
void SubPageAvatarEquipView::ListenerTrashingItem(std::pair<BagPtr, int64_t> trashed) {
    if (trashed.first && trashed.first->FurnitureItem) return;
    // The balance is taken over even when the answer names no entry; UpdateUserBag then does
    // nothing.
    OnTrashAnswer(trashed.second);
    UpdateUserBag(trashed.first);
}

void SubPageAvatarEquipView::ListenerTrashingAllItem(std::pair<uint64_t, int64_t> trashed) {
    // An id that is not in this bag belongs to someone else's request, and the whole answer is
    // left alone, coins included. The test has to come before the removal below, after which the
    // id could no longer be expected in the bag.
    if (_viewModel && std::ranges::none_of(_viewModel->UserAllItems(), [&](const BagPtr& entry) {
            return entry && entry->UniqueId == trashed.first;
        }))
        return;
    OnTrashAnswer(trashed.second);
    if (_viewModel) _viewModel->FilterItemAndReloadUiAfterRemove(trashed.first);
}

// Null when there is no popup controller or no such transition; OnTrashAnswer then closes nothing.
std::shared_ptr<PopupTransition> SubPageAvatarEquipView::OwnTransition() const {
    auto* popups = PopupController::Instance();
    return popups ? popups->GetTransition<SubPageAvatarEquipTransition>() : nullptr;
}

// ---- balances

void SubPageAvatarEquipView::InitCurrencyView() {
    // Cleared first because Bind may run again, and Follow would otherwise add a second set of
    // subscriptions.
    _balances.Clear();
    _balanceViews.Follow(_balances);
}

// ---- preview

void SubPageAvatarEquipView::StartDrawing() {
    // An inactive window is not drawn, and the tutorial's copy has no preview to draw.
    if (!_preview || !_avatarViewModel || !gameObject()->activeInHierarchy()) return;
    // Set only after the checks above have passed, so Open can tell a drawing that started from
    // one that was skipped.
    _drawnOnce = true;
    _preview->SetOwnLook(_avatarViewModel->AvatarItemList(), _avatarViewModel->AvatarSkin());
    _preview->StartInitItems(_avatarViewModel->AvatarItemList(), _avatarViewModel->AvatarSkin());
}

// ---- lifecycle

engine::Routine SubPageAvatarEquipView::Open() {
    auto* world = GameController::Instance();
    // The camera object of the own character is switched on while the window is open; Close
    // switches it off again.
    if (world && world->UserCharacterController && world->UserCharacterController->CameraRenderObject)
        world->UserCharacterController->CameraRenderObject->SetActive(true);
    // Registered on the first Open only. Close keeps the listeners, so a reopened window must not
    // add them again; OnDestroy releases them.
    if (_listeners.empty()) {
        using E = QMGameEvent;
        using V = SubPageAvatarEquipView;
        _listeners.push_back(Listen(E::USER_AVATAR_UNEQUIP_ITEM, this, &V::ListenerUserUnEquipItem));
        _listeners.push_back(Listen(E::USER_AVATAR_EQUIP_ITEM, this, &V::ListenerUserEquipItem));
        _listeners.push_back(Listen(E::GAME_TRASHING_BAG_ITEM_RESULT, this, &V::ListenerTrashingItem));
        _listeners.push_back(Listen(E::GAME_TRASHING_ALL_BAG_ITEM_RESULT, this, &V::ListenerTrashingAllItem));
    }
    // Bound before it showed: the first drawing starts now.
    if (!_drawnOnce) StartDrawing();
    co_await InstantWindow::Open();
}

engine::Routine SubPageAvatarEquipView::Close() {
    auto* world = GameController::Instance();
    if (world && world->UserCharacterController && world->UserCharacterController->CameraRenderObject)
        world->UserCharacterController->CameraRenderObject->SetActive(false);
    // Ends the window's own routines and the preview's drawing before the closing itself is
    // awaited.
    StopAllRoutines();
    if (_preview) _preview->Stop();
    co_await InstantWindow::Close();
}

void SubPageAvatarEquipView::OnDestroy() {
    // Bind uses Clear because it adds new subscriptions afterwards; here nothing follows, so both
    // containers are disposed for good.
    _subscriptions.Dispose();
    _balances.Dispose();
    StopAllRoutines();
    if (_preview) _preview->Stop();
    _listeners.clear();
}

// ---- the tutorial's copy

void SubPageTutorialAvatarEquipHighlightView::Build() {
    // The base has to run first, since it creates the side column that the highlight is added to.
    SubPageAvatarEquipView::Build();
    auto highlight = ui::Column(engine::ui::build::Node(_sideColumn.Get()), "Highlight")
                         .Spacing(4)
                         .Align(engine::ui::TextAnchor::MiddleCenter)
                         .Prefer(200, 110);
    ui::Text(highlight, "WearThis")
        .Value(WardrobeTexts.wearThis)
        .Style(Kit::Text::SmallHeading)
        .Prefer(200, 28);
    auto* box = ui::Panel(highlight, "HighlightBox").Prefer(70, 70).gameObject();
    _avatarItemBoxSelectView = AvatarItemBoxSelectView::Make(*box);
}

// The copy is shown under a transition of its own, and a lookup by the wardrobe's type would not
// name this window.
std::shared_ptr<PopupTransition> SubPageTutorialAvatarEquipHighlightView::OwnTransition() const {
    auto* popups = PopupController::Instance();
    return popups ? popups->GetTransition<SubPageTutorialAvatarEquipHighlightTransition>() : nullptr;
}

void SubPageTutorialAvatarEquipHighlightView::AfterWholeBagFill() {
    // Runs within Bind and again whenever a filter falls back to the whole bag, so each step below
    // has to bear repeating.
    if (!_avatarItemBoxSelectView) return;
    if (_itemBoxListViewModel.empty()) {
        // An earlier click may have hidden the box, so it is switched on again before it is bound
        // empty.
        _avatarItemBoxSelectView->gameObject()->SetActive(true);
        _avatarItemBoxSelectView->Bind(nullptr, nullptr);
        // Closing before the window is on the stack would leave it open behind the others' closing.
        if (!_opened) {
            _closeAllWhenOpen = true;
        } else if (auto* popups = PopupController::Instance()) {
            popups->CloseAllStartAsRoutine();
        }
        return;
    }
    engine::Ref<engine::GameObject> box(_avatarItemBoxSelectView->gameObject());
    // Set replaces the previous subscription, so repeated fills leave just one handler that hides
    // the box on a click.
    _highlightSubscription.Set(_onClickItem->Subscribe([box](const engine::rx::Unit&) {
        if (box) box->SetActive(false);
    }));
    // The same subject goes to the box, whose click then reaches the handler above. The list is
    // known to be non-empty here, which front() requires.
    _avatarItemBoxSelectView->Bind(_viewModel ? _viewModel->AvatarViewModel() : nullptr,
                                   _itemBoxListViewModel.front(), true, _onClickItem);
}

engine::Routine SubPageTutorialAvatarEquipHighlightView::Open() {
    co_await SubPageAvatarEquipView::Open();
    // Set only once the base has finished opening; from then on an empty bag closes the windows
    // directly in AfterWholeBagFill.
    _opened = true;
    if (!_closeAllWhenOpen) co_return;
    // Reset before closing so that one empty bag asks for one closing and a later Open does not
    // repeat it.
    _closeAllWhenOpen = false;
    if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
}
