// The home lists, the home search, the filter and the owner's settings against the scripted game server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "homes/MyHomeItemListView.h"
#include "homes/SubPageHomeInfoView.h"
#include "homes/SubPageHomeListWindowView.h"
#include "homes/SubPageHomeSearchView.h"
#include "homes/SubPageHomeTypeSelectWindowView.h"
#include "homes/SubPageNavigatorSelectViewModel.h"
#include "homes/SubPageSettingHomeView.h"
#include "homes/SubPageWorldHomeFilterWindowView.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "tests/homes/NavigatorFixture.h"

namespace {

using Domain::Home::HomeCategoryEnum;
using testsupport::NavigatorFixture;

// Each test opens a window through the fixture's OpenView, takes the request it sent with NextOf,
// plays the server with AnswerHomes, AnswerPin or Answer, then reads the widgets and the model.
// The order matters: the model has no homes to show before an answer is played.
class HomeListTest : public NavigatorFixture {
protected:
    // A template because the list windows, which share no base here, only need a _list member. It
    // looks through the active cells, so a home without a cell on screen gives null, as does an id
    // not in the list; callers assert on the result before using it.
    template <class View>
    MyHomeItemListView* RowOf(View& view, uint64_t id) {
        for (const auto& ref : view._list->activeCellViews()) {
            auto* cell = dynamic_cast<MyHomeItemListView*>(ref.Get());
            // The cast skips cells of another type, and the model check skips a cell that is not
            // bound, so neither is dereferenced.
            if (cell && cell->ViewModel() && cell->ViewModel()->MyHomeId() == id) return cell;
        }
        return nullptr;
    }
    // Keeps the model's order, so comparing the result with a vector checks the sorting as well as
    // which homes are listed.
    static std::vector<uint64_t> Ids(const SubPageHomeListWindowViewModel& model) {
        std::vector<uint64_t> ids;
        for (const auto& item : model.ListMyHomeItemViewModels()) ids.push_back(item->MyHomeId());
        return ids;
    }
};

TEST_F(HomeListTest, TheOwnListPutsPinnedHomesFirstInTheServersOrderAndShowsItsEmptyState) {
    auto* view = OpenView<SubPageHomeListWindowView, SubPageHomeListWindowTransition>();
    ASSERT_NE(view, nullptr);
    auto search = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->home_search().mode(), Request_HomeSearch::USER);
    EXPECT_EQ(search->home_search().user_id(), Own);
    // Until the first answer the loading group stands in for the list; the two groups swap once
    // homes arrive.
    EXPECT_TRUE(view->_loadingGroup->activeSelf());
    EXPECT_FALSE(view->_listGroup->activeSelf());

    // The values after the name are the player count, the capacity and the pin.
    AnswerHomes({{1, "A"}, {2, "B", 0, 10, true}, {3, "C"}, {4, "D", 0, 10, true}});
    // Sorting by pin must be stable: 2 and 4 move to the front in the order the server sent them,
    // then 1 and 3 follow in theirs. Sorting by id within each group would pass here too, so the
    // server's order is only told apart from the pinned ones moving up.
    EXPECT_EQ(Ids(*view->ViewModel()), (std::vector<uint64_t>{2, 4, 1, 3}));
    EXPECT_TRUE(view->_listGroup->activeSelf());
    EXPECT_FALSE(view->_loadingGroup->activeSelf());
    EXPECT_TRUE(view->_createHomeButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->_emptyGroup->activeSelf());
    auto* pinned = RowOf(*view, 2);
    ASSERT_NE(pinned, nullptr);
    EXPECT_TRUE(pinned->ShowsPinned());

    // B pinned while A was: A's model unpins at once, and the list is asked for again.
    AnswerPin(1, true);
    // The rows are not re-sorted by a pin answer: index 0 is still home 2, which lost its pin, and
    // index 2 is still home 1, which gained it. The new order has to come with the next list.
    EXPECT_FALSE(view->ViewModel()->ListMyHomeItemViewModels()[0]->IsPin());
    EXPECT_TRUE(view->ViewModel()->ListMyHomeItemViewModels()[2]->IsPin());
    auto again = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->home_search().user_id(), Own);

    // An empty answer must also clear the rows of the list before it, not just show the empty
    // group.
    AnswerHomes({});
    EXPECT_TRUE(view->_emptyGroup->activeSelf());
    EXPECT_EQ(view->_list->numberOfCells(), 0);
}

