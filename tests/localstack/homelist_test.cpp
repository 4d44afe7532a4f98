// The stand-in's home searches and pins on the shipped world: a player's own and another player's homes
// with the asker's pin, a term search by name whatever the case, the public lists by category, and one
// pinned home a player that a second pin of it takes back; the home offers and purchases with their
// shortages, and clearing, deleting and kicking out of a home.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalHomeList : public localstacktest::StackFixture {
protected:
    // GoogleTest runs this before each test's body, so SignIn can read the port from stack.
    void SetUp() override { StartStack(); }
    struct Player {
        std::unique_ptr<WireClient> client;
        uint64_t userId = 0;
        uint64_t homeId = 0;
    };
    // A failed login is recorded but does not stop the test; with no answer at all both ids stay
    // 0, which is why the first test asserts that its home ids are not 0.
    Player SignIn(const std::string& token) {
        Player player{std::make_unique<WireClient>(stack->GamePort())};
        auto login = player.client->Login(token);
        EXPECT_TRUE(login && login->login().success());
        if (login) {
            player.userId = login->login().user().user_id();
            player.homeId = login->login().home_id();
        }
        return player;
    }
    // Mode, user and term are set on every search, and the defaults stand for "not given". A
    // missing answer also returns an empty list, but it is recorded as a failure first, so a check
    // for an empty result cannot pass on silence.
    static std::vector<RoomModel> Search(WireClient& client, Request::HomeSearch::Mode mode,
                                         uint64_t user = 0, const std::string& term = "",
                                         std::vector<Home::HomeCategory> categories = {}) {
        Request request;
        auto* search = request.mutable_home_search();
        search->set_mode(mode);
        search->set_user_id(user);
        search->set_term(term);
        for (auto category : categories) search->add_home_categories(category);
        client.Send(request);
        auto answer = client.NextOf(Response::kWorldSearch);
        EXPECT_TRUE(answer);
        if (!answer) return {};
        EXPECT_EQ(answer->world_search().room_type(), RoomKey::HOME);
        // The rooms are copied out because the answer holding them ends with this method.
        return {answer->world_search().room_models().begin(), answer->world_search().room_models().end()};
    }
    // Pinning is a toggle: the same request sets the pin or, sent again for the pinned home, takes
    // it back. The answer's home_pin flag tells which of the two happened.
    static std::optional<Response> Pin(WireClient& client, uint64_t home) {
        Request request;
        request.mutable_home_pin()->set_home_id(home);
        client.Send(request);
        return client.NextOf(Response::kHomePin);
    }
    static bool Holds(const std::vector<RoomModel>& homes, uint64_t id) { return Of(homes, id) != nullptr; }
    // The pointer returned points into the vector passed in, so it holds only until that vector is
    // reassigned or destroyed. Null means that no home has the id.
    static const RoomModel* Of(const std::vector<RoomModel>& homes, uint64_t id) {
        for (const auto& home : homes)
            if (home.room_key().id() == id) return &home;
        return nullptr;
    }

    // Returns refusals as well as purchases, leaving the caller to read success and error. The
    // colour matters to offer 2 in these tests; the others pass it empty.
    static std::optional<Response> Buy(WireClient& client, uint64_t offer, const std::string& colour = "") {
        Request request;
        request.mutable_create_home_buy()->set_create_home_id(offer);
        request.mutable_create_home_buy()->set_home_color(colour);
        client.Send(request);
        return client.NextOf(Response::kCreateHomeBuy);
    }
    // Only builds the request; the caller sends it. The uuid is made from x alone, so x = 40 gives
    // "U40" and two pieces at the same x would share one.
    static Request Equip(uint64_t bagId, int32_t x, int32_t y, int32_t z) {
        Request request;
        auto* equip = request.mutable_furni_equip();
        equip->set_bag_id(bagId);
        equip->set_room_furni_x(x);
        equip->set_room_furni_y(y);
        equip->set_room_furni_z(z);
        equip->set_uuid("U" + std::to_string(x));
        return request;
    }
};

