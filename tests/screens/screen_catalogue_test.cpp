/*
 * Tests that pages and popup windows can be fetched by class, loaded, instantiated from their
 * templates and bound to the expected view and data. Some tests drive a transition's steps by hand
 * through Show or ShowWindow, under a plain router object; others queue it on the
 * TransitionController and step frames until the popup stack shows it. Data goes into a transition
 * with BindData before the showing and stays there for later ones. Many checks are table rows that
 * pair a screen with a check of its bound window. The game controller, bundle loader and resource
 * registry are shared globals, so the fixture sets and resets them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "account/AccountSubPageTransitions.h"
#include "account/SettingSubPageTransitions.h"
#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/LogBookTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/TutorialPlantingTransitions.h"
#include "engine/core/Scene.h"
#include "foundation/StoredSettings.h"
#include "homes/HomeSubPageTransitions.h"
#include "screens/PageTransitions/PageScreens.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/BundleLoader.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "social/AllFriendListViewModel.h"
#include "social/ChatSubPageTransitions.h"
#include "social/InviteRewardWindows.h"
#include "social/PrivateChatWindow.h"
#include "social/SocialSubPageTransitions.h"
#include "social/SubPageBonusFacebookLinkView.h"
#include "social/SubPageFriendConfirmView.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "social/SubPageFriendListView.h"
#include "social/SubPageFriendProfileView.h"
#include "social/SubPageFriendSearchView.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/StartupPageTransitions.h"
#include "startup/StartupSubPageTransitions.h"
#include "tests/support/PopupStackScene.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/RewardTransitions.h"
#include "tutorial/TutorialSubPageTransitions.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/GameWorldHomePageViewModel.h"
#include "world/page/WorldPageTransition.h"

namespace {

using namespace PageTransitions;
using Networks::Factory::ErrorType;

// Folder of the page templates, kept apart from the fixture's Folder for popups.
// RegisterPageScreens and the GetTransition calls for pages must name the same one, or the lookup
// does not find the template.
constexpr std::string_view Pages = "Test/CataloguePages";

class PageViewModel : public GameWorldHomePageViewModel {
public:
    // The base gets a null because the tests compare just the address of this model with what a
    // view was bound to; nothing here asks it for data.
    PageViewModel() : GameWorldHomePageViewModel(nullptr) {}
};

// A tile loader that only counts how often its queue was emptied.
class CountingBundleLoader : public BundleLoader {
public:
    int cleared = 0;
    // Counts without passing the call on, so a test can read how many page loads asked for an
    // empty queue.
    void ClearQueue() override { ++cleared; }
};

// A window that keeps what it was bound with.
struct Thing {
    // No check reads this value. The tests compare the shared pointers, so another Thing with an
    // equal value would not pass for the one handed in.
    int value = 0;
};
// Its Bind parameters must fit the data types named in the probe transitions below, because the
// transition passes its stored data on to this method.
class ProbeView : public Popup {
public:
    // Tells a window that was never bound from one bound with a null and a zero, which the two
    // other fields alone could not.
    int binds = 0;
    std::shared_ptr<Thing> thing;
    int number = 0;
    void Bind(std::shared_ptr<Thing> t, int n) {
        ++binds;
        thing = std::move(t);
        number = n;
    }
    // Both routines finish at once, so a probe window opens and closes without an animation and
    // the tests need to step just a few frames.
    engine::Routine Open() override { co_return; }
    engine::Routine Close() override { co_return; }
};

// The plain case: after the load kind come the types that BindData takes and Bind receives, here a
// pointer and a number. With the kind Clears the load step itself takes the loading flag down.
class ProbeTransition final : public ScreenTransition<CommonSubPageTransition, ProbeView, ScreenLoad::Clears,
                                                      std::shared_ptr<Thing>, int> {};
// Differs from ProbeTransition in its load kind alone: with None the loading flag is still up
// after the load step, and something else has to take it down.
class ProbeNoneLoadTransition final : public ScreenTransition<CommonSubPageTransition, ProbeView,
                                                              ScreenLoad::None, std::shared_ptr<Thing>, int> {
};
// Binds from state of its own choosing rather than from data.
class ProbeBuiltTransition final
    : public ScreenTransition<CommonSubPageTransition, ProbeView, ScreenLoad::None> {
protected:
    // Has no data types, so there is nothing to hand in with BindData. A new Thing is built at
    // each call, and since that pointer is never null, BindIfSet goes on to bind the view with the
    // number 5.
    void Bind(ProbeView& view) override { BindIfSet(view, std::make_shared<Thing>(Thing{5}), 5); }
};
// With void as the view type there is no component to look for, so a template without a view is a
// valid one for this transition.
class ProbeNoViewTransition final
    : public ScreenTransition<CommonSubPageTransition, void, ScreenLoad::Clears> {};

// Puts the view on the root object, where the checks look for it with GetComponent.
engine::Template WithProbe() {
    return engine::Template("Probe", [](engine::GameObject& root) { root.AddComponent<ProbeView>(); });
}
// An empty root. It suits the transition without a view, and makes binding fail for a transition
// that expects a ProbeView.
engine::Template Bare() {
    return engine::Template("Bare", [](engine::GameObject&) {});
}

class ScreenCatalogueTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    // Sets up the shared state before a test fetches a transition. The page screens are registered
    // here for all tests, while sub-pages are registered by the tests that need them.
    void SetUp() override {
        router = scene.CreateObject("PageRouter");
        // Page binding reads the view model from the global controller, so a test that wants an
        // unbound page sets this pointer to null.
        GameController::Instance()->PageViewModel = viewModel;
        // The loader is handed over as a raw pointer to a fixture member. TearDown has to take it
        // back before the fixture is destroyed, or the global would point to a dead object.
        BundleLoader::SetInstance(&tiles);
        RegisterPageScreens(Pages);
    }
    void TearDown() override {
        BundleLoader::SetInstance(nullptr);
        // Registrations live outside the fixture, so these ten are removed by the path made from
        // the same folder and name. A renamed screen has to be renamed here too, as the names are
        // plain strings.
        for (const char* name : {"SubPageConfirmDownloadContentBundleTransition", "SubPageGDPRTransition",
                                 "SubPageGuestLoginTransition", "SubPageUpdateApplicationTransition",
                                 "SubPageHowToTurnOnAppTrackingTransition", "SubPageNewsWebviewTransition",
                                 "SubPageGameMenuTransition", "SubPageMyProfileTransition",
                                 "SubPageChangeUsernameTransition", "SubPageSettingTransition"})
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
        namespace Stored = Utilities::StoredSettings;
        // Stored settings can outlast a test, and two tests here press the consent window's yes
        // button. Deleting both results keeps one test's answer out of the next.
        Stored::ResultGdpr.Delete();
        Stored::ResultGdprSdk.Delete();
    }
    // Loads, instantiates under the router object and binds, as a page change does.
    template <class Page>
    std::shared_ptr<Page> Show() {
        // The cache returns the same transition for the same class, so data bound to it earlier is
        // still there, and a caller may keep its own pointer and ignore the result of Show.
        auto page = TransitionLoader::GetTransition<Page>(&cache, Pages);
        if (!page) return nullptr;
        // The steps run back to back with no frame between them, so both loads are expected to
        // finish inside StartRoutine. A load that waited for a later frame would not be done when
        // the page is instantiated.
        controller->StartRoutine(page->LoadAsync());
        controller->StartRoutine(page->LoadImage());
        // Must come before the binding: BindLoadedModels looks for the view on the instance and
        // does nothing as long as there is none.
        page->InstantiatePage(router->transform());
        page->BindLoadedModels();
        return page;
    }
    // What one showing of a sub-page gave: whether its load step cleared the loading flag, and what its
    // check reported as bound (none where the check keeps nothing).
    struct Showing {
        // Read right after the load step, so it tells what the load did and not what a later
        // opening step may do to the flag.
        bool cleared = false;
        // Meant for comparing addresses and not for reading through, since the window it came from
        // is already destroyed when the caller gets it.
        const void* bound = nullptr;
    };
    // Loads, instantiates under the router object and binds a sub-page as the window stack does, hands the
    // bound window to `check` (if any), then destroys it.
    template <class Check>
    Showing ShowWindow(CommonSubPageTransition& screen,
                       const std::function<Check(engine::GameObject&)>& check) {
        // The return type Check is deduced from the std::function, so callers pass a real
        // std::function and not a bare lambda, which would not compile here. An empty function
        // skips the check but still loads, binds and destroys the window.
        Showing showing;
        // Raises the flag first; without this the flag could be down from the start and a load of
        // kind None would look as if it had cleared it.
        screen.BeginLoading();
        controller->StartRoutine(screen.LoadAsync());
        showing.cleared = !screen.IsLoading();
        screen.InstantiatePage(router->transform());
        screen.BindLoadedModels();
        if (check) {
            // A check that returns nothing cannot be assigned, so the branch is chosen at compile
            // time. For such checks the bound address stays null.
            if constexpr (std::is_void_v<Check>) {
                check(*screen.PageInstance());
            } else {
                showing.bound = check(*screen.PageInstance());
            }
        }
        // Destroying the instance here lets the same transition be shown again. The frame after it
        // gives the old window time to go before the next one is made under the same router.
        screen.DestroyPageInstance();
        Frames(1);
        return showing;
    }
    // Gives the asset names of the open windows in the order of the popup list. Comparing the
    // whole list shows both that the expected window is open and that no other one is.
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }

    // Parent of the instances made by Show and ShowWindow; windows opened through the queue go to
    // the popup stack instead.
    engine::GameObject* router = nullptr;
    // Shared with the game controller in SetUp, so a view's model can be compared with this
    // pointer to see that it was passed on and not copied.
    std::shared_ptr<PageViewModel> viewModel = std::make_shared<PageViewModel>();
    CountingBundleLoader tiles;
    // Holds the page transitions between calls of Show within one test. Sub-pages do not use it:
    // they are fetched from the popup controller.
    TransitionCache cache;
};

// The router's world page list, in its order.
template <class... Page>
struct PageList {};
using WorldPages =
    PageList<GameWorldShopPageTransition, GameWorldHomePageTransition, GameWorldLongMyHomePageTransition,
             GameWorldTheForestPageTransition, GameWorldTheGreatOceantPageTransition,
             GameWorldTheFishermanWharfPageTransition, GameWorldTheForestLV_1PageTransition,
             GameWorldTheForestLV_2PageTransition, GameWorldTheForestLV_3PageTransition,
             GameWorldTheForestLV_4PageTransition, GameWorldTheForestLV_5PageTransition,
             GameWorldTheForestLV_6PageTransition, GameWorldTheForestLV_7PageTransition,
             GameWorldTheForestLV_8PageTransition, GameWorldTheForestLV_9PageTransition,
             GameWorldTheForestLV_10PageTransition, GameWorldTheForestLV_BOSSPageTransition,
             GameWorldTheGreatOcean0001PageTransition, GameWorldTheGreatOcean0002PageTransition,
             GameWorldTheGreatOcean0003PageTransition, GameWorldTutorialShopPageTransition,
             GameWorldTutorialTheForestPageTransition, GameWorldTutorialTheForestLV_1PageTransition,
             GameWorldMyHomePageTransition>;

// Expands the type list inside braces, where evaluation runs from left to right, so the vector has
// the order of the PageList. A page that could not be fetched would leave a null at its place.
template <class... Page>
std::vector<std::shared_ptr<PageTransition>> Load(PageList<Page...>, TransitionCache& cache) {
    return {TransitionLoader::GetTransition<Page>(&cache, Pages)...};
}

// The earliest match wins, which is why the order of the list matters. Null entries are stepped
// over, and an id that no page has gives null.
std::shared_ptr<PageTransition> FirstWithId(const std::vector<std::shared_ptr<PageTransition>>& list,
                                            int64_t pageId) {
    for (const auto& page : list)
        if (page && page->PageId() == pageId) return page;
    return nullptr;
}

TEST_F(ScreenCatalogueTest, EveryWorldPageLoadsByClassAndBindsThePageViewModel) {
    // The argument carries no data; it lets the compiler deduce the pack of page types from the
    // PageList, so a page added to WorldPages is tested without a change here.
    auto check = [&]<class... Page>(PageList<Page...>) {
        // Takes a typed null pointer as a tag for the page class. The pointer is never followed.
        auto one = [&]<class P>(P*) {
            auto page = Show<P>();
            // A failed ASSERT returns from this inner lambda alone, so the fold below goes on with
            // the next page and one broken page does not hide the others.
            ASSERT_NE(page, nullptr) << PopupTransition::SimpleTypeName<P>();
            EXPECT_EQ(page->AssetName(), PopupTransition::SimpleTypeName<P>());
            // The page type depends on P, so the word template is needed for the compiler to read
            // the angle bracket as the start of a type argument.
            auto* view = page->PageInstance()->template GetComponent<GameWorldHomePageView>();
            ASSERT_NE(view, nullptr) << page->AssetName();
            EXPECT_EQ(view->ViewModel(), viewModel) << page->AssetName();
            EXPECT_NE(page->PageId(), SkipsWorldBind) << page->AssetName();
            // Comparing two booleans for inequality demands that exactly one of them is set: a
            // page has either the long or the short loading level, neither both nor none.
            EXPECT_NE(page->IsLongVersionLoading(), page->IsShortVersionLoading()) << page->AssetName();
        };
        (one(static_cast<Page*>(nullptr)), ...);
    };
    check(WorldPages{});
    // The counter covers the whole list: 24 pages were shown and one of them asked for an empty
    // queue. A second page that did so would give 2.
    EXPECT_EQ(tiles.cleared, 1);  // the own home alone empties the tile queue

    // Before a world page made the view model, a world page shows unbound.
    GameController::Instance()->PageViewModel = nullptr;
    // The shop page was already shown with a model in the loop above. A null now proves that
    // binding reads the controller at each showing and keeps nothing from the last one.
    auto page = Show<GameWorldShopPageTransition>();
    EXPECT_EQ(page->PageInstance()->GetComponent<GameWorldHomePageView>()->ViewModel(), nullptr);
}

// Covers the pages outside the world list: one that builds its own view model, one checked for its
// view alone, and one that is given an error before it is shown.
TEST_F(ScreenCatalogueTest, StartUpPagesBindTheirOwnViews) {
    auto download = Show<DownloadPageTransition>();
    ASSERT_NE(download, nullptr);
    const auto* downloadView = download->PageInstance()->GetComponent<DownloadPageView>();
    ASSERT_NE(downloadView->ViewModel(), nullptr);
    // Taken before the page is destroyed, because the view it is read from goes away with the
    // instance.
    auto first = downloadView->ViewModel();
    download->DestroyPageInstance();
    download = Show<DownloadPageTransition>();
    EXPECT_NE(download->PageInstance()->GetComponent<DownloadPageView>()->ViewModel(), first)
        << "every showing gets a fresh view model";

    auto title = Show<GameUILoginPageTransition>();
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->PageInstance()->GetComponent<GameUILoginPageView>(), nullptr);

    auto lost = TransitionLoader::GetTransition<GameWorldLostPageTransition>(&cache, Pages);
    // The error goes into the cached transition first. Show then fetches the same object by its
    // class, which is how the value reaches the view without being passed to Show.
    lost->BindData(ErrorType::None);
    lost = Show<GameWorldLostPageTransition>();
    const auto* lostView = lost->PageInstance()->GetComponent<GameWorldLostPageView>();
    // This page gets two things at once: the shared model from the game controller and the error
    // from its own BindData.
    EXPECT_EQ(lostView->ViewModel(), viewModel);
    EXPECT_EQ(lostView->BoundErrorType(), ErrorType::None);
}

// Looks pages up by room key. Key 3, for example, finds the forest page, and 3 plus TutorialOffset
// finds the tutorial's forest, so the offset keeps both worlds apart within one list.
TEST_F(ScreenCatalogueTest, RoomKeysFindTheirWorldPageInListOrder) {
    const auto list = Load(WorldPages{}, cache);
    struct Case {
        int64_t pageId;
        const char* page;  // nullptr: no page
    };
    for (const auto& c : {
             Case{3, "GameWorldTheForestPageTransition"},
             Case{static_cast<int64_t>(Domain::World::JoinRoomWorld::ENV_KEY_FISHING_WHARF),
                  "GameWorldTheFishermanWharfPageTransition"},
             Case{11, "GameWorldTheForestLV_1PageTransition"},
             Case{3 + TutorialOffset, "GameWorldTutorialTheForestPageTransition"},
             Case{11 + TutorialOffset, "GameWorldTutorialTheForestLV_1PageTransition"},
             Case{999, nullptr},
             Case{SkipsWorldBind, nullptr},
         }) {
        auto found = FirstWithId(list, c.pageId);
        // A null cannot be compared as text, so an absent page and an expected absence both become
        // the word none. Key 999 therefore passes just when the search returned null.
        EXPECT_EQ(found ? found->AssetName() : "none", c.page ? c.page : "none") << c.pageId;
    }
    // Apart from the two homes, which are found by name, no two world pages share an id, so the first
    // match is the only one.
    for (size_t i = 0; i < list.size(); ++i) {
        // Both homes share the value NoRoom. A search for it would stop at the earlier home, so
        // the comparison would fail for the later one if they were not left out.
        if (list[i]->PageId() == NoRoom) continue;
        EXPECT_EQ(FirstWithId(list, list[i]->PageId()), list[i]) << list[i]->AssetName();
    }
    // Index 2 is GameWorldLongMyHomePageTransition and the last entry is
    // GameWorldMyHomePageTransition. A page put in before them in WorldPages shifts this index, so
    // it must be adjusted along with the list.
    EXPECT_EQ(list[2]->PageId(), NoRoom);
    EXPECT_EQ(list.back()->PageId(), NoRoom);
}

// Shows the same page once per error and answers the popup in three different ways: by its first
// button, by its close button and by a tap on the filter behind it. Whichever is used, the stack
// must be empty afterwards.
TEST_F(ScreenCatalogueTest, TheLandingPageAsksThePopupOfItsErrorAndAnyAnswerClosesIt) {
    RegisterCommonPopups(Folder);
    enum class Reply { Nothing, FirstButton, CloseButton, FilterTap };
    struct Case {
        ErrorType error;
        // Empty where the error asks for no popup. RoomNotFound is such a row although it is an
        // error, so the test also guards against a popup appearing for it.
        std::optional<std::string> popup;
        Reply reply;
    };
    for (const auto& c : {Case{ErrorType::None, {}, Reply::Nothing},
                          Case{ErrorType::RoomFull, "PopupId0008", Reply::FirstButton},
                          Case{ErrorType::Unexpected, "PopupId0009", Reply::CloseButton},
                          Case{ErrorType::Kicked, "PopupId0011", Reply::FilterTap},
                          Case{ErrorType::HomeLock, "PopupId0010", Reply::FirstButton},
                          Case{ErrorType::RoomNotFound, {}, Reply::Nothing}}) {
        // An enum class does not print by itself, so the number is what a failure message shows to
        // tell the rows apart.
        const int error = static_cast<int>(c.error);
        // The transition is kept here because the result of Show below is dropped: both calls get
        // the same cached object, so the instance made by Show is found through this pointer.
        auto lost = TransitionLoader::GetTransition<GameWorldLostPageTransition>(&cache, Pages);
        lost->BindData(c.error);
        Show<GameWorldLostPageTransition>();
        // The page's popup goes through the queue and is not open at once; these frames let it be
        // opened before the stack is read.
        Frames(3);
        EXPECT_EQ(lost->PageInstance()->GetComponent<GameWorldLostPageView>()->BoundErrorType(), c.error);
        // Turns the optional name into a list of one or no window, so a single comparison covers
        // the rows with a popup and those without.
        const auto expected = c.popup ? std::vector<std::string>{*c.popup} : std::vector<std::string>{};
        ASSERT_EQ(Windows(), expected) << error;
        if (c.popup) {
            auto* popup = controller->CurrentPopupTransition()->GetPopupInstance<CommonPopup>();
            switch (c.reply) {
                case Reply::FirstButton:
                    // The button nodes are pairs whose second part is the button. Front is the
                    // first one, so the popup must have at least one button node in the rows that
                    // use this reply.
                    popup->ButtonNodes().front().second->Click();
                    break;
                case Reply::CloseButton:
                    popup->_closeButton->Click();
                    break;
                case Reply::FilterTap:
                    TapFilter();
                    break;
                case Reply::Nothing:
                    break;
            }
            // Closing takes frames as well, so the stack is looked at after a few and not right
            // after the click.
            Frames(4);
            EXPECT_TRUE(Windows().empty()) << error;
        }
        // The transition is reused by the next row, so its page is removed here and given a frame
        // to go before the next error is bound and shown.
        lost->DestroyPageInstance();
        Frames(1);
    }
}

TEST_F(ScreenCatalogueTest, TheFiveStartUpWindowsOpenBoundAndCloseFromTheirOwnButtons) {
    using namespace PageTransitions::SubPage;
    // Has to come before the GetTransition calls below, which find the screens by what is
    // registered under this folder.
    RegisterStartupSubPages(Folder);
    // Collects the answers of all rows in one list and is never emptied, so its content depends on
    // the order in which the windows are opened.
    std::vector<std::string> heard;
    controller->GetTransition<SubPageGDPRTransition>()->BindData(
        engine::rx::Observer<bool>([&](bool yes) { heard.push_back(yes ? "consent" : "refusal"); }));
    controller->GetTransition<SubPageGuestLoginTransition>()->BindData(
        engine::rx::Observer<engine::rx::Unit>([&](engine::rx::Unit) { heard.push_back("guest"); }));
    controller->GetTransition<SubPageUpdateApplicationTransition>()->BindData(
        Domain::RemoteSetting::RemoteSetting("99.0.0", "0", "", "", "", ""));

    struct Case {
        std::shared_ptr<CommonSubPageTransition> screen;
        // What the bound window shows, and the button that answers it.
        std::function<void(engine::GameObject&)> bound;
        // Returns the button for the test to tap, found through the window's own view. The window
        // must be open when this is called.
        std::function<engine::ui::Button*(engine::GameObject&)> answer;
        // The whole list as it stands after this row, not just what the row adds. The guest row
        // adds one word but expects consent and guest, so moving a row means changing the lists of
        // its neighbours.
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {controller->GetTransition<SubPageConfirmDownloadContentBundleTransition>(),
         [](engine::GameObject& w) {
             EXPECT_FALSE(w.GetComponent<SubPageConfirmDownloadContentBundleView>()
                              ->_textSizeDownload->text()
                              .empty());
         },
         [](engine::GameObject& w) {
             return w.GetComponent<SubPageConfirmDownloadContentBundleView>()->_buttonContinues.Get();
         },
         {}},
        {controller->GetTransition<SubPageGDPRTransition>(),
         [](engine::GameObject&) {},
         [](engine::GameObject& w) { return w.GetComponent<SubPageGDPRView>()->_buttonYes.Get(); },
         {"consent"}},
        {controller->GetTransition<SubPageGuestLoginTransition>(),
         [](engine::GameObject&) {},
         [](engine::GameObject& w) { return w.GetComponent<SubPageGuestLoginView>()->_buttonYes.Get(); },
         {"consent", "guest"}},
        {controller->GetTransition<SubPageUpdateApplicationTransition>(),
         [](engine::GameObject& w) {
             const auto* view = w.GetComponent<SubPageUpdateApplicationView>();
             EXPECT_EQ(view->BoundRemoteSetting().version, "99.0.0");
             EXPECT_EQ(view->_textDescription->text(), SubPageUpdateApplicationView::UPDATE_VERSION_TEXT);
             EXPECT_TRUE(view->_buttonCancel->gameObject()->activeInHierarchy())
                 << "the update is not forced";
         },
         [](engine::GameObject& w) {
             return w.GetComponent<SubPageUpdateApplicationView>()->_buttonCancel.Get();
         },
         {"consent", "guest"}},
        {controller->GetTransition<SubPageHowToTurnOnAppTrackingTransition>(),
         [](engine::GameObject&) {},
         [](engine::GameObject& w) {
             return w.GetComponent<SubPageHowToTurnOnAppTrackingView>()->_buttonYes.Get();
         },
         {"consent", "guest"}},
    };
    auto* queue = TransitionController::Instance();
    for (const auto& c : cases) {
        ASSERT_NE(c.screen, nullptr);
        SCOPED_TRACE(c.screen->AssetName());
        // Unlike the rows driven by ShowWindow, this goes through the queue, so opening, showing
        // and closing are done by the stack itself over the next frames.
        queue->Transition(c.screen);
        Frames(3);
        ASSERT_EQ(Windows(), std::vector<std::string>{c.screen->AssetName()});
        // Taken after the stack made the window. The transition holds the instance, so the pointer
        // is good only until the window is closed further down.
        engine::GameObject* window = c.screen->PageInstance();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->activeInHierarchy());
        // Each opens over a short loading level that it gives back once shown.
        EXPECT_TRUE(c.screen->IsShortVersionLoading());
        EXPECT_FALSE(c.screen->IsLoading());
        // The count belongs to the shared short loading screen, so a window that raised it and did
        // not give it back would show up here and also upset the rows after it.
        EXPECT_EQ(shortAsset->LoadingCount(), 0);
        c.bound(*window);

        auto* button = c.answer(*window);
        ASSERT_NE(button, nullptr);
        TapOn(*button);
        Frames(3);
        EXPECT_TRUE(Windows().empty());
        // Compared after the window has closed. The last row leaves the list as it was, which
        // proves that its button reports to none of the observers bound above.
        EXPECT_EQ(heard, c.heard);
    }
}

// Checks the rules of ScreenTransition on the small probe classes, one rule per row, so that the
// tests of real screens need to look just at their own data.
TEST_F(ScreenCatalogueTest, TheTypedTemplateLoadsAndBindsByItsKind) {
    auto thing = std::make_shared<Thing>(Thing{1});
    struct Case {
        const char* what;
        std::shared_ptr<CommonSubPageTransition> screen;
        engine::Template templ;
        // The flag is raised before the load, so true means that the load step left it alone, as
        // the kind None does, and false means that it was cleared.
        bool loadingAfterLoad;
        int binds;
        int number;
        // Set for the one row whose template does not have the view its transition names. Such a
        // row stops after the exception, so its bind count is not compared.
        bool throws = false;
    };
    // Hands the data in and returns the screen, so a row can be written as one expression. The
    // screen keeps its own class inside the lambda, which BindData needs, and becomes the base
    // pointer when it is stored in the row.
    auto data = [&](auto screen, std::shared_ptr<Thing> t, int n) {
        screen->BindData(std::move(t), n);
        return screen;
    };
    // The third row hands in a null pointer together with 7 and expects 0 binds and the number 0:
    // one unset pointer keeps the whole binding from happening, so the number does not get through
    // either.
    const Case cases[] = {
        {"data through", data(std::make_shared<ProbeTransition>(), thing, 7), WithProbe(), false, 1, 7},
        {"load of kind none", data(std::make_shared<ProbeNoneLoadTransition>(), thing, 7), WithProbe(), true,
         1, 7},
        {"pointer never set", data(std::make_shared<ProbeTransition>(), nullptr, 7), WithProbe(), false, 0,
         0},
        {"view model built at bind", std::make_shared<ProbeBuiltTransition>(), WithProbe(), true, 1, 5},
        {"no view to bind", std::make_shared<ProbeNoViewTransition>(), Bare(), false, 0, 0},
        {"view missing", data(std::make_shared<ProbeTransition>(), thing, 7), Bare(), false, 0, 0, true},
    };
    for (const auto& c : cases) {
        // These screens are made directly and not registered in a folder, so the name and the
        // template that a registration would supply are set by hand.
        c.screen->SetAssetName(c.what);
        c.screen->SetPageTemplate(c.templ);
        c.screen->BeginLoading();
        controller->StartRoutine(c.screen->LoadAsync());
        EXPECT_EQ(c.screen->IsLoading(), c.loadingAfterLoad) << c.what;

        c.screen->BindLoadedModels();  // no instance yet: nothing to bind, nothing thrown
        c.screen->InstantiatePage(router->transform());
        if (c.throws) {
            EXPECT_THROW(c.screen->BindLoadedModels(), ArgumentException) << c.what;
            // Leaves the row here, since this window has no ProbeView whose counters could be
            // compared.
            continue;
        }
        c.screen->BindLoadedModels();
        // The screen without a view type has no ProbeView on its window, so its zeros in the table
        // are not compared; what it proves is that the binding does not throw.
        if (auto* view = c.screen->PageInstance()->GetComponent<ProbeView>()) {
            EXPECT_EQ(view->binds, c.binds) << c.what;
            EXPECT_EQ(view->number, c.number) << c.what;
        }
    }
}

// Goes through the real queue and stack, and shows that data belongs to the transition and not to
// the window: it outlives a closed window and is used again by the next one.
TEST_F(ScreenCatalogueTest, AWindowReopenedWithoutDataBindsTheOldOnesAndUnsetDataShowUnbound) {
    RegisterScreen<ProbeTransition>(Folder, {WithProbe()});
    auto* queue = TransitionController::Instance();
    // Uses EXPECT and not ASSERT because the lambda returns the view, and an ASSERT works only in
    // a function that returns nothing. The returned view is valid until the window is closed.
    auto open = [&] {
        queue->Transition(controller->GetTransition<ProbeTransition>());
        Frames(2);
        EXPECT_EQ(Windows(), std::vector<std::string>{"ProbeTransition"});
        return controller->CurrentPopupTransition()->GetPopupInstance<ProbeView>();
    };
    // Starts the closing and steps the frames it needs. It has to run between two calls of open,
    // which expects its own window to be the only one.
    auto close = [&] {
        controller->CloseStartAsRoutine();
        Frames(3);
        EXPECT_TRUE(Windows().empty());
    };

    // Never given data: the window opens and is not bound.
    EXPECT_EQ(open()->binds, 0);
    close();

    auto thing = std::make_shared<Thing>(Thing{3});
    controller->GetTransition<ProbeTransition>()->BindData(thing, 4);
    EXPECT_EQ(open()->thing, thing);
    close();
    // No BindData comes before this opening. The same Thing and the number 4 must come from the
    // transition, which kept them when the first window was closed.
    auto* again = open();
    EXPECT_EQ(again->thing, thing);
    EXPECT_EQ(again->number, 4);
    close();

    // A template without the view: the stack drops the window and goes on.
    RegisterScreen<ProbeNoneLoadTransition>(Folder, {Bare()})->BindData(thing, 1);
    // The data is set here, so the binding is really tried and fails for want of a ProbeView in
    // the bare template, not because a pointer is null.
    queue->Transition(controller->GetTransition<ProbeNoneLoadTransition>());
    Frames(2);
    EXPECT_TRUE(Windows().empty());
    // Being closed is not enough: if the failed binding left the queue in its opening state, later
    // windows would wait behind it.
    EXPECT_FALSE(queue->IsOpeningPopups());
}

// Takes each screen twice through load, instantiate, bind and destroy. The first showing checks
// the view and the loading flag; the second also tells whether a new view model was made.
TEST_F(ScreenCatalogueTest, TheTenStartUpAndAccountScreensLoadAndBindByTheirRows) {
    using namespace PageTransitions::SubPage;
    RegisterStartupSubPages(Folder);
    RegisterAccountSubPages(Folder);
    RegisterSettingSubPages(Folder);
    auto* world = GameController::Instance();
    // Must be in place before the game menu is shown, since its row compares the bound model with
    // this one. Its item list is empty because just the pointer matters.
    world->AvatarViewModel =
        std::make_shared<::AvatarViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr);
    // The update window gets its settings from outside, and the table checks that this version
    // text arrives in its view. It is handed in once and must serve both showings.
    controller->GetTransition<SubPageUpdateApplicationTransition>()->BindData(
        Domain::RemoteSetting::RemoteSetting("99.0.0", "0", "", "", "", ""));

    // What a showing bound, as something to compare between two showings; empty where nothing is kept.
    using Bound = std::function<const void*(engine::GameObject&)>;
    struct Case {
        std::shared_ptr<CommonSubPageTransition> screen;
        // False in the rows for the guest login and the game menu: their load step leaves the flag
        // up. The other rows expect it to be cleared.
        bool clears;
        Bound bound;  // none: the screen's window comes later and nothing is bound yet
        // True for the profile and the change of name, the two rows whose check returns a model's
        // address. In the other rows the address stays null, and comparing two nulls would wrongly
        // fail.
        bool freshEachShowing = false;
    };
    // Makes a check for a given view class from a typed null pointer that serves as a tag. The
    // check returns the model's address, so that two showings can be compared.
    auto viewModelOf = []<class View>(View*) -> Bound {
        return [](engine::GameObject& w) -> const void* {
            auto* view = w.GetComponent<View>();
            EXPECT_NE(view, nullptr);
            // The expectation above does not leave the lambda, so this return keeps a window
            // without the view from being read through a null pointer.
            if (!view) return nullptr;
            // Both the profile and the change of name bind a model of this class. A cast of a null
            // pointer gives null, so an unbound view fails the expectation and does not crash.
            EXPECT_NE(dynamic_cast<const SubPageChangeUsernameViewModel*>(view->ViewModel().get()), nullptr);
            return view->ViewModel().get();
        };
    };
    // For windows where being built with the right view is all there is to compare. The null
    // result says that nothing is remembered between showings.
    auto viewOnly = []<class View>(View*) -> Bound {
        return [](engine::GameObject& w) -> const void* {
            EXPECT_NE(w.GetComponent<View>(), nullptr);
            return nullptr;
        };
    };
    const Case cases[] = {
        {controller->GetTransition<SubPageConfirmDownloadContentBundleTransition>(), true,
         [](engine::GameObject& w) -> const void* {
             EXPECT_FALSE(w.GetComponent<SubPageConfirmDownloadContentBundleView>()
                              ->_textSizeDownload->text()
                              .empty());
             return nullptr;
         }},
        {controller->GetTransition<SubPageGDPRTransition>(), true,
         viewOnly(static_cast<SubPageGDPRView*>(nullptr))},
        {controller->GetTransition<SubPageGuestLoginTransition>(), false,
         viewOnly(static_cast<SubPageGuestLoginView*>(nullptr))},
        {controller->GetTransition<SubPageUpdateApplicationTransition>(), true,
         [](engine::GameObject& w) -> const void* {
             EXPECT_EQ(w.GetComponent<SubPageUpdateApplicationView>()->BoundRemoteSetting().version,
                       "99.0.0");
             return nullptr;
         }},
        {controller->GetTransition<SubPageNewsWebviewTransition>(), true, {}},
        {controller->GetTransition<SubPageHowToTurnOnAppTrackingTransition>(), true,
         viewOnly(static_cast<SubPageHowToTurnOnAppTrackingView*>(nullptr))},
        {controller->GetTransition<SubPageGameMenuTransition>(), false,
         [world](engine::GameObject& w) -> const void* {
             // The world controller's own look, not a copy.
             EXPECT_EQ(w.GetComponent<SubPageGameMenuView>()->BoundAvatarViewModel(), world->AvatarViewModel);
             return nullptr;
         }},
        {controller->GetTransition<SubPageMyProfileTransition>(), true,
         viewModelOf(static_cast<SubPageMyProfileView*>(nullptr)), true},
        {controller->GetTransition<SubPageChangeUsernameTransition>(), true,
         viewModelOf(static_cast<SubPageChangeUsernameView*>(nullptr)), true},
        {controller->GetTransition<SubPageSettingTransition>(), true, {}},
    };
    // Guards the size of the table, so that a row dropped by mistake is noticed. It has to be
    // changed when a screen is added or removed.
    ASSERT_EQ(std::size(cases), 10u);
    for (const auto& c : cases) {
        ASSERT_NE(c.screen, nullptr);
        SCOPED_TRACE(c.screen->AssetName());
        const void* first = nullptr;
        // The second round runs on the same transition without new data, so it also shows that a
        // screen can be loaded and bound again after its window was destroyed.
        for (int showing = 0; showing < 2; ++showing) {
            const auto shown = ShowWindow(*c.screen, c.bound);
            EXPECT_EQ(shown.cleared, c.clears);
            if (showing == 0) {
                // Remembers the first showing's address; the check for a new model can be made in
                // the second round at the earliest.
                first = shown.bound;
            } else if (c.freshEachShowing) {
                EXPECT_NE(shown.bound, first) << "each showing gets its own view model";
            }
        }
    }
}

TEST_F(ScreenCatalogueTest, TheConsentWindowOpenedAgainWithoutDataReportsToTheFirstObserver) {
    using namespace PageTransitions::SubPage;
    RegisterStartupSubPages(Folder);
    int heard = 0;
    auto consent = controller->GetTransition<SubPageGDPRTransition>();
    // Called once, outside the loop. The count rises to 1 and then 2, which can happen only if the
    // second window still reports to this observer.
    consent->BindData(engine::rx::Observer<bool>([&](bool) { ++heard; }));
    for (int opening = 1; opening <= 2; ++opening) {
        TransitionController::Instance()->Transition(consent);
        Frames(3);
        ASSERT_EQ(Windows(), std::vector<std::string>{"SubPageGDPRTransition"});
        // The view is fetched anew in each round, because the window of the first opening is gone
        // by the time of the second.
        TapOn(*consent->PageInstance()->GetComponent<SubPageGDPRView>()->_buttonYes);
        Frames(3);
        EXPECT_EQ(heard, opening);
    }
}

// The eleven screens of travelling and of homes: each one's data, the view it binds and what with, and
// whether its load step clears the loading flag.
constexpr uint64_t Own = 7;

TEST_F(ScreenCatalogueTest, TheElevenHomeAndNavigatorScreensLoadAndBindByTheirRows) {
    RegisterHeaderSubPages(Folder);
    RegisterHomeSubPages(Folder);
    auto* world = GameController::Instance();
    Frames(1);  // the world controller starts with a signed-out profile
    // Set after the frame above, since the controller's start would otherwise put the signed-out
    // profile over it. The id and the name come back in the checks of the navigator and of the own
    // home list.
    world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
        Own, "Me", true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    auto info = std::make_shared<SubPageHomeInfoViewModel>(5, Domain::Home::HomeCategoryEnum::PARTY, 2,
                                                           "Owner", "Name", false, true);
    // The filter asks for the party category and the mode 1. The table checks it through the
    // toggles that are on: entry 5 of the categories and entry 1 of the modes.
    controller->GetTransition<SubPageWorldHomeFilterWindowTransition>()->BindData(
        HomeFilter{{Domain::Home::HomeCategoryEnum::PARTY}, 1}, engine::rx::Observer<HomeFilter>());
    // An id and a name different from the signed-in profile, so the row can tell whether the
    // window took the data handed in or fell back to the player's own.
    controller->GetTransition<SubPageOtherUserHomeListWindowTransition>()->BindData(99, "Zed");
    controller->GetTransition<SubPageHomeInfoTransition>()->BindData(info);
    controller->GetTransition<SubPageSettingHomeTransition>()->BindData(nullptr);

    using Check = std::function<void(engine::GameObject&)>;
    struct Case {
        // Holds the transition that the controller handed out, the same one that received its data
        // above, so ShowWindow needs no further arguments.
        std::shared_ptr<CommonSubPageTransition> screen;
        bool clears;
        Check bound;  // none: a stand-in window, nothing bound
    };
    const Case cases[] = {
        {controller->GetTransition<SubPageNavigatorSelectTransition>(), false,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageNavigatorSelectView>();
             // An ASSERT is allowed in these checks because they return nothing. It leaves just
             // the check, and ShowWindow goes on to destroy the window.
             ASSERT_TRUE(view && view->ViewModel());
             EXPECT_EQ(view->ViewModel()->UserId(), Own);
         }},
        {controller->GetTransition<SubPageWorldHomeFilterWindowTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageWorldHomeFilterWindowView>();
             ASSERT_NE(view, nullptr);
             EXPECT_TRUE(view->_categoryToggles[5]->isOn());
             EXPECT_TRUE(view->_modeToggles[1]->isOn());
         }},
        {controller->GetTransition<SubPageSearchHomeWindowTransition>(), true,
         [](engine::GameObject& w) { EXPECT_NE(w.GetComponent<SubPageHomeSearchView>(), nullptr); }},
        {controller->GetTransition<SubPageHomeListWindowTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageHomeListWindowView>();
             ASSERT_TRUE(view && view->ViewModel());
             EXPECT_EQ(view->ViewModel()->UserId(), Own);
             EXPECT_EQ(view->ViewModel()->UserName(), "Me");
         }},
        {controller->GetTransition<SubPageOtherUserHomeListWindowTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageOtherUserHomeListWindowView>();
             ASSERT_TRUE(view && view->ViewModel());
             EXPECT_EQ(view->ViewModel()->UserId(), 99u);
             EXPECT_EQ(view->ViewModel()->UserName(), "Zed");
         }},
        {controller->GetTransition<SubPageHomeInfoTransition>(), true,
         [info](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageHomeInfoView>();
             ASSERT_NE(view, nullptr);
             // Compares the pointers: the window must show the very model that was handed in, not
             // one built from the same values.
             EXPECT_EQ(view->ViewModel(), info);
         }},
        {controller->GetTransition<SubPageHomeCreateWindowTransition>(), true,
         [](engine::GameObject& w) { EXPECT_NE(w.GetComponent<SubPageHomeCreateWindowView>(), nullptr); }},
        {controller->GetTransition<SubPageHomeCreateWindowConfirmTransition>(), true,
         [](engine::GameObject& w) {
             EXPECT_NE(w.GetComponent<SubPageHomeCreateWindowConfirmView>(), nullptr);
         }},
        {controller->GetTransition<SubPageHomeTypeSelectWindowTransition>(), true,
         [](engine::GameObject& w) {
             EXPECT_NE(w.GetComponent<SubPageHomeTypeSelectWindowView>(), nullptr);
         }},
        {controller->GetTransition<SubPageSettingHomeTransition>(), true,
         [](engine::GameObject& w) {
             // Opened without a model: shown, unbound.
             auto* view = w.GetComponent<SubPageSettingHomeView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_homeNameText->text(), "");
         }},
        {controller->GetTransition<SubPageChangeHomeNameTransition>(), true,
         [](engine::GameObject& w) {
             EXPECT_NE(w.GetComponent<SubPageSettingHomeChangeNameView>(), nullptr);
         }},
    };
    ASSERT_EQ(std::size(cases), 11u);
    for (const auto& c : cases) {
        ASSERT_NE(c.screen, nullptr);
        SCOPED_TRACE(c.screen->AssetName());
        // The loading flag of each screen is checked here for its row, while the view and its data
        // were checked inside the call.
        EXPECT_EQ(ShowWindow(*c.screen, c.bound).cleared, c.clears);
    }
}

// The twelve screens of friends: each binds its own view, and whether its load step clears the loading
// flag. The two friend lists build a view model of their own at each load, over the world controller's lists.
TEST_F(ScreenCatalogueTest, TheTwelveSocialScreensLoadAndBindByTheirRows) {
    RegisterCharacterSubPages(Folder);
    RegisterChatSubPages(Folder, true);
    RegisterSocialSubPages(Folder);
    // Lets the world controller start before the friend lists are loaded, as their models are
    // built over its lists.
    Frames(1);
    auto profile = std::make_shared<Domain::UserProfile::UserProfile>(
        12, "Pal", true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Typed as the interface, so the one friend can be handed to the four friend windows below
    // that take it: profile, add, remove and chat.
    std::shared_ptr<IAllFriendListViewModel> pal =
        std::make_shared<AllFriendListViewModel>(std::make_shared<Domain::Friend::UserFriend>(
            profile, Domain::Avatar::Avatar{}, "", true, false, false, false, 0, 0, 0));
    controller->GetTransition<SubPageFriendProfileTransition>()->BindData(pal, true);
    controller->GetTransition<SubPageFriendAddConfirmTransition>()->BindData(pal);
    controller->GetTransition<SubPageFriendRemoveConfirmTransition>()->BindData(pal);
    controller->GetTransition<SubPageFriendChatTransition>()->BindData(pal);
    controller->GetTransition<SubPageFriendListAcceptingCoinRewardTransition>()->BindData(40);

    using Check = std::function<const void*(engine::GameObject&)>;
    // For windows that are looked at no further than their view. The null result keeps them out of
    // the comparison between two showings.
    auto has = []<class View>(View*) -> Check {
        return [](engine::GameObject& w) -> const void* {
            EXPECT_NE(w.GetComponent<View>(), nullptr);
            return nullptr;
        };
    };
    auto listModel = []<class View>(View*) -> Check {
        return [](engine::GameObject& w) -> const void* {
            auto* view = w.GetComponent<View>();
            // Covers the view and its model in one expectation. As the lambda returns a value an
            // ASSERT is not possible, so the next line tests the view again before using it.
            EXPECT_TRUE(view && view->ViewModel());
            return view ? view->ViewModel().get() : nullptr;
        };
    };
    struct Case {
        std::shared_ptr<CommonSubPageTransition> screen;
        bool clears;
        Check bound;
    };
    const Case cases[] = {
        {controller->GetTransition<SubPageFriendListTransition>(), true,
         listModel(static_cast<SubPageFriendListView*>(nullptr))},
        {controller->GetTransition<SubPageFriendListFacebookOnlyTransition>(), true,
         listModel(static_cast<SubPageFriendListFacebookOnlyView*>(nullptr))},
        {controller->GetTransition<SubPageFriendListFacebookInviteTransition>(), true,
         has(static_cast<SubPageFriendListInviteFacebookView*>(nullptr))},
        {controller->GetTransition<SubPageFriendListReferralRewardSetTransition>(), true,
         has(static_cast<SubPageFriendListReferralRewardSetView*>(nullptr))},
        {controller->GetTransition<SubPageFriendListCoinBatchRewardTransition>(), true,  // no result: unbound
         has(static_cast<SubPageFriendListCoinBatchRewardView*>(nullptr))},
        {controller->GetTransition<SubPageFriendListAcceptingCoinRewardTransition>(), true,
         has(static_cast<SubPageFriendListAcceptingCoinRewardView*>(nullptr))},
        {controller->GetTransition<SubPageFriendProfileTransition>(), true,
         [this](engine::GameObject& w) -> const void* {
             auto* view = w.GetComponent<SubPageFriendProfileView>();
             EXPECT_TRUE(view && view->ViewModel());
             // Built once by BindData, only passed on at each showing.
             EXPECT_EQ(view->ViewModel(),
                       controller->GetTransition<SubPageFriendProfileTransition>()->ViewModel());
             // Null on purpose: this model is meant to stay the same across showings, so returning
             // its address would make the comparison for new models fail.
             return nullptr;
         }},
        {controller->GetTransition<SubPageFriendAddConfirmTransition>(), false,
         has(static_cast<SubPageFriendAddConfirmView*>(nullptr))},
        {controller->GetTransition<SubPageFriendRemoveConfirmTransition>(), false,
         has(static_cast<SubPageFriendRemoveConfirmView*>(nullptr))},
        {controller->GetTransition<SubPageFriendChatTransition>(), true,
         has(static_cast<SubPageFriendChatLinkView*>(nullptr))},
        {controller->GetTransition<SubPageSearchFriendsTransition>(), true,
         has(static_cast<SubPageFriendSearchView*>(nullptr))},
        {controller->GetTransition<SubPageBonusFacebookLinkTransition>(), true,
         has(static_cast<SubPageBonusFacebookLinkView*>(nullptr))},
    };
    ASSERT_EQ(std::size(cases), 12u);
    for (const auto& c : cases) {
        ASSERT_NE(c.screen, nullptr);
        SCOPED_TRACE(c.screen->AssetName());
        const void* first = nullptr;
        for (int showing = 0; showing < 2; ++showing) {
            const auto shown = ShowWindow(*c.screen, c.bound);
            EXPECT_EQ(shown.cleared, c.clears);
            if (showing == 0) {
                first = shown.bound;
            } else if (first) {
                // Reached for the two friend lists, whose checks return an address. Rows that
                // returned null in the first round are skipped by the condition.
                EXPECT_NE(shown.bound, first) << "each load builds its own list view model";
            }
        }
    }
}

// The twelve crafting and quest screens: what each binds, whether its load step clears the loading flag,
// and that the quest windows read the header's log when they bind, not when they are queued.
TEST_F(ScreenCatalogueTest, TheTwelveCraftingAndQuestScreensLoadAndBindByTheirRows) {
    using namespace Domain::Environment;
    RegisterCraftingQuestSubPages(Folder);
    auto* world = GameController::Instance();
    Frames(1);
    auto* header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
    // The quest windows find the log through this pointer, so the header is made here and needs no
    // page around it.
    world->HeaderTopGroupAView = header;
    // Feeds the header a running quest with one loot and a reward name. The collected amount comes
    // first in the arguments, so a call with 3 and 4 is shown as 3/4.
    auto questLog = [header](int collected, int needed, std::string itemName) {
        auto log = std::make_shared<::QuestLog>();
        log->set_quest_log_state(::QuestLog::ONGOING);
        auto* loot = log->mutable_quest()->add_loots();
        loot->set_quest_loot_count(needed);
        loot->set_quest_log_loot_count(collected);
        log->mutable_avatar()->set_avatar_name(std::move(itemName));
        header->ListenerQuestLogUpdate(std::make_shared<QuestLogModel>(QuestLogModel{false, log}));
    };
    // An early state that must not be seen. If a quest window took its data when the transition
    // was set up, it would show 1/5 and the old name.
    questLog(1, 5, "Old hat");

    auto sword =
        std::make_shared<CraftingData>(1, "Sword", "Hits {craftLevelEffect} harder",
                                       CraftingFurnitureTypeEnum::QUEST, ::Craft::QUEST_WEAPON, 1, nullptr);
    auto level = std::make_shared<CraftingLevelData>(11, 3, 2.0, 0.0, 1500, "path", "thumb", sword, true, 10);
    // The level goes into the last of the three lists. The row for this window compares just the
    // model's pointer, so the two others may stay empty.
    auto crafts = std::make_shared<SubPageCraftingFurnitureViewModel>(
        SubPageCraftingFurnitureViewModel::Levels{}, SubPageCraftingFurnitureViewModel::Levels{},
        SubPageCraftingFurnitureViewModel::Levels{level});
    engine::rx::Subject<uint64_t> confirm;
    constexpr int64_t Big = int64_t{5'000'000'000};  // beyond 32 bits: the amounts are held whole
    controller->GetTransition<SubPageCraftingFurnitureTransition>()->BindData(crafts);
    controller->GetTransition<SubPageCraftingFurnitureConfirmTransition>()->BindData(level,
                                                                                     confirm.AsObserver());
    // Tokens come first and coins second. The amounts differ widely, so a swap of the two would be
    // seen in both texts of the row.
    controller->GetTransition<SubPageCraftingFurnitureReceiverTokenTransition>()->BindData(Big, 40);
    controller->GetTransition<SubPageCraftingFurnitureReceiverCoinOnlyTransition>()->BindData(Big);
    controller->GetTransition<SubPageNeedMoreCraftTokenTransition>()->BindData(4);
    controller->GetTransition<SubPageRewardUpgradeTransition>()->BindData(
        CraftingBuyResult(level, 9, nullptr));
    controller->GetTransition<SubPageQuestCompleteCoinTransition>()->BindData(250);
    controller->GetTransition<SubPageQuestRewardTokenTransition>()->BindData(Big);
    // Changed after the data were handed in and before the windows bind.
    questLog(3, 4, "Acorn hat");

    using Check = std::function<void(engine::GameObject&)>;
    auto has = []<class View>(View*) -> Check {
        return [](engine::GameObject& w) { EXPECT_NE(w.GetComponent<View>(), nullptr); };
    };
    // Gives a readable word for an unset reference, so a view with an unwired text fails its
    // comparison with a clear message and does not crash.
    auto text = [](const engine::Ref<engine::ui::Text>& line) { return line ? line->text() : "(missing)"; };
    struct Case {
        std::shared_ptr<CommonSubPageTransition> screen;
        bool clears;
        Check bound;
    };
    const Case cases[] = {
        {controller->GetTransition<SubPageCraftingFurnitureTransition>(), true,
         [crafts](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageCraftingFurnitureView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->ViewModel(), crafts);
         }},
        {controller->GetTransition<SubPageCraftingFurnitureConfirmTransition>(), true,
         [text](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageCraftingFurnitureConfirmView>();
             ASSERT_NE(view, nullptr);
             // The craft was given the name Sword, so the title also shows that the window writes
             // it in capitals.
             EXPECT_EQ(text(view->_textTitle), "SWORD");
         }},
        {controller->GetTransition<SubPageCraftingFurnitureReceiverTokenTransition>(), true,
         [text](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageCraftingFurnitureReceiverTokenView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(text(view->_textToken), "5000000000");
             EXPECT_EQ(text(view->_textCoin), "40");
             EXPECT_TRUE(view->_tokenObjects->activeSelf());
         }},
        {controller->GetTransition<SubPageCraftingFurnitureReceiverCoinOnlyTransition>(), true,
         [text](engine::GameObject& w) {
             // The payout window with a token amount of 0: the tokens are hidden.
             auto* view = w.GetComponent<SubPageCraftingFurnitureReceiverTokenView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(text(view->_textToken), "0");
             EXPECT_EQ(text(view->_textCoin), "5000000000");
             EXPECT_FALSE(view->_tokenObjects->activeSelf());
         }},
        {controller->GetTransition<SubPageNeedMoreCraftTokenTransition>(), true,
         [text](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageNeedMoreCraftTokenView>();
             ASSERT_NE(view, nullptr);
             // Looks for the number between two angle brackets, that is, right inside a markup
             // tag. This leaves the wording of the sentence free and still does not take a 4
             // inside a longer number for the amount.
             EXPECT_NE(text(view->_textDetail).find(">4<"), std::string::npos) << text(view->_textDetail);
         }},
        {controller->GetTransition<SubPageRewardUpgradeTransition>(), false,
         [text](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageRewardUpgradeView>();
             ASSERT_NE(view, nullptr);
             EXPECT_NE(text(view->_textDetail).find("YOUR SWORD IS UPGRADED TO"), std::string::npos);
         }},
        {controller->GetTransition<SubPageQuestDetailTransition>(), true,
         [text](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageQuestDetailView>();
             ASSERT_NE(view, nullptr);
             // These are the numbers of the second call of questLog, 3 collected of 4 needed,
             // which proves that the log is read when the window binds.
             EXPECT_EQ(text(view->_textProgress), "3/4");
         }},
        {controller->GetTransition<SubPageQuestHelpTransition>(), true,
         has(static_cast<SubPageQuestHelpView*>(nullptr))},
        {controller->GetTransition<SubPageQuestNeedDoTutorialTransition>(), true,
         has(static_cast<SubPageQuestNeedDoTutorialView*>(nullptr))},
        {controller->GetTransition<SubPageQuestCompleteCoinTransition>(), true,
         [text](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageQuestCompleteCoinView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(text(view->_textCoinReward), "250");
         }},
        {controller->GetTransition<SubPageQuestRewardTokenTransition>(), true,
         [text](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageQuestRewardTokenView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(text(view->_textToken), "5000000000");
         }},
        {controller->GetTransition<SubPageQuestCompleteAvatarRewardTransition>(), true,
         [text](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageQuestCompleteAvatarRewardView>();
             ASSERT_NE(view, nullptr);
             // The reward's name also comes from the later log; the earlier one would have given
             // Old hat.
             EXPECT_EQ(text(view->_textName), "Acorn hat");
         }},
    };
    ASSERT_EQ(std::size(cases), 12u);
    for (const auto& c : cases) {
        ASSERT_NE(c.screen, nullptr);
        SCOPED_TRACE(c.screen->AssetName());
        EXPECT_EQ(ShowWindow(*c.screen, c.bound).cleared, c.clears);
    }
}

TEST_F(ScreenCatalogueTest, TheFiveLogBookScreensLoadAndBindByTheirRows) {
    RegisterLogBookSubPages(Folder);
    auto* world = GameController::Instance();
    Frames(1);
    // Both logs are set but hold no entries. The three book windows then count 0 of 0 in the
    // groups checked below, which tells a bound window from one that kept its template text.
    world->FishLogResult = std::make_shared<Domain::Fishing::FishLogResult>(
        std::vector<std::shared_ptr<Domain::Fishing::FishLog>>{}, Own, false, false, false);
    world->PlantLogResult = std::make_shared<Domain::Plants::PlantLogResult>(
        std::vector<std::shared_ptr<Domain::Plants::PlantLog>>{}, Own, false, false, false);
    engine::rx::Subject<::RarityCategory> collect;
    Domain::CreateAvatar::CreateAvatarSet set;
    set.SetName = "Angler set";
    // The set's name is the part that the row checks. It was given in mixed case and is expected
    // in capitals.
    controller->GetTransition<SubPageLogBookRewardSetTransition>()->BindData(collect.AsObserver(), ::RARE,
                                                                             set);
    // Both nulls stand for the two kinds of reward this window can show. Here they do not stop the
    // window from being loaded and shown.
    controller->GetTransition<SubPageFishingCategoryRewardTransition>()->BindData(collect.AsObserver(),
                                                                                  ::COMMON, nullptr, nullptr);

    using Check = std::function<void(engine::GameObject&)>;
    // Has no field for the loading flag, because the five screens here are all expected to clear
    // it; the loop asserts that directly.
    struct Case {
        std::shared_ptr<CommonSubPageTransition> screen;
        Check bound;
    };
    const Case cases[] = {
        {controller->GetTransition<SubPageAllBookLogsTransition>(),
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageAllBookLogsView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->groups[BookLogsWindow::TrashFish].progressText->text(), "0/0");
             EXPECT_EQ(view->groups[BookLogsWindow::RarePlant].progressText->text(), "0/0");
         }},
        {controller->GetTransition<SubPageFishingBookLogsTransition>(),
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageFishingBookLogsView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->groups[BookLogsWindow::RareFish].progressText->text(), "0/0");
         }},
        {controller->GetTransition<SubPagePlantingBookLogsTransition>(),
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPagePlantingBookLogsView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->groups[BookLogsWindow::CommonPlant].progressText->text(), "0/0");
         }},
        {controller->GetTransition<SubPageLogBookRewardSetTransition>(),
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageLogBookRewardSetView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_setNameText->text(), "ANGLER SET");
         }},
        {controller->GetTransition<SubPageFishingCategoryRewardTransition>(),
         [](engine::GameObject& w) {
             // Neither an item nor furniture: bound all the same, the template's texts stay.
             auto* view = w.GetComponent<SubPageFishingCategoryRewardView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_textNameItem->text(), "");
         }},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.screen, nullptr);
        SCOPED_TRACE(c.screen->AssetName());
        EXPECT_TRUE(ShowWindow(*c.screen, c.bound).cleared);
    }
}

}  // namespace

#include "shell/navigation/Windows.h"
#include "tests/support/FrameClock.h"
#include "tutorial/SubPageTutorialHighlightView.h"

namespace {

// A row's check that the window is made of the named view; nothing more is looked at.
template <class View>
std::function<void(engine::GameObject&)> WindowOf() {
    // The class may also be a base such as Popup; the check then accepts whichever window derived
    // from it sits on the object.
    return [](engine::GameObject& w) { EXPECT_NE(w.GetComponent<View>(), nullptr); };
}

TEST_F(ScreenCatalogueTest, TheTwentySevenTutorialAndRewardScreensLoadAndBindByTheirRows) {
    RegisterHeaderSubPages(Folder);
    RegisterTutorialSubPages(Folder);
    RegisterRewardSubPages(Folder);
    RegisterWardrobeSubPages(Folder);
    RegisterTutorialPlantingSubPages(Folder);
    RegisterCraftingQuestSubPages(Folder);
    // One frame for the world controller to start, before data is handed in and the windows are
    // bound.
    Frames(1);
    engine::rx::Subject<uint64_t> collect;
    // The amount is above a thousand so that the row for the coin window can check the separator
    // as well: 1500 has to be shown as +1,500 COINS.
    GiftSewerReward gift;
    gift.IsSuccess = true;
    gift.UniqueID = 8;
    gift.CoinReward = 1500;
    // The idle window shows one sum and not two amounts: 120 for the interval and 30 as bonus are
    // expected as 150.
    Domain::IdleCoin::IdleCoinReward idle;
    idle.IdleCoinPerInterval = 120;
    idle.Bonus = 30;
    controller->GetTransition<SubPageRedHoodedGirlTransition>()->BindData(true);
    // The first number is the coin reward that the row looks for as 250; the second differs from
    // it so clearly that a swap would be noticed.
    controller->GetTransition<SubPageTutorialDetailRewardTransition>()->BindData(250, 9000);
    controller->GetTransition<SubPageIdleCoinRewardTransition>()->BindData(idle);
    controller->GetTransition<SubPageRewardCoinTransition>()->BindData(collect.AsObserver(), gift);
    // An empty gift, neither marked as a success nor given content. The row checks that the window
    // is made even so.
    controller->GetTransition<SubPageRewardFurnitureOrAvatarTransition>()->BindData(collect.AsObserver(),
                                                                                    GiftSewerReward{});
    controller->GetTransition<SubPageTutorialPlantingBuySeedsTransition>()->BindData(2);

    using Check = std::function<void(engine::GameObject&)>;
    using H = SubPageTutorialHighlightView::Highlight;
    // Several tutorial screens share one view class and differ just in what they point at, so the
    // check compares that value too. The view alone would not tell the screens apart.
    const auto highlight = [](H shows) {
        return Check([shows](engine::GameObject& w) {
            auto* view = w.GetComponent<SubPageTutorialHighlightView>();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->Shows(), shows);
            // The highlight needs a button to point at; the reference is tested for being set,
            // whichever button it is.
            EXPECT_TRUE(view->_highlightedButton);
        });
    };
    struct Case {
        std::shared_ptr<CommonSubPageTransition> screen;
        // False for the two gift windows and the two harvest detail windows, whose load step
        // leaves the loading flag up.
        bool loadClears;
        Check bound;
    };
    const Case cases[] = {
        // The guides' lines: whichever window carries them.
        {controller->GetTransition<SubPageRedHoodedGirlTransition>(), true, WindowOf<Popup>()},
        {controller->GetTransition<SubPageRichMainIntroTransition>(), true, WindowOf<Popup>()},
        {controller->GetTransition<SubPageTutorialDetailTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageTutorialDetailView>();
             ASSERT_NE(view, nullptr);
             // Nothing was handed to this screen in the test, so the group is checked in its
             // ongoing state with an empty text and the icon hidden.
             EXPECT_TRUE(view->_ongoingGroup->activeSelf());
             EXPECT_EQ(view->_textDetail->text(), "");
             EXPECT_FALSE(view->_imageQuestIcon->gameObject()->activeSelf()) << "no icon has an empty name";
         }},
        {controller->GetTransition<SubPageTutorialDetailRewardTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageTutorialDetailRewardView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_textCoinReward->text(), "250");
         }},
        {controller->GetTransition<SubPageIdleCoinRewardTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageIdleCoinRewardView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_textCoinBonus->text(), "150");
         }},
        // Never handed data: shown unbound.
        {controller->GetTransition<SubPageIdleCoinWaitingTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageIdleCoinWaitingView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_textMessage->text(), "");
         }},
        {controller->GetTransition<SubPageFreeCashRewardTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageFreeCashRewardView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_textCashBonus->text(), "");
         }},
        {controller->GetTransition<SubPageRewardCoinTransition>(), false,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageRewardGiftCashCoinCompleteView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_textReward->text(), "+1,500 COINS");
         }},
        {controller->GetTransition<SubPageRewardFurnitureOrAvatarTransition>(), false,
         WindowOf<SubPageRewardFurnitureOrAvatarView>()},
        {controller->GetTransition<SubPageTutorialAvatarEquipHighlightTransition>(), true,
         WindowOf<SubPageTutorialAvatarEquipHighlightView>()},
        {controller->GetTransition<SubPageTutorialEditModeHighlightTransition>(), true,
         highlight(H::EditMode)},
        {controller->GetTransition<SubPageTutorialGameMenuHighlightTransition>(), true,
         highlight(H::GameMenu)},
        {controller->GetTransition<SubPageTutorialGameMenuInsideHighlightTransition>(), true,
         highlight(H::GameMenuInside)},
        {controller->GetTransition<SubPageTutorialGameMenuUpgradeInsideHighlightTransition>(), true,
         highlight(H::GameMenuUpgradeInside)},
        {controller->GetTransition<SubPageTutorialNavigatorHighlightTransition>(), true,
         highlight(H::Navigator)},
        {controller->GetTransition<SubPageTutorialNavigatorInsideHighlightTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageTutorialNavigatorInsideHighlightView>();
             ASSERT_NE(view, nullptr);
             EXPECT_TRUE(view->_bannerGroup->activeSelf()) << "bound: the world tab is open";
         }},
        {controller->GetTransition<SubPageTutorialNavigatorForestInsideHighlightTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageTutorialNavigatorForestInsideHighlightView>();
             ASSERT_NE(view, nullptr);
             EXPECT_TRUE(view->_bannerGroup->activeSelf());
         }},
        {controller->GetTransition<SubPageTutorialNavigatorMyHomeInsideHighlightTransition>(), true,
         [](engine::GameObject& w) {
             auto* view = w.GetComponent<SubPageTutorialNavigatorMyHomeInsideHighlightView>();
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->_homeNameText->text(),
                       SubPageTutorialNavigatorMyHomeInsideHighlightView::HOME_NAME);
         }},
        {controller->GetTransition<SubPageTutorialPlantingBuySeedsTransition>(), true,
         WindowOf<SubPageTutorialPlantingBuySeedsView>()},
        {controller->GetTransition<SubPageTutorialPlantingHarvestDetailTransition>(), false,
         WindowOf<SubPageTutorialPlantingHarvestDetailView>()},
        {controller->GetTransition<SubPageTutorialPlantingHarvestDetailForFertTransition>(), false,
         WindowOf<SubPageTutorialPlantingHarvestDetailForFertView>()},
        {controller->GetTransition<SubPageTutorialPlantingHarvestConfirmTransition>(), true,
         WindowOf<SubPageTutorialPlantingHarvestConfirmView>()},
        {controller->GetTransition<SubPageTutorialCraftingFurnitureTransition>(), true,
         WindowOf<SubPageTutorialCraftingFurnitureView>()},
        {controller->GetTransition<SubPageTutorialCraftingQuestFurnitureTransition>(), true,
         WindowOf<SubPageTutorialCraftingQuestFurnitureView>()},
        {controller->GetTransition<SubPageTutorialQuestDetailTransition>(), true,
         WindowOf<SubPageTutorialQuestDetailView>()},
        {controller->GetTransition<SubPageTutorialQuestDetailCompleteTransition>(), true,
         WindowOf<SubPageTutorialQuestDetailCompleteView>()},
        {controller->GetTransition<SubPageTutorialQuestFertRewardTransition>(), true,
         WindowOf<SubPageTutorialQuestFertRewardView>()},
    };
    // The array's length is known at compile time, so a forgotten row stops the build instead of
    // failing in a run. The number has to follow when a screen is added.
    static_assert(std::size(cases) == 27);
    for (const auto& c : cases) {
        ASSERT_NE(c.screen, nullptr);
        SCOPED_TRACE(c.screen->AssetName());
        EXPECT_EQ(ShowWindow(*c.screen, c.bound).cleared, c.loadClears);
    }
}

TEST_F(ScreenCatalogueTest, AHighlightScreenOpensAndClosesWithoutBeingBound) {
    RegisterTutorialSubPages(Folder);
    Frames(1);
    // Before a double colon the compiler looks only for types and namespaces, so this is the
    // navigation helper and not the fixture's Windows() method, which is called two lines further
    // down.
    Windows::Open<SubPageTutorialNavigatorHighlightTransition>();
    // Steps until the window is listed, so the test does not depend on how many frames the opening
    // takes. The ASSERT stops it here if that never happens, since the next line needs a current
    // popup.
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] {
        return Windows() == std::vector<std::string>{"SubPageTutorialNavigatorHighlightTransition"};
    }));
    auto* view = controller->CurrentPopupTransition()->GetPopupInstance<SubPageTutorialHighlightView>();
    ASSERT_NE(view, nullptr);
    Windows::CloseTop();
    // Closing is just started by the call above, so frames are stepped until the list is empty. A
    // screen that was given no data must still be able to leave the stack.
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return Windows().empty(); }));
}

}  // namespace
