// The fishing consumables' windows given data by the test (no server record carries a consumable): the slots
// a fishing bag opens, a slot filled through the shop, the shop's answer handler, the purchase confirmation
// on the scripted server, the sea slots and the bag cells.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingConsumableTransitions.h"
#include "activities/FishingConsumables.h"
#include "characters/UserCharacterController.h"
#include "foundation/StringExtension.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "tests/shop/ShopFixture.h"

namespace {

using testsupport::BuyAnswer;

using Domain::Shopping::ConsumeData;
using Domain::Shopping::ConsumeTypeEnum;
using Domain::Shopping::ShopBuyResult;

// Only the level, the effect and the name vary. The name goes on the crafting line rather than on
// the level itself, so a window text such as "Require Fishing Bag Lv 4" has to reach through the
// level to its line to find it.
std::shared_ptr<Domain::Environment::CraftingLevelData> Level(int32_t level, double effect,
                                                              std::string name) {
    auto line = std::make_shared<Domain::Environment::CraftingData>(
        3, std::move(name), "", Domain::Environment::CraftingFurnitureTypeEnum::FISHING,
        static_cast<::Craft_CraftEffectType>(0), 0, nullptr);
    return std::make_shared<Domain::Environment::CraftingLevelData>(9, level, effect, 0, 0, "", "", line,
                                                                    false, 10);
}

// Each consumable requires a level 2 "Fishing Rod", which is where the shop cell's "Requires
// Fishing Rod Lv 2" comes from. The id identifies the consumable itself and is separate from the
// shop id and the bag id that the helpers below take.
std::shared_ptr<ConsumeData> Consume(uint64_t id, ConsumeTypeEnum type, int32_t pack = 5,
                                     std::string name = "Worm") {
    return std::make_shared<ConsumeData>(id, "Bait_Worm", "Fish like it", std::move(name), pack, type,
                                         Level(2, 1, "Fishing Rod"));
}

// The price is for one unit, not for a pack: 20 with a pack of 5 is shown as 100. The shop id is
// what a purchase request must carry.
std::shared_ptr<Domain::Shopping::ShopItemsAvatar> Offer(uint64_t shopId,
                                                         std::shared_ptr<ConsumeData> consume,
                                                         int64_t price = 20, bool cash = false) {
    return std::make_shared<Domain::Shopping::ShopItemsAvatar>(shopId, std::nullopt, cash, price, false,
                                                               std::move(consume));
}

// The bag id names the entry, while the consumable inside keeps its own id. Tests give the two
// different values so that a lookup by the wrong one fails.
std::shared_ptr<Domain::Avatar::AvatarBag> Entry(uint64_t bagId, std::shared_ptr<ConsumeData> consume,
                                                 int32_t amount) {
    return std::make_shared<Domain::Avatar::AvatarBag>(bagId, google::protobuf::Timestamp{}, amount, 4,
                                                       std::move(consume));
}

class FishingConsumablesTest : public testsupport::ShopFixture {
protected:
    // The base set-up comes first because the scene, the world and the folder used here belong to
    // the fixture. The pages are registered and the user's controller is put in the world before a
    // test opens a window.
    void SetUp() override {
        ShopFixture::SetUp();
        RegisterFishingConsumableSubPages(Folder);
        own = scene.CreateObject("Avatar")->AddComponent<UserCharacterController>();
        world->UserCharacterController = own;
    }
    // Hands the bag over the way a spawning user would, on a user with nothing else filled in. A
    // null bag stands for a user who has none.
    void GiveBag(std::shared_ptr<Domain::Environment::CraftingLevelData> bag) {
        Domain::UserProfile::User user;
        user.CraftFishingBag = std::move(bag);
        own->SetPositionSpawn(user, false);
    }
    // Gives null when no pop-up transition is current, so tests assert on the result before using
    // it. The pointer is not owned and has to be fetched again once a window has been closed and
    // reopened.
    template <class View>
    View* Top() {
        auto transition = controller->CurrentPopupTransition();
        return transition ? transition->GetPopupInstance<View>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& text) {
        return text ? text->text() : "<none>";
    }
    // Looks at the object's own flag only, not at its parents. A null reference counts as
    // inactive.
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // Tells whether the button is shown, not whether it can be pressed. The button of a locked
    // slot is active and yet not interactable, so tests check the two separately.
    static bool Active(const engine::Ref<engine::ui::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }
    // The shop's cells in view, top first.
    static std::vector<FishingConsumeShopItemView*> Cells(SubPageFishingConsumeShopView& shop) {
        // These are plain pointers to cells held by the list view. Tests collect them again after
        // each ReloadData instead of keeping the earlier ones.
        std::vector<FishingConsumeShopItemView*> cells;
        for (const auto& cell : shop.listView->activeCellViews())
            if (auto* view = dynamic_cast<FishingConsumeShopItemView*>(cell.Get())) cells.push_back(view);
        return cells;
    }

