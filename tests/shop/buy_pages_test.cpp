/*
 * Opens the shop's buy pages with ready-made offers, taps their buttons and plays the server's
 * part by sending answers. A purchase runs from the quantity buttons through the buy button to a
 * request, and the answer then either closes the page in favour of its done page or leaves it open
 * to try again. Balances, the logged spends, the missing-currency notices and the pop-ups are read
 * from shared state, so the test that runs many cases resets or measures them for each case.
 */
#include <gtest/gtest.h>

#include "shop/NotEnoughCurrencyNotice.h"
#include "shop/ShopBuyPages.h"
#include "shop/ShopDonePages.h"
#include "tests/shop/ShopFixture.h"
#include "tests/shop/ShopOffers.h"

namespace {

using testsupport::BuyAnswer;

using namespace shoptest;
using Domain::Shopping::ShopBuyResult;

class BuyPagesTest : public testsupport::ShopFixture {
protected:
    SubPagePartItemWithoutColorView* OpenPart(std::shared_ptr<ShopItemViewModel> offer) {
        return OpenView<SubPagePartItemWithoutColorView, SubPagePartItemWithoutColorTransition>(
            std::move(offer));
    }
    static std::string Price(const ShopBuyPageBase& page) {
        const auto& view = page.PriceView();
        return view && view->_currencyText ? view->_currencyText->text() : "<none>";
    }
    // The quantity buttons are worked by press and release, unlike the buy button, which takes a
    // click.
    static void Tap(const engine::Ref<QualityButton>& button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            button->Press();
            button->Release();
        }
    }
    // Two frames follow the click so that the request is out before a test looks for it.
    void Buy(ShopBuyPageBase& page) {
        page._buyButton->Click();
        Frames(2);
    }
    void AnswerBuy(const Response& response) {
        Answer<ShopBuyResult>(response, QMGameEvent::GAME_BUY_SHOPPING_ITEMS_RESULT);
    }
};

// The shown price is the piece price times the quantity, with thousands grouped, and follows each
// step.
TEST_F(BuyPagesTest, ThePartPageShowsTheItemAndKeepsTheQuantityWithinOneTo99) {
    auto* page = OpenPart(Offer(41, {Item(ItemType::Hat, 3, true, "Straw hat")}, nullptr, false, 1500));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_itemNameText->text(), "Straw hat");
    EXPECT_EQ(page->_itemTypeText->text(), "Hat");
    EXPECT_EQ(page->_itemStoryText->text(), "About it <color=#FF72A4>(Rare)</color>");
    EXPECT_EQ(page->PictureBackgroundIndex(), 1);
    EXPECT_EQ(page->_itemAmountText->text(), "1");
    EXPECT_EQ(Price(*page), "1,500");

    Tap(page->_buyPlusButton);
    EXPECT_EQ(page->_itemAmountText->text(), "2");
    EXPECT_EQ(Price(*page), "3,000");
    // Five taps down from 2: the first reaches 1 and the other four change nothing.
    Tap(page->_buyMinusButton, 5);
    EXPECT_EQ(page->CurrentAmount(), 1);
    EXPECT_EQ(Price(*page), "1,500");
    // 120 taps up from 1 would reach 121, but the quantity stops at 99, and 99 times 1,500 is
    // 148,500.
    Tap(page->_buyPlusButton, 120);
    EXPECT_EQ(page->CurrentAmount(), 99);
    EXPECT_EQ(Price(*page), "148,500");
}

