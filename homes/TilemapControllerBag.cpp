// The editor's categorised bag: the Bag and Exit bag buttons, the main tabs and their category toggles
// with the scroll position each category keeps, and the rows of the shown category.

#include "engine/routines/Routine.h"
#include "engine/ui/Build.h"
#include "foundation/SoundPlayer.h"
#include "homes/TilemapController.h"

using Domain::Enums::FurnitureItemType;

namespace {
namespace ui = engine::ui::build;

void PlaySelect() {
    if (auto* sound = Sound::SoundPlayer::Instance())
        sound->PlayCommonSound(Sound::CommonSoundType::Se_Common_0001);
}

// The tab strip settles its layout during the frame; scrolling before that would be undone.
engine::Routine ScrollStripAtEndOfFrame(engine::Ref<engine::ui::ScrollRect> strip, float position) {
    // The strip is held by Ref and tested after the wait, because it can be destroyed while the
    // routine is suspended. Position 0 is the left end of the strip and 1 the right end.
    co_await engine::EndOfFrame();
    if (strip) strip->SetHorizontalNormalizedPosition(position);
}

// Returns null both for an empty toggle slot and for a toggle without a HouseCategoryView, so
// callers test the marker before reading its category.
HouseCategoryView* MarkerOf(const engine::Ref<engine::ui::Toggle>& toggle) {
    return toggle ? toggle->gameObject()->GetComponent<HouseCategoryView>() : nullptr;
}

}  // namespace

// Each handler captures the positions of its tab and toggle by value rather than references to
// them. ClickMainTab and OnCategoryToggle check those positions against the current sizes before
// using them. AddTo ties each toggle subscription to this controller.
void TilemapController::BindBagControls() {
    if (houseCategoryList) houseCategoryList->SetDataSource(this);
    ui::Bind(bagButton).OnClick(this, &TilemapController::ClickBag);
    ui::Bind(exitBagButton).OnClick(this, &TilemapController::ClickExitBag);
    for (size_t tab = 0; tab < mainTabs.size(); ++tab) {
        ui::Bind(mainTabs[tab].button).OnClick(this, [this, tab] { ClickMainTab(tab); });
        for (size_t t = 0; t < mainTabs[tab].toggles.size(); ++t) {
            if (const auto& toggle = mainTabs[tab].toggles[t])
                toggle->OnValueChangedAsObservable()
                    .Subscribe([this, tab, t](bool on) { OnCategoryToggle(tab, t, on); })
                    .AddTo(this);
        }
    }
}

// Leaves place mode, then reopens the tab whose marker carries currentFurnitureMainCategory. The
// category is published at the end even when no tab matches, and after the publish that
// ClickMainTab makes itself, so the current item type is the last value sent.
void TilemapController::ClickBag() {
    isPlaceModeSubject.OnNext({false, false});
    for (size_t tab = 0; tab < mainTabs.size(); ++tab) {
        if (!mainTabs[tab].marker ||
            static_cast<int32_t>(mainTabs[tab].marker->HouseMainCategory) != currentFurnitureMainCategory)
            continue;
        ClickMainTab(tab);
        // This comparison comes after ClickMainTab because turning on a toggle there can lead to
        // OnCategoryToggle, which changes currentFurnitureItemType.
        for (const auto& toggle : mainTabs[tab].toggles) {
            if (auto* marker = MarkerOf(toggle);
                marker && marker->HouseCategory == currentFurnitureItemType) {
                toggle->SetIsOn(true);
                break;
            }
        }
        break;
    }
    houseCategorySubject.OnNext(currentFurnitureItemType);
}

void TilemapController::ClickExitBag() {
    isPlaceModeSubject.OnNext({true, false});
}

// A tab without a marker counts as INDOOR and keeps the current item type. The strip is scrolled
// just for the INDOOR and BLOCKS tabs, to its start and its end; other tabs leave it where it is.
void TilemapController::ClickMainTab(size_t tab) {
    if (tab >= mainTabs.size()) return;
    MainTab& chosen = mainTabs[tab];
    const auto main =
        chosen.marker ? chosen.marker->HouseMainCategory : Domain::Enums::FurnitureMainCategory::INDOOR;
    if (main == Domain::Enums::FurnitureMainCategory::INDOOR)
        StartRoutine(ScrollStripAtEndOfFrame(mainTabStrip, 0));
    if (main == Domain::Enums::FurnitureMainCategory::BLOCKS)
        StartRoutine(ScrollStripAtEndOfFrame(mainTabStrip, 1));
    for (const auto& other : mainTabs) engine::SetShown(other.checkMark, &other == &chosen);
    PlaySelect();
    for (const auto& other : mainTabs) engine::SetShown(other.collection, false);
    // Stored before the toggle is turned on and the category published, because
    // InitFurnitureWithHouseCategory picks its tab from this field.
    currentFurnitureMainCategory = static_cast<int32_t>(main);
    engine::SetShown(chosen.collection, true);
    // The marker remembers the category last shown in this tab, written by
    // InitFurnitureWithHouseCategory, so returning to a tab reopens that category and not its
    // first one.
    const FurnitureItemType sub =
        chosen.marker ? chosen.marker->CurrentSubCategory : currentFurnitureItemType;
    for (const auto& toggle : chosen.toggles) {
        if (auto* marker = MarkerOf(toggle); marker && marker->HouseCategory == sub) {
            toggle->SetIsOn(true);
            break;
        }
    }
    houseCategorySubject.OnNext(sub);
}