    // Not owned here: the component is created on a scene object in SetUp and shared with the
    // world.
    UserCharacterController* own = nullptr;
};

// One window is opened per bag and each slot is checked against the number the bag should open.
// The whole part of the effect counts, so 2.0 and 2.9 both open two slots.
TEST_F(FishingConsumablesTest, TheFishingBagOpensItsSlotsLocksTheNextAndHidesTheRest) {
    // The lock text names the level after the current one, so a level 3 bag gives "Lv 4". The
    // extreme rows guard the arithmetic: 1e12 does not fit a 32-bit integer and must end at 4, NaN
    // must end at 0, and 2147483647 plus one needs a wider type to read 2147483648.
    struct Case {
        const char* name;
        std::shared_ptr<Domain::Environment::CraftingLevelData> bag;
        int open;
        std::string lockText;
    } cases[] = {
        {"level effect 2.0", Level(3, 2.0, "Fishing Bag"), 2, "Require Fishing Bag Lv 4"},
        {"level effect 2.9", Level(3, 2.9, "Fishing Bag"), 2, "Require Fishing Bag Lv 4"},
        {"no bag", nullptr, 0, ""},
        {"an effect past every slot", Level(1, 1e12, "Big Bag"), 4, ""},
        {"a NaN effect", Level(1, std::nan(""), "Odd Bag"), 0, "Require Odd Bag Lv 2"},
        {"the level at its limit", Level(std::numeric_limits<int32_t>::max(), 1, "Bag"), 1,
         "Require Bag Lv 2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GiveBag(c.bag);
        auto* window =
            OpenView<SubPageFishingConsumeSlotSelectView, SubPageFishingConsumeSlotSelectTransition>();
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < SubPageFishingConsumeSlotSelectView::SlotCount; ++i) {
            SCOPED_TRACE(i);
            const auto& slot = window->listBagSlotViews[static_cast<size_t>(i)];
            // With two slots open, slots 0 and 1 are usable, slot 2 is shown locked and slot 3 is
            // hidden. With four open no index equals the count, so no lock is shown. Without a bag
            // slot 0 is still shown locked, but its text is empty.
            EXPECT_EQ(slot->gameObject()->activeSelf(), i <= c.open);
            EXPECT_EQ(slot->IsLocked(), i >= c.open);
            if (i == c.open) {
                EXPECT_TRUE(Active(slot->lockGroup));
                EXPECT_EQ(TextOf(slot->textLock), c.lockText);
                EXPECT_TRUE(Active(slot->buttonSelectFromBag));
                EXPECT_FALSE(slot->buttonSelectFromBag->interactable());
                EXPECT_FALSE(Active(slot->buttonRemove));
            } else if (i < c.open) {
                EXPECT_FALSE(Active(slot->lockGroup));
                EXPECT_TRUE(Active(slot->emptyGroup));
                EXPECT_TRUE(slot->buttonSelectFromBag->interactable());
            }
        }
        // A locked slot opens nothing.
        if (c.open < SubPageFishingConsumeSlotSelectView::SlotCount) {
            // Called directly because the locked slot's button is not interactable; the refusal
            // has to come from the method itself. The slot window must remain the sole one shown.
            window->listBagSlotViews[static_cast<size_t>(c.open)]->ShowSelectFishingConsumableWindow();
            Frames(4);
            EXPECT_EQ(Shown().size(), 1u);
        }
        // Each round closes its window so that the next bag is read by a newly opened one. The
        // frames let the closing finish before the check.
        window->buttonClose->Click();
        Frames(8);
        EXPECT_TRUE(Shown().empty());
    }
}

// Follows one slot through being filled, counted down, removed and equipped again. The slot window
// stays open underneath while the shop comes and goes above it.
TEST_F(FishingConsumablesTest, ASlotFilledFromTheShopShowsAtMostOneSlotsWorthAndFollowsTheCount) {
    GiveBag(Level(1, 1.0, "Fishing Bag"));
    auto* window = OpenView<SubPageFishingConsumeSlotSelectView, SubPageFishingConsumeSlotSelectTransition>();
    ASSERT_NE(window, nullptr);
    auto slot = window->listBagSlotViews[0];
    slot->buttonSelectFromBag->Click();
    Frames(6);
    auto* shop = Top<SubPageFishingConsumeShopView>();
    ASSERT_NE(shop, nullptr);
    // Until the shop list is answered the window shows its loading group and no cells.
    EXPECT_TRUE(Active(shop->loadingGroup));
    EXPECT_TRUE(Cells(*shop).empty());

    auto worm = Consume(11, ConsumeTypeEnum::BAIT);
    auto fly = Consume(12, ConsumeTypeEnum::BAIT, 5, "Fly");
    // The answer pairs the offers with the user's bag entries. Only the worm has an entry, so the
    // fly is on offer but not owned.
    shop->ListenerGetShopItems({{Offer(1, worm), Offer(2, fly)}, {Entry(70, worm, 12)}});
    Frames(2);
    ASSERT_EQ(Cells(*shop).size(), 2u);
    // Every offer is drawn locked, so equip shows nowhere; the test opens one to reach its button.
    EXPECT_FALSE(Active(Cells(*shop)[0]->buyAndEquipGroup));
    // The flag is changed on the view models, which does not redraw cells already made; the reload
    // binds them again.
    for (const auto& offer : shop->Shown()) offer->IsLock = false;
    shop->listView->ReloadData(0);
    Frames(2);
    auto cells = Cells(*shop);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(Active(cells[0]->buyAndEquipGroup));
    EXPECT_EQ(TextOf(cells[0]->textBagCount), "12");
    // An offer that is not owned shows an empty count rather than "0".
    EXPECT_EQ(TextOf(cells[1]->textBagCount), "");
    // Equipping also closes the shop, which leaves the slot window as the only one shown.
    cells[0]->buttonEquip->Click();
    Frames(8);
    ASSERT_EQ(Shown(), (std::vector<std::string>{"SubPageFishingConsumeSlotSelectTransition"}));
    ASSERT_TRUE(slot->CurrentViewModel());
    EXPECT_TRUE(Active(slot->filledGroup));
    EXPECT_EQ(TextOf(slot->textName), "Worm");
    // Twelve worms are owned, but the slot shows 5, the same number as the pack size. Below that
    // cap the real amount is shown, as the 3 set next demonstrates.
    EXPECT_EQ(TextOf(slot->textCount), "5");
    EXPECT_TRUE(Active(slot->buttonRemove));
    EXPECT_FALSE(Active(slot->buttonSelectFromBag));
    // No frames are run in between: the slot listens to the amount and must rewrite its text at
    // once.
    slot->CurrentViewModel()->FishingConsumablesQuality.SetValue(3);
    EXPECT_EQ(TextOf(slot->textCount), "3");

    // Equipping an offer not owned empties the slot again.
    slot->buttonRemove->Click();
    EXPECT_FALSE(slot->CurrentViewModel());
    slot->buttonSelectFromBag->Click();
    Frames(6);
    // The first shop window was closed by equipping, so the pointer is fetched anew for the
    // second.
    shop = Top<SubPageFishingConsumeShopView>();
    ASSERT_NE(shop, nullptr);
    // The fly comes without any bag entry, so there is no owned view model to hand to the slot.
    // The shop cell can still be pressed, and the slot must then stay empty.
    shop->ListenerGetShopItems({{Offer(2, fly)}, {}});
    shop->Shown()[0]->IsLock = false;
    shop->listView->ReloadData(0);
    Frames(2);
    ASSERT_EQ(Cells(*shop).size(), 1u);
    Cells(*shop)[0]->buttonEquip->Click();
    Frames(8);
    EXPECT_FALSE(slot->CurrentViewModel());
    EXPECT_TRUE(Active(slot->emptyGroup));
}

// Feeds two answers to the same open window, to separate what is replaced (the offers) from what
// must survive (the owned view models).
TEST_F(FishingConsumablesTest, TheShopSortsOffersByKindAndUpdatesAnOwnedConsumableInPlace) {
    // Counted before the window opens, so that the comparison shows whether opening it added a
    // listener.
    const size_t shopListeners = EventCenter::ListenerCount(QMGameEvent::GAME_GET_SHOPPING_ITEMS);
    engine::rx::Subject<FishingConsumablePtr> equip;
    auto* shop = OpenView<SubPageFishingConsumeShopView, SubPageFishingConsumeShopTransition>(
        std::optional(equip.AsObserver()));
    ASSERT_NE(shop, nullptr);
    // The avatar and furniture shops keep the shop-list event to themselves.
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::GAME_GET_SHOPPING_ITEMS), shopListeners);
    EXPECT_EQ(shop->CurrentKind(), ConsumeTypeEnum::BAIT);

    auto worm = Consume(11, ConsumeTypeEnum::BAIT);
    auto hook = Consume(21, ConsumeTypeEnum::TACKLE);
    auto fuel = Consume(31, ConsumeTypeEnum::FUELOIL);
    // Of the four offers only the bait is shown, because bait is the current kind. The null entry
    // must be skipped without harm.
    shop->ListenerGetShopItems(
        {{Offer(1, worm), Offer(2, hook), Offer(3, fuel), nullptr}, {Entry(70, worm, 4)}});
    ASSERT_EQ(shop->Shown().size(), 1u);
    EXPECT_FALSE(Active(shop->loadingGroup));
    EXPECT_FLOAT_EQ(shop->GetCellViewSize(*shop->listView, 0),
                    SubPageFishingConsumeShopView::LockedCellHeight);
    ASSERT_EQ(shop->Owned().size(), 1u);
    // Owned items are keyed by the consumable's id, 11, and not by the bag entry's id, 70.
    const auto owned = shop->Owned().at(11);
    EXPECT_EQ(owned->FishingConsumablesUniqueId, 70u);
    EXPECT_EQ(owned->TrashCoin, 4);

    // A second answer: the offers are replaced, the owned view model only takes the new amount.
    shop->ListenerGetShopItems(
        {{Offer(1, worm), Offer(4, Consume(12, ConsumeTypeEnum::BAIT))}, {Entry(71, worm, 9)}});
    EXPECT_EQ(shop->Shown().size(), 2u);
    ASSERT_EQ(shop->Owned().size(), 1u);
    // Compares pointers, not contents. A slot bound to this view model follows its amount, so a
    // new object here would leave that slot showing an old count. The amount goes from 4 to 9,
    // while the unique id stays 70 although the second entry carries 71.
    EXPECT_EQ(shop->Owned().at(11), owned);
    EXPECT_EQ(owned->FishingConsumablesQuality.Value(), 9);
    EXPECT_EQ(owned->FishingConsumablesUniqueId, 70u);

    // The balances reach the counters the window makes for them.
    world->CurrencyViewModel->goldCount.SetValue(1234);
    ASSERT_NE(shop->Counter(0), nullptr);
    EXPECT_EQ(shop->Counter(0)->_currencyText->text(), Utils::StringExtension::ToMoneyTypeA(int64_t{1234}));
}