TEST_F(BuyPagesTest, ADoubleClickBuysOnceAndAnAnswerToSomeoneElsesPurchaseIsIgnored) {
    world->GoldValue.SetValue(900);
    auto* page = OpenPart(Offer(41, {Item(ItemType::Hat)}));
    ASSERT_NE(page, nullptr);
    // This answer comes before the page has asked for anything, so it belongs to another purchase:
    // the balance stays at 900 and the page stays open.
    AnswerBuy(BuyAnswer(true, ::Error{}, 10, false));
    EXPECT_EQ(world->GoldValue.Value(), 900);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePartItemWithoutColorTransition"}));

    Tap(page->_buyPlusButton, 2);
    page->_buyButton->Click();
    // The second click comes before any answer, while the first purchase is still waiting, and
    // must send nothing.
    page->_buyButton->Click();
    auto request = Next();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_shop_buy());
    EXPECT_EQ(request->shop_buy().shop_id(), 41u);
    // One piece to begin with and two taps up make three.
    EXPECT_EQ(request->shop_buy().transact_qty(), 3);
    EXPECT_TRUE(NothingSent());
    EXPECT_TRUE(page->IsBuying());
}

// Runs the same purchase of three pieces against each kind of answer. A success closes the page,
// and a refusal leaves it open and able to buy again.
TEST_F(BuyPagesTest, EachAnswerDoesWhatItsRowSays) {
    struct Case {
        const char* name;
        bool cash;
        bool success;
        ::Error error;
        int64_t price;
        bool closes;  // the page closes and the done page opens
        bool logs;    // a spend is logged
        int notice;   // the missing amount shown, or 0 for no notice
        int popup;    // the pop-up on top afterwards, or -1
    };
    // Three pieces at 100 cost 300 against 250 coins, so 50 are missing. Three at 2,000,000,000
    // against 7 cash leave 5,999,999,993 missing, more than 32 bits hold, so the notice shows the
    // largest 32-bit value instead.
    const Case cases[] = {
        {"cash success", true, true, ::Error{}, 100, true, true, 0, -1},
        {"coin success", false, true, ::Error{}, 100, true, false, 0, -1},
        {"short of coins", false, false, ::INSUFFICIENT_COIN, 100, false, false, 50, -1},
        {"short of cash past 32 bits", true, false, ::INSUFFICIENT_CASH, 2'000'000'000, false, false,
         INT32_MAX, -1},
        {"expired", false, false, ::EXPIRED, 100, false, false, 0, 12},
        {"anything else", false, false, ::Error{}, 100, false, false, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The history is kept across cases, so it is emptied first for the count below to be this
        // case's own.
        NotEnoughCurrencyNotice::History().clear();
        world->GoldValue.SetValue(250);
        world->CashValue.SetValue(7);
        // Events pile up over the cases, so each case compares with the number logged before it.
        const size_t logged = SocialEvents().size();
        auto* page = OpenPart(Offer(41, {Item(ItemType::Hat)}, nullptr, false, c.price, c.cash));
        ASSERT_NE(page, nullptr);
        Tap(page->_buyPlusButton, 2);
        Buy(*page);
        ASSERT_TRUE(Next());
        // The reference turns false once the page is destroyed, which the plain pointer cannot
        // tell. After a success the plain pointer is not used again.
        engine::Ref<SubPagePartItemWithoutColorView> alive(page);
        AnswerBuy(BuyAnswer(c.success, c.error, 33, c.cash));
        EXPECT_EQ(static_cast<bool>(alive), !c.closes);
        if (alive) {
            EXPECT_FALSE(alive->IsBuying());
        }
        const auto shown = Shown();
        if (c.closes) {
            EXPECT_EQ(shown, (std::vector<std::string>{"SubPagePartItemWithoutColorDoneTransition"}));
            // The new balance is the server's 33, taken as sent and not worked out from the price.
            // The other currency keeps its value.
            EXPECT_EQ(c.cash ? world->CashValue.Value() : world->GoldValue.Value(), 33);
            EXPECT_EQ(c.cash ? world->GoldValue.Value() : world->CashValue.Value(), c.cash ? 250 : 7);
        } else {
            ASSERT_FALSE(shown.empty());
            // Only the first window is compared, because the expired case has a pop-up as well.
            EXPECT_EQ(shown.front(), "SubPagePartItemWithoutColorTransition");
            EXPECT_EQ(world->GoldValue.Value(), 250);
        }
        const auto events = SocialEvents();
        // Only a purchase paid in cash is logged as a spend; the coin purchase succeeds without
        // one.
        ASSERT_EQ(events.size(), logged + (c.logs ? 1 : 0));
        if (c.logs) {
            EXPECT_EQ(events.back()["event"], "fb_mobile_spent_credits");
            // The whole sum is logged, three pieces at 100, and not the price of one.
            EXPECT_DOUBLE_EQ(events.back()["valueToSum"].get<double>(), 300.0);
            EXPECT_EQ(events.back()["parameters"]["fb_content_type"], "AVATAR");
        }
        if (c.notice) {
            ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
            EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, c.notice);
            EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].isCash, c.cash);
        } else {
            EXPECT_TRUE(NotEnoughCurrencyNotice::History().empty());
        }
        EXPECT_EQ(TopPopup(), c.popup);
        if (c.popup == 12) {
            AnswerTopPopup();
            Frames(6);
            // Its answer closes one window, the pop-up; the page under it stays.
            EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePartItemWithoutColorTransition"}));
        }
        if (!c.closes) {
            Buy(*page);  // still able to buy again
            EXPECT_TRUE(Next());
            EXPECT_TRUE(page->IsBuying());
        }
        // Clears away whatever is open, the done page or the page waiting on its second purchase,
        // so the next case starts with no window.
        while (!Shown().empty()) {
            Windows::CloseTop();
            Frames(6);
        }
    }
}

