// The navigator against the scripted game server: its tabs and what they ask for, the kept tab, filter and
// scroll position, its banners and rows, the answers it hears, and the tutorial's banner taps.

#include <gtest/gtest.h>

#include <string>

#include "homes/HomeRowLooks.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/MyHomeItemListView.h"
#include "homes/NavigatorTexts.h"
#include "homes/SubPageHomeInfoView.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "homes/SubPageTutorialNavigatorHighlightViews.h"
#include "homes/WorldBannerItemListView.h"
#include "homes/WorldHomeItemListView.h"
#include "tests/homes/NavigatorFixture.h"
#include "tutorial/TutorialController.h"

namespace {

using Domain::Enums::NavigatorTabEnum;
using Domain::Home::HomeCategoryEnum;
using testsupport::NavigatorFixture;

// The tests work at two ends: they tap or feed the view, then read what reached the server and
// what the world kept. The world outlives a closed window, which is how a tab, filter or scroll
// position can come back when the navigator is opened again.
class NavigatorTest : public NavigatorFixture {
protected:
    // The window does its first work only after its opening delay, so the extra 0.05 seconds carry
    // the test past it. Without the wait, tabs and banners might be read too early. Callers check
    // the result for null where it matters.
    SubPageNavigatorSelectView* Open() {
        auto* view = OpenView<SubPageNavigatorSelectView, SubPageNavigatorSelectTransition>();
        Wait(SubPageNavigatorSelectView::OPEN_DELAY_SECONDS + 0.05f);
        return view;
    }
    // Skips inactive children, so the indexes used by the tests count only the banners shown. The
    // pointers belong to the view and are of no use once it closes.
    std::vector<WorldBannerItemListView*> Banners(SubPageNavigatorSelectView& view) {
        std::vector<WorldBannerItemListView*> banners;
        for (const auto& child : view._bannerContent->children())
            if (child->activeSelf()) banners.push_back(child->GetComponent<WorldBannerItemListView>());
        return banners;
    }
    // Finds a home among the active cells only, and returns null for one without a cell. The cells
    // of both home tabs sit in the same list, so the cast also tells which kind is shown.
    template <class Cell>
    Cell* CellOf(SubPageNavigatorSelectView& view, uint64_t id) {
        for (const auto& ref : view._list->activeCellViews()) {
            auto* cell = dynamic_cast<Cell*>(ref.Get());
            if (!cell || !cell->ViewModel()) continue;
            // The two models expose the id differently, one as a field and the other as a method.
            // The constexpr branch keeps the one that doesn't fit the cell type from being
            // compiled.
            if constexpr (std::is_same_v<Cell, WorldHomeItemListView>) {
                if (cell->ViewModel()->WorldHomeId == id) return cell;
            } else {
                if (cell->ViewModel()->MyHomeId() == id) return cell;
            }
        }
        return nullptr;
    }
    // Ids start at 101, so an id can't be mistaken for a row index: the second home is 102. For n
    // of zero the list is empty.
    static std::vector<Home> ManyHomes(int n) {
        std::vector<Home> homes;
        for (int i = 1; i <= n; ++i)
            homes.push_back({static_cast<uint64_t>(100 + i), "Home " + std::to_string(i)});
        return homes;
    }
};

TEST_F(NavigatorTest, FirstOpeningShowsTheTownAndItsPlayerCounts) {
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    // The town tab asks for the player counts of its places, not for homes.
    ASSERT_TRUE(NextOf(Request::kEnvSearch));
    EXPECT_TRUE(view->_bannerGroup->activeSelf());
    EXPECT_FALSE(view->_homeGroup->activeSelf());
    EXPECT_TRUE(view->_worldTab->isOn());
    auto banners = Banners(*view);
    ASSERT_EQ(banners.size(), 5u);
    EXPECT_EQ(banners[0]->ViewModel()->World.UniqueID, GreenHouse);
    EXPECT_FALSE(banners[0]->_countGroup->activeSelf());  // the greenhouse hides its count
    EXPECT_TRUE(banners[4]->_countGroup->activeSelf());

    // Only the place with id 1 is in this answer. It belongs to the last banner, so the count must
    // be matched by room id and not by position.
    Response counts;
    counts.mutable_world_search()->set_room_type(::RoomKey::ENV);
    auto* park = counts.mutable_world_search()->add_room_models();
    park->mutable_room_key()->set_id(1);
    park->set_count(12);
    Answer<std::vector<Domain::Home::HomeRoom>>(counts, QMGameEvent::GAME_GET_LIST_ENV_BY_WORLD_SEARCH);
    EXPECT_EQ(banners[4]->_countText->text(), "12");
    // A place the answer leaves out shows zero.
    EXPECT_EQ(banners[1]->_countText->text(), "0");
}

TEST_F(NavigatorTest, TheHomesTabComesBackWithItsFilterAndScrollPositionOnce) {
    auto* view = Open();
    ASSERT_TRUE(NextOf(Request::kEnvSearch));
    TapOn(*view->_homeTab);
    auto first = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->home_search().mode(), Request_HomeSearch::ACTIVE);
    EXPECT_EQ(first->home_search().home_categories_size(), 0);