TEST_F(LocalHomeList, OwnAndOtherPlayersHomesCarryTheAskersPin) {
    auto a = SignIn("guest:alice");
    auto b = SignIn("guest:bob");
    ASSERT_NE(a.homeId, 0u);
    ASSERT_NE(b.homeId, 0u);

    // Every player has the greenhouse and the aquarium beside it.
    auto own = Search(*a.client, Request::HomeSearch::USER, a.userId);
    ASSERT_EQ(own.size(), 2u);
    ASSERT_TRUE(Of(own, a.homeId));
    EXPECT_FALSE(Of(own, a.homeId)->home_pin());

    auto pinned = Pin(*a.client, a.homeId);
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->home_pin().home_id(), a.homeId);
    EXPECT_TRUE(pinned->home_pin().home_pin());
    own = Search(*a.client, Request::HomeSearch::USER, a.userId);
    ASSERT_TRUE(Of(own, a.homeId));
    EXPECT_TRUE(Of(own, a.homeId)->home_pin());
    for (const auto& home : own) {
        if (home.room_key().id() != a.homeId) {
            EXPECT_FALSE(home.home_pin()) << "one pin a player";
        }
    }

    // Another player's homes, without the other's pin; one pin a player, taken back by pinning it again.
    auto others = Search(*b.client, Request::HomeSearch::USER, a.userId);
    ASSERT_TRUE(Of(others, a.homeId));
    EXPECT_FALSE(Of(others, a.homeId)->home_pin());
    // Pinning a second home moves the single pin, so the player's own home must now read as
    // unpinned without a request of its own.
    auto moved = Pin(*a.client, b.homeId);
    ASSERT_TRUE(moved && moved->home_pin().home_pin());
    own = Search(*a.client, Request::HomeSearch::USER, a.userId);
    ASSERT_TRUE(Of(own, a.homeId));
    EXPECT_FALSE(Of(own, a.homeId)->home_pin());
    auto unpinned = Pin(*a.client, b.homeId);
    ASSERT_TRUE(unpinned);
    EXPECT_FALSE(unpinned->home_pin().home_pin());
}

TEST_F(LocalHomeList, TermSearchesByNameWhateverTheCaseAndPublicListsByCategory) {
    auto a = SignIn("guest:carol");
    auto b = SignIn("guest:dave");
    auto homes = Search(*a.client, Request::HomeSearch::USER, b.userId);
    ASSERT_EQ(homes.size(), 2u) << "the greenhouse and the aquarium";
    ASSERT_TRUE(Of(homes, b.homeId));
    const std::string name = Of(homes, b.homeId)->room_name();
    ASSERT_GE(name.size(), 3u);

    // Three letters from the second on, so the match has to be found inside the name and not just
    // at its start: "Garden" would give "ARD". The size check above keeps the start position
    // within the name.
    std::string upper = name.substr(1, 3);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(Holds(Search(*a.client, Request::HomeSearch::TERM, 0, upper), b.homeId));
    EXPECT_TRUE(Search(*a.client, Request::HomeSearch::TERM, 0, "no home is called this").empty());
    // An empty term finds nothing, although every name contains the empty string.
    EXPECT_TRUE(Search(*a.client, Request::HomeSearch::TERM, 0, "").empty());

    // The three public modes are held to the same rules: no category means no filter, several
    // categories match a home that has any one of them, and PARTY alone finds nothing here because
    // no home in the world is listed under it.
    for (auto mode :
         {Request::HomeSearch::ACTIVE, Request::HomeSearch::FRIEND, Request::HomeSearch::FAVORITE}) {
        auto any = Search(*a.client, mode);
        EXPECT_TRUE(Holds(any, a.homeId) && Holds(any, b.homeId)) << mode;
        EXPECT_TRUE(Holds(Search(*a.client, mode, 0, "", {Home::PERSONAL, Home::PARTY}), b.homeId)) << mode;
        EXPECT_TRUE(Search(*a.client, mode, 0, "", {Home::PARTY}).empty()) << mode;
    }
}

