#pragma once
// The home editor: the home's layered tile maps with one cell dictionary per layer, the objects of placed
// furniture that does something, the selection that the player moves by panning or tapping, the placement
// requests with their optimistic tiles, the furniture bag by category and the edit modes. The server holds
// the home; every map here follows its answers and room updates.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Tilemap.h"
#include "engine/routines/Routine.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/Vector3IntComparer.h"
#include "homes/HouseEditBars.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/Domain/House/TileBaseData.h"
#include "net/Domain/Shopping/ShopItemsAvatar.h"

class GameWorldHomePageView;

class TilemapController : public engine::Cloneable<TilemapController>,
                          public engine::ui::IListViewDataSource {
public:
    static constexpr const char* TemplateTypeName = "TilemapController";
    // The editor and the edit bars' components, with the scene data a template gives them.
    static void RegisterTemplateType();
    using FurniturePtr = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;
    using TilePtr = std::shared_ptr<Domain::House::TileBaseData>;
    using BagPtr = std::shared_ptr<Domain::Avatar::AvatarBag>;
    using Cell = engine::Vector3Int;
    // Anchor cell to the item stored there.
    using CellDictionary =
        std::unordered_map<Cell, TilePtr, Utils::Vector3IntComparer, Utils::Vector3IntComparer>;

    // A point and a segment in viewport units, for the sector of a tap.
    struct Point {
        double X = 0;
        double Y = 0;
    };
    struct LineSegment {
        Point P1;
        Point P2;
        double Gradient = 0;
        double ReadGradient() {
            Gradient = (P1.Y - P2.Y) / (P1.X - P2.X);
            return Gradient;
        }
    };
    // What lies under a cell: the item, its dictionary index (-1 for none) and its anchor.
    struct Found {
        TilePtr Item;
        int32_t Index = -1;
        Cell Anchor{0, 0, 0};
    };

    static constexpr int32_t CELL = Domain::Home::HomeSettingResponse::TILE_CELL_SIZE;
    static constexpr int32_t NORMAL_MAPS = 4;
    static constexpr int32_t FRONT_MAPS = 2;
    // The fish dictionary follows the four of the normal maps.
    static constexpr int32_t FISH_DICTIONARY = NORMAL_MAPS;
    static constexpr float ZOOM_FACTOR = 2.2f;
    static constexpr float ZOOM_STEP = 0.05f;
    static constexpr const char* SPAWN_POINT_TILE = "SpawnPoint";
    static inline const Cell NONE_CELL{-1, 0, 0};
    // Single-precision screen points widened to double, as the sector test has always used them.
    static inline const Point middleOfScreen{0.5, static_cast<double>(0.65f)};
    static inline const Point bottomRightOfScreen{1.0, static_cast<double>(0.33f)};

    // ---- Model (set in the scene or by Bind) ----
    std::vector<engine::Ref<engine::Tilemap>> tileMapLevels;
    std::vector<engine::Ref<engine::Tilemap>> tileMapFurnitureLevels;
    engine::Ref<engine::Tilemap> tileMapLevelDrag;
    std::vector<CellDictionary> tileDatases;
    std::unordered_map<uint64_t, engine::Ref<engine::GameObject>> actionFurnitureObject;
    // Parent of the home's furniture objects, pots and crafting furniture.
    engine::Ref<engine::Transform> itemRootTransform;
    engine::Ref<engine::GameObject> gridOverlay;
    float HOME_EDIT_LIMIT_TOP = 440;
    float HOME_EDIT_LIMIT_BOTTOM = -240;
    int32_t offSetForCameraPosition = 6;
    engine::Ref<engine::Camera> editCamera;
    engine::Ref<engine::GameObject> editCameraObjectForMoving;
    float cameraLimitLeft = 0;
    float cameraLimitRight = 16;
    float cameraLimitBottom = -10;
    float cameraLimitTop = 10;

    // ---- Selection ----
    engine::rx::ReactiveProperty<TilePtr> currentTileBase;
    Cell currentVectorForDrag = NONE_CELL;
    bool isSelectTile = false;
    TilePtr updateTileBaseDataKeep;
    Cell updateTileBasePosition = NONE_CELL;
    int32_t updateTileBaseLayerIndex = -1;
    engine::Ref<engine::GameObject> updateActionObject;
    engine::Vector3 startPosition;
    engine::Vector3 startCameraPosition{-1, 0, 0};
    engine::Vector3 cameraPosition;
    Cell centerScreenPosition;
    LineSegment lineOrigin{middleOfScreen, bottomRightOfScreen, 0};

    // ---- Placement ----
    std::map<std::string, Domain::House::FutureTileBaseData> futureTileBaseDatas;
    engine::Vector2Int directionForAutoMove{1, 0};
    Cell placePositionKeepOld = NONE_CELL;
    uint64_t justRemoveFurnitureId = 0;
    bool isFrontOfFurniture = false;
    // Room furniture ids whose removal this client asked for and whose loading level is still open.
    std::set<uint64_t> pendingRemovals;
    // Request id of each removal sent and not yet answered, to its room furniture id.
    std::map<std::string, uint64_t> removalRequests;
    // A lifted item's move was sent and its answer has not come.
    bool isMovePending = false;

    // ---- Bag and modes ----
    std::vector<TilePtr> TileBaseAllResources;
    std::vector<TilePtr> listTileBaseByCategory;
    Domain::Enums::FurnitureItemType currentFurnitureItemType = Domain::Enums::FurnitureItemType::SEATING;
    int32_t currentFurnitureMainCategory = 0;
    engine::rx::Subject<Domain::Enums::FurnitureItemType> houseCategorySubject;
    bool isPlaceMode = true;
    bool isTutoria = false;
    bool isPlaceFishMode = false;
    bool isPlaceSpawnPoint = false;
    engine::rx::Subject<std::pair<bool, bool>> isPlaceModeSubject;
    engine::rx::Subject<engine::rx::Unit> isPlaceFishModeSubject;
    engine::rx::Subject<TilePtr> SubjectForClickFurniture;
    engine::rx::Subject<TilePtr> SubjectForClickFurnitureFish;
    TilePtr tileBaseDataOfSpawnPoint;

    // ---- Scene objects the editor switches (any may be missing) ----
    engine::Ref<engine::GameObject> categoryMenu, furnitureBar, fishBar, tutorialOverlayBar, spawnPointMenu,
        editButtonGroup, foregroundHint;
    engine::Ref<engine::ui::Button> placeButton, removeButton, dropButton, fishPlaceButton, fishRemoveButton,
        fishDropButton, tutorialPlaceButton, tutorialRemoveButton, setSpawnPointButton,
        cancelSpawnPointButton, fishModeButton, backToFurnitureButton, settingsButton, shopButton,
        exitEditButton, zoomInButton, zoomOutButton, foregroundHintButton;
    engine::Ref<engine::ui::Toggle> foregroundToggle;
    engine::Ref<HomeShortcutBarBottomMenu> homeShortcutBarBottomMenu;
    engine::Ref<HomeShortcutBarBottomMenu> tutorialShortcutBarBottomMenu;
    engine::Ref<HomeFishShortcutBarBottomMenu> homeFishShortcutBarBottomMenu;
    engine::Ref<engine::ui::Slider> zoomSlider;

    // ---- The categorised bag (any part may be missing) ----
    engine::Ref<engine::ui::Button> bagButton, exitBagButton;
    // One main tab (Indoor, Outdoor, House building): its button and marker, its check mark and the
    // collection of category toggles it shows, each toggle carrying a HouseCategoryView.
    struct MainTab {
        engine::Ref<engine::ui::Button> button;
        engine::Ref<HouseMainCategoryView> marker;
        engine::Ref<engine::GameObject> checkMark;
        engine::Ref<engine::GameObject> collection;
        std::vector<engine::Ref<engine::ui::Toggle>> toggles;
    };
    std::vector<MainTab> mainTabs;
    engine::Ref<engine::ui::ScrollRect> mainTabStrip;
    engine::Ref<engine::ui::ListView> houseCategoryList;
    engine::Template furnitureRowTemplate, backgroundRowTemplate;
    engine::Ref<HouseCategoryView> currentViewOfHouseCategory;

    // ---- The world page's operations (9.101, 9.105) ----
    void Bind(GameWorldHomePageView* page);
    void UpdateBottomTopLimit(float maxYSize, float minYSize);
    engine::Routine ShowActionObjects(FurniturePtr furniture);
    void ShowTileBaseWithEnvironmentFurniture(const FurniturePtr& furniture);
    void UpdateActionObjectLocationBy(const FurniturePtr& furniture);
    void UpdateTileBaseBy(const FurniturePtr& furniture);
    void UpdateActionObjectState(const FurniturePtr& furniture);
    void RemoveActionObjectLocationBy(const FurniturePtr& furniture);
    void RemoveTileBaseBy(const FurniturePtr& furniture);
    void ShowFireworkForFurniture(uint64_t roomFurnitureId);
    void ShowEditUi();
    void ShowFishEditMode();
    void HideEditUi();
    void ClearAllFurniture();
    // Makes the home's grid of 4-pixel cells under `parent` with the four normal maps behind the
    // characters, the two front maps before them and the drag map, each drawn by its own renderer.
    void BuildTileMaps(engine::Transform& parent);

    // ---- Conversions ----
    static Cell ServerToAnchor(engine::Vector3Int furniturePosition, int32_t height);
    static engine::Vector3Int AnchorToServer(Cell anchor, int32_t height);
    static Cell SpawnToCell(engine::Vector2Int spawn);
    static engine::Vector2Int CellToSpawn(Cell anchor);
    static engine::Vector3 CellOffsetToWorld(int32_t dx, int32_t dy);
    static TilePtr TileFromRecord(const FurniturePtr& furniture);
    Cell ReturnCellPosition(engine::Vector2 screen) const;
    Cell ReturnCenterScreenCellPosition();

    // ---- Selection, taps and validity (9.102) ----
    void Update() override;
    engine::Vector3 UpdateCameraEditPositionByMouse();
    void SelectByTap(Cell cell);
    void Nudge(engine::Vector2Int step);
    engine::Vector2Int ReturnViewPointByClick(engine::Vector2 viewport);
    static double AngleBetweenLine(LineSegment line1, LineSegment line2);
    Found ReturnTileBaseDataByPosition(Cell cell) const;
    void MoveObjectWithArrow(int32_t dx, int32_t dy);
    bool LimitsHold(const Domain::House::TileBaseData& item, Cell anchor) const;
    std::pair<bool, bool> IsOverlay(const TilePtr& item, Cell anchor) const;
    static bool CheckOverlap(Cell l1, Cell r1, Cell l2, Cell r2);
    void ResetFurnitureToOriginPosition();
    void Drop();
    void SelectActionObjectByClickOnMovingFish(uint64_t roomFurnitureId);
    void SetColorForOutline(float r, float g, float b, float a);
    void SliderOnValueChanged(float value);
    void ZoomIn();
    void ZoomOut();
    // The tint of the last validation: true when it showed the selection fits.
    bool lastValid = false;

    // ---- Requests and answers (9.103) ----
    void ClickConfirmButton();
    std::string NewRequestId() const;
    void AddToFutureTileBaseData(const std::string& uuid, Domain::House::FutureTileBaseData pending);
    engine::Routine RemoveFromFutureTileBaseData(std::string uuid, bool revert);
    void ListenerEquipFurnitureToUpdateBagItems(Domain::Home::HomeEquipResponse answer);
    void ListenerMoveEquipFurnitureToUpdateBagItems(Domain::Home::HomeMoveResponse answer);
    void ListenerUnEquipFurnitureToUpdateBagItems(Domain::Home::HomeUnEquipResponse answer);
    Found LoopToSelectAutoTileRemove(engine::Vector2Int size) const;
    void ClickRemoveButton();
    void ClickFishRemoveButton();
    void ListenerHomeClearAllItem(std::vector<FurniturePtr> remaining);
    void ListenerUnEquipAllItem(std::vector<BagPtr> bag);
    void ListenerDeleteHomeResult();
    // Seconds a refused placement's tile stays drawn.
    float revertDelay = 0.4f;

    // ---- Bag and modes (9.104) ----
    void ListenerGetFurnitureBagItems(std::vector<BagPtr> bag);
    void ListenerGetFurnitureFishBagItems(std::vector<BagPtr> bag);
    void ListenerBuyShopItemsResult(Domain::Shopping::ShopBuyResult result);
    void ListenerTrashingItem(std::pair<BagPtr, int64_t> trashed);
    void ListenerTrashingAllItem(std::pair<uint64_t, int64_t> trashed);
    void InitFurnitureWithHouseCategory(Domain::Enums::FurnitureItemType category);
    int32_t GetNumberOfCells() const;
    static constexpr float GetCellViewSize() { return 53; }
    // The row's template name, its first entry and the name its object takes.
    struct RowShape {
        std::string CellIdentifier;
        int32_t First = 0;
        int32_t PerRow = 4;
        std::string Name;
    };
    RowShape GetCellView(int32_t row) const;
    // The list's data source: rows of the shown category.
    int GetNumberOfCells(engine::ui::ListView&) override { return GetNumberOfCells(); }
    float GetCellViewSize(engine::ui::ListView&, int) override { return GetCellViewSize(); }
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;
    engine::Routine ReLoadHouseCategoryItems();
    void ClickBag();
    void ClickExitBag();
    void ClickMainTab(size_t tab);
    void OnCategoryToggle(size_t tab, size_t toggle, bool on);
    void BindBagControls();
    void OnClickFurniture(const TilePtr& entry);
    void OnClickFurnitureFish(const TilePtr& entry);
    void ShowSetSpawnPointUI();
    void HideSetSpawnPointUI();
    void ClickSetSpawnPoint();
    void ClickCancelSpawnPoint();
    void ClickSettings();
    void ClickShop();
    void ExitEditMode();
    void OnForegroundChanged(bool value);
    int32_t GetTotalFishActionObject() const;

    GameWorldHomePageView* BoundPage() const { return _page.Get(); }

    void Start() override;
    void OnDestroy() override;

    // Kept for the world page's own checks: what the page asked for, in order.
    struct Call {
        std::string What;
        uint64_t RoomFurnitureId = 0;
    };
    std::vector<Call> Calls;
    float TopLimit = 440;
    float BottomLimit = -240;

private:
    void Record(std::string what, const FurniturePtr& furniture = nullptr) {
        Calls.push_back({std::move(what), furniture ? furniture->RoomFurnitureId() : 0});
    }
    engine::Tilemap* NormalMap(int32_t index) const;
    engine::Tilemap* FrontMap(int32_t index) const;
    // The map a record's tile belongs on, or none (with one log line) when no map exists for it.
    engine::Tilemap* MapForRecord(int32_t layerIndex, bool front) const;
    void ClearCell(engine::Tilemap* map, Cell cell) const;
    void SetTileAtOnce(engine::Tilemap* map, const Domain::House::TileBaseData& item, Cell cell) const;
    void QueueTile(engine::Tilemap* map, const Domain::House::TileBaseData& item, Cell cell) const;
    void RemoveEntryById(int32_t index, uint64_t roomFurnitureId, bool clearTiles);
    bool AnchoredInDictionary(int32_t index, Cell cell) const;
    void LiftFound(const Found& found);
    void CentreCameraOn(Cell anchor);
    void MoveCameraBy(engine::Vector2Int cells, float seconds, engine::Vector2Int thenMove);
    void ClearLiftedState();
    void PutBackLifted();
    void EndSelectionAfterRoomUpdate();
    void EndRemovalLevel(uint64_t roomFurnitureId);
    void OnSelectionChanged(const TilePtr& selection);
    bool SettingsKnown() const;
    const Domain::Home::HomeSettingResponse* Settings() const;
    void SetEditCameraFromPlay();
    void AddListeners();
    void RemoveListeners();
    void SetListeners(bool add);
    TilePtr FindBagEntry(uint64_t uniqueId) const;
    void OnPlaceModeChanged(std::pair<bool, bool> mode);
    void OnFishPlaceMode();
    void OpenHomeSettings();

    engine::Ref<GameWorldHomePageView> _page;
    bool _listening = false;
};
