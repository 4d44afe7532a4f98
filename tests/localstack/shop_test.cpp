// The stand-in's avatar shop on the shipped world: the sets, and three offers in each avatar collection
// with one in cash, and in the hats the two that end.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;
// Marks the purchases that should go through: the loop over the cases expects success exactly when
// a case has this value, and expects the same value in the answer.
constexpr Error kNoError = static_cast<Error>(0);

// The stack is started before each test with no extra options. List and Buy each send one request
// and wait for the next answer of its kind, so calls on one client go one after another. Both give
// an empty optional when no answer comes, which callers assert on before reading it.
class LocalShop : public localstacktest::StackFixture {
protected:
    void SetUp() override { StartStack(); }
    // Category 0 is special: with AVATAR it asks for the sets, with FURNI for the new offers from
    // all collections. Other numbers ask for a single collection.
    std::optional<Response> List(WireClient& client, AssetType type, uint64_t category) {
        Request request;
        request.mutable_shop_list()->set_asset_type(type);
        request.mutable_shop_list()->set_category_id(category);
        client.Send(request);
        return client.NextOf(Response::kShopList);
    }
    std::optional<Response> Buy(WireClient& client, uint64_t shopId, int32_t quantity) {
        Request request;
        request.mutable_shop_buy()->set_shop_id(shopId);
        request.mutable_shop_buy()->set_transact_qty(quantity);
        client.Send(request);
        return client.NextOf(Response::kShopBuy);
    }
};

TEST_F(LocalShop, EveryAvatarCollectionHasOffersAndTheSetsTheirOwn) {
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:shopper");
    ASSERT_TRUE(login && login->login().success());

    auto sets = List(client, AVATAR, 0);
    ASSERT_TRUE(sets);
    ASSERT_EQ(sets->shop_list().shops_size(), 3);
    const auto& first = sets->shop_list().shops(0).set_of_avatar();
    // Both flags gather over all pieces of the first set, so it is enough that some piece resets
    // the head and some piece is a skin, be it the same one or not.
    bool resetsHead = false;
    bool skin = false;
    for (const auto& piece : first.avatars()) {
        resetsHead |= piece.avatar_hat_reset_skin();
        skin |= piece.category().category_type() == Category::SKIN;
    }
    EXPECT_TRUE(resetsHead);
    EXPECT_TRUE(skin);

    for (uint64_t collection = 1; collection <= 10; ++collection) {
        SCOPED_TRACE(collection);
        auto list = List(client, AVATAR, collection);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->shop_list().shops_size(), 3);
        int cash = 0;
        int ending = 0;
        for (const auto& shop : list->shop_list().shops()) {
            // Asserted before the category is read, because avatar() on an offer of another kind
            // would give an empty default.
            ASSERT_TRUE(shop.has_avatar());
            EXPECT_EQ(shop.avatar().category().category_id(), collection);
            // The comparison counts as 0 or 1, so the sum is the number of offers sold for cash.
            cash += shop.shop_currency_type() == CASH;
            ending += shop.has_shop_end_date_time();
        }
        EXPECT_EQ(cash, 1);
        // Collection 7 holds the hats, the only one of the ten with offers that end.
        EXPECT_EQ(ending, collection == 7 ? 2 : 0);
    }
    // One past the last collection is still answered, with an empty list.
    auto beyond = List(client, AVATAR, 11);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->shop_list().shops_size(), 0);
}

// The same shop with the hat that ends soon sold for a second only, so that its end comes quickly.
class LocalShopEndingSoon : public LocalShop {
protected:
    // Replaces the base SetUp without calling it, so the stack is started once, with this option.
    void SetUp() override { StartStack({"--ending-offer-s", "1"}); }
};

