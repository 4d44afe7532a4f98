// Buying a home against the scripted game server: the offers window, its two kinds of rows with their
// end-time texts and the colour that is sent, and the confirmation's shortage notice.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "foundation/Culture.h"
#include "foundation/StringExtension.h"
#include "homes/SubPageHomeCreateWindowView.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "tests/homes/NavigatorFixture.h"

namespace {

using testsupport::NavigatorFixture;

constexpr int64_t Now = 1'800'000'000;  // the device's clock in these tests, in seconds
constexpr int64_t Day = 86400;

struct Offer {
    uint64_t id;
    std::string name;
    std::string path;  // empty: a colour home
    bool cash = false;
    int32_t price = 100;
    // Zero sends no end date at all; a negative value makes an offer that is already over.
    int64_t endsIn = 0;  // seconds from Now; 0: no end
};

// Opens the offers window or the confirmation, reads the request it sends and answers it through
// the fixture. The opening and lookup helpers return null when something is not on screen, so
// tests assert on them before use. The clock stands still at Now, so running frames does not
// change the date.
class HomeCreationTest : public NavigatorFixture {
protected:
    void SetUp() override {
        NavigatorFixture::SetUp();
        Utils::Culture::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); });
        // The history is static and could still hold notices from an earlier test.
        NotEnoughCurrencyNotice::History().clear();
    }
    void TearDown() override {
        // The clock is static as well and must not stay fixed for the tests that follow.
        Utils::Culture::SetClock({});
        NavigatorFixture::TearDown();
    }

    // Calling it again stands for a later answer that replaces the list. The end date is a
    // sub-message set just for offers with an end; its absence is what means no end.
    void AnswerOffers(const std::vector<Offer>& offers) {
        Response response;
        auto* list = response.mutable_create_home_list();
        for (const auto& o : offers) {
            auto* home = list->add_create_homes();
            home->set_create_home_id(o.id);
            home->set_create_home_name(o.name);
            home->set_create_home_path(o.path);
            home->set_create_home_currency_type(o.cash ? ::CASH : ::COIN);
            home->set_create_home_currency_amount(o.price);
            if (o.endsIn != 0) home->mutable_create_home_end_date_time()->set_seconds(Now + o.endsIn);
        }
        Answer<std::vector<Domain::Home::HomeCreateResponse>>(response,
                                                              QMGameEvent::GAME_GET_LIST_CREATE_HOME_RESULT);
    }
    void AnswerBuy(bool success, ::Error error) {
        Response response;
        auto* buy = response.mutable_create_home_buy();
        buy->set_success(success);
        buy->set_error(error);
        Answer<Domain::Home::HomeAddResponse>(response, QMGameEvent::GAME_CREATE_HOME_BY_ID_RESULT);
    }

    // The list request is awaited before answering, because it goes out some time after the window
    // opens. Null means that the window or the request did not come.
    SubPageHomeCreateWindowView* OpenWithOffers(const std::vector<Offer>& offers) {
        auto* view = OpenView<SubPageHomeCreateWindowView, SubPageHomeCreateWindowTransition>();
        if (!view || !NextOf(Request::kCreateHomeList)) return nullptr;
        AnswerOffers(offers);
        return view;
    }
    // Searches the rows currently active, so one scrolled out of view is not found. The cast also
    // filters by kind: a colour home's id looked up as a picture row gives null.
    template <class Row>
    Row* RowOf(SubPageHomeCreateWindowView& view, uint64_t id) {
        for (const auto& ref : view._list->activeCellViews()) {
            auto* row = dynamic_cast<Row*>(ref.Get());
            if (row && row->Offer() && row->Offer()->CreateHomeId() == id) return row;
        }
        return nullptr;
    }
    // Gives null when the transition or its page is missing, so a test can also use it to check
    // that no confirmation opened.
    SubPageHomeCreateWindowConfirmView* Confirmation() {
        auto screen = controller->GetTransition<SubPageHomeCreateWindowConfirmTransition>();
        auto* page = screen ? screen->PageInstance() : nullptr;
        return page ? page->GetComponent<SubPageHomeCreateWindowConfirmView>() : nullptr;
    }
    // Opens the confirmation without going through the list. No end date is passed on, so the
    // offer's endsIn has no effect here.
    SubPageHomeCreateWindowConfirmView* OpenConfirmation(const Offer& offer) {
        auto made = std::make_shared<Domain::Home::HomeCreateResponse>(offer.id, offer.name, offer.path,
                                                                       offer.cash, offer.price, std::nullopt);
        return OpenView<SubPageHomeCreateWindowConfirmView, SubPageHomeCreateWindowConfirmTransition>(made);
    }
};

