/*
 * Checks the game menu from outside: what each button closes, sends and opens, and when the badges
 * light. The first test plays a table of buttons, opening a fresh menu for each row and comparing
 * the windows shown, the overlay levels and the requests sent with what the row says. The second
 * test sets the friend lists and log books on the world, opens the menu and reads the badge icons.
 * Both work in a single world throughout, so they close all windows between cases.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>

#include "account/SubPageGameMenuView.h"
#include "tests/account/AccountFixture.h"

namespace {

using Domain::Friend::UserFriend;
using PageTransitions::SubPage::SubPageGameMenuTransition;

// The profile is a plain shell in which only the id differs; what the badges react to is in the
// friend itself. lastSent is in seconds, on the same scale as Now().
std::shared_ptr<UserFriend> Friend(uint64_t id, bool inbound, int32_t coinsWaiting, int64_t lastSent) {
    auto profile = std::make_shared<Domain::UserProfile::UserProfile>(
        id, "Friend", true, Domain::Enums::UserPermission{}, false, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    return std::make_shared<UserFriend>(profile, Domain::Avatar::Avatar{}, "", true, inbound, false, false, 0,
                                        lastSent, coinsWaiting);
}

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class GameMenuTest : public testsupport::AccountFixture {
protected:
    SubPageGameMenuView* OpenMenu() { return ViewOf<SubPageGameMenuView>(Open<SubPageGameMenuTransition>()); }
    // Counts the openings of a screen through its own events.
    template <class Screen>
    int* CountOpenings() {
        // Listens to the screen's own event, so an opening is counted even if the window is gone
        // again by the time the test looks. The returned pointer stays good for the whole test and
        // its count is never reset.
        auto screen = controller->GetTransition<Screen>();
        auto* count = &openings.emplace_back(0);
        screen->TransitionEvent
            .Subscribe([count](PopupTransition::Event e) {
                if (e == PopupTransition::Event::Open) ++*count;
            })
            .AddTo(controller);
        return count;
    }
    // A list, because the subscriptions keep the address of their counter and a list does not move
    // its elements when it grows; a vector could.
    std::list<int> openings;
};

TEST_F(GameMenuTest, EachButtonClosesTheMenuSendsItsRequestAndOpensItsWindowAsItsRowSays) {
    int* shop = CountOpenings<SubPageShoppingWindowTransition>();
    int* furniture = CountOpenings<SubPageFurnitureShoppingWindowTransition>();
    int* friends = CountOpenings<SubPageFriendListTransition>();
    using Kind = Request::PayloadCase;
    struct Case {
        const char* button;
        // A pointer to the member rather than the button itself: the table is written before any
        // menu exists, and each row applies it to the menu it has just opened.
        engine::Ref<engine::ui::Button> SubPageGameMenuView::*field;
        bool closesMenu;
        Kind request;
        int* opened;        // the screen whose window opens, or none
        std::string stays;  // a window left open afterwards
        // Loading levels still up after the click. In the rows below it is 1 where a request went
        // out and no new window has opened yet, and 0 for the shops, whose windows open at once.
        int overlay;
    };
    const Case cases[] = {
        {"close", &SubPageGameMenuView::_buttonClose, true, Kind::PAYLOAD_NOT_SET, nullptr, "", 0},
        {"my home", &SubPageGameMenuView::_buttonMyHome, false, Kind::PAYLOAD_NOT_SET, nullptr, "", 0},
        {"go shopping", &SubPageGameMenuView::_buttonGoShopping, true, Kind::kShopList, shop,
         "SubPageShoppingWindowTransition", 0},
        {"furniture shop", &SubPageGameMenuView::_buttonFurnitureShop, true, Kind::kShopList, furniture,
         "SubPageFurnitureShoppingWindowTransition", 0},
        {"log book", &SubPageGameMenuView::_buttonLogBook, true, Kind::kLogBook, nullptr, "", 1},
        {"crafting", &SubPageGameMenuView::_buttonCrafting, false, Kind::kCraftLog, nullptr, "", 1},
        {"profile", &SubPageGameMenuView::_buttonProfile, true, Kind::PAYLOAD_NOT_SET, nullptr,
         "SubPageMyProfileTransition", 0},
        {"avatar", &SubPageGameMenuView::_buttonAvatar, true, Kind::kBagList, nullptr, "", 1},
        {"messenger", &SubPageGameMenuView::_buttonMessenger, true, Kind::PAYLOAD_NOT_SET, friends,
         "SubPageFriendListTransition", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Set to a different value first, so that finding PLANT_WATER after the crafting click
        // proves the button changed it and it was not left over from an earlier row.
        world->CraftEffectTypeSelect = ::Craft::PLANT_PEST;
        auto* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        // The counters run on from row to row, so the check is for one more than before, not for a
        // fixed number.
        const int before = c.opened ? *c.opened : 0;
        Click(menu->*c.field);
        Frames(6);
        // The whole list of open windows is compared, so a window that should have closed fails
        // the row just as a missing one does. No row keeps the menu and opens a window as well.
        std::vector<std::string> expected;
        if (!c.closesMenu) expected.push_back("SubPageGameMenuTransition");
        if (!c.stays.empty()) expected.push_back(c.stays);
        EXPECT_EQ(Shown(), expected);
        if (c.opened) {
            EXPECT_EQ(*c.opened, before + 1);
        }
        EXPECT_EQ(Loading(), c.overlay);
        if (c.request == Kind::PAYLOAD_NOT_SET) {
            EXPECT_TRUE(NothingSent());
        } else {
            // Requests come out in the order they were sent, so the first one must be of the row's
            // kind.
            auto request = Next();
            ASSERT_TRUE(request);
            EXPECT_EQ(request->payload_case(), c.request);
            if (request->has_bag_list()) {
                EXPECT_EQ(request->bag_list().asset_type(), ::AVATAR);
            }
            if (request->has_craft_log()) {
                EXPECT_EQ(world->CraftEffectTypeSelect, ::Craft::PLANT_WATER);
            }
            if (request->has_shop_list()) {
                // A shop asks for its first list, then for the new marks of its tabs.
                auto news = Next();
                ASSERT_TRUE(news);
                EXPECT_TRUE(news->has_shop_new_category());
            }
        }
        // The next row expects exact counts, so neither an overlay level nor a window may be
        // carried over into it.
        EndAllLoading();
        CloseAll();
    }

    // What the opened windows were handed.
    auto avatarShop = controller->GetTransition<SubPageShoppingWindowTransition>()->Datum<0>();
    ASSERT_NE(avatarShop, nullptr);
    EXPECT_EQ(avatarShop->CollectionType(), Domain::Enums::ShopCollectionType::SET);
    EXPECT_NE(controller->GetTransition<SubPageFurnitureShoppingWindowTransition>()->Datum<0>(), nullptr);
    bool clicked = false;
    // Listens on the world's subject and then speaks through the observer the friends window was
    // handed; the flag rises only if the one leads to the other.
    world->SubjectForOpenFriendList().Subscribe([&](bool) { clicked = true; }).AddTo(controller);
    controller->GetTransition<SubPageFriendListTransition>()->Datum<0>().OnNext(true);
    EXPECT_TRUE(clicked) << "the friends list reports to the world controller's subject";
}

TEST_F(GameMenuTest, TheBadgesShowWhatWaits) {
    // An inbound request lights the friends badge at once.
    world->UserFriendList = {Friend(1, false, 0, Now()), Friend(2, true, 0, Now())};
    auto* menu = OpenMenu();
    EXPECT_TRUE(menu->_notificationFriendIcon->activeSelf());
    CloseAll();

    // A social friend with a gift to send lights it only when the friend-list subject speaks.
    world->UserFriendList = {Friend(1, false, 0, Now())};
    // The social friend was last sent to 25 hours ago, 90000 seconds, while the ordinary friend
    // was sent to just now.
    world->UserFacebookFriendList = {Friend(3, false, 0, Now() - 25 * 3600)};
    menu = OpenMenu();
    EXPECT_FALSE(menu->_notificationFriendIcon->activeSelf());
    // The value sent is false and the badge lights all the same, so the value is not a request to
    // show it.
    world->SubjectForOpenFriendList().OnNext(false);
    EXPECT_TRUE(menu->_notificationFriendIcon->activeSelf());
    CloseAll();

    // The log-book badge is left alone until both log books came once.
    struct Case {
        bool fishLog, plantLog, newFish, newPlant, shown;
    };
    // The first two rows hold a new entry but only one of the books, and stay dark. The third has
    // both books and nothing new. The last two have both, with the new entry in the plants and
    // then in the fish.
    for (const auto& c : {Case{true, false, true, false, false}, Case{false, true, false, true, false},
                          Case{true, true, false, false, false}, Case{true, true, false, true, true},
                          Case{true, true, true, false, true}}) {
        std::vector<std::shared_ptr<Domain::Fishing::FishLog>> fish;
        if (c.fishLog) {
            fish.push_back(std::make_shared<Domain::Fishing::FishLog>(::Fish{}, false));
            fish.push_back(std::make_shared<Domain::Fishing::FishLog>(::Fish{}, false));
            // The mark goes on the second fish, so a badge that looked at the first entry alone
            // would fail the last row.
            fish.back()->IsNew = c.newFish;
        }
        std::vector<std::shared_ptr<Domain::Plants::PlantLog>> plants;
        if (c.plantLog) plants.push_back(std::make_shared<Domain::Plants::PlantLog>(nullptr, c.newPlant));
        // A null result stands for a log book that has not come yet, which is not the same as one
        // that came with nothing new.
        world->FishLogResult =
            c.fishLog ? std::make_shared<Domain::Fishing::FishLogResult>(fish, 7, false, false, false)
                      : nullptr;
        world->PlantLogResult =
            c.plantLog ? std::make_shared<Domain::Plants::PlantLogResult>(plants, 7, false, false, false)
                       : nullptr;
        // Opened only after both results are set, since the icon is read right after the opening
        // with no further event.
        menu = OpenMenu();
        EXPECT_EQ(menu->_notificationLogBookIcon->activeSelf(), c.shown);
        CloseAll();
    }
}

}  // namespace
