#pragma once
// The item bars of home edit mode: the furniture bar and the fish bar with their rows and slots, the slot of
// the editor's categorised bag, the category markers of its toggles and tabs, and the play/edit swap of a
// scene's objects. A slot only hands its entry to one of the editor's click streams; the editor decides.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/CommonSoundType.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/House/TileBaseData.h"

class TilemapController;

namespace HouseEditBars {
using Tile = std::shared_ptr<Domain::House::TileBaseData>;
using Observer = engine::rx::Subject<Tile>;

// Rows of a bar with `entries` entries: at least twelve slots, four to a row.
int32_t RowCount(size_t entries);
// The name of row r's object: "Cell 4r to 4r+3".
std::string RowName(int32_t row);
inline constexpr int32_t SLOTS_A_ROW = 4;
// The bars' slot views, the category markers and BackgroundMode, for templates that carry them.
void RegisterTemplateType();
inline constexpr float ROW_HEIGHT = 53;
}  // namespace HouseEditBars

// What every slot kind shares: the bound entry with its live count, and the press that makes a tap or a
// long press. The slot's view sets the pictures and texts.
class HouseSlotBase : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerExitHandler {
public:
    // Seconds to a long press.
    float holdTime = 0.7f;
    Sound::CommonSoundType soundType = Sound::CommonSoundType::Se_Common_0001;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::GameObject> emptyMarker;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Image> iconBackground;
    std::shared_ptr<engine::Sprite> backgroundNormal, backgroundRare;
    // The icon's tint: as drawn while some are held, half-transparent at none.
    static engine::Color StockedTint() { return engine::Color::White(); }
    static engine::Color OutOfStockTint() {
        engine::Color tint = engine::Color::White();
        tint.a = 0.5f;
        return tint;
    }

    const HouseEditBars::Tile& Entry() const { return _entry; }
    bool held = false;
    bool blockLongPress = false;

    // The pointer reached this slot, left it, or was let go over it.
    void OnPointerDown();
    void OnPointerExit();
    void OnPointerUp();
    void OnPointerDown(engine::ui::PointerEventData&) override { OnPointerDown(); }
    void OnPointerExit(engine::ui::PointerEventData&) override { OnPointerExit(); }
    // A drag that scrolls the bar lets go of the slot it started on: no tap.
    void OnPointerUp(engine::ui::PointerEventData& data) override {
        if (data.dragging)
            OnPointerExit();
        else
            OnPointerUp();
    }
    void Update() override;
    void OnDestroy() override { _count.Dispose(); }

protected:
    void BindEntry(HouseEditBars::Tile entry, const char* emptyName, std::string filledName,
                   std::shared_ptr<engine::Sprite> icon);
    virtual void Tap() = 0;
    void LongPress();
    void PlaySlotSound() const;
    int32_t Count() const;
    // Opens the buy page of an entry that has run out: its shop offer, or a no-longer-sold page.
    static void OpenBuyPage(const HouseEditBars::Tile& entry, bool fish = false);

    HouseEditBars::Tile _entry;
    HouseEditBars::Observer _observer;
    bool _hasObserver = false;
    engine::rx::Disposable _count;
    float _heldFor = -1;  // seconds since the press while a long press is armed
};

// A slot of the furniture bar.
class HouseFurnitureButtonOnShortcutBarView
    : public engine::Cloneable<HouseFurnitureButtonOnShortcutBarView, HouseSlotBase> {
public:
    void Bind(HouseEditBars::Tile entry, HouseEditBars::Observer observer, bool blockLongPress);

protected:
    void Tap() override;
};

// A slot of the fish bar.
class HouseFurnitureButtonOnShortcutFishBarView
    : public engine::Cloneable<HouseFurnitureButtonOnShortcutFishBarView, HouseSlotBase> {
public:
    void Bind(HouseEditBars::Tile entry, TilemapController* editor, HouseEditBars::Observer observer,
              bool blockLongPress);

protected:
    void Tap() override;

private:
    engine::Ref<TilemapController> _editor;
};

// A slot of the editor's categorised bag.
class HouseFurnitureButtonView : public engine::Cloneable<HouseFurnitureButtonView, HouseSlotBase> {
public:
    void Bind(HouseEditBars::Tile entry, HouseEditBars::Observer observer);
    void BindEmpty();

protected:
    void Tap() override;
};

// Rows: their slots, set in the row's template. The bars' rows are the cells of their virtualised lists.
class HouseFurnitureButtonOnShortcutBarRowView
    : public engine::Cloneable<HouseFurnitureButtonOnShortcutBarRowView, engine::ui::ListCellView> {
public:
    std::vector<engine::Ref<HouseFurnitureButtonOnShortcutBarView>> slots;
    void SetData(const std::vector<HouseEditBars::Tile>& list, HouseEditBars::Observer observer,
                 int32_t first, bool blockLongPress = false);
};