// Avatar purchases: the balance and the end time are checked, shortages and the end named, and a refused
// purchase costs nothing. The guest starts with 1,500 coins and 30 cash.
TEST_F(LocalShopEndingSoon, AvatarPurchasesCheckTheBalanceAndTheEndTime) {
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:buyer");
    ASSERT_TRUE(login && login->login().success());
    struct Case {
        const char* what;
        uint64_t shopId;
        int32_t quantity;
        Error error;
        CurrencyType currency;
        // What is left after the purchase, in the currency of that case rather than always in
        // coins.
        int32_t balance;
    };
    // The order matters, as one guest makes all the purchases and each balance builds on the one
    // before. Two sets cost 600 and leave 900 coins, and the refused 99 sets leave it at 900. Six
    // cash items use up all 30 cash, so one costs 5 and seven would need 35. The hat then takes 80
    // coins, leaving 820.
    const Case cases[] = {
        {"a set, twice", 9000, 2, kNoError, COIN, 1500 - 600},
        {"sets beyond the purse", 9002, 99, INSUFFICIENT_COIN, COIN, 900},
        {"cash beyond the purse", 9112, 7, INSUFFICIENT_CASH, CASH, 30},
        {"cash within it", 9112, 6, kNoError, CASH, 0},
        {"a hat ending in 36 hours", 9170, 1, kNoError, COIN, 820},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto answer = Buy(client, c.shopId, c.quantity);
        ASSERT_TRUE(answer);
        // A refusal must still name the currency and the untouched balance, so the checks below
        // hold for both outcomes.
        EXPECT_EQ(answer->shop_buy().success(), c.error == kNoError);
        EXPECT_EQ(answer->shop_buy().error(), c.error);
        EXPECT_EQ(answer->shop_buy().shop_currency_type(), c.currency);
        EXPECT_EQ(answer->shop_buy().currency_post_balance(), c.balance);
    }

    // The new marks, and the hat that ends a second after the shop's first answer.
    Request news;
    news.mutable_shop_new_category();
    client.Send(news);
    auto marks = client.NextOf(Response::kShopNewCategory);
    ASSERT_TRUE(marks);
    // Compared as whole vectors, so the order and the number of marks count too. The expected
    // vector stands in parentheses because the macro would otherwise split it at its commas.
    EXPECT_EQ(std::vector<uint64_t>(marks->shop_new_category().category_ids().begin(),
                                    marks->shop_new_category().category_ids().end()),
              (std::vector<uint64_t>{4, 7, 18}));
    // A little more than the one second given at the start; the purchases above have already had
    // their answers, so the end has passed by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    auto late = Buy(client, 9171, 1);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->shop_buy().error(), EXPIRED);
    // Still the 820 left by the last hat: an expired offer takes nothing, though the purse could
    // be read as usual.
    EXPECT_EQ(late->shop_buy().currency_post_balance(), 820);
}

// Furniture by collection: every tab has some, the new offers hold them all, backgrounds among them.
TEST_F(LocalShop, FurnitureOffersComeByCollection) {
    WireClient client(stack->GamePort());
    ASSERT_TRUE(client.Login("guest:decorator"));
    // Pairs of a category and its number of offers. A count of 0, as for 33, means an empty list
    // is expected, not a missing answer.
    const std::pair<uint64_t, int> collections[] = {{0, 11}, {18, 2}, {28, 2}, {29, 1},
                                                    {13, 1}, {23, 1}, {33, 0}};
    for (const auto& [category, count] : collections) {
        SCOPED_TRACE(category);
        auto list = List(client, FURNI, category);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->shop_list().shops_size(), count);
        for (const auto& shop : list->shop_list().shops()) {
            ASSERT_TRUE(shop.has_furni());
            // The offers under category 0 come from several collections, so only a list asked for
            // by its own collection can be checked against it.
            if (category != 0) {
                EXPECT_EQ(shop.furni().category().category_id(), category);
            }
        }
    }
}

