// The edit bars: row counts, a slot's tap and long press on a scripted clock, the one-slot-at-a-time rule,
// the refusals with their toasts, the live count, and the play/edit swap with the keyboard height.

#include "engine/ui/Text.h"
#include "homes/HouseEditBars.h"
#include "services/Registry.h"
#include "services/recording/RecordingHaptics.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "tests/homes/HomeEditorFixture.h"
#include "world/effects/FishBehaviour.h"

namespace hometest {
namespace {

// Three rows is the floor, so an empty bag still shows twelve slots. Beyond twelve, a started
// group of four takes a whole row: 13 to 16 entries give 4 rows, 17 give 5.
TEST(HouseEditBarRows, AtLeastTwelveSlotsFourToARow) {
    const std::pair<size_t, int32_t> cases[] = {{0, 3}, {12, 3}, {13, 4}, {16, 4}, {17, 5}};
    for (const auto& [entries, rows] : cases) EXPECT_EQ(HouseEditBars::RowCount(entries), rows) << entries;
    // Rows count from zero, so row 3 starts at 3 * 4 = 12 and ends at 15.
    EXPECT_EQ(HouseEditBars::RowName(3), "Cell 12 to 15");
}

TEST_F(HomeEditorTest, TheCategorisedBagHasItsOwnRowShapes) {
    // Refills the bag with n entries that share one kind but differ in their own id, then rebuilds
    // the categorised list. The cell count is read last because it depends on both the bag and the
    // chosen category.
    auto fill = [&](FurnitureItemType type, int n) {
        editor->TileBaseAllResources.clear();
        for (int i = 0; i < n; ++i)
            editor->TileBaseAllResources.push_back(BagEntry(i + 1, {.id = 1, .type = type}));
        editor->InitFurnitureWithHouseCategory(type);
        return editor->GetNumberOfCells();
    };
    // Here the floor is seven rows. 28 entries fill exactly 7 * 4 slots, and the 29th opens row
    // eight.
    EXPECT_EQ(fill(FurnitureItemType::SEATING, 0), 7);
    EXPECT_EQ(fill(FurnitureItemType::SEATING, 28), 7);
    EXPECT_EQ(fill(FurnitureItemType::SEATING, 29), 8);
    EXPECT_EQ(editor->GetCellView(3).Name, "Cell 12 to 15");
    EXPECT_EQ(editor->GetCellView(3).CellIdentifier, "PartHouseRow");
    // Backgrounds sit two to a row: 15 entries need 8 rows, and row 3 starts at 3 * 2 = 6. The
    // cell identifier changes with the category, so each shape gets its own row cell.
    EXPECT_EQ(fill(FurnitureItemType::BACKGROUND, 15), 8);
    EXPECT_EQ(editor->GetCellView(3).Name, "Cell 6 to 7");
    EXPECT_EQ(editor->GetCellView(3).CellIdentifier, "PartHouseBackgroundRow");
}

// Records what each click stream hands on, so a refused tap shows up as a list that did not grow.
// Furniture and fish have separate lists, which also exposes a tap sent to the wrong stream.
class EditBarsTest : public HomeEditorTest {
protected:
    void SetUp() override {
        HomeEditorTest::SetUp();
        services::Configuration config;
        config.DataFolder = folder.Path();
        recording.emplace(services::Registry::StartRecording(config));
        // The toast display is a shared instance, so it is given a label from this test's scene,
        // whose text the tests can then read.
        auto* toasts = LoadingToastTransition::Instance();
        toastText = scene.CreateObject("ToastText")->AddComponent<engine::ui::Text>();
        toasts->_toastText = toastText;
        editor->SubjectForClickFurniture.Subscribe([this](const Tile& t) { taps.push_back(t); })
            .AddTo(editor);
        editor->SubjectForClickFurnitureFish.Subscribe([this](const Tile& t) { fishTaps.push_back(t); })
            .AddTo(editor);
    }
    // Undoes SetUp in reverse: the recording handle goes first, then the registry it came from,
    // then the base fixture with its scene.
    void TearDown() override {
        recording.reset();
        services::Registry::Stop();
        HomeEditorTest::TearDown();
    }
    // Builds a slot by hand with just the count label and the icon, the parts the tests look at
    // after Bind. The icon sits on a child object of the slot.
    template <class Slot>
    Slot* MakeSlot(const std::string& name) {
        auto* object = scene.CreateObject(name);
        auto* slot = object->template AddComponent<Slot>();
        slot->countText = object->template AddComponent<engine::ui::Text>();
        slot->iconImage = scene.CreateObject(name + "Icon", object->transform())
                              ->template AddComponent<engine::ui::Image>();
        return slot;
    }
    // Puts home settings in place where only the house type and the inside-furniture flag vary. A
    // second call replaces the first home, which the refusal test relies on.
    void Home(Networks::Factory::EnumHouseType type, bool insideFurniture = false) {
        world->HomeSettingResponse.emplace(1, "Home", Domain::Home::HomeCategoryEnum::PERSONALSPACE, 10,
                                           16.0f, 3.0f, -4.0f, 5.0f, nullptr, false, engine::Vector2Int{},
                                           engine::Color{}, insideFurniture, false, type);
    }