    // Feeds the view through the same observer the filter window reports to, so that window
    // needn't be opened. Mode 2 becomes the favourite search.
    view->FilterObserver().OnNext({{HomeCategoryEnum::KORVANGAMES, HomeCategoryEnum::PARTY}, 2});
    auto filtered = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(filtered);
    EXPECT_EQ(filtered->home_search().mode(), Request_HomeSearch::FAVORITE);
    ASSERT_EQ(filtered->home_search().home_categories_size(), 2);
    EXPECT_EQ(filtered->home_search().home_categories(1), ::Home::PARTY);
    AnswerHomes(ManyHomes(30));
    ASSERT_EQ(view->_list->numberOfCells(), 30);
    view->_list->SetScrollPosition(200);
    // The list needs frames to lay out its cells for the new position before one of them is
    // picked.
    Frames(2);
    auto* cell = dynamic_cast<WorldHomeItemListView*>(view->_list->activeCellViews()[1].Get());
    ASSERT_NE(cell, nullptr);
    // The id is read from the cell instead of being worked out from the position, so the test
    // doesn't depend on the row height.
    const uint64_t tapped = cell->ViewModel()->WorldHomeId;
    cell->_homeButton->Click();
    auto join = NextOf(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::HOME);
    EXPECT_EQ(join->join_room().room_key().id(), tapped);
    // Tapping a home to join it keeps the tab and the scroll position in the world.
    EXPECT_EQ(world->NavigatorTabIndex, NavigatorTabEnum::HOME);
    EXPECT_FLOAT_EQ(world->CurrentPositionOnHomeList, 200);

    controller->CloseAllImmediately();
    Frames(2);
    // The reopened window starts on the homes tab and searches with the kept filter, without a tap
    // or a new filter.
    view = Open();
    ASSERT_NE(view, nullptr);
    auto again = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->home_search().mode(), Request_HomeSearch::FAVORITE);
    EXPECT_EQ(again->home_search().home_categories_size(), 2);
    EXPECT_TRUE(view->_homeTab->isOn());
    EXPECT_EQ(view->_modeCaption->text(), NavigatorTexts.navigator.modes[2]);
    // The position is checked after this answer, since an empty list has nothing to scroll. The
    // same thirty homes make 200 a reachable position again.
    AnswerHomes(ManyHomes(30));
    EXPECT_FLOAT_EQ(view->_list->scrollPosition(), 200);
    EXPECT_FLOAT_EQ(world->CurrentPositionOnHomeList, 0);  // used once
}