// The models add and remove their listeners from one list: each one disposed is heard no more, the other
// still.
TEST_F(HomeListTest, EachListModelStopsHearingWhenDisposedAndOnlyOnce) {
    // Counts listeners per event. The counts are compared with a baseline, not with zero, because
    // other objects may be listening to the same events.
    const auto heard = [] {
        return std::vector<size_t>{
            EventCenter::ListenerCount(QMGameEvent::GAME_GET_LIST_HOME_BY_WORLD_SEARCH),
            EventCenter::ListenerCount(QMGameEvent::GAME_HOME_PIN_RESULT),
            EventCenter::ListenerCount(QMGameEvent::GAME_CREATE_HOME_BY_ID_RESULT),
            EventCenter::ListenerCount(QMGameEvent::GAME_JOINROOM_RESULT)};
    };
    const auto before = heard();
    SubPageNavigatorSelectViewModel navigator(Own);
    SubPageHomeListWindowViewModel list(Own, "me");
    const auto both = heard();
    // Both models hear home lists and pin results, so those counts rise by two; the create and
    // join results gain one listener between them.
    EXPECT_EQ(both[0], before[0] + 2);
    EXPECT_EQ(both[1], before[1] + 2);
    EXPECT_EQ(both[2], before[2] + 1);
    EXPECT_EQ(both[3], before[3] + 1);
    navigator.Dispose();
    // The second call must change nothing. If it removed a listener again, it would take away the
    // list model's, and the counts below would fall to the baseline instead of one above it.
    navigator.Dispose();
    // The create and join counts are back at the baseline, so those listeners were the navigator
    // model's; what is left are the list model's two.
    EXPECT_EQ(heard(), (std::vector<size_t>{before[0] + 1, before[1] + 1, before[2], before[3]}));
    list.Dispose();
    EXPECT_EQ(heard(), before);
}

TEST_F(HomeListTest, ABoughtHomeSetsTheBalanceItWasPaidInAndIsJoined) {
    auto* view = OpenView<SubPageHomeListWindowView, SubPageHomeListWindowTransition>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(NextOf(Request::kHomeSearch));
    // The two balances start at different values so that a write to the wrong one shows.
    world->GoldValue.SetValue(1000);
    world->CashValue.SetValue(30);
    Response bought;
    auto* buy = bought.mutable_create_home_buy();
    buy->set_success(true);
    buy->set_home_id(77);
    // This is the balance after the purchase, not the price: cash goes from 30 straight to 12,
    // with no subtraction, and gold stays at 1000.
    buy->set_currency_post_balance(12);
    buy->set_create_home_currency_type(::CASH);
    Answer<Domain::Home::HomeAddResponse>(bought, QMGameEvent::GAME_CREATE_HOME_BY_ID_RESULT);
    EXPECT_EQ(world->CashValue.Value(), 12);
    EXPECT_EQ(world->GoldValue.Value(), 1000);
    // The join follows from the answer alone, without a tap, and uses the new home's id from it.
    auto join = NextOf(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::HOME);
    EXPECT_EQ(join->join_room().room_key().id(), 77u);
}

