// The stand-in's log books on the shipped world: the demo fish and plants with a new player's counts and a
// seasonal plant ending in two and a half days; a complete group pays once by its kind and then stands
// claimed in the next book, and an incomplete or claimed group pays nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

class LocalLogBooks : public localstacktest::StackFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartStack());
        client = std::make_unique<WireClient>(stack->GamePort());
        auto answer = client->Login("guest:angler");
        ASSERT_TRUE(answer && answer->login().success());
    }
    Response::LogBook Book() {
        Request request;
        request.mutable_log_book();
        client->Send(request);
        auto answer = client->NextOf(Response::kLogBook);
        EXPECT_TRUE(answer.has_value());
        return answer ? answer->log_book() : Response::LogBook{};
    }
    Response::LogBookReward Claim(bool plant, RarityCategory category) {
        Request request;
        if (plant) {
            request.mutable_log_book_reward()->set_plant_category(category);
        } else {
            request.mutable_log_book_reward()->set_fish_category(category);
        }
        client->Send(request);
        auto answer = client->NextOf(Response::kLogBookReward);
        EXPECT_TRUE(answer.has_value());
        return answer ? answer->log_book_reward() : Response::LogBookReward{};
    }
};

TEST_F(LocalLogBooks, TheBookListsTheDemoEntriesWithTheNewPlayersCounts) {
    const auto book = Book();
    EXPECT_NE(book.user_id(), 0u);
    ASSERT_EQ(book.fishes_size(), 7);
    ASSERT_EQ(book.plants_size(), 5);
    EXPECT_TRUE(book.fish_rewards().empty());
    EXPECT_TRUE(book.plant_rewards().empty());
    int caughtTrash = 0;
    for (const auto& fish : book.fishes())
        if (fish.fish_category() == TRASH && fish.fish_log_count() > 0) ++caughtTrash;
    EXPECT_EQ(caughtTrash, 2);
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    int seasonal = 0;
    for (const auto& plant : book.plants()) {
        if (plant.plant_category() != SEASONAL) continue;
        ++seasonal;
        EXPECT_NEAR(static_cast<double>(plant.plant_end_date_time().seconds() - now), 2.5 * 86400, 60);
    }
    EXPECT_EQ(seasonal, 1);
}

TEST_F(LocalLogBooks, ACompleteGroupPaysOnceByItsKind) {
    // Trash fish: furniture; common plants: an avatar item. Both are complete for a new player.
    EXPECT_TRUE(Claim(false, TRASH).has_furni());
    EXPECT_TRUE(Claim(true, COMMON).has_avatar());
    // Claimed already, or not complete: nothing.
    EXPECT_EQ(Claim(false, TRASH).reward_case(), Response::LogBookReward::REWARD_NOT_SET);
    EXPECT_EQ(Claim(false, RARE).reward_case(), Response::LogBookReward::REWARD_NOT_SET);
    EXPECT_EQ(Claim(true, MYSTERY).reward_case(), Response::LogBookReward::REWARD_NOT_SET);

    const auto book = Book();
    EXPECT_EQ(std::vector<int>(book.fish_rewards().begin(), book.fish_rewards().end()),
              std::vector<int>{TRASH});
    EXPECT_EQ(std::vector<int>(book.plant_rewards().begin(), book.plant_rewards().end()),
              std::vector<int>{COMMON});
}

}  // namespace