// The first success has closed the page that asked, so the second has no purchase to belong to:
// the balance stays at 5 and does not become 4.
TEST_F(BuyPagesTest, AnotherSuccessWhileTheDonePageShowsOpensNoSecondOne) {
    auto* page = OpenPart(Offer(41, {Item(ItemType::Hat)}));
    ASSERT_NE(page, nullptr);
    Buy(*page);
    ASSERT_TRUE(Next());
    AnswerBuy(BuyAnswer(true, ::Error{}, 5, false));
    AnswerBuy(BuyAnswer(true, ::Error{}, 4, false));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPagePartItemWithoutColorDoneTransition"}));
    EXPECT_EQ(world->GoldValue.Value(), 5);
}

TEST_F(BuyPagesTest, FurniturePagesShowTheirPriceOnlyWhenThereIsOneAndSayWhyItIsNotSold) {
    // A price of 0 means that no price is shown at all; neither the coin nor the cash view is
    // created, though the quantity can still be stepped.
    auto* free =
        OpenView<SubPageFurnitureItemShopWithoutColorView, SubPageFurnitureItemShopWithoutColorTransition>(
            FurnitureOffer(60, Furniture(FurnitureItemType::SEATING, true), 0));
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->_itemNameText->text(), "Chair");
    EXPECT_EQ(free->_itemTypeText->text(), "Seating");
    EXPECT_EQ(free->_itemStoryText->text(), "A chair <color=#FF72A4>(Rare)</color>");
    EXPECT_FALSE(free->_goldNodeFactory->HasInstance());
    EXPECT_FALSE(free->_cashNodeFactory->HasInstance());
    Tap(free->_buyPlusButton, 2);
    EXPECT_EQ(free->_itemAmountText->text(), "3");
    EXPECT_FALSE(free->_noLongerText->gameObject()->activeSelf());
    Windows::CloseTop();
    Frames(6);

    struct Case {
        std::shared_ptr<Domain::Environment::FishBag> fish;
        bool greenhouse;
        const char* note;
    };
    // The note follows from the furniture's origin: a fish bag gives the fishing note, the
    // greenhouse flag gives the planting note, and neither gives the general one.
    const Case cases[] = {
        {std::make_shared<Domain::Environment::FishBag>(3, "Carp", "fish/carp"), false,
         "This item can only be obtained by fishing"},
        {nullptr, true, "This item can only be obtained by greenhouse planting"},
        {nullptr, false, "This item is no longer sold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // The same view as for furniture on sale, opened through another transition, which makes
        // it a page without a buy button.
        auto* gone =
            OpenView<SubPageFurnitureItemShopWithoutColorView, SubPageFurnitureFishNoLongerSoldTransition>(
                FurnitureOffer(0, Furniture(FurnitureItemType::PLANT, false, c.fish, c.greenhouse), 0));
        ASSERT_NE(gone, nullptr);
        EXPECT_TRUE(gone->IsNoLonger());
        EXPECT_EQ(gone->_noLongerText->text(), c.note);
        EXPECT_FALSE(gone->_buyButton->gameObject()->activeSelf());
        // The button is hidden, yet a click can still be sent to it from code, so the page itself
        // must refuse to buy.
        gone->_buyButton->Click();  // nothing on sale: nothing leaves
        EXPECT_TRUE(NothingSent());
        EXPECT_FALSE(gone->IsBuying());
        Windows::CloseTop();
        Frames(6);
    }
}

