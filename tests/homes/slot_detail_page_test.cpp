// A long press on an edit-bar slot opens the furniture detail page over the real window stack; its Place
// hands the entry to the slot's own stream. A slot whose long press is blocked opens nothing, and a slot
// that has run out opens its buy page on a tap.

#include <gtest/gtest.h>

#include "homes/HouseEditBars.h"
#include "homes/TilemapController.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/recording/RecordingHaptics.h"
#include "shop/ShopSubPageTransitions.h"
#include "shop/SubPageDetailItemViews.h"
#include "tests/homes/HomeEditorFixture.h"
#include "tests/shop/ShopFixture.h"

namespace {

using hometest::BagEntry;
using hometest::KindSpec;
using hometest::Tile;

// Presses edit-bar slots and checks two outcomes: what arrives in `handed`, and which pop-up is on
// top. Slots built by MakeSlot are bound to the fixture's one stream, so a tap and the detail
// page's Place button end in the same list. Hold turns seconds into frames between pointer down
// and up, and its length decides between a tap and a long press. A slot must be bound before it is
// held.
class SlotDetailPageTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        RegisterWardrobeSubPages(Folder);
        editor = scene.CreateObject("TileMapController")->AddComponent<TilemapController>();
        // Entries are recorded in order of arrival, so an empty list means that nothing was handed
        // over. The subscription is tied to the editor component by AddTo.
        stream.Subscribe([this](const Tile& t) { handed.push_back(t); }).AddTo(editor);
        Frames(2);
    }
    // Home data set by a test is cleared before the base fixture tears down, so it doesn't outlast
    // the test.
    void TearDown() override {
        world->HomeSettingResponse.reset();
        ShopFixture::TearDown();
    }
    // No template fills the slot's fields here, so its hold time is the component's default. The
    // tests rely on 0.1 s being shorter than that and 0.8 s being longer.
    template <class Slot>
    Slot* MakeSlot(const std::string& name) {
        return scene.CreateObject(name)->template AddComponent<Slot>();
    }
    // Holds the slot for `seconds`, then lets go.
    void Hold(HouseSlotBase& slot, float seconds) {
        slot.OnPointerDown();
        // Counts 0.02 s to a frame and adds a half to round to the nearest: 0.8 s gives 40 frames
        // and 0.1 s gives 5. Plain truncation could lose a frame when the float division lands
        // just under a whole number.
        Frames(static_cast<int>(seconds / 0.02f + 0.5f));
        slot.OnPointerUp();
        Frames(4);
    }
    // The home is a fish house with room for ten fish.
    void Home() {
        // The long-press test works without this data, even for its fish slot; the fish buy page
        // test sets it before binding its slot.
        world->HomeSettingResponse.emplace(1, "Tank", Domain::Home::HomeCategoryEnum::PERSONALSPACE, 10,
                                           16.0f, 3.0f, -4.0f, 5.0f, nullptr, false, engine::Vector2Int{},
                                           engine::Color{}, false, false,
                                           Networks::Factory::EnumHouseType::Fish);
    }
    // Null when no pop-up is open, when the top one has no page instance, or when its page is of
    // another kind. A non-null result therefore proves that the detail page is on top.
    SubPageFurnitureDetailItemView* DetailPage() const {
        auto top = controller->CurrentPopupTransition();
        auto* instance = top ? top->PageInstance() : nullptr;
        return instance ? instance->GetComponent<SubPageFurnitureDetailItemView>() : nullptr;
    }

    TilemapController* editor = nullptr;
    engine::rx::Subject<Tile> stream;
    std::vector<Tile> handed;
};