TEST_F(NavigatorTest, AnEmptyAnswerShowsThePlaceholderOfItsModeAndAListOnTheTownTabChangesNothing) {
    auto* view = Open();
    AnswerHomes(ManyHomes(3));  // heard on the town tab: nothing taken
    EXPECT_TRUE(view->ViewModel()->ListHomeItemViewModels.empty());
    EXPECT_TRUE(view->ViewModel()->ListMyHomeItemViewModels.empty());
    EXPECT_TRUE(view->_bannerGroup->activeSelf());

    view->ClickHomeTab();
    ASSERT_TRUE(NextOf(Request::kHomeSearch));  // the kept filter's
    // Mode 1 is the friend search, and the same number picks the placeholder for an empty answer,
    // so placeholder 1 shows and 0 stays hidden.
    view->FilterObserver().OnNext({{HomeCategoryEnum::TRADING}, 1});
    auto search = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->home_search().mode(), Request_HomeSearch::FRIEND);
    AnswerHomes({});
    EXPECT_EQ(view->_list->numberOfCells(), 0);
    EXPECT_TRUE(view->_modePlaceholders[1]->activeSelf());
    EXPECT_FALSE(view->_modePlaceholders[0]->activeSelf());
    EXPECT_FALSE(view->_spinner->IsShowing());
}

TEST_F(NavigatorTest, AModeTheFilterDoesNotOfferNeverBecomesAUserOrTermSearch) {
    auto* view = Open();
    view->ClickHomeTab();
    ASSERT_TRUE(NextOf(Request::kHomeSearch));
    // The filter's own modes are 0 to 2. The values on both sides of that range fall back to the
    // favourite search, so a stray number can't become a search that needs a user id or a term.
    for (int32_t mode : {3, 4, -1}) {
        view->FilterObserver().OnNext({{}, mode});
        auto search = NextOf(Request::kHomeSearch);
        ASSERT_TRUE(search);
        EXPECT_EQ(search->home_search().mode(), Request_HomeSearch::FAVORITE) << mode;
    }
}

TEST(HomeRowLooksTest, CountBackgroundByHowFullTheHomeIs) {
    struct Case {
        int32_t capacity;
        std::vector<int> spriteByCount;  // index = players
    };
    // Each row has one entry for every count from zero to the capacity. Empty gives 0, below half
    // gives 1, exactly half gives 0 again, above half gives 2 and full gives 3. Half is rounded
    // down: with a capacity of 7, three players count as half and four as more. With a capacity of
    // 0, a count of 0 is already full, so the full check has to win over the empty one.
    const Case cases[] = {
        {10, {0, 1, 1, 1, 1, 0, 2, 2, 2, 2, 3}},
        {7, {0, 1, 1, 0, 2, 2, 2, 3}},
        {0, {3}},
    };
    for (const auto& c : cases) {
        for (size_t count = 0; count < c.spriteByCount.size(); ++count)
            EXPECT_EQ(HomeRowLooks::CountSpriteIndex(static_cast<int32_t>(count), c.capacity),
                      c.spriteByCount[count])
                << count << " of " << c.capacity;
    }
}

TEST_F(NavigatorTest, MyHomesListPinnedFirstWithNamesShortenedFromFortyEightCharacters) {
    auto* view = Open();
    view->ClickMyHomeTab();
    auto search = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->home_search().mode(), Request_HomeSearch::USER);
    EXPECT_EQ(search->home_search().user_id(), Own);
    // The names lie on both sides of the limit: 47 characters stay whole, 48 are cut to 44 plus
    // three dots.
    const std::string name47(47, 'a'), name48(48, 'b');
    AnswerHomes({{1, name47, 0, 10}, {2, name48, 6, 10, true}, {3, "Third", 10, 10}});
    ASSERT_EQ(view->ViewModel()->ListMyHomeItemViewModels.size(), 3u);
    // Home 2 was sent second and moves up for its pin; 1 and 3 keep their order behind it.
    EXPECT_EQ(view->ViewModel()->ListMyHomeItemViewModels[0]->MyHomeId(), 2u);  // pinned first
    EXPECT_EQ(view->ViewModel()->ListMyHomeItemViewModels[1]->MyHomeId(), 1u);
    auto* whole = CellOf<MyHomeItemListView>(*view, 1);
    auto* shortened = CellOf<MyHomeItemListView>(*view, 2);
    ASSERT_TRUE(whole && shortened);
    EXPECT_EQ(whole->_nameText->text(), name47);
    EXPECT_EQ(shortened->_nameText->text(), std::string(44, 'b') + "...");
    EXPECT_TRUE(shortened->ShowsPinned());
    // Six players of ten are more than half, so the row uses sprite 2.
    EXPECT_EQ(shortened->CountSpriteIndex(), 2);
    EXPECT_TRUE(view->_myHomesTopGroup->activeSelf());
    EXPECT_FALSE(view->_myHomePlaceholder->activeSelf());

    // A pin answer pins one home at once and asks again.
    AnswerPin(3, true);
    // The rows keep their places until the new list comes: index 0 is home 2, now without its pin,
    // and index 2 is home 3, now with it.
    EXPECT_FALSE(view->ViewModel()->ListMyHomeItemViewModels[0]->IsPin());
    EXPECT_TRUE(view->ViewModel()->ListMyHomeItemViewModels[2]->IsPin());
    auto again = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->home_search().mode(), Request_HomeSearch::USER);

    // An empty answer swaps the top group for the placeholder, so only one of them is shown.
    AnswerHomes({});
    EXPECT_TRUE(view->_myHomePlaceholder->activeSelf());
    EXPECT_FALSE(view->_myHomesTopGroup->activeSelf());
}