// The loading group stands in for the list until the answer swaps the two. An offer with a path
// gets a picture row and one without gets a colour row; the price shows in one of two currency
// groups.
TEST_F(HomeCreationTest, OffersAreAskedForAfterAPauseAndListedByKind) {
    auto* view = OpenView<SubPageHomeCreateWindowView, SubPageHomeCreateWindowTransition>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_loadingGroup->activeSelf());
    EXPECT_FALSE(view->_listGroup->activeSelf());
    ASSERT_TRUE(NextOf(Request::kCreateHomeList));

    AnswerOffers(
        {{1, "Cottage", "Home_Small"}, {2, "Plain", ""}, {3, "Manor", "Home_Small", true, 40, 30 * 3600}});
    EXPECT_FALSE(view->_loadingGroup->activeSelf());
    EXPECT_TRUE(view->_listGroup->activeSelf());
    ASSERT_EQ(view->_list->numberOfCells(), 3);
    EXPECT_EQ(view->GetCellViewSize(*view->_list, 0), 152);
    auto* picture = RowOf<CreateHomeListView>(*view, 1);
    auto* colour = RowOf<CreateHomeColorListView>(*view, 2);
    auto* cash = RowOf<CreateHomeListView>(*view, 3);
    ASSERT_TRUE(picture && colour && cash);
    EXPECT_EQ(picture->cellIdentifier, "cellCreateMyHome");
    EXPECT_EQ(colour->cellIdentifier, "cellCreateColorMyHome");
    EXPECT_EQ(picture->_nameText->text(), "Cottage");
    EXPECT_TRUE(picture->_price._coinGroup->activeSelf());
    EXPECT_FALSE(picture->_price._cashGroup->activeSelf());
    EXPECT_EQ(picture->_price._cashText->text(), "");
    EXPECT_FALSE(picture->_timeLimitGroup->activeSelf());
    EXPECT_TRUE(cash->_price._cashGroup->activeSelf());
    EXPECT_FALSE(cash->_price._coinGroup->activeSelf());
    EXPECT_EQ(cash->_price._coinText->text(), "");
    // 30 hours are 1.25 days, which is above one day, so the text shows whole days, rounded to 1.
    EXPECT_EQ(cash->_timeLimitText->text(), "1 Days Left");

    // A later answer replaces the list; an empty one leaves no rows and no placeholder.
    AnswerOffers({});
    EXPECT_EQ(view->_list->numberOfCells(), 0);
    EXPECT_TRUE(view->_list->activeCellViews().empty());
    EXPECT_TRUE(view->_listGroup->activeSelf());
    EXPECT_FALSE(view->_loadingGroup->activeSelf());
}