// Takes a purchase through four answers in turn: one that was not asked for, too little coin, an
// expired offer and a success. The confirmation must stay usable after each failure and close only
// on success.
TEST_F(FishingConsumablesTest, APackIsPricedAtItsSizeAndOnlyTheConfirmationThatBoughtHandlesTheAnswer) {
    auto offer = Offer(41, Consume(11, ConsumeTypeEnum::BAIT, 5))->ToShopConsumeItemViewModel();
    offer->IsLock = false;
    // The shop cell and the confirmation show the pack's price.
    FishingConsumeShopItemView* cell = nullptr;
    {
        auto* shop = OpenView<SubPageFishingConsumeShopView, SubPageFishingConsumeShopTransition>(
            std::optional(engine::rx::Observer<FishingConsumablePtr>()));
        ASSERT_NE(shop, nullptr);
        shop->ListenerGetShopItems({{Offer(41, Consume(11, ConsumeTypeEnum::BAIT, 5))}, {}});
        shop->Shown()[0]->IsLock = false;
        shop->listView->ReloadData(0);
        Frames(2);
        ASSERT_EQ(Cells(*shop).size(), 1u);
        cell = Cells(*shop)[0];
        EXPECT_EQ(TextOf(cell->textBuy), "Buy 5 for ");
        // Twenty per unit times a pack of 5 gives 100; the confirmation text below repeats the
        // same total.
        EXPECT_EQ(TextOf(cell->textPrice), "100");
        EXPECT_EQ(TextOf(cell->textEquip), "Equip 5");
        EXPECT_EQ(TextOf(cell->textRequire), "Requires Fishing Rod Lv 2");
        cell->buttonBuy->Click();
        Frames(6);
    }
    auto* confirm = Top<SubPageFishingConsumeShopConfirmView>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(
        TextOf(confirm->textDetail),
        "Are you sure you want to buy <color=\"#FF99FF\">Worm</color> by <color=\"yellow\">100</color> coin");

    // An answer to someone else's purchase is left alone.
    world->GoldValue.SetValue(60);
    // The confirm button has not been pressed yet, so this window has no purchase waiting. It must
    // not raise a notice for the answer.
    Answer<ShopBuyResult>(BuyAnswer(false, ::INSUFFICIENT_COIN, 0, false),
                          QMGameEvent::GAME_BUY_SHOPPING_ITEMS_RESULT);
    EXPECT_TRUE(NotEnoughCurrencyNotice::History().empty());

    confirm->buttonConfirm->Click();
    // The second press comes before any answer and must not send a second purchase; the later
    // check that nothing more was sent proves it.
    confirm->buttonConfirm->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_shop_buy());
    // The request carries the offer's shop id, 41, not the consumable's id, 11. The quantity is
    // counted in units, so one pack of five is sent as 5.
    EXPECT_EQ(request->shop_buy().shop_id(), 41u);
    EXPECT_EQ(request->shop_buy().transact_qty(), 5);
    EXPECT_TRUE(NothingSent());
    Answer<ShopBuyResult>(BuyAnswer(false, ::INSUFFICIENT_COIN, 0, false),
                          QMGameEvent::GAME_BUY_SHOPPING_ITEMS_RESULT);
    ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
    // The pack costs 100 and the user holds 60 coin, so 40 is missing. Working from the unit price
    // of 20 would find nothing missing.
    EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, 40);
    EXPECT_FALSE(NotEnoughCurrencyNotice::History()[0].isCash);
    EXPECT_EQ(Top<SubPageFishingConsumeShopConfirmView>(), confirm);

    // An offer that ended meanwhile: its pop-up's answer closes the pop-up alone.
    confirm->buttonConfirm->Click();
    ASSERT_TRUE(Next());
    Answer<ShopBuyResult>(BuyAnswer(false, ::EXPIRED, 0, false), QMGameEvent::GAME_BUY_SHOPPING_ITEMS_RESULT);
    EXPECT_EQ(TopPopup(), 12);
    AnswerTopPopup();
    Frames(6);
    EXPECT_EQ(TopPopup(), -1);
    EXPECT_EQ(Top<SubPageFishingConsumeShopConfirmView>(), confirm);

    // Bought with cash: the balance is taken from the answer, the spend logged at the unit price.
    world->CashValue.SetValue(500);
    // Events logged earlier stay in the list, so the test compares against this count and reads
    // only the last one.
    const size_t logged = SocialEvents().size();
    confirm->buttonConfirm->Click();
    ASSERT_TRUE(Next());
    Answer<ShopBuyResult>(BuyAnswer(true, ::Error{}, 400, true), QMGameEvent::GAME_BUY_SHOPPING_ITEMS_RESULT);
    Frames(6);
    EXPECT_EQ(world->CashValue.Value(), 400);
    EXPECT_EQ(world->GoldValue.Value(), 60);
    const auto events = SocialEvents();
    ASSERT_EQ(events.size(), logged + 1);
    // The logged value is the price of one unit, 20, not the 100 paid for the pack.
    EXPECT_DOUBLE_EQ(events.back()["valueToSum"].get<double>(), 20.0);
    // A successful purchase closes the confirmation and returns to the shop beneath it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageFishingConsumeShopTransition"}));
}