// The same window is opened once for the own user and once for user 99. The placeholder depends on
// whose id was passed, while the missing pins and the owner's name on the card hold in both cases.
TEST_F(HomeListTest, AnotherPlayersListHasNoPinsAndSaysWhoseHomesAreMissing) {
    struct Case {
        uint64_t user;
        bool ownPlaceholder;
    };
    for (const auto& c : {Case{Own, true}, Case{99, false}}) {
        auto* view = OpenView<SubPageOtherUserHomeListWindowView, SubPageOtherUserHomeListWindowTransition>(
            c.user, std::string("Zed"));
        ASSERT_NE(view, nullptr);
        auto search = NextOf(Request::kHomeSearch);
        ASSERT_TRUE(search);
        EXPECT_EQ(search->home_search().user_id(), c.user);
        AnswerHomes({});
        EXPECT_EQ(view->_emptyOwnPlaceholder->activeSelf(), c.ownPlaceholder);
        EXPECT_EQ(view->_emptyOtherPlaceholder->activeSelf(), !c.ownPlaceholder);
        // The home arrives pinned and with a 48 character name, so the row has both a pin to hide
        // and a name to shorten.
        AnswerHomes({{5, std::string(48, 'x'), 0, 10, true}});
        auto* row = RowOf(*view, 5);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->ShowsPinned());
        // The first 44 characters plus three dots make 47, one fewer than the name had. The card
        // below has room for the name and shows all 48.
        EXPECT_EQ(row->_nameText->text(), std::string(44, 'x') + "...");
        row->_infoButton->Click();
        // The card opens over some frames, so it can't be looked up right after the click.
        Frames(4);
        auto* card = controller->CurrentPopupTransition()->GetPopupInstance<SubPageHomeInfoView>();
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->ViewModel()->ShowPinButton);
        EXPECT_EQ(card->ViewModel()->UserOwner, "Zed");
        EXPECT_EQ(card->_nameText->text(), std::string(48, 'x'));
        // Closes the card and the list together, so the next case starts with no window left from
        // this one.
        controller->CloseAllImmediately();
        Frames(2);
    }
    // The own list afterwards lists the own user, whatever the other list showed.
    ASSERT_NE((OpenView<SubPageHomeListWindowView, SubPageHomeListWindowTransition>()), nullptr);
    auto own = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->home_search().user_id(), Own);
}

TEST_F(HomeListTest, TheSearchWaitsForThePauseTrimsAndSearchesAgainAfterTheFieldWasCleared) {
    auto* view = OpenView<SubPageHomeSearchView, SubPageSearchHomeWindowTransition>();
    ASSERT_NE(view, nullptr);
    // The steps of 0.1 seconds are shorter than the search's pause, so each new text replaces the
    // one before it and neither "c" nor "ca" is sent.
    for (const char* text : {"c", "ca", "cab"}) {
        view->_input->SetText(text);
        Wait(0.1f);
    }
    // One search, for the last text only.
    auto search = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->home_search().mode(), Request_HomeSearch::TERM);
    EXPECT_EQ(search->home_search().term(), "cab");
    AnswerHomes({{8, "Cabin"}});
    EXPECT_EQ(view->_list->numberOfCells(), 1);
    EXPECT_FALSE(view->_noResultGroup->activeSelf());

    view->_input->SetText("cab ");
    // The same 0.3 seconds are enough for a search to go out further down, so silence here means
    // the term was held back and not merely late.
    Wait(0.3f);
    EXPECT_TRUE(NothingSent());  // the trimmed term is the one sent

    // Clearing the field sends nothing and empties the rows, but it also forgets the last term.
    // Without that, the "cab" typed next would equal the last one sent and be dropped as a repeat.
    view->_input->SetText("");
    Wait(0.3f);
    EXPECT_TRUE(NothingSent());
    EXPECT_TRUE(view->Rows().empty());
    view->_input->SetText("cab");
    Wait(0.3f);
    auto again = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->home_search().term(), "cab");

    AnswerHomes({});
    EXPECT_TRUE(view->_noResultGroup->activeSelf());
    // A pin answer repeats the current term even though the last result was empty and home 8 is no
    // longer listed.
    AnswerPin(8, true);
    auto repeated = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->home_search().term(), "cab");
}