TEST_F(NavigatorTest, WhileWaitingTheListIsAskedForAgainEveryTenSeconds) {
    auto* view = Open();
    view->ClickMyHomeTab();
    ASSERT_TRUE(NextOf(Request::kHomeSearch));
    EXPECT_TRUE(view->_spinner->IsShowing());
    // Stops one second short of the interval, and the next wait passes it by 0.2 seconds. Together
    // they bound the repeat from both sides.
    Wait(SpinningLoadingView::REFRESH_SECONDS - 1);
    EXPECT_TRUE(NothingSent());
    Wait(1.2f);
    auto again = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->home_search().mode(), Request_HomeSearch::USER);
    // An answer ends the repeating. The wait after it is longer than a whole interval, so a timer
    // still running would have sent a request.
    AnswerHomes({{1, "One"}});
    Wait(SpinningLoadingView::REFRESH_SECONDS + 0.5f);
    EXPECT_TRUE(NothingSent());
}

TEST_F(NavigatorTest, AHomeTheServerNoLongerKnowsIsDroppedAndAPinAnswerSearchesAgain) {
    auto* view = Open();
    view->ClickHomeTab();
    ASSERT_TRUE(NextOf(Request::kHomeSearch));
    AnswerHomes(ManyHomes(3));
    // Kept from before the answers, so the checks below show that this same model is changed in
    // place.
    auto model = view->ViewModel();
    auto* cell = CellOf<WorldHomeItemListView>(*view, 102);
    ASSERT_NE(cell, nullptr);
    cell->_homeButton->Click();
    ASSERT_TRUE(NextOf(Request::kJoinRoom));

    // The pin is set on the row at once, and the search is repeated in the mode of the homes tab,
    // not as a search for the own homes.
    AnswerPin(101, true);
    auto again = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->home_search().mode(), Request_HomeSearch::ACTIVE);
    EXPECT_TRUE(model->ListHomeItemViewModels[0]->IsPin);
    EXPECT_FALSE(model->ListHomeItemViewModels[1]->IsPin);

    // The refusal names the room it is about. The row is found by that id, 102, and removed
    // without waiting for a new list, while 101 and 103 keep their order.
    Response refused;
    refused.mutable_join_room()->set_success(false);
    refused.mutable_join_room()->set_error(::ROOM_NOT_FOUND);
    refused.mutable_join_room()->mutable_room_key()->set_id(102);
    Answer<Domain::World::JoinRoomWorld>(refused, QMGameEvent::GAME_JOINROOM_RESULT);
    ASSERT_EQ(model->ListHomeItemViewModels.size(), 2u);
    EXPECT_EQ(model->ListHomeItemViewModels[0]->WorldHomeId, 101u);
    EXPECT_EQ(model->ListHomeItemViewModels[1]->WorldHomeId, 103u);
}