// The same long press has two outcomes: on an empty slot it asks for the bag, on a filled one it
// opens the detail window.
TEST_F(FishingConsumablesTest, ASeaSlotShowsItsConsumableAndALongPressOpensItsDetail) {
    auto* holder = scene.CreateObject("Sea");
    auto* group = FishingConsumablesGroupView::Create(*holder);
    ASSERT_NE(group, nullptr);
    auto slot = group->fishingConsumablesTackleView;
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->fishingItemType, ConsumeTypeEnum::TACKLE);
    // A tap, and a long press on an empty slot, ask for the bag on the sea, with nothing in hand to send.
    std::vector<size_t> asked;
    auto token = EventCenter::Subscribe<SubPageFishingConsumeShopView::BagEntries>(
        QMGameEvent::GAME_GET_USER_CONSUME_BAG_ON_SEA,
        [&asked](const SubPageFishingConsumeShopView::BagEntries& entries) {
            // Records the size of the list sent with each request, so the test can check both how
            // often the slot asked and that it sent nothing.
            asked.push_back(entries.size());
        });
    slot->Bind();
    EXPECT_TRUE(slot->textPlaceholder->gameObject()->activeSelf());
    slot->buttonPress->Click();
    slot->buttonPress->LongPress();
    Frames(6);
    EXPECT_TRUE(Shown().empty());
    // One zero for the tap and one for the long press. Neither opens a window by itself.
    EXPECT_EQ(asked, (std::vector<size_t>{0, 0}));

    auto hook = std::make_shared<FishingConsumablesViewModel>(
        5, "Bait_Worm", 7, Consume(21, ConsumeTypeEnum::TACKLE, 5, "Hook"), 2);
    slot->ShowConsumeItem(hook);
    EXPECT_FALSE(slot->textPlaceholder->gameObject()->activeSelf());
    EXPECT_EQ(slot->textCount->text(), "7");
    // The change reaches the slot's text without a frame being run. The detail window opened
    // afterwards must also start from 6 rather than from the original 7.
    hook->FishingConsumablesQuality.SetValue(6);
    EXPECT_EQ(slot->textCount->text(), "6");
    slot->buttonPress->LongPress();
    Frames(6);
    EXPECT_EQ(asked.size(), 2u) << "a long press on a filled slot opens its detail instead";
    auto* detail = Top<SubPageFishingConsumablesSelectView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->textName), "Hook");
    EXPECT_EQ(TextOf(detail->textCount), "6");
    EXPECT_EQ(TextOf(detail->textDescription), "Fish like it");
}