TEST_F(HomeListTest, TheFilterOpensOnTheLastChoiceAndAnswersItInCategoryOrder) {
    std::vector<SubPageWorldHomeFilterWindowView::Filter> answers;
    // The window hands its choice to this observer. It outlives both openings, so the answers pile
    // up in one vector and the sizes below count them.
    engine::rx::Observer<HomeFilter> observer([&answers](const HomeFilter& f) { answers.push_back(f); });
    // The categories are passed in reverse of their toggle order on purpose, so the answer shows
    // whether the window rebuilds the list or returns the one it was given.
    auto* view = OpenView<SubPageWorldHomeFilterWindowView, SubPageWorldHomeFilterWindowTransition>(
        HomeFilter{{HomeCategoryEnum::PARTY, HomeCategoryEnum::KORVANGAMES}, 2}, observer);
    ASSERT_NE(view, nullptr);
    // Toggles 1 and 5 stand for the two categories passed in, and the mode 2 is used directly as
    // an index into the mode toggles.
    EXPECT_TRUE(view->_categoryToggles[1]->isOn());
    EXPECT_TRUE(view->_categoryToggles[5]->isOn());
    EXPECT_FALSE(view->_categoryToggles[0]->isOn());
    EXPECT_TRUE(view->_modeToggles[2]->isOn());
    view->_filterButton->Click();
    Frames(4);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first,
              (std::vector<HomeCategoryEnum>{HomeCategoryEnum::KORVANGAMES, HomeCategoryEnum::PARTY}));
    EXPECT_EQ(answers[0].second, 2);
    EXPECT_EQ(controller->CurrentPopupTransition(), nullptr);

    view = OpenView<SubPageWorldHomeFilterWindowView, SubPageWorldHomeFilterWindowTransition>(
        HomeFilter{{}, 0}, observer);
    ASSERT_NE(view, nullptr);
    view->_filterButton->Click();
    ASSERT_EQ(answers.size(), 2u);
    // Choosing no category is a valid answer: the observer still hears it, with an empty list.
    EXPECT_TRUE(answers[1].first.empty());
}

// HoldHomeSettings must come before a window is opened, since the windows show and send the
// settings kept in the world. Its arguments are the name, the lock and, where given, whether the
// home is inside a house and the house type.
class HomeSettingsTest : public NavigatorFixture {
protected:
    // The model is made with a null argument, yet the view shows the held home, so its values come
    // from the kept settings.
    SubPageSettingHomeView* OpenSettings() {
        return OpenView<SubPageSettingHomeView, SubPageSettingHomeTransition>(
            std::make_shared<SubPageSettingHomeViewModel>(nullptr));
    }
    // A refusal carries only the flag and the error, with no home record. A success carries home
    // 500 as a locked trading home, which differs from the held unlocked party home, so a redraw
    // can be seen.
    void AnswerSetting(bool success, ::Error error, const std::string& name = "Renamed") {
        Response response;
        auto* setting = response.mutable_home_setting();
        setting->set_success(success);
        setting->set_error(error);
        if (success) {
            auto* home = setting->mutable_home();
            home->set_home_id(500);
            home->set_home_name(name);
            home->set_home_category(::Home::TRADING);
            home->set_home_lock(true);
            home->mutable_user()->set_user_id(7);
            // Calling the mutable accessor is enough to mark the sub-message as present, with its
            // default values.
            home->mutable_user()->mutable_user_combat();
        }
        Answer<Domain::Home::HomeSettingResponse>(response, QMGameEvent::GAME_JOIN_HOME_SETTING_RESULT);
    }
};

TEST_F(HomeSettingsTest, TheRenameTrimsAndCountsUtf16UnitsBeforeSending) {
    HoldHomeSettings("Old name", false);
    auto* view = OpenView<SubPageSettingHomeChangeNameView, SubPageChangeHomeNameTransition>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_input->text(), "Old name");
    struct Case {
        std::string typed;
        std::optional<std::string> sent;  // none: refused with pop-up 26
    };
    const std::string forty(40, 'n');
    // The name is trimmed first and must then have 3 to 40 UTF-16 units. Forty letters and a space
    // are 41 units typed but 40 after trimming, so they pass; 41 letters don't. The four byte
    // character counts as two units and is refused alone, but passes with a letter after it. That
    // letter is a separate literal because the hex escape would otherwise swallow it.
    const Case cases[] = {
        {"ab", std::nullopt},
        {"  abc  ", "abc"},
        {forty, forty},
        {forty + "n", std::nullopt},
        {forty + " ", forty},
        {"\xF0\x9F\x8F\xA0", std::nullopt},  // one character, two units
        {"\xF0\x9F\x8F\xA0"
         "a",
         "\xF0\x9F\x8F\xA0"
         "a"},  // three units
    };
    for (const auto& c : cases) {
        view->_input->SetText(c.typed);
        view->_confirmButton->Click();
        Frames(4);
        if (!c.sent) {
            EXPECT_EQ(TopPopup(), SubPageSettingHomeView::POPUP_NAME_INVALID) << c.typed;
            EXPECT_TRUE(NothingSent()) << c.typed;
            // The pop-up has to go before the next case, or TopPopup would still report this one.
            AnswerTopPopup();
            continue;
        }
        auto request = NextOf(Request::kHomeSetting);
        ASSERT_TRUE(request) << c.typed;
        EXPECT_EQ(request->home_setting().home_name(), *c.sent);
        // The request carries the whole record, so fields the window doesn't edit must go out with
        // their held values, or a rename would overwrite them.
        EXPECT_EQ(request->home_setting().home_category(), ::Home::PARTY);
        EXPECT_EQ(request->home_setting().home_spawn_x(), 3);
    }
    // Any answer closes the rename window.
    AnswerSetting(false, ::NAME_TAKEN);
    Frames(4);
    EXPECT_EQ(controller->CurrentPopupTransition(), nullptr);
}