class HouseFurnitureButtonOnShortcutFishBarRowView
    : public engine::Cloneable<HouseFurnitureButtonOnShortcutFishBarRowView, engine::ui::ListCellView> {
public:
    std::vector<engine::Ref<HouseFurnitureButtonOnShortcutFishBarView>> slots;
    void SetData(const std::vector<HouseEditBars::Tile>& list, TilemapController* editor,
                 HouseEditBars::Observer observer, int32_t first);
};

class HomeFurnitureItemRowView
    : public engine::Cloneable<HomeFurnitureItemRowView, engine::ui::ListCellView> {
public:
    std::vector<engine::Ref<HouseFurnitureButtonView>> slots;
    void SetData(const std::vector<HouseEditBars::Tile>& list, HouseEditBars::Observer observer,
                 int32_t first);
};

// The furniture bar: every furniture entry of the bag, four to a row, shown through its virtualised list.
// The tutorial's overlay bar is one of these without a list: its fixed highlighted slot, long press blocked.
class HomeShortcutBarBottomMenu : public engine::Cloneable<HomeShortcutBarBottomMenu>,
                                  public engine::ui::IListViewDataSource {
public:
    engine::Ref<TilemapController> tilemapController;
    float currentPositionForBag = 0;
    engine::Ref<engine::ui::ListView> list;
    engine::Template rowTemplate;
    // Fixed rows, for a bar without a list.
    std::vector<engine::Ref<HouseFurnitureButtonOnShortcutBarRowView>> rows;
    bool blockLongPress = false;

    void Bind(TilemapController* editor);
    int32_t GetNumberOfCells() const;
    static constexpr const char* CellIdentifier = "PartHouseShortcutBarRow";
    engine::Routine LoadAllItems();
    engine::Routine ReLoadAllItems() { return LoadAllItems(); }

    int GetNumberOfCells(engine::ui::ListView&) override { return GetNumberOfCells(); }
    float GetCellViewSize(engine::ui::ListView&, int) override { return HouseEditBars::ROW_HEIGHT; }
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;
    void OnDestroy() override { _cellReset.Dispose(); }

private:
    engine::rx::Disposable _cellReset;
};

// The fish bar: the player's fish, with a placeholder when there are none.
class HomeFishShortcutBarBottomMenu : public engine::Cloneable<HomeFishShortcutBarBottomMenu>,
                                      public engine::ui::IListViewDataSource {
public:
    engine::Ref<TilemapController> tilemapController;
    engine::Ref<engine::ui::Button> btnOpenFishBookLog;
    engine::Ref<engine::GameObject> emptyPlaceHolder;
    engine::Ref<engine::GameObject> listGroup;
    float currentPositionForBag = 0;
    std::vector<HouseEditBars::Tile> fishBags;
    engine::Ref<engine::ui::ListView> list;
    engine::Template rowTemplate;

    void Bind(TilemapController* editor);
    int32_t GetNumberOfCells() const;
    static constexpr const char* CellIdentifier = "PartHouseShortcutFishBarRow";
    engine::Routine LoadAllFishItems();
    engine::Routine ReLoadAllFishItems() { return LoadAllFishItems(); }

    int GetNumberOfCells(engine::ui::ListView&) override { return GetNumberOfCells(); }
    float GetCellViewSize(engine::ui::ListView&, int) override { return HouseEditBars::ROW_HEIGHT; }
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;
    void OnDestroy() override {
        _logButton.Dispose();
        _cellReset.Dispose();
    }

private:
    engine::rx::SerialDisposable _logButton;
    engine::rx::Disposable _cellReset;
};

// The markers on the editor's category toggles and main tabs.
class HouseCategoryView : public engine::Cloneable<HouseCategoryView> {
public:
    Domain::Enums::FurnitureItemType HouseCategory = Domain::Enums::FurnitureItemType::SEATING;
    float CurrentPosition = 0;
    void SetCurrentPosition(float position) { CurrentPosition = position; }
};

class HouseMainCategoryView : public engine::Cloneable<HouseMainCategoryView> {
public:
    Domain::Enums::FurnitureMainCategory HouseMainCategory = Domain::Enums::FurnitureMainCategory::INDOOR;
    Domain::Enums::FurnitureItemType CurrentSubCategory = Domain::Enums::FurnitureItemType::SEATING;
    void SetCurrentSubCategory(Domain::Enums::FurnitureItemType category) { CurrentSubCategory = category; }
};

// Swaps a scene's play-mode and edit-mode objects and lifts itself while the keyboard is up.
class BackgroundMode : public engine::Cloneable<BackgroundMode> {
public:
    engine::Ref<engine::GameObject> playModeGroup;
    engine::Ref<engine::GameObject> editModeGroup;
    float positionWhenKeyboardShow = 0;

    void Start() override;
    void OnDestroy() override;

private:
    engine::rx::Disposable _editMode;
    engine::rx::Disposable _keyboard;
};