// Here the rare tag stands on the name and comes from the offer's own flag, whereas the part page
// puts it in the story.
TEST_F(BuyPagesTest, TheSetPagesLayOutTheSetAndTagARareName) {
    std::vector<IAvatarViewModel::ItemPtr> items;
    for (int i = 1; i <= 5; ++i) items.push_back(Item(ItemType::Cloth, i));
    auto set = Offer(70, items, Skin(9, true), true, 200, false, true);
    auto* page = OpenView<SubPageSetItemDetailView, SubPageSetItemDetailTransition>(set);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_itemNameText->text(), "Offer name <color=#FF72A4>(Rare)</color>");
    EXPECT_EQ(page->_itemStoryText->text(), "Offer story");
    // The grid is filled over the following frames, so its children are counted only after these.
    Frames(3);
    // Five clothes and the skin are six pieces, laid out under two children of the grid.
    EXPECT_EQ(page->_gridGroup->transform()->childCount(), 2);
    Tap(page->_buyPlusButton);
    EXPECT_EQ(Price(*page), "400");

    Buy(*page);
    ASSERT_TRUE(Next());
    AnswerBuy(BuyAnswer(true, ::Error{}, 5, false));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageSetItemDetailDoneTransition"}));
    // The done page was opened by the purchase and not by the test, so it is fetched from the
    // controller.
    auto screen = controller->GetTransition<SubPageSetItemDetailDoneTransition>();
    auto* done = screen->PageInstance()->GetComponent<SubPageSetItemDetailViewDone>();
    ASSERT_NE(done, nullptr);
    Frames(3);
    EXPECT_EQ(done->_itemNameText->text(), "Offer name <color=#FF72A4>(Rare)</color>");
    EXPECT_EQ(done->_gridGroup->transform()->childCount(), 2);
    done->_okButton->Click();
    Frames(6);
    EXPECT_TRUE(Shown().empty());
}

// The done pages are opened directly, without a purchase, since they need only the offer. One is
// closed by its close button and the other by its OK button.
TEST_F(BuyPagesTest, TheDonePagesTagTheNameOfARarePieceAndBothButtonsClose) {
    auto* part = OpenView<SubPagePartItemWithoutColorViewDone, SubPagePartItemWithoutColorDoneTransition>(
        Offer(41, {Item(ItemType::Hat, 3, true, "Straw hat")}));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->_itemNameText->text(), "Straw hat <color=#FF72A4>(Rare)</color>");
    // Background 1 belongs to a rare piece and 0 to an ordinary one, as the chair below shows.
    EXPECT_EQ(part->PictureBackgroundIndex(), 1);
    part->_closeButton->Click();
    Frames(6);
    EXPECT_TRUE(Shown().empty());

    auto* furniture = OpenView<SubPageFurnitureShopItemWithoutColorDoneView,
                               SubPageFurnitureShopItemWithoutColorDoneTransition>(
        FurnitureOffer(60, Furniture(FurnitureItemType::SEATING)));
    ASSERT_NE(furniture, nullptr);
    EXPECT_EQ(furniture->_itemNameText->text(), "Chair");
    EXPECT_EQ(furniture->PictureBackgroundIndex(), 0);
    furniture->_okButton->Click();
    Frames(6);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
