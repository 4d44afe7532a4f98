// The crafting upgrade windows over the real window stack, with purchases answered by the scripted game
// server on loopback and the app events recorded by the services' social graph.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "activities/CraftingQuestTransitions.h"
#include "activities/CraftingWindows.h"
#include "activities/PlantingRewardTransitions.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/local/LocalSocialGraph.h"
#include "tests/activities/ActivityFixture.h"
#include "tutorial/TutorialController.h"

namespace {

using namespace testsupport;
using Domain::Environment::CraftingData;
using Domain::Environment::CraftingFurnitureTypeEnum;
using Domain::Environment::CraftingLevelData;
using Group = CraftingFurnitureTypeEnum;

// `order` is the key the window sorts by. `parent` is the level of another craft that must be
// owned first, and null means no requirement.
std::shared_ptr<CraftingData> Craft(uint64_t id, std::string name, Group group,
                                    ::Craft_CraftEffectType effect, int32_t order = 999,
                                    CraftingLevelPtr parent = nullptr,
                                    std::string description = "Hits {craftLevelEffect} harder") {
    return std::make_shared<CraftingData>(id, std::move(name), std::move(description), group, effect, order,
                                          std::move(parent));
}

// While `buyable` is true, `level` is the one on sale and the player owns the level below it; when
// it is false, `level` itself is owned. So level 3 shows as "Lv 2/10" while on sale. The record's
// constructor takes the craft late and `effect2` before the price, unlike this helper.
CraftingLevelPtr Level(std::shared_ptr<CraftingData> craft, uint64_t levelId, int32_t level,
                       bool buyable = true, int32_t price = 3, double effect = 2, int32_t max = 10,
                       double effect2 = 0) {
    return std::make_shared<CraftingLevelData>(levelId, level, effect, effect2, price, "path", "thumb",
                                               std::move(craft), buyable, max);
}

// A requirement: `level` of a craft of that effect type.
CraftingLevelPtr Needs(::Craft_CraftEffectType effect, int32_t level) {
    // A requirement is matched by effect type and not by craft id: the tests give the real sword
    // id 1 or 5, never 900. The name matters, as the lock text shows it.
    return Level(Craft(900, "Sword", Group::QUEST, effect), 0, level);
}

::CraftLevel WireLevel(uint64_t levelId, uint64_t craftId, std::string name, ::Craft_CraftEffectType effect,
                       int32_t level, int32_t price, bool owned = false) {
    ::CraftLevel wire;
    // Builds the server's form of a level. The effect of 2 and top level of 10 equal the defaults
    // of `Level`, so a record changed by an answer differs just in what a test passes in. With
    // `owned` left false, the level is the next one to buy.
    wire.set_craft_level_id(levelId);
    wire.set_craft_level(level);
    wire.set_craft_level_thumbnail_path("thumb");
    wire.set_craft_level_effect(2);
    wire.set_craft_level_token_amount(price);
    wire.set_craft_log_buy(owned);
    wire.set_level_max(10);
    auto* craft = wire.mutable_craft();
    craft->set_craft_id(craftId);
    craft->set_craft_name(std::move(name));
    craft->set_craft_effect_type(effect);
    craft->set_craft_category(::Craft::QUEST);
    return wire;
}

// Adds the crafting windows and the tutorial to the activity world, with helpers that find a cell
// by its record and the view of the top window.
class CraftingWindowsTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        RegisterCraftingQuestSubPages(Folder);
        tutorial = TutorialController::Instance();
        Frames(1);
    }
    SubPageCraftingFurnitureView* OpenCrafting(std::shared_ptr<SubPageCraftingFurnitureViewModel> model) {
        return OpenView<SubPageCraftingFurnitureView, SubPageCraftingFurnitureTransition>(std::move(model));
    }
    // Cells are matched by the identity of the record, not by its contents, and must be active.
    // Null therefore also means that the cell belongs to a tab that is not being shown, which the
    // tab check relies on.
    CraftingDataView* CellOf(SubPageCraftingFurnitureView& window, const CraftingLevelPtr& level) {
        for (auto* cell : window.gameObject()->GetComponentsInChildren<CraftingDataView>())
            if (cell->Level() == level && cell->gameObject()->activeInHierarchy()) return cell;
        return nullptr;
    }
    // Returns null if no window is open, if the top one has no page instance yet or if its page
    // carries another view. Callers run a few frames after a click first, so that the page exists.
    template <class View>
    View* Top() {
        if (controller->PopupList().empty()) return nullptr;
        auto* instance = controller->PopupList().back().PopupTransition->PageInstance();
        return instance ? instance->GetComponent<View>() : nullptr;
    }
    TutorialController* tutorial = nullptr;
};