// The three slot classes take different Bind arguments, so they are bound separately and then run
// through one sequence by their common base.
TEST_F(SlotDetailPageTest, ALongPressOpensTheDetailPageWhosePlaceActsAsATap) {
    const Tile chair = BagEntry(5, {.id = 1});
    // The count must be above zero, as a slot whose entry has run out answers a tap with its buy
    // page.
    chair->SetItemCount(2);
    const Tile carp = BagEntry(6, {.id = 3, .fish = true});
    carp->SetItemCount(1);
    auto* bar = MakeSlot<HouseFurnitureButtonOnShortcutBarView>("Bar");
    bar->Bind(chair, stream, false);
    auto* fish = MakeSlot<HouseFurnitureButtonOnShortcutFishBarView>("Fish");
    fish->Bind(carp, editor, stream, false);
    auto* bag = MakeSlot<HouseFurnitureButtonView>("Bag");
    bag->Bind(chair, stream);

    const struct {
        const char* what;
        HouseSlotBase* slot;
        Tile entry;
    } cases[] = {{"furniture bar", bar, chair}, {"fish bar", fish, carp}, {"categorised bag", bag, chair}};
    // The recorder's count runs on across the cases, so it must read 1, 2, then 3: one vibration
    // for each long press.
    int vibrations = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's Place left its entry here, which would fail the emptiness check
        // below.
        handed.clear();
        Hold(*c.slot, 0.8f);
        EXPECT_EQ(recording->Haptics.Count(), ++vibrations);
        EXPECT_TRUE(handed.empty()) << "the release after a long press is no tap";
        auto* page = DetailPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ViewModel()->TileBaseDataOfFurniture(), c.entry);

        page->_placeItemButton->Click();
        // Checked before any frame runs: the click hands the entry over at once, while the page
        // gets the frames below to close.
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0], c.entry);
        Frames(8);
        EXPECT_TRUE(Shown().empty()) << "Place closes the page";
    }
}

TEST_F(SlotDetailPageTest, ABlockedLongPressAndAnEmptySlotOpenNothing) {
    const Tile chair = BagEntry(5, {.id = 1});
    chair->SetItemCount(2);
    auto* highlighted = MakeSlot<HouseFurnitureButtonOnShortcutBarView>("Highlighted");
    // The last argument blocks the long press. The one-second hold is longer than the 0.8 s that
    // opens the page in the test above.
    highlighted->Bind(chair, stream, true);
    Hold(*highlighted, 1.0f);
    EXPECT_TRUE(Shown().empty());
    // Held as long as it likes, a blocked slot's release is still its tap.
    ASSERT_EQ(handed.size(), 1u);

    auto* empty = MakeSlot<HouseFurnitureButtonOnShortcutBarView>("Empty");
    empty->Bind(nullptr, stream, false);
    Hold(*empty, 1.0f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(recording->Haptics.Count(), 0);
    // Still the highlighted slot's single tap: releasing a slot with no entry hands nothing over.
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(SlotDetailPageTest, ATapOnAnEntryThatRanOutOpensItsBuyPage) {
    // The zero count is what turns a tap from handing the entry over into opening a buy page.
    auto noLongerSold = [](uint64_t bagId, KindSpec kind) {
        const Tile entry = BagEntry(bagId, kind);
        entry->SetItemCount(0);
        return entry;
    };
    auto* bar = MakeSlot<HouseFurnitureButtonOnShortcutBarView>("Bar");
    bar->Bind(noLongerSold(5, {.id = 1}), stream, false);
    Hold(*bar, 0.1f);
    EXPECT_TRUE(handed.empty());
    auto top = controller->CurrentPopupTransition();
    ASSERT_TRUE(top);
    EXPECT_TRUE(std::dynamic_pointer_cast<SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition>(top));
    // Clears the furniture buy page so that the fish slot's tap starts from an empty stack.
    controller->CloseAllImmediately();

    Home();
    auto* fish = MakeSlot<HouseFurnitureButtonOnShortcutFishBarView>("Fish");
    fish->Bind(noLongerSold(6, {.id = 3, .fish = true}), editor, stream, false);
    Hold(*fish, 0.1f);
    EXPECT_TRUE(handed.empty());
    top = controller->CurrentPopupTransition();
    ASSERT_TRUE(top);
    EXPECT_TRUE(std::dynamic_pointer_cast<SubPageFurnitureFishNoLongerSoldTransition>(top));
}

}  // namespace