TEST_F(HomeSettingsTest, AnswersRedrawOrSayWhyTheNameWasRefused) {
    HoldHomeSettings("Old name", false);
    auto* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_homeNameText->text(), "Old name");
    EXPECT_EQ(view->_categoryText->text(), "Party");
    EXPECT_FALSE(view->ShowsLocked());

    AnswerSetting(true, ::NONE, "Renamed");
    EXPECT_EQ(view->_homeNameText->text(), "Renamed");
    EXPECT_EQ(view->_categoryText->text(), "Trading");
    EXPECT_TRUE(view->ShowsLocked());

    struct Case {
        ::Error error;
        int popup;
    };
    // A popup of -1 means neither name pop-up may be on top. It doesn't claim that nothing is
    // shown for a taken name.
    for (const auto& c : {Case{::NAME_INVALID, 26}, Case{::NAME_PROFANITY, 27}, Case{::NAME_TAKEN, -1}}) {
        AnswerSetting(false, c.error);
        Frames(4);
        if (c.popup < 0) {
            EXPECT_NE(TopPopup(), 26);
            EXPECT_NE(TopPopup(), 27);
        } else {
            EXPECT_EQ(TopPopup(), c.popup);
            AnswerTopPopup();
        }
    }
}

TEST_F(HomeSettingsTest, LockTwiceSendsTheSameFlipAndConfirmationsCancelledByTheBackdropSendNothing) {
    HoldHomeSettings("Home", false);
    auto* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    // Both clicks come before any answer, and the lock is flipped from the kept value, which is
    // still false. Both requests therefore ask for true, not for true and then false.
    view->_lockButton->Click();
    view->_lockButton->Click();
    for (int i = 0; i < 2; ++i) {
        auto request = NextOf(Request::kHomeSetting);
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->home_setting().home_lock());
    }
    for (auto* button : {view->_removeAllButton.Get(), view->_deleteHomeButton.Get()}) {
        button->Click();
        Frames(6);
        const int asked = TopPopup();
        EXPECT_TRUE(asked == 30 || asked == 31);
        // Tapping the backdrop dismisses the question as a refusal, so neither the clearing nor
        // the deletion may be sent.
        TapFilter();
        Frames(6);
        EXPECT_NE(TopPopup(), asked);
        EXPECT_TRUE(NothingSent());
    }
    // Asked again and this time answered, the question sends the clear request, which shows that
    // the silence above came from the backdrop.
    view->_removeAllButton->Click();
    Frames(6);
    AnswerTopPopup();
    EXPECT_TRUE(NextOf(Request::kHomeClear));
}

TEST_F(HomeSettingsTest, TheGreenhouseAndAHomeInsideAHouseCannotBeDeleted) {
    struct Case {
        bool inside;
        Networks::Factory::EnumHouseType type;
        bool deletable;
    };
    using Networks::Factory::EnumHouseType;
    // The first case is the control; each of the others changes one thing, so either the house
    // type or being inside is enough to block deletion.
    for (const auto& c : {Case{false, EnumHouseType::None, true}, Case{false, EnumHouseType::Plants, false},
                          Case{true, EnumHouseType::None, false}}) {
        HoldHomeSettings("Home", false, c.inside, c.type);
        auto* view = OpenSettings();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_deleteHomeButton->IsInteractable(), c.deletable);
        // The click is made on the disabled button too: it must not bring up the delete question,
        // pop-up 31.
        view->_deleteHomeButton->Click();
        Frames(6);
        EXPECT_EQ(TopPopup() == 31, c.deletable);
        controller->CloseAllImmediately();
        Frames(2);
    }
}