TEST_F(CraftingWindowsTest, TheViewModelSortsStablyAndLocksEachGroupByItsOwnLevels) {
    // The order keys are 4, 3 and 4, so B comes first, and A stays ahead of C because it was ahead
    // in the input.
    const auto a = Level(Craft(1, "A", Group::GREENHOUSE, ::Craft::PLANT_PEST, 4), 11, 1);
    const auto b = Level(Craft(2, "B", Group::GREENHOUSE, ::Craft::PLANT_WATER, 3), 12, 1);
    const auto c = Level(Craft(3, "C", Group::GREENHOUSE, ::Craft::PLANT_RARE, 4), 13, 1);
    // The three lists are greenhouse, fishing and quest, in that order. Sorting and locking are
    // both finished when the constructor returns.
    SubPageCraftingFurnitureViewModel sorted({a, b, c}, {}, {});
    EXPECT_EQ(sorted.Greenhouse, (SubPageCraftingFurnitureViewModel::Levels{b, a, c}))
        << "equal keys keep their order";

    // The parent's required level against the level the player owns of the weapon.
    struct Case {
        const char* name;
        int32_t weaponLevel;
        bool weaponBuyable;
        int32_t required;
        bool locked;
    };
    // The craft is locked when the required level is above the owned one. A weapon at level 3
    // still to buy means that level 2 is owned: a requirement of 2 is met, while 3 is not. Once
    // level 3 is bought, 3 is met as well.
    const Case cases[] = {
        {"required below the next level", 3, true, 2, false},
        {"required equal, still to buy", 3, true, 3, true},
        {"required equal, bought", 3, false, 3, false},
        {"required above", 3, true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto weapon =
            Level(Craft(5, "Sword", Group::QUEST, ::Craft::QUEST_WEAPON), 50, c.weaponLevel, c.weaponBuyable);
        const auto shield = Level(Craft(6, "Shield", Group::QUEST, ::Craft::QUEST_SHIELD, 999,
                                        Needs(::Craft::QUEST_WEAPON, c.required)),
                                  60, 1);
        // A greenhouse craft with the same requirement is another group's and stays as it was.
        const auto pot =
            Level(Craft(7, "Pot", Group::GREENHOUSE, ::Craft::PLANT_POT, 1, Needs(::Craft::QUEST_WEAPON, 1)),
                  70, 1);
        // The lock is set by hand before the model is built. The quest weapon would meet this
        // requirement of level 1 in each case, so a lock that stays on shows that the greenhouse
        // is not judged by quest levels.
        pot->IsLock.SetValue(true);
        // A requirement no record of the list has leaves the craft unlocked.
        const auto heal = Level(
            Craft(8, "Heal", Group::QUEST, ::Craft::QUEST_HEAL, 999, Needs(::Craft::QUEST_REVIVE, 9)), 80, 1);
        // The constructor sets the locks on the very records passed in, so the checks read them
        // straight from `shield`, `pot` and `heal`.
        SubPageCraftingFurnitureViewModel model({pot}, {}, {weapon, shield, heal});
        EXPECT_EQ(shield->IsLock.Value(), c.locked);
        EXPECT_TRUE(pot->IsLock.Value());
        EXPECT_FALSE(heal->IsLock.Value());
    }
}

TEST_F(CraftingWindowsTest, CellsShowLevelsPricesEffectsAndTheTopLevel) {
    // A value below 1 is a fraction and is multiplied by 100, with or without a percent sign in
    // the description: 0.25 gives 25 and 0.1 gives 10. Exactly 1 becomes 100 just when the
    // description has the sign.
    EXPECT_EQ(CraftingDataView::EffectText(0.25, "{craftLevelEffect}% faster"), "25");
    EXPECT_EQ(CraftingDataView::EffectText(0.1, "x"), "10") << "15 significant digits";
    EXPECT_EQ(CraftingDataView::EffectText(1, "{craftLevelEffect}% faster"), "100");
    EXPECT_EQ(CraftingDataView::EffectText(1, "{craftLevelEffect} more"), "1");
    // The fraction of a larger value is dropped and not rounded, so 6.9 gives 6.
    EXPECT_EQ(CraftingDataView::EffectText(6.9, "{craftLevelEffect} more"), "6");
    // The value is far beyond 64 bits, so the text stops at the largest integer; a plain cast of
    // such a number would be undefined.
    EXPECT_EQ(CraftingDataView::EffectText(1e300, "x"), std::to_string(std::numeric_limits<int64_t>::max()));
    // Not-a-number has no integer form either and is shown by name.
    EXPECT_EQ(CraftingDataView::EffectText(std::nan(""), "x"), "nan");
    // The first effect goes through the percent rule, so 0.5 becomes 50, while the second is put
    // in as it stands and keeps its fraction, 2.5.
    const auto cultivator = Level(Craft(9, "Cultivator", Group::GREENHOUSE, ::Craft::PLANT_CULTIVATOR, 7,
                                        nullptr, "{craftLevelEffect}% for {craftLevelEffect2} pots"),
                                  90, 2, true, 3, 0.5, 10, 2.5);
    EXPECT_EQ(CraftingDataView::Description(*cultivator), "50% for 2.5 pots");
    const auto other = Level(Craft(10, "Pot", Group::GREENHOUSE, ::Craft::PLANT_POT, 1, nullptr,
                                   "{craftLevelEffect} and {craftLevelEffect2}"),
                             91, 2, true, 3, 6, 10, 2.5);
    EXPECT_EQ(CraftingDataView::Description(*other), "6 and {craftLevelEffect2}")
        << "only the cultivator's second";

    // Level 3 is on sale, so the cell shows the owned level 2 and fills its bar to 2/10 = 0.2.
    const auto buyable = Level(Craft(1, "Sword", Group::QUEST, ::Craft::QUEST_WEAPON), 11, 3, true, 1500);
    // Level 10 of 10 is already bought, so it is shown as it is, and the top-level group takes the
    // place of the buy button.
    const auto top = Level(Craft(2, "Shield", Group::QUEST, ::Craft::QUEST_SHIELD), 12, 10, false);
    // A server's lowest level number has no level before it to show.
    const auto lowest = Level(Craft(3, "Heal", Group::QUEST, ::Craft::QUEST_HEAL), 13,
                              std::numeric_limits<int32_t>::min(), true);
    auto* window = OpenCrafting(std::make_shared<SubPageCraftingFurnitureViewModel>(
        SubPageCraftingFurnitureViewModel::Levels{}, SubPageCraftingFurnitureViewModel::Levels{},
        SubPageCraftingFurnitureViewModel::Levels{buyable, top, lowest}));
    ASSERT_NE(window, nullptr);
    auto* cell = CellOf(*window, buyable);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_textLevel->text(), "Lv 2/10");
    EXPECT_FLOAT_EQ(cell->_imageFillLevel->fillAmount(), 0.2f);
    EXPECT_EQ(cell->_textTokenNeed->text(), "1,500 Token");
    EXPECT_TRUE(cell->_buttonCrafting->gameObject()->activeSelf());
    auto* topCell = CellOf(*window, top);
    ASSERT_NE(topCell, nullptr);
    EXPECT_EQ(topCell->_textLevel->text(), "Lv 10/10");
    EXPECT_FALSE(topCell->_buttonCrafting->gameObject()->activeSelf());
    EXPECT_TRUE(topCell->_maxLevelGroup->activeSelf());
    auto* lowestCell = CellOf(*window, lowest);
    ASSERT_NE(lowestCell, nullptr);
    // Taking 1 from the smallest 32-bit integer would overflow, so the number is shown without the
    // step down that other levels on sale get.
    EXPECT_EQ(lowestCell->_textLevel->text(), "Lv -2147483648/10");

    // The confirmation names the level to buy and its price in the short form.
    for (const auto& [price, shown] : {std::pair{1500, "1.5K"}, std::pair{2000000, "2M"}}) {
        // The price is changed on the record after the cell was drawn, and no redraw follows. The
        // confirmation must therefore read the record when the button is clicked. It names level
        // 3, the one being bought, while the cell shows the owned level 2.
        buyable->CraftingFurnitureCoinCost = price;
        cell->_buttonCrafting->Click();
        Frames(4);
        auto* confirm = Top<SubPageCraftingFurnitureConfirmView>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->_textTitle->text(), "SWORD");
        EXPECT_EQ(
            confirm->_textDetail->text(),
            std::string("Are you sure you want to upgrade Sword to <color=#FFC776><b>Level 3</b></color> for "
                        "<color=#07dfff><b>") +
                shown + " Tokens</b></color>?");
        // Each confirmation is closed before the next price, so `Top` cannot find the old one
        // again.
        confirm->_buttonClose->Click();
        Frames(6);
    }
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageCraftingFurnitureTransition"});
}