// Above one day a row shows a rounded number of days and stays as it is. At one day or less it
// counts seconds down, and the buy button goes off once the count has run out.
TEST_F(HomeCreationTest, EndTimesShowWholeDaysAboveOneDayElseCountDownAndEndTheBuyButton) {
    auto* view = OpenWithOffers({{1, "A", "Home_Small", false, 10, Day + Day / 2},
                                 {2, "B", "Home_Small", false, 10, 2 * Day + Day / 2},
                                 {3, "C", "Home_Small", false, 10, 3 * Day + Day / 2}});
    ASSERT_NE(view, nullptr);
    // Halves round to the even number: 1.5 days give 2, 2.5 also give 2, and 3.5 give 4.
    const std::pair<uint64_t, const char*> days[] = {
        {1, "2 Days Left"}, {2, "2 Days Left"}, {3, "4 Days Left"}};
    for (const auto& [id, text] : days) {
        auto* row = RowOf<CreateHomeListView>(*view, id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_timeLimitText->text(), text) << id;
    }
    // Offer 4 ends in exactly one day, which falls on the countdown's side of the limit; offer 5
    // ended five seconds ago. Offer 1 stays as a row of whole days to compare with.
    AnswerOffers({{1, "A", "Home_Small", false, 10, Day + Day / 2},
                  {4, "D", "Home_Small", false, 10, Day},
                  {5, "E", "Home_Small", false, 10, -5}});
    auto* oneDay = RowOf<CreateHomeListView>(*view, 4);
    auto* ended = RowOf<CreateHomeListView>(*view, 5);
    ASSERT_TRUE(oneDay && ended);
    // Waiting for the answer may have let frames pass already: bound again, the countdowns start over.
    oneDay->Bind(oneDay->Offer());
    ended->Bind(ended->Offer());
    using Utils::StringExtension;
    EXPECT_EQ(oneDay->_timeLimitText->text(), StringExtension::ToDateTimeA(static_cast<float>(Day)));
    EXPECT_EQ(ended->_timeLimitText->text(), StringExtension::ToDateTimeA(0.0f));
    // An ended offer shows zero at once, but its button is switched off as the countdown runs, not
    // by Bind.
    EXPECT_TRUE(ended->_buyButton->IsInteractable());

    // Long enough for one step of a second and too short for two: 86400 becomes 86399, while the
    // ended row stays at 0 instead of going negative.
    Wait(1.1f);
    EXPECT_EQ(oneDay->RemainingSeconds(), static_cast<float>(Day - 1));
    EXPECT_EQ(oneDay->_timeLimitText->text(), StringExtension::ToDateTimeA(static_cast<float>(Day - 1)));
    EXPECT_TRUE(oneDay->_buyButton->IsInteractable());
    EXPECT_FALSE(ended->_buyButton->IsInteractable());
    EXPECT_EQ(ended->RemainingSeconds(), 0);
    EXPECT_EQ(ended->_timeLimitText->text(), StringExtension::ToDateTimeA(0.0f));
    // Rows of whole days keep their buy button and text.
    EXPECT_TRUE(RowOf<CreateHomeListView>(*view, 1)->_buyButton->IsInteractable());
    EXPECT_EQ(RowOf<CreateHomeListView>(*view, 1)->_timeLimitText->text(), "2 Days Left");

    // A disabled buy button opens nothing.
    ended->_buyButton->Click();
    Frames(4);
    EXPECT_EQ(Confirmation(), nullptr);
}

// The picked colour lives in the offer's ColorString. Row and confirmation hold the same offer
// object, so a pick on the row reaches the request without being passed along.
TEST_F(HomeCreationTest, AColourHomeSendsThePickedColourWhiteUntilPickedAndAgainAfterARebinding) {
    auto* view = OpenWithOffers({{2, "Plain", ""}});
    ASSERT_NE(view, nullptr);
    auto* row = RowOf<CreateHomeColorListView>(*view, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Offer()->ColorString, "FFFFFF");

    // The picker stops the list from scrolling while it is shown.
    auto* scroll = view->_list->scrollRect();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(row->_colorPicker->draggable);
    // One button both opens and closes the picker, and a second one closes it. Scrolling has to
    // come back either way, or the list would stay stuck.
    row->_pickerButton->Click();
    EXPECT_TRUE(row->PickerShown());
    EXPECT_TRUE(row->_colorPickerObject->activeSelf());
    EXPECT_FALSE(scroll->vertical);
    row->_pickerButton->Click();
    EXPECT_FALSE(row->_colorPickerObject->activeSelf());
    EXPECT_TRUE(scroll->vertical);
    row->_pickerButton->Click();
    row->_closePickerButton->Click();
    EXPECT_FALSE(row->PickerShown());
    EXPECT_TRUE(scroll->vertical);

    // Untouched: white.
    row->_buyButton->Click();
    Frames(4);
    auto* confirm = Confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Offer(), row->Offer());
    EXPECT_TRUE(confirm->_colorPreview->gameObject()->activeSelf());
    EXPECT_FALSE(confirm->_thumbnail->gameObject()->activeSelf());
    confirm->_buyButton->Click();
    auto buy = NextOf(Request::kCreateHomeBuy);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->create_home_buy().create_home_id(), 2u);
    EXPECT_EQ(buy->create_home_buy().home_color(), "FFFFFF");
    // A refused purchase leaves the confirmation open, so it is closed by hand before the next
    // round.
    AnswerBuy(false, ::UNEXPECTED);
    Windows::CloseTop();
    Frames(4);

    // A colour picked on the row travels with the offer; the preview's four corners show it.
    row->OnColorChange(engine::Color(1, 0.5f, 0));
    // Channels are rounded to bytes: 0.5 * 255 = 127.5 becomes 128, which is 80 in hex.
    EXPECT_EQ(row->Offer()->ColorString, "FF8000");
    EXPECT_EQ(row->_preview->material()->GetColor(engine::properties::kBottomLeftColor).g, 0.5f);
    row->_buyButton->Click();
    Frames(4);
    confirm = Confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->_colorPreview->material()->GetColor(engine::properties::kTopRightColor).r, 1.0f);
    confirm->_buyButton->Click();
    buy = NextOf(Request::kCreateHomeBuy);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->create_home_buy().home_color(), "FF8000");
    AnswerBuy(false, ::UNEXPECTED);
    Windows::CloseTop();
    Frames(4);

    // Bound again (scrolled out and back, or a new answer), the row starts over at white.
    row->Bind(row->Offer(), view->ScrollSwitch());
    // The row's own offer was bound again, so the colour stored in it is overwritten and FF8000
    // does not survive.
    EXPECT_EQ(row->Offer()->ColorString, "FFFFFF");
}

