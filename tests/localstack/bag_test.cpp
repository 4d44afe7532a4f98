// The stand-in's bags on the shipped world: the wardrobe's entries with what trashing pays, wearing and
// taking off with the look relayed to the room, and trashing pieces of either bag for coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

// SetUp starts the stack before each test body, so a test can use stack->GamePort() from its first
// line. Both helpers send one request and read back the answer of the matching kind; an empty
// optional means that no such answer came, and callers check it before reading.
class LocalBag : public localstacktest::StackFixture {
protected:
    void SetUp() override { StartStack(); }
    // The type picks the wardrobe or the furniture. The answer holds the entries and two maps
    // keyed by bag id, trash_coins and trash_flags, so a caller looks up an entry's pay and its
    // flag by bag_id, not by position.
    static std::optional<Response> Bags(WireClient& client, AssetType type) {
        Request request;
        request.mutable_bag_list()->set_asset_type(type);
        client.Send(request);
        return client.NextOf(Response::kBagList);
    }
    // A refused trashing is answered with silence, so here the empty optional is the refusal
    // itself, and the call then returns only once NextOf gives up waiting.
    static std::optional<Response> Trash(WireClient& client, uint64_t bagId, int32_t qty) {
        Request request;
        request.mutable_bag_trash()->set_bag_id(bagId);
        request.mutable_bag_trash()->set_bag_qty(qty);
        client.Send(request);
        return client.NextOf(Response::kBagTrash);
    }
};

TEST_F(LocalBag, TheAvatarBagComesWithTrashCoinsAndOneEntryThatStays) {
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:wardrobe");
    ASSERT_TRUE(login && login->login().success());
    auto bags = Bags(client, AVATAR);
    ASSERT_TRUE(bags);
    const auto& list = bags->bag_list();
    EXPECT_EQ(list.asset_type(), AVATAR);
    ASSERT_GE(list.bags_size(), 8);
    // Counts the entries whose trash flag is false, which are the ones the stack will not trash.
    int kept = 0;
    bool skin = false;
    for (const auto& bag : list.bags()) {
        ASSERT_TRUE(bag.has_avatar());
        EXPECT_TRUE(list.trash_coins().contains(bag.bag_id()));
        // The flag's key is asserted, not just expected, because at() on the next line needs it to
        // be present.
        ASSERT_TRUE(list.trash_flags().contains(bag.bag_id()));
        kept += list.trash_flags().at(bag.bag_id()) ? 0 : 1;
        skin |= bag.avatar().category().category_type() == Category::SKIN;
    }
    EXPECT_GE(kept, 1);
    EXPECT_TRUE(skin);

    auto furniture = Bags(client, FURNI);
    ASSERT_TRUE(furniture);
    ASSERT_GT(furniture->bag_list().bags_size(), 0);
    for (const auto& bag : furniture->bag_list().bags()) {
        EXPECT_TRUE(furniture->bag_list().trash_coins().contains(bag.bag_id()));
        EXPECT_TRUE(furniture->bag_list().trash_flags().contains(bag.bag_id()));
    }
}

TEST_F(LocalBag, WearingASecondHatTakesOffTheFirstAndTheRoomSeesTheLook) {
    WireClient wearer(stack->GamePort());
    auto login = wearer.Login("guest:wearer");
    ASSERT_TRUE(login && login->login().success());
    // The watcher stands in the same home before anything is worn, since the look is relayed to
    // the room and this test reads it from a connection other than the wearer's.
    WireClient watcher(stack->GamePort());
    ASSERT_TRUE(watcher.Login("guest:watcher"));
    const uint64_t home = login->login().home_id();
    ASSERT_TRUE(wearer.Join(RoomKey::HOME, home));
    ASSERT_TRUE(watcher.Join(RoomKey::HOME, home));

    auto bags = Bags(wearer, AVATAR);
    ASSERT_TRUE(bags);
    std::vector<uint64_t> hats;
    for (const auto& bag : bags->bag_list().bags()) {
        if (bag.avatar().category().category_type() == Category::HAT) hats.push_back(bag.bag_id());
    }
    ASSERT_GE(hats.size(), 2u);
    // The first round puts hats[0] on a bare head, so the answer names no replaced piece. The
    // second puts on hats[1], and the answer must hand back hats[0].
    for (size_t i = 0; i < 2; ++i) {
        Request request;
        request.mutable_avatar_equip()->set_bag_id(hats[i]);
        wearer.Send(request);
        auto answer = wearer.NextOf(Response::kAvatarEquip);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->avatar_equip().equip_bag().bag_id(), hats[i]);
        EXPECT_EQ(answer->avatar_equip().has_unequip_bag(), i == 1);
        if (i == 1) {
            EXPECT_EQ(answer->avatar_equip().unequip_bag().bag_id(), hats[0]);
        }
        // One update is read for each hat, which keeps the watcher in step with the wearer. Both
        // looks must hold exactly one hat: a count of 2 in the second round would mean the new hat
        // was added beside the old one.
        auto seen = watcher.NextOf(Response::kUserAvatarUpdate);
        ASSERT_TRUE(seen);
        int worn = 0;
        for (const auto& look : seen->user_avatar_update().avatars())
            worn += look.category().category_type() == Category::HAT ? 1 : 0;
        EXPECT_EQ(worn, 1);
    }

    // Taking off names a category and not a bag id, so it is the answer that tells which piece
    // came off: hats[1], the last one worn.
    Request off;
    off.mutable_avatar_unequip()->set_category_type(Category::HAT);
    wearer.Send(off);
    auto answer = wearer.NextOf(Response::kAvatarUnequip);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->avatar_unequip().bag().bag_id(), hats[1]);
}