// Switching categories can report one toggle going off and another going on; the off report is
// dropped so that the change is handled once. Choosing the current category again plays the sound
// but neither clears the list nor publishes.
void TilemapController::OnCategoryToggle(size_t tab, size_t toggle, bool on) {
    if (!on || tab >= mainTabs.size() || toggle >= mainTabs[tab].toggles.size()) return;
    PlaySelect();
    auto* chosen = MarkerOf(mainTabs[tab].toggles[toggle]);
    if (!chosen || chosen->HouseCategory == currentFurnitureItemType) return;
    // The category left behind keeps where the player had scrolled to.
    for (const auto& other : mainTabs[tab].toggles) {
        // The old marker is found through currentFurnitureItemType, so this has to run before that
        // field is overwritten, and the scroll position has to be read before ClearAll empties the
        // list.
        if (auto* marker = MarkerOf(other); marker && marker->HouseCategory == currentFurnitureItemType) {
            if (houseCategoryList) marker->SetCurrentPosition(houseCategoryList->scrollPosition());
            break;
        }
    }
    currentFurnitureItemType = chosen->HouseCategory;
    if (houseCategoryList) houseCategoryList->ClearAll();
    houseCategorySubject.OnNext(currentFurnitureItemType);
}

// Shows a category: collects its entries, reloads the list, then restores the scroll position kept
// by its marker. The entries must be in place before ReloadData, as the rows are built from
// listTileBaseByCategory.
void TilemapController::InitFurnitureWithHouseCategory(FurnitureItemType category) {
    currentFurnitureItemType = category;
    listTileBaseByCategory.clear();
    for (const auto& entry : TileBaseAllResources)
        if (entry && entry->AvatarBag()->FurnitureItem->ItemType() == category)
            listTileBaseByCategory.push_back(entry);
    if (houseCategoryList) houseCategoryList->ReloadData();
    currentViewOfHouseCategory = {};
    // The main category's number serves as the index into mainTabs, so the tabs have to stand in
    // the order of the enum values. A negative number turns into a huge size_t and is stopped by
    // the range check.
    const size_t tab = static_cast<size_t>(currentFurnitureMainCategory);
    if (tab >= mainTabs.size()) return;
    for (const auto& toggle : mainTabs[tab].toggles) {
        if (auto* marker = MarkerOf(toggle); marker && marker->HouseCategory == category) {
            currentViewOfHouseCategory = engine::Ref<HouseCategoryView>(marker);
            break;
        }
    }
    if (!currentViewOfHouseCategory) return;
    if (mainTabs[tab].marker) mainTabs[tab].marker->SetCurrentSubCategory(category);
    if (houseCategoryList) houseCategoryList->SetScrollPosition(currentViewOfHouseCategory->CurrentPosition);
}

// Refreshes the shown category without losing the player's place: the scroll position is read
// before the reload and set again at the end of the frame. In place mode nothing is rebuilt.
engine::Routine TilemapController::ReLoadHouseCategoryItems() {
    if (isPlaceMode) co_return;
    listTileBaseByCategory.clear();
    for (const auto& entry : TileBaseAllResources)
        if (entry && entry->AvatarBag()->FurnitureItem->ItemType() == currentFurnitureItemType)
            listTileBaseByCategory.push_back(entry);
    const float position = houseCategoryList ? houseCategoryList->scrollPosition() : 0;
    if (houseCategoryList) houseCategoryList->ReloadData();
    co_await engine::EndOfFrame();
    if (currentViewOfHouseCategory && houseCategoryList) houseCategoryList->SetScrollPosition(position);
}

// Backgrounds have a row template of their own, chosen by the current category. A null result
// means there was no template or the list supplied no cell. The row receives the whole category
// list plus the index of its first item, not a copied slice.
engine::ui::ListCellView* TilemapController::GetCellView(engine::ui::ListView& list, int dataIndex,
                                                         int /*cellIndex*/) {
    const RowShape shape = GetCellView(dataIndex);
    const engine::Template& row = currentFurnitureItemType == FurnitureItemType::BACKGROUND
                                      ? backgroundRowTemplate
                                      : furnitureRowTemplate;
    if (!row) return nullptr;
    engine::ui::ListCellView* cell = list.GetCellView(row, shape.CellIdentifier);
    if (!cell) return nullptr;
    cell->gameObject()->SetName(shape.Name);
    if (auto* view = cell->gameObject()->GetComponent<HomeFurnitureItemRowView>())
        view->SetData(listTileBaseByCategory, SubjectForClickFurniture, shape.First);
    return cell;
}