TEST_F(HomeSettingsTest, TheSettingsWindowOpensUnboundWithoutAModel) {
    HoldHomeSettings("Home", false);
    auto* view = OpenView<SubPageSettingHomeView, SubPageSettingHomeTransition>(
        std::shared_ptr<SubPageSettingHomeViewModel>());
    ASSERT_NE(view, nullptr);
    // The kept settings hold a name, but without a model nothing is bound and the text stays
    // empty.
    EXPECT_EQ(view->_homeNameText->text(), "");
}

TEST_F(HomeSettingsTest, TheCategoryChoiceStartsOnTheCurrentOneAndAnyAnswerClosesIt) {
    HoldHomeSettings("Home", false);
    auto* view = OpenView<SubPageHomeTypeSelectWindowView, SubPageHomeTypeSelectWindowTransition>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_toggles[5]->isOn());
    EXPECT_TRUE(view->_checkMarks[5]->_checkMarkImage->activeSelf());
    // With the current toggle switched off no category is chosen, and confirming then sends
    // nothing.
    view->_toggles[5]->SetIsOn(false);
    view->_confirmButton->Click();
    EXPECT_TRUE(NothingSent());
    // Toggle 2 is the chat category. The held name goes out with it, as the request carries the
    // other settings along.
    view->_toggles[2]->SetIsOn(true);
    view->_confirmButton->Click();
    auto request = NextOf(Request::kHomeSetting);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->home_setting().home_category(), ::Home::CHAT);
    EXPECT_EQ(request->home_setting().home_name(), "Home");
    AnswerSetting(false, ::UNEXPECTED);
    Frames(4);
    EXPECT_EQ(controller->CurrentPopupTransition(), nullptr);
}

TEST_F(HomeSettingsTest, ARefusedRenameLeavesTheKeptSettingsAndTheCurrentHomeAsTheyWere) {
    // Being inside and the plants type are set so that a record rebuilt from a refusal, with
    // default values, would differ from the held one.
    HoldHomeSettings("Home", false, true, Networks::Factory::EnumHouseType::Plants);
    auto* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    for (auto error : {::NAME_INVALID, ::NAME_PROFANITY, ::UNEXPECTED}) {
        AnswerSetting(false, error);
        Frames(4);
        if (TopPopup() == 26 || TopPopup() == 27) AnswerTopPopup();
        ASSERT_TRUE(world->HomeSettingResponse) << error;
        // Taken anew in each round, because an answer may put another record in its place.
        const auto& kept = *world->HomeSettingResponse;
        // The refusal's error must not be written into the kept record, which later windows and
        // requests read.
        EXPECT_EQ(kept.ErrorType(), Networks::Factory::ErrorType::None) << error;
        EXPECT_EQ(kept.HomeId(), 500u);
        EXPECT_EQ(kept.HomeName, "Home");
        EXPECT_EQ(kept.HomeCategory, HomeCategoryEnum::PARTY);
        EXPECT_EQ(kept.MaxUserSize(), 10);
        EXPECT_TRUE(kept.IsHomeInsideFurniture());
        EXPECT_EQ(kept.HouseType(), Networks::Factory::EnumHouseType::Plants);
        EXPECT_EQ(kept.OwnUser(), world->CurrentUserProfile);
        EXPECT_EQ(view->_homeNameText->text(), "Home");
    }
    // An accepted answer is the home's new record.
    AnswerSetting(true, ::NONE, "Renamed");
    ASSERT_TRUE(world->HomeSettingResponse);
    EXPECT_EQ(world->HomeSettingResponse->HomeName, "Renamed");
    EXPECT_EQ(world->HomeSettingResponse->HomeId(), 500u);
}

}  // namespace