TEST_F(CraftingWindowsTest, APurchaseRerendersItsCellUnlocksItsGroupAndIsLogged) {
    // Five tokens cover the price of 3, and the answer below leaves 2.
    world->CraftingTokenValue.SetValue(5);
    const auto weapon = Level(Craft(1, "Sword", Group::QUEST, ::Craft::QUEST_WEAPON), 11, 3);
    // The shield needs sword level 3. With level 3 still on sale the player owns 2, so the shield
    // starts locked and should open with this very purchase.
    const auto shield = Level(
        Craft(2, "Shield", Group::QUEST, ::Craft::QUEST_SHIELD, 999, Needs(::Craft::QUEST_WEAPON, 3)), 21, 1);
    const auto bag = Level(
        Craft(3, "Bag", Group::FISHING, ::Craft::QUEST_SHIELD, 999, Needs(::Craft::QUEST_WEAPON, 3)), 31, 1);
    // The bag has the same requirement but sits in the fishing group, so its hand-set lock shows
    // whether the purchase reaches beyond the quest group.
    bag->IsLock.SetValue(true);
    auto* window = OpenCrafting(std::make_shared<SubPageCraftingFurnitureViewModel>(
        SubPageCraftingFurnitureViewModel::Levels{}, SubPageCraftingFurnitureViewModel::Levels{bag},
        SubPageCraftingFurnitureViewModel::Levels{weapon, shield}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentGroup(), Group::QUEST) << "the window always opens on the quest upgrades";
    EXPECT_TRUE(shield->IsLock.Value());
    auto* cell = CellOf(*window, weapon);
    ASSERT_NE(cell, nullptr);
    auto* shieldCell = CellOf(*window, shield);
    ASSERT_NE(shieldCell, nullptr);
    EXPECT_TRUE(shieldCell->_lockGroup->activeSelf());
    EXPECT_EQ(shieldCell->_lockText->text(), "Requires Lvl 3 Sword");

    cell->_buttonCrafting->Click();
    Frames(4);
    auto* confirm = Top<SubPageCraftingFurnitureConfirmView>();
    ASSERT_NE(confirm, nullptr);
    confirm->_buttonConfirm->Click();
    auto sent = Next();
    ASSERT_TRUE(sent && sent->has_craft_level_buy());
    // The request carries the id of the level on sale, not the craft's id, which is 1.
    EXPECT_EQ(sent->craft_level_buy().craft_level_id(), 11u);
    // The window remembers the level being bought until the answer arrives, as a failed answer
    // brings no level of its own.
    EXPECT_EQ(window->WillBuy(), weapon);

    // The answer describes the next level on sale and not the one just bought: level record 12 of
    // the same craft, level 4, price 5. It is matched to the sword by craft id 1.
    Response answer;
    answer.mutable_craft_level_buy()->set_success(true);
    answer.mutable_craft_level_buy()->set_user_craft_token(2);
    *answer.mutable_craft_level_buy()->mutable_craft_level() =
        WireLevel(12, 1, "Sword", ::Craft::QUEST_WEAPON, 4, 5);
    Answer<Domain::Environment::CraftingBuyResult>(answer, QMGameEvent::CRAFTING_UPDATE_FURNITURE);
    Frames(4);
    EXPECT_EQ(world->CraftingTokenValue.Value(), 2);
    // The record is updated in place, so the cell and the test's own pointer both see the new
    // level. Replacing the record would break each comparison by pointer here.
    EXPECT_EQ(cell->Level(), weapon) << "the same cell, not a rebuilt one";
    EXPECT_EQ(cell->_textLevel->text(), "Lv 3/10");
    EXPECT_EQ(cell->_textTokenNeed->text(), "5 Token");
    // The record now has the id of the next level, so another purchase would ask for 12 and not
    // for 11 again.
    EXPECT_EQ(weapon->CraftingLevelFurnitureId, 12u);
    // With level 4 on sale the player owns 3, which meets the shield's requirement. Its open cell
    // drops the lock without a rebuild of the window.
    EXPECT_FALSE(shield->IsLock.Value());
    EXPECT_FALSE(shieldCell->_lockGroup->activeSelf());
    EXPECT_TRUE(bag->IsLock.Value()) << "another group waits for the next opening";
    auto* result = Top<SubPageRewardUpgradeView>();
    ASSERT_NE(result, nullptr);
    // The text names the level just reached, 4 - 1 = 3.
    EXPECT_EQ(result->_textDetail->text(), "YOUR SWORD IS UPGRADED TO <color=#FFD012>LEVEL 3!</color>");
    ASSERT_TRUE(result->animator);
    EXPECT_EQ(result->animator->GetCurrentStateName(), "OpenRewardWindowCurrency");
    const auto records = recording->Social.Events().Records();
    // One purchase makes exactly one event. It carries the level number of the answer, 4, and not
    // the 3 shown to the player.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event"], "fb_mobile_level_achieved");
    EXPECT_EQ(records[0]["parameters"]["fb_level"], 4);
    EXPECT_EQ(records[0]["parameters"]["fb_content_id"], "Sword");
    // A tab shows its own group from the start.
    Windows::CloseTop();
    Frames(6);
    // Turning one tab on turns the quest tab off, and the sword's cell can then no longer be found
    // among the active ones.
    window->_buttonFishingTab->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(window->CurrentGroup(), Group::FISHING);
    EXPECT_NE(CellOf(*window, bag), nullptr);
    EXPECT_EQ(CellOf(*window, weapon), nullptr);
    EXPECT_FALSE(window->_buttonQuestTab->isOn());
}

TEST_F(CraftingWindowsTest, AnswersWithoutTheirRecordOpenWhatTheyCan) {
    const auto weapon = Level(Craft(1, "Sword", Group::QUEST, ::Craft::QUEST_WEAPON), 11, 3, true, 4);
    auto* window = OpenCrafting(std::make_shared<SubPageCraftingFurnitureViewModel>(
        SubPageCraftingFurnitureViewModel::Levels{}, SubPageCraftingFurnitureViewModel::Levels{},
        SubPageCraftingFurnitureViewModel::Levels{weapon}));
    ASSERT_NE(window, nullptr);
    // A failure is built from its error alone, with no level and no balance, so the window has to
    // fall back on the purchase it remembers.
    const auto failed =
        Domain::Environment::CraftingBuyResult(Networks::Factory::ErrorType::InsufficientCraftToken);
    // Starts a purchase without the confirmation window by sending the level id straight to the
    // subject. `Next` takes the request off the queue so that it is not left for a later read. The
    // server sends no answer; the tests hand the result to the listener themselves.
    const auto buy = [&] {
        window->ConfirmSubject().OnNext(11);
        Next();
    };
    struct Case {
        const char* name;
        bool buying;
        int32_t balance;
        std::vector<std::string> opened;
        int32_t missing;
    };
    // The missing tokens are the price of 4 less the balance: 4 - 1 = 3 opens the notice, and 4 -
    // 4 = 0 opens nothing. The last case has to stay last: its balance is 0, so it would open the
    // notice if the failures before it had not ended their purchases.
    const Case cases[] = {
        {"failure, 3 tokens missing", true, 1, {"SubPageNeedMoreCraftTokenTransition"}, 3},
        {"failure, the balance covers the price", true, 4, {}, 0},
        {"failure with no purchase under way", false, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->CraftingTokenValue.SetValue(c.balance);
        if (c.buying) buy();
        window->ListenerUpdateCraftingDataResult(failed);
        Frames(4);
        std::vector<std::string> expected{"SubPageCraftingFurnitureTransition"};
        expected.insert(expected.end(), c.opened.begin(), c.opened.end());
        EXPECT_EQ(Shown(), expected);
        // The notice is closed again because the next case expects the crafting window alone.
        if (c.missing) {
            auto* notice = Top<SubPageNeedMoreCraftTokenView>();
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->_textDetail->text(), "YOU NEED <color=#5fff28>3</color> MORE TOKENS FOR THAT");
            notice->_buttonNo->Click();
            Frames(6);
        }
    }

    // A success without its level takes the balance and opens nothing.
    buy();
    window->ListenerUpdateCraftingDataResult(Domain::Environment::CraftingBuyResult(nullptr, 9, nullptr));
    Frames(4);
    // The balance in the result is the new total and not a change to the old one, so 9 replaces
    // what was there.
    EXPECT_EQ(world->CraftingTokenValue.Value(), 9);
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageCraftingFurnitureTransition"});
    // A craft this window does not list: the balance and the event, no record changed, and the result.
    buy();
    // Craft 77 is not in the window's list, though its group is. There is no record to update, yet
    // the purchase still counts and its result is shown.
    const auto stranger = Level(Craft(77, "Lamp", Group::QUEST, ::Craft::QUEST_HEAL), 78, 2);
    window->ListenerUpdateCraftingDataResult(Domain::Environment::CraftingBuyResult(stranger, 8, nullptr));
    Frames(4);
    EXPECT_EQ(world->CraftingTokenValue.Value(), 8);
    EXPECT_EQ(weapon->CraftingFurnitureCurrentLevel, 3);
    EXPECT_EQ(Shown().back(), "SubPageRewardUpgradeTransition");
    // The single record belongs to the lamp. The success without a level before it logged nothing,
    // because it had no craft to name.
    EXPECT_EQ(recording->Social.Events().Records().size(), 1u);
    Windows::CloseTop();
    Frames(6);
    // A result window bound with no level closes as soon as it shows.
    Windows::Open<SubPageRewardUpgradeTransition>(
        Domain::Environment::CraftingBuyResult(nullptr, 0, nullptr));
    // No close is called here: the empty result window has to go by itself within these frames and
    // leave the crafting window alone.
    Frames(8);
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageCraftingFurnitureTransition"});
}

TEST_F(CraftingWindowsTest, ThePayoutShowsCoinsAloneOrWithTokens) {
    // The amount does not fit in 32 bits, so it would come out wrong if any step on the way to the
    // text narrowed it. It is written without thousands separators.
    auto* coins = OpenView<SubPageCraftingFurnitureReceiverTokenView,
                           SubPageCraftingFurnitureReceiverCoinOnlyTransition>(int64_t{5'000'000'000});
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->_textDetail->text(),
              "WELL DONE!\nYOU ARE REWARDED WITH\n<color=#FFD012>5000000000</color> COINS!");
    EXPECT_FALSE(coins->_tokenObjects->activeSelf());
    // The token text is filled in with 0 even though its group is hidden.
    EXPECT_EQ(coins->_textToken->text(), "0");
    coins->_buttonClose->Click();
    Frames(6);
    // This opening takes the tokens first and the coins second, so 1 is the token count and 30 the
    // coins, while the sentence names the coins first.
    auto* both =
        OpenView<SubPageCraftingFurnitureReceiverTokenView, SubPageCraftingFurnitureReceiverTokenTransition>(
            int64_t{1}, int64_t{30});
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->_textDetail->text(),
              "WELL DONE!\nYOU ARE REWARDED WITH\n<color=#FFD012>30</color> COINS AND "
              "\n<color=#07dfff>1</color> UPGRADE "
              "TOKENS!");
    EXPECT_TRUE(both->_tokenObjects->activeSelf());
    EXPECT_EQ(both->_textCoin->text(), "30");
}

// Closing the result window acts on the tutorial in two ways: the basic tutorial moves on a step,
// while the quest tutorial sends its completion and keeps its step. The other two cases must do
// neither.
TEST_F(CraftingWindowsTest, ClosingTheResultMovesOnlyTheTutorialThatRuns) {
    using Domain::Enums::TutorialState;
    struct Case {
        const char* name;
        bool basicDone, questDone;
        TutorialState step;
        TutorialState after;
        bool completes;  // sends the quest tutorial's completion
    };
    // The step alone does not decide. The third and fourth cases share a step and differ in
    // whether the quest tutorial is done, and neither may move or send anything.
    const Case cases[] = {
        {"basic tutorial", false, false, TutorialState::T17_GH_ShowUpgradeWindow,
         TutorialState::T18_GH_ShowRichmanCompleteUpgrade, false},
        {"quest tutorial at 113", true, false, TutorialState::T0_13_FOREST_ShowUpgradeWindow,
         TutorialState::T0_13_FOREST_ShowUpgradeWindow, true},
        {"quest tutorial left, a real upgrade", true, false, TutorialState::T0_16_FOREST_NavigatorGreenHouse,
         TutorialState::T0_16_FOREST_NavigatorGreenHouse, false},
        {"no tutorial", true, true, TutorialState::T0_16_FOREST_NavigatorGreenHouse,
         TutorialState::T0_16_FOREST_NavigatorGreenHouse, false},
    };
    const auto level = Level(Craft(1, "Sword", Group::QUEST, ::Craft::QUEST_WEAPON), 11, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The header's log says which tutorials are done. It is set before the step so that the
        // step is read against the right tutorial.
        header->SetCurrentTutorialLog(c.basicDone, c.questDone, true);
        tutorial->SetCurrentTutorialState(c.step);
        Frames(2);
        // Requests left from setting the step, or from the case before, are read away until 50 ms
        // pass without one. Otherwise an old completion could be counted for this case.
        while (server.NextRequest(std::chrono::milliseconds(50))) {
        }
        auto* result = OpenView<SubPageRewardUpgradeView, SubPageRewardUpgradeTransition>(
            Domain::Environment::CraftingBuyResult(level, 0, nullptr));
        ASSERT_NE(result, nullptr);
        result->_buttonClose->Click();
        Frames(4);
        EXPECT_EQ(tutorial->CurrentTutorialState(), c.after);
        bool completed = false;
        // Reads on after a match until 100 ms pass in silence, so the queue is empty again, and a
        // completion is found wherever it stands among other requests.
        while (auto request = server.NextRequest(std::chrono::milliseconds(100)))
            completed =
                completed || (request->has_tutorial_complete() && request->tutorial_complete().quest());
        EXPECT_EQ(completed, c.completes);
        // Closes at once without waiting for frames, so the next case starts with no window from
        // this one.
        controller->CloseAllImmediately();
        LoadingShortTransition::EndLoading();
    }
}

}  // namespace