TEST_F(LocalHomeList, OffersAreBoughtWithTheBalanceAndTheColourIsKept) {
    auto a = SignIn("guest:erin");
    Request ask;
    // Calling the mutable accessor is what selects the payload; without it the request would go
    // out with no kind set, even though this kind needs no fields.
    ask.mutable_create_home_list();
    a.client->Send(ask);
    auto offers = a.client->NextOf(Response::kCreateHomeList);
    ASSERT_TRUE(offers);
    const auto& list = offers->create_home_list().create_homes();
    ASSERT_EQ(list.size(), 3);
    EXPECT_FALSE(list[0].create_home_path().empty());
    EXPECT_TRUE(list[1].create_home_path().empty()) << "the colour home";
    EXPECT_EQ(list[2].create_home_currency_type(), CASH);
    // Seconds left until the cash offer ends, expected to be 30 hours or 108000 seconds from now.
    // The tolerance of 5 covers the round trip and the rounding to whole seconds.
    const int64_t endsIn =
        list[2].create_home_end_date_time().seconds() -
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(endsIn), 30 * 3600, 5);

    // The demo balance is 1500 coins and 30 cash: two cottages of 600, then a third is short.
    struct Step {
        uint64_t offer;
        std::string colour;
        bool success;
        ::Error error;
        int32_t balance;
    };
    // The rows run in order against one balance, so none can be moved alone. Coins go 1500, 900,
    // 300; the third cottage is short and leaves 300; the bad colour is refused, and the valid one
    // then takes the last 300. Cash goes from 30 to 10, too little for a second purchase.
    const Step steps[] = {
        {1, "", true, ::NONE, 900},
        {1, "", true, ::NONE, 300},
        {1, "", false, ::INSUFFICIENT_COIN, 300},
        {2, "nothex", false, ::UNEXPECTED, 0},
        {2, "FF8000", true, ::NONE, 0},
        {3, "", true, ::NONE, 10},
        {3, "", false, ::INSUFFICIENT_CASH, 10},
        {99, "", false, ::UNEXPECTED, 0},
    };
    std::vector<uint64_t> bought;
    uint64_t colourHome = 0;
    for (const auto& step : steps) {
        auto answer = Buy(*a.client, step.offer, step.colour);
        ASSERT_TRUE(answer) << step.offer;
        const auto& buy = answer->create_home_buy();
        EXPECT_EQ(buy.success(), step.success) << step.offer;
        EXPECT_EQ(buy.error(), step.error) << step.offer;
        // The balance is compared for purchases and shortages only; the 0 in the UNEXPECTED rows
        // is never checked.
        if (step.error != ::UNEXPECTED) {
            EXPECT_EQ(buy.currency_post_balance(), step.balance) << step.offer;
        }
        if (buy.success()) {
            EXPECT_EQ(buy.create_home_currency_type(), step.offer == 3 ? CASH : COIN);
            bought.push_back(buy.home_id());
            if (step.offer == 2) colourHome = buy.home_id();
        }
    }
    // Four rows of the table succeed: two cottages, the colour home and one cash home.
    ASSERT_EQ(bought.size(), 4u);

    // The new homes are the player's, and the colour home brings its colour when joined.
    auto own = Search(*a.client, Request::HomeSearch::USER, a.userId);
    EXPECT_EQ(own.size(), 6u) << "the greenhouse, the aquarium and the four bought";
    for (uint64_t id : bought) EXPECT_TRUE(Holds(own, id)) << id;
    auto joined = a.client->Join(RoomKey::HOME, colourHome);
    ASSERT_TRUE(joined && joined->join_room().success());
    auto setting = a.client->NextOf(Response::kHomeSetting);
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->home_setting().home().home_color(), "FF8000");
}