TEST_F(HomeCreationTest, APictureHomeIsBoughtWithoutAColour) {
    auto* confirm = OpenConfirmation({1, "Cottage", "Home_Small", false, 300});
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->_thumbnail->gameObject()->activeSelf());
    EXPECT_FALSE(confirm->_colorPreview->gameObject()->activeSelf());
    EXPECT_EQ(confirm->_nameText->text(), "Cottage");
    confirm->_buyButton->Click();
    auto buy = NextOf(Request::kCreateHomeBuy);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->create_home_buy().create_home_id(), 1u);
    EXPECT_EQ(buy->create_home_buy().home_color(), "");
}

// The notice shows price minus balance, for the two shortage errors and a positive result: 250 -
// 100 = 150, while 250 - 400 = -150 shows nothing. 2,000,000,000 + 3,000,000,000 = 5,000,000,000
// does not fit 32 bits and is held to 2,147,483,647.
TEST_F(HomeCreationTest, AShortBalanceShowsWhatIsMissingHeldToAPositive32BitAmount) {
    struct Case {
        const char* name;
        bool cash;
        int32_t price;
        int64_t balance;
        ::Error error;
        int32_t shown;  // 0: no notice
    };
    const Case cases[] = {
        {"coins", false, 250, 100, ::INSUFFICIENT_COIN, 150},
        {"cash", true, 50, 20, ::INSUFFICIENT_CASH, 30},
        {"a balance grown past the price", false, 250, 400, ::INSUFFICIENT_COIN, 0},
        {"a difference past 32 bits", false, 2'000'000'000, -3'000'000'000LL, ::INSUFFICIENT_COIN,
         std::numeric_limits<int32_t>::max()},
        {"another refusal", false, 250, 100, ::UNEXPECTED, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotEnoughCurrencyNotice::History().clear();
        // The other currency is set to zero, so a notice worked out from the wrong balance would
        // show the full price.
        world->GoldValue.SetValue(c.cash ? 0 : c.balance);
        world->CashValue.SetValue(c.cash ? static_cast<int32_t>(c.balance) : 0);
        auto* confirm = OpenConfirmation({9, "Cottage", "Home_Small", c.cash, c.price});
        ASSERT_NE(confirm, nullptr);
        confirm->_buyButton->Click();
        ASSERT_TRUE(NextOf(Request::kCreateHomeBuy));
        AnswerBuy(false, c.error);
        if (c.shown == 0) {
            EXPECT_TRUE(NotEnoughCurrencyNotice::History().empty());
        } else {
            ASSERT_EQ(NotEnoughCurrencyNotice::History().size(), 1u);
            EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].missing, c.shown);
            EXPECT_EQ(NotEnoughCurrencyNotice::History()[0].isCash, c.cash);
        }
        // The confirmation stays open beneath.
        EXPECT_NE(Confirmation(), nullptr);
        // Closes the notice, if there is one, and the confirmation under it. The limit of four
        // keeps a popup that will not close from hanging the test; the assertion after the loop
        // reports it.
        for (int i = 0; i < 4 && controller->CurrentPopupTransition(); ++i) {
            Windows::CloseTop();
            Frames(4);
        }
        ASSERT_EQ(controller->CurrentPopupTransition(), nullptr);
    }
}

}  // namespace