TEST_F(NavigatorTest, TheForestBeforeTheQuestTutorialIsTheTutorialForest) {
    auto* view = Open();
    ASSERT_TRUE(NextOf(Request::kEnvSearch));
    auto banners = Banners(*view);
    ASSERT_EQ(banners.size(), 5u);
    banners[1]->_bannerButton->Click();  // no header: the quest tutorial is not done
    auto join = NextOf(Request::kJoinRoom);
    ASSERT_TRUE(join);
    // The forest keeps its id, 3; only the room type changes while the quest tutorial is not done.
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::ENV_TUTORIAL);
    EXPECT_EQ(join->join_room().room_key().id(), 3u);
    EXPECT_EQ(world->NavigatorTabIndex, NavigatorTabEnum::WORLD);
}

TEST_F(NavigatorTest, AFeaturedHouseIsJoinedAsAHome) {
    auto* view = Open();
    auto banners = Banners(*view);
    ASSERT_EQ(banners.size(), 5u);
    banners[0]->_bannerButton->Click();
    auto join = NextOf(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::HOME);
    // The banner's world id serves as the home id. The room type makes the difference: the same id
    // sent as a town place would name another kind of room.
    EXPECT_EQ(join->join_room().room_key().id(), GreenHouse);
}

TEST_F(NavigatorTest, TutorialBannersCloseTheWindowAndJoinByTheStep) {
    auto* tutorial = TutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    auto* view = Open();
    auto banners = Banners(*view);
    ASSERT_EQ(banners.size(), 5u);
    // Binds each banner to its own model again with the flag set, which makes its taps follow the
    // tutorial step instead of joining the banner's own place.
    for (auto* banner : banners) banner->Bind(banner->ViewModel(), true);

    // At this step a tap only closes the window, whichever place the banner shows.
    tutorial->SetCurrentTutorialState(Domain::Enums::TutorialState::T0_10_FOREST_ShowQuestRewardWindow);
    banners[4]->_bannerButton->Click();
    Frames(6);
    EXPECT_EQ(controller->CurrentPopupTransition(), nullptr);
    // Reads requests until none comes for 100 milliseconds. Others, such as the search sent on
    // opening, are allowed; only a join would fail. It also leaves no old request for the second
    // half to find.
    while (auto request = Next(std::chrono::milliseconds(100)))
        EXPECT_NE(request->payload_case(), Request::kJoinRoom);

    view = Open();
    // The window was closed, so its banners have to be fetched and bound again; the earlier
    // pointers belong to the old view.
    banners = Banners(*view);
    for (auto* banner : banners) banner->Bind(banner->ViewModel(), true);
    tutorial->SetCurrentTutorialState(Domain::Enums::TutorialState::T0_16_FOREST_NavigatorGreenHouse);
    banners[3]->_bannerButton->Click();  // any banner, not only the greenhouse's
    auto join = NextOf(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::HOME);
    EXPECT_EQ(join->join_room().room_key().id(), GreenHouse);
}

TEST_F(NavigatorTest, TheInfoCardOffersAPinOnlyForOwnHomesAndFollowsPinsOfItsHome) {
    struct Case {
        bool showPin;
        float joinWidth;
    };
    // The join button gives up 48 units of width, from 174 to 126, when the pin button stands
    // beside it.
    for (const auto& c : {Case{false, 174}, Case{true, 126}}) {
        const std::string name60(60, 'n');
        auto* card = OpenView<SubPageHomeInfoView, SubPageHomeInfoTransition>(
            std::make_shared<SubPageHomeInfoViewModel>(55, HomeCategoryEnum::PARTY, 4, "Owner", name60, true,
                                                       c.showPin));
        ASSERT_NE(card, nullptr);
        // The width is settled by the layout, which needs frames to run before it is read.
        Frames(2);
        EXPECT_EQ(card->_pinButton->gameObject()->activeSelf(), c.showPin);
        auto* rect = static_cast<engine::RectTransform*>(card->_joinButton->transform());
        EXPECT_FLOAT_EQ(rect->rect().width, c.joinWidth);
        // The card shows the name uncut, even at 60 characters, where a list row would shorten it.
        EXPECT_EQ(card->_nameText->text(), name60);
        EXPECT_EQ(card->_categoryText->text(), "Party");
        EXPECT_EQ(card->PinSpriteIndex(), 1);
        // An answer for home 56 must leave this card, which shows home 55, as it was. The next
        // answer is for its own home and changes the sprite from 1 to 0.
        AnswerPin(56, false);
        EXPECT_EQ(card->PinSpriteIndex(), 1);
        AnswerPin(55, false);
        EXPECT_EQ(card->PinSpriteIndex(), 0);
        controller->CloseAllImmediately();
        Frames(2);
    }
}