// Binds one cell three times, each time with a different situation, so every Bind must also undo
// what the previous one showed.
TEST_F(FishingConsumablesTest, ABagCellOffersSelectOrRemoveForItsKindAndIsDimmedForAnother) {
    // The cell is made straight from its template, so it is tested without a bag window around it.
    auto* holder = scene.Instantiate(FishingConsumablesBagView::CellTemplate());
    auto* cell = holder->GetComponent<FishingConsumablesBagView>();
    ASSERT_NE(cell, nullptr);
    auto worm = std::make_shared<FishingConsumablesViewModel>(70, "Bait_Worm", 4,
                                                              Consume(11, ConsumeTypeEnum::BAIT), 2);
    engine::rx::Subject<FishingConsumablePtr> equip, remove;
    std::vector<FishingConsumablePtr> equipped, removed;
    auto a = equip.AsObservable().Subscribe([&](const FishingConsumablePtr& vm) { equipped.push_back(vm); });
    auto b = remove.AsObservable().Subscribe([&](const FishingConsumablePtr& vm) { removed.push_back(vm); });

    // The worm is bait while tackle is wanted, so the cell is dimmed and covered and offers
    // neither button.
    cell->Bind({}, worm, ConsumeTypeEnum::TACKLE, equip.AsObserver(), remove.AsObserver());
    EXPECT_TRUE(Active(cell->dimmedGroup));
    EXPECT_TRUE(Active(cell->blockCover));
    EXPECT_FALSE(Active(cell->buttonSelect));
    EXPECT_FALSE(Active(cell->buttonRemove));

    cell->Bind({}, worm, ConsumeTypeEnum::BAIT, equip.AsObserver(), remove.AsObserver());
    EXPECT_FALSE(Active(cell->dimmedGroup));
    EXPECT_TRUE(Active(cell->buttonSelect));
    cell->buttonSelect->Click();
    // A list of exactly one means a single click reports once, even though the cell has been bound
    // before.
    EXPECT_EQ(equipped, (std::vector<FishingConsumablePtr>{worm}));

    // The first argument lists the consumables already equipped. Since the worm is now in it, the
    // cell offers removal in place of selection.
    cell->Bind({worm}, worm, ConsumeTypeEnum::BAIT, equip.AsObserver(), remove.AsObserver());
    EXPECT_FALSE(Active(cell->buttonSelect));
    EXPECT_TRUE(Active(cell->buttonRemove));
    EXPECT_TRUE(Active(cell->hoverToggle));
    cell->buttonRemove->Click();
    EXPECT_EQ(removed, (std::vector<FishingConsumablePtr>{worm}));
    EXPECT_EQ(cell->textCount->text(), "4");
}

// A view model fresh from its default constructor must give an empty list, and the window must
// still open and close normally.
TEST_F(FishingConsumablesTest, TheBagWindowReportsNoRowsAndCloses) {
    auto* bag = OpenView<SubPageFishingConsumeBagSelectView, SubPageFishingConsumeBagSelectTransition>(
        std::make_shared<SubPageFishingConsumeBagSelectViewModel>());
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->listView->numberOfCells(), 0);
    bag->buttonClose->Click();
    Frames(8);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
