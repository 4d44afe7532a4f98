// The stand-in's avatar shop on the shipped world: the sets, and three offers in each avatar collection
// with one in cash, and in the hats the two that end.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/support/StackProcess.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalShop : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("localshop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        stack = std::make_unique<StackProcess>(
            std::vector<std::string>{"--world", QM_LOCALSTACK_WORLD, "--content", "/nonexistent/quillmoor-content"},
            (dir / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "no address line: " << stack->Line();
    }
    void TearDown() override {
        if (stack) {
            EXPECT_EQ(stack->Stop(), 0);
        }
        fs::remove_all(dir);
    }
    std::optional<Response> List(WireClient& client, AssetType type, uint64_t category) {
        Request request;
        request.mutable_shop_list()->set_asset_type(type);
        request.mutable_shop_list()->set_category_id(category);
        client.Send(request);
        return client.NextOf(Response::kShopList);
    }
    fs::path dir;
    std::unique_ptr<StackProcess> stack;
};

TEST_F(LocalShop, EveryAvatarCollectionHasOffersAndTheSetsTheirOwn) {
    WireClient client(stack->GamePort());
    auto login = client.Login("guest:shopper");
    ASSERT_TRUE(login && login->login().success());

    auto sets = List(client, AVATAR, 0);
    ASSERT_TRUE(sets);
    ASSERT_EQ(sets->shop_list().shops_size(), 3);
    const auto& first = sets->shop_list().shops(0).set_of_avatar();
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
            ASSERT_TRUE(shop.has_avatar());
            EXPECT_EQ(shop.avatar().category().category_id(), collection);
            cash += shop.shop_currency_type() == CASH;
            ending += shop.has_shop_end_date_time();
        }
        EXPECT_EQ(cash, 1);
        EXPECT_EQ(ending, collection == 7 ? 2 : 0);
    }
    auto beyond = List(client, AVATAR, 11);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->shop_list().shops_size(), 0);
}

}  // namespace