TEST_F(NavigatorTest, TheMyHomeHighlightShowsRedFarmhouseAndAddsEveryListThatComes) {
    // The view is put on a plain object instead of being opened by the controller, so the test has
    // to activate and bind it itself.
    auto* view =
        scene.CreateObject("Highlight")->AddComponent<SubPageTutorialNavigatorMyHomeInsideHighlightView>();
    view->gameObject()->SetActive(true);
    view->Bind();
    auto search = NextOf(Request::kHomeSearch);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->home_search().mode(), Request_HomeSearch::USER);
    EXPECT_EQ(search->home_search().user_id(), Own);
    // The name is there before any answer and stays the same afterwards, so it doesn't come from
    // the homes listed.
    EXPECT_EQ(view->_homeNameText->text(), "Red Farmhouse");
    EXPECT_FALSE(view->_highlightGroup->activeSelf());
    AnswerHomes({{1, "Cottage"}});
    // The second list is added to the first instead of replacing it: Homes() holds Cottage and
    // then Barn.
    AnswerHomes({{2, "Barn"}});
    ASSERT_EQ(view->Homes().size(), 2u);
    EXPECT_EQ(view->Homes()[1]->HomeDescription(), "Barn");
    EXPECT_EQ(view->_homeNameText->text(), "Red Farmhouse");
    EXPECT_TRUE(view->_highlightGroup->activeSelf());
    EXPECT_FALSE(view->_loadingGroup->activeSelf());
}

TEST_F(NavigatorTest, AtStep116EveryHighlightBannerJoinsTheGreenhouse) {
    auto* tutorial = TutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    // Set before the views are bound, so the step is already in force when they set up their
    // banners.
    tutorial->SetCurrentTutorialState(Domain::Enums::TutorialState::T0_16_FOREST_NavigatorGreenHouse);
    auto* forest =
        scene.CreateObject("Forest")->AddComponent<SubPageTutorialNavigatorForestInsideHighlightView>();
    forest->Bind(std::make_shared<SubPageNavigatorSelectViewModel>(Own));
    ASSERT_TRUE(forest->_highlightedBanner->ViewModel());
    // The step doesn't change which banner is highlighted here: the forest view still shows place
    // 3, while the other view below shows the greenhouse.
    EXPECT_EQ(forest->_highlightedBanner->ViewModel()->World.UniqueID, 3u);

    auto* view =
        scene.CreateObject("Greenhouse")->AddComponent<SubPageTutorialNavigatorInsideHighlightView>();
    view->gameObject()->SetActive(true);
    view->Bind(std::make_shared<SubPageNavigatorSelectViewModel>(Own));
    ASSERT_TRUE(view->_highlightedBanner->ViewModel());
    EXPECT_EQ(view->_highlightedBanner->ViewModel()->World.UniqueID, GreenHouse);
    EXPECT_EQ(view->_bannerContent->transform()->childCount(), 5);
    // The last banner is taken because it is not the highlighted one. Its tap still joins the
    // greenhouse as a home, so the step decides the target and not the banner's own place.
    auto* park =
        view->_bannerContent->transform()->GetChild(4)->gameObject()->GetComponent<WorldBannerItemListView>();
    ASSERT_NE(park, nullptr);
    park->_bannerButton->Click();
    auto join = NextOf(Request::kJoinRoom);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->join_room().room_key().room_type(), ::RoomKey::HOME);
    EXPECT_EQ(join->join_room().room_key().id(), GreenHouse);
}

}  // namespace