TEST_F(LocalHomeList, ClearingDeletingAndKickingAreTheOwnersAndSendPlayersOut) {
    auto owner = SignIn("guest:frank");
    auto guest = SignIn("guest:gina");
    // A bought home is used because the greenhouse every player starts with cannot be deleted.
    auto bought = Buy(*owner.client, 1);
    ASSERT_TRUE(bought && bought->create_home_buy().success());
    const uint64_t home = bought->create_home_buy().home_id();
    // The clear, kick and delete requests below carry no home id, so the owner has to be in the
    // home they are meant for.
    ASSERT_TRUE(owner.client->Join(RoomKey::HOME, home));

    // A piece placed, then cleared: it is back in the bag, and the room sees it go.
    Request bagAsk;
    bagAsk.mutable_bag_list()->set_asset_type(FURNI);
    owner.client->Send(bagAsk);
    auto bag = owner.client->NextOf(Response::kBagList);
    ASSERT_TRUE(bag && bag->bag_list().bags_size() >= 2);
    // Copied before the piece is placed, so its quantity is the full one that clearing must bring
    // back. Index 1 is why the bag needs at least two entries.
    const Bag kind = bag->bag_list().bags(1);
    owner.client->Send(Equip(kind.bag_id(), 40, -200, 4));
    auto placed = owner.client->NextOf(Response::kFurniEquip);
    ASSERT_TRUE(placed && placed->furni_equip().can_place());
    // The guest joins before the clear so that it is in the room to hear the piece being removed.
    auto visitor = guest.client->Join(RoomKey::HOME, home);
    ASSERT_TRUE(visitor && visitor->join_room().success());

    Request clear;
    clear.mutable_home_clear();
    guest.client->Send(clear);  // not the guest's home: nothing is cleared
    owner.client->Send(clear);
    auto cleared = owner.client->NextOf(Response::kHomeClear);
    ASSERT_TRUE(cleared);
    ASSERT_EQ(cleared->home_clear().bags_size(), 1);
    EXPECT_EQ(cleared->home_clear().bags(0).bag_id(), kind.bag_id());
    EXPECT_EQ(cleared->home_clear().bags(0).bag_qty(), kind.bag_qty());
    ASSERT_TRUE(guest.client->NextOf(Response::kRoomFurniRemove));

    // Kicking the guest sends only the guest out.
    Request kick;
    kick.mutable_home_kick()->set_user_id(guest.userId);
    owner.client->Send(kick);
    // The guest is told which room it has left, while the owner, still inside, hears that a user
    // was removed.
    auto out = guest.client->NextOf(Response::kLeaveRoom);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->leave_room().room_key().id(), home);
    ASSERT_TRUE(owner.client->NextOf(Response::kUserRemove));

    // The greenhouse cannot be deleted; the bought home can, and its owner is sent out of it.
    ASSERT_TRUE(owner.client->Join(RoomKey::HOME, owner.homeId));
    Request erase;
    erase.mutable_home_delete();
    owner.client->Send(erase);
    // The refusal is silence, so the check waits a short 300 ms for an answer that must not come.
    EXPECT_FALSE(owner.client->NextOf(Response::kHomeDelete, std::chrono::milliseconds(300)));
    ASSERT_TRUE(owner.client->Join(RoomKey::HOME, home));
    // The same request as before now succeeds, because the owner has moved from the greenhouse to
    // the bought home.
    owner.client->Send(erase);
    ASSERT_TRUE(owner.client->NextOf(Response::kHomeDelete));
    auto left = owner.client->NextOf(Response::kLeaveRoom);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->leave_room().room_key().id(), home);
    EXPECT_FALSE(Holds(Search(*owner.client, Request::HomeSearch::USER, owner.userId), home));
    // Joining a deleted home is still answered, with success false, so the client is not left
    // waiting.
    auto gone = owner.client->Join(RoomKey::HOME, home);
    ASSERT_TRUE(gone);
    EXPECT_FALSE(gone->join_room().success());
}

}  // namespace