    std::optional<services::RecordingServices> recording;
    engine::ui::Text* toastText = nullptr;
    std::vector<Tile> taps, fishTaps;
};

TEST_F(EditBarsTest, ALongPressFiresAtItsTimeAndItsReleaseIsNoTap) {
    auto* slot = MakeSlot<HouseFurnitureButtonOnShortcutBarView>("Slot");
    const Tile chair = BagEntry(5, {.id = 1});
    chair->SetItemCount(2);
    slot->Bind(chair, editor->SubjectForClickFurniture, false);
    EXPECT_EQ(slot->gameObject()->Name(), "Furniture-Kind1");

    slot->OnPointerDown();
    // The two runs straddle the threshold: 0.68 s is still short of 0.7 s, and 0.04 s more makes
    // 0.72 s. The long press therefore fires while the finger is down, not on release.
    Run(0.68f);
    EXPECT_FALSE(slot->held);
    Run(0.04f);
    EXPECT_TRUE(slot->held) << "0.7 s";
    EXPECT_EQ(recording->Haptics.Count(), 1);
    slot->OnPointerUp();
    EXPECT_TRUE(taps.empty());

    // A short press is a tap; a press another slot took over is not.
    slot->OnPointerDown();
    Run(0.1f);
    slot->OnPointerUp();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], chair);
    auto* other = MakeSlot<HouseFurnitureButtonOnShortcutBarView>("Other");
    other->Bind(nullptr, editor->SubjectForClickFurniture, false);
    EXPECT_EQ(other->gameObject()->Name(), "Furniture-Empty");
    slot->OnPointerDown();
    // The newer press takes over from the first slot, so the release that follows adds nothing and
    // the tap count stays at 1.
    other->OnPointerDown();  // a second finger
    slot->OnPointerUp();
    EXPECT_EQ(taps.size(), 1u);
    // A long press on an empty slot opens nothing and vibrates not.
    other->OnPointerDown();
    // 0.8 s is well past the threshold, so only the missing item can hold the long press back. The
    // haptics count of 1 is still the one from the first slot.
    Run(0.8f);
    other->OnPointerUp();
    EXPECT_EQ(recording->Haptics.Count(), 1);
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(EditBarsTest, TheCountFollowsTheBagLive) {
    auto* slot = MakeSlot<HouseFurnitureButtonView>("Slot");
    const Tile chair = BagEntry(5, {.id = 1});
    chair->SetItemCount(3);
    slot->Bind(chair, editor->SubjectForClickFurniture);
    EXPECT_EQ(slot->countText->text(), "3");
    EXPECT_EQ(slot->iconImage->color(), HouseSlotBase::StockedTint());
    // The bag entry is changed after Bind, with no rebind and no frame in between: the slot
    // follows the entry itself. A count of zero also switches the icon's tint.
    chair->SetItemCount(0);
    EXPECT_EQ(slot->countText->text(), "0");
    EXPECT_EQ(slot->iconImage->color(), HouseSlotBase::OutOfStockTint());
}

TEST_F(EditBarsTest, RefusedTapsShowTheirToastAndReachNoStream) {
    auto* fishSlot = MakeSlot<HouseFurnitureButtonOnShortcutFishBarView>("Fish");
    const Tile carp = BagEntry(6, {.id = 3, .fish = true});
    carp->SetItemCount(1);
    // No home has been set up yet at this point, so nothing marks the house as one that takes
    // fish.
    fishSlot->Bind(carp, editor, editor->SubjectForClickFurnitureFish, false);
    fishSlot->OnPointerDown();
    fishSlot->OnPointerUp();
    EXPECT_EQ(toastText->text(), "This house won't allow to place fish");

    Home(Networks::Factory::EnumHouseType::Fish);
    // Five fish fill the house: each is an object with a FishBehaviour, registered under its id in
    // the editor's map.
    for (uint64_t id = 1; id <= 5; ++id) {
        auto* fish = scene.CreateObject("Swimming", editor->itemRootTransform.Get());
        fish->AddComponent<FishBehaviour>();
        editor->actionFurnitureObject[id] = fish;
    }
    fishSlot->OnPointerDown();
    fishSlot->OnPointerUp();
    Run(3);
    EXPECT_EQ(toastText->text(), "You cannot place more than 5 fishes here");
    EXPECT_TRUE(fishTaps.empty());
    // Only the map entry goes; the fifth object stays in the scene. The tap now passes, so the
    // limit counts the registered entries, not the objects under the item root.
    editor->actionFurnitureObject.erase(5);
    fishSlot->OnPointerDown();
    fishSlot->OnPointerUp();
    ASSERT_EQ(fishTaps.size(), 1u);

    // The refusal needs a pair: an item of type HOUSE, and a home whose inside-furniture flag is
    // set. The cabin gets a stock of 1, so an empty stock cannot be the cause.
    Home(Networks::Factory::EnumHouseType::None, true);
    auto* slot = MakeSlot<HouseFurnitureButtonOnShortcutBarView>("House");
    auto house = std::make_shared<Domain::House::TileBaseData>(
        std::make_shared<Domain::Avatar::AvatarBag>(
            9, google::protobuf::Timestamp(), 1, 0, true,
            std::make_shared<Domain::Environment::FurnitureData>(
                8, "Cabin", "items/k", false, "", engine::Vector2Int{4, 4}, FurnitureAction::None, 0, "Cabin",
                FurnitureItemType::HOUSE, false, 12, 4, 0, nullptr, false, false),
            false, nullptr),
        0, nullptr);
    house->SetItemCount(1);
    slot->Bind(house, editor->SubjectForClickFurniture, false);
    Run(3);
    slot->OnPointerDown();
    slot->OnPointerUp();
    Run(0.1f);
    EXPECT_EQ(toastText->text(), "This house won't fit inside here");
    EXPECT_TRUE(taps.empty());
    world->HomeSettingResponse.reset();
}

TEST_F(EditBarsTest, BackgroundModeSwapsGroupsAndRisesAboveTheKeyboard) {
    auto* holder = scene.CreateObject("Background");
    auto* mode = holder->AddComponent<BackgroundMode>();
    mode->playModeGroup = scene.CreateObject("Play");
    mode->editModeGroup = scene.CreateObject("Edit");
    mode->positionWhenKeyboardShow = 120;
    holder->transform()->SetLocalPosition({5, 0, 1});
    Step(1);
    EXPECT_TRUE(mode->playModeGroup->activeSelf());
    EXPECT_FALSE(mode->editModeGroup->activeSelf());
    world->ShowBagAndEditUI(false);
    EXPECT_FALSE(mode->playModeGroup->activeSelf());
    EXPECT_TRUE(mode->editModeGroup->activeSelf());
    // The height must exceed 10 before the bar moves: 10 leaves y at 0, 11 lifts it to
    // positionWhenKeyboardShow. Only y changes, so x keeps its 5.
    world->KeyBoardHeight.SetValue(10);
    EXPECT_FLOAT_EQ(holder->transform()->localPosition().y, 0);
    world->KeyBoardHeight.SetValue(11);
    EXPECT_FLOAT_EQ(holder->transform()->localPosition().y, 120);
    EXPECT_FLOAT_EQ(holder->transform()->localPosition().x, 5);
    world->HideBagAndEditUI();
    EXPECT_TRUE(mode->playModeGroup->activeSelf());
}

}  // namespace
}  // namespace hometest