TEST_F(LocalBag, TrashingPaysCoinsAndTheLastPieceLeavesTheBag) {
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:trasher");
    ASSERT_TRUE(login && login->login().success());
    // The balance at login is the base for each sum below, so the later checks add up all that has
    // been paid since then.
    const int32_t coins = login->login().user_coin();
    auto bags = Bags(client, AVATAR);
    ASSERT_TRUE(bags);
    const auto& list = bags->bag_list();
    // These point into the bags answer, which stays alive and unchanged to the end of the test;
    // later lists go into variables of their own.
    const ::Bag* several = nullptr;
    const ::Bag* kept = nullptr;
    for (const auto& bag : list.bags()) {
        // At least 3 pieces are needed so that trashing 2 leaves the entry in the bag: 3 - 2 = 1
        // is still reported as a bag with its new quantity.
        if (!several && bag.bag_qty() >= 3 && list.trash_flags().at(bag.bag_id())) several = &bag;
        if (!kept && !list.trash_flags().at(bag.bag_id())) kept = &bag;
    }
    ASSERT_NE(several, nullptr);
    const int32_t pays = list.trash_coins().at(several->bag_id());

    auto some = Trash(client, several->bag_id(), 2);
    ASSERT_TRUE(some);
    EXPECT_EQ(some->bag_trash().bag().bag_id(), several->bag_id());
    EXPECT_EQ(some->bag_trash().bag().bag_qty(), several->bag_qty() - 2);
    EXPECT_EQ(some->bag_trash().user_coin(), coins + 2 * pays);

    // Asking for 99 takes what is left and pays for that alone. With 3 pieces at first, 2 are gone
    // and 1 remains, so the balance ends at coins + 3 * pays and not at coins + 101 * pays. An
    // emptied entry is reported by its bag_id, without a bag.
    auto rest = Trash(client, several->bag_id(), 99);
    ASSERT_TRUE(rest);
    EXPECT_FALSE(rest->bag_trash().has_bag());
    EXPECT_EQ(rest->bag_trash().bag_id(), several->bag_id());
    EXPECT_EQ(rest->bag_trash().user_coin(), coins + several->bag_qty() * pays);
    auto after = Bags(client, AVATAR);
    ASSERT_TRUE(after);
    for (const auto& bag : after->bag_list().bags()) EXPECT_NE(bag.bag_id(), several->bag_id());

    // The entry that stays is not trashed: no answer comes.
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(Trash(client, kept->bag_id(), 1));

    auto furniture = Bags(client, FURNI);
    ASSERT_TRUE(furniture);
    // The loop does not stop at a match, so this ends as the last entry with more than one piece.
    // More than one is needed for the answer to still carry a bag after one is trashed.
    const ::Bag* piece = nullptr;
    for (const auto& bag : furniture->bag_list().bags()) {
        if (bag.bag_qty() > 1) piece = &bag;
    }
    ASSERT_NE(piece, nullptr);
    auto trashed = Trash(client, piece->bag_id(), 1);
    ASSERT_TRUE(trashed);
    EXPECT_EQ(trashed->bag_trash().bag().bag_qty(), piece->bag_qty() - 1);
}

// What is bought lands in the bags: a set's pieces and a hat in the wardrobe, a piece of furniture beside
// the furniture already held.
TEST_F(LocalBag, BoughtPiecesAreInTheBagsAfterwards) {
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:shopper");
    ASSERT_TRUE(login && login->login().success());
    // Maps bag id to quantity. It is empty when no answer came, so the contains checks on it then
    // fail.
    auto held = [&](AssetType type) {
        std::map<uint64_t, int32_t> counts;
        if (auto bags = Bags(client, type)) {
            for (const auto& bag : bags->bag_list().bags()) counts[bag.bag_id()] = bag.bag_qty();
        }
        return counts;
    };
    const auto furnitureBefore = held(FURNI);
    ASSERT_TRUE(furnitureBefore.contains(106));
    // True only when an answer came and reports success. Purchases go by shop id, while the bags
    // use other ids: offer 9000 arrives as pieces 9010 to 9013, and offer 9170 as 9800.
    auto buy = [&](uint64_t shopId, int32_t quantity) {
        Request request;
        request.mutable_shop_buy()->set_shop_id(shopId);
        request.mutable_shop_buy()->set_transact_qty(quantity);
        client.Send(request);
        auto answer = client.NextOf(Response::kShopBuy);
        return answer && answer->shop_buy().success();
    };
    ASSERT_TRUE(buy(9000, 1));    // the woodland set: top, bottom, hood and skin
    ASSERT_TRUE(buy(9170, 2));    // a hat
    ASSERT_TRUE(buy(2, 3));       // furniture 106
    EXPECT_FALSE(buy(9002, 99));  // refused: nothing added

    const auto avatars = held(AVATAR);
    for (const uint64_t piece : {9010, 9011, 9012, 9013}) EXPECT_EQ(avatars.count(piece), 1u) << piece;
    ASSERT_TRUE(avatars.contains(9800));
    // Two hats bought at once share one entry with quantity 2.
    EXPECT_EQ(avatars.at(9800), 2);
    EXPECT_FALSE(avatars.contains(9030));  // the lantern set's top, not bought
    const auto furniture = held(FURNI);
    // Furniture already held grows in its own entry: the quantity of 106 rises by the 3 bought,
    // and the unchanged size shows that no second entry was made.
    EXPECT_EQ(furniture.at(106), furnitureBefore.at(106) + 3);
    EXPECT_EQ(furniture.size(), furnitureBefore.size());

    // A bought piece is worn like any other.
    Request equip;
    equip.mutable_avatar_equip()->set_bag_id(9800);
    client.Send(equip);
    auto worn = client.NextOf(Response::kAvatarEquip);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->avatar_equip().equip_bag().bag_id(), 9800u);
}

}  // namespace