// With --without-avatar a new guest has no avatar: it is offered the starter sets, its names are checked,
// and once it made one it signs in with it.
class LocalStarter : public localstacktest::StackFixture {
protected:
    void SetUp() override { StartStack({"--without-avatar"}); }
    // Returns the answer whether the avatar was made or refused; the caller reads success and
    // error from it.
    static std::optional<Response> Create(WireClient& client, const std::string& name, uint64_t setId) {
        Request request;
        request.mutable_create_avatar()->set_user_name(name);
        request.mutable_create_avatar()->set_set_id(setId);
        client.Send(request);
        return client.NextOf(Response::kCreateAvatar);
    }
};

TEST_F(LocalStarter, ANewPlayerPicksAStarterSetAndANameBeforeItHasAnAvatar) {
    WireClient client(stack->GamePort());
    auto login = client.Login("dev:newcomer");
    ASSERT_TRUE(login && login->login().success());
    EXPECT_FALSE(login->login().user_avatar_created());

    Request sets;
    sets.mutable_create_avatar_set();
    client.Send(sets);
    auto offered = client.NextOf(Response::kCreateAvatarSet);
    ASSERT_TRUE(offered);
    int male = 0, female = 0;
    uint64_t femaleSet = 0;
    for (const auto& set : offered->create_avatar_set().set_of_avatars()) {
        EXPECT_GT(set.avatars_size(), 0);
        if (set.set().create_avatar_gender() == User::FEMALE) {
            ++female;
            // Keeps the id of the last female set offered. The requests below use it, so the test
            // does not depend on a fixed set number, and the gender seen after signing in again
            // can be checked.
            femaleSet = set.set().set_id();
        } else {
            ++male;
        }
    }
    EXPECT_EQ(male, 2);
    EXPECT_EQ(female, 2);

    struct Case {
        const char* name;
        Error error;
    };
    // Each name goes out with a set that was offered, so the name alone is the reason for the
    // refusal.
    const Case refused[] = {{"Taken", NAME_TAKEN}, {"no spaces", NAME_INVALID}, {"Rotten1", NAME_PROFANITY}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        auto answer = Create(client, c.name, femaleSet);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->create_avatar().success());
        EXPECT_EQ(answer->create_avatar().error(), c.error);
    }
    // Here the name is good and the set is not. The same name is accepted right after, which shows
    // that a refused request does not reserve it.
    auto unknownSet = Create(client, "Maple1", 1);
    ASSERT_TRUE(unknownSet);
    EXPECT_EQ(unknownSet->create_avatar().error(), UNEXPECTED);

    auto made = Create(client, "Maple1", femaleSet);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->create_avatar().success());
    EXPECT_EQ(made->create_avatar().user_name(), "Maple1");
    // A different name, so that the refusal comes from the avatar already made and not from a name
    // in use.
    auto again = Create(client, "Maple2", femaleSet);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->create_avatar().success());

    // Signing in again: the avatar is there, in the set's pieces, with the name and the set's gender.
    WireClient later(stack->GamePort());
    auto back = later.Login("dev:newcomer");
    ASSERT_TRUE(back && back->login().success());
    EXPECT_TRUE(back->login().user_avatar_created());
    EXPECT_EQ(back->login().user().user_name(), "Maple1");
    EXPECT_EQ(back->login().user().user_gender(), User::FEMALE);
    ASSERT_GT(back->login().user().avatars_size(), 0);
    // The first piece worn has the id after its set's: a set numbered 9500 would give 9501.
    EXPECT_EQ(back->login().user().avatars(0).avatar_id(), femaleSet + 1);
}

TEST_F(LocalStarter, AGuestSendsNoNameAndKeepsTheOneItWasGiven) {
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:starter");
    ASSERT_TRUE(login && login->login().success());
    EXPECT_FALSE(login->login().user_avatar_created());
    // Copied before the request, to compare with the name in the answer.
    const std::string given = login->login().user().user_name();
    // The set is named by number, as this test does not ask for the offered ones; 9500 has to stay
    // a starter set. The empty name is accepted here because the guest already has one from its
    // login.
    auto made = Create(client, "", 9500);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->create_avatar().success());
    EXPECT_EQ(made->create_avatar().user_name(), given);
}

}  // namespace
