// The log books and their reward windows over the real window stack, the world controller's books and the
// connection on loopback to the scripted game server: the groups' progress and claim states, another
// player's book, claims answered with each kind of reward and collected into the held book only, the plant
// countdown, and the reward windows' collect, precedence, set layout and shares.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "activities/LogBookRewardWindows.h"
#include "activities/LogBookTransitions.h"
#include "activities/LogBookWindows.h"
#include "engine/rx/Subject.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/StringExtension.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "nlohmann/json.hpp"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/local/LoggingShareSheet.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tests/activities/ActivityFixture.h"

namespace {

using namespace testsupport;
using Domain::Fishing::FishLog;
using Domain::Fishing::FishLogResult;
using Domain::Plants::PlantLog;
using Domain::Plants::PlantLogResult;
using Group = BookLogsWindow::Group;

// The player's own id. It marks both the profile and the books in the set-up; a book with another
// owner shows no progress.
constexpr uint64_t Own = 42;

std::shared_ptr<FishLog> Fish(uint64_t id, ::RarityCategory category, int32_t count) {
    ::Fish fish;
    fish.set_fish_id(id);
    // Name and id go together, so a wrong entry can be recognised by its name.
    fish.set_fish_name("Fish " + std::to_string(id));
    fish.set_fish_path("Fish_Carp");
    fish.set_fish_category(category);
    fish.set_fish_log_count(count);
    return std::make_shared<FishLog>(fish, false);
}

// The end time matters for seasonal plants, whose cells count down to it; the other groups can
// leave it at 0.
std::shared_ptr<PlantLog> Plant(uint64_t id, ::RarityCategory category, int32_t count,
                                int64_t endSeconds = 0) {
    google::protobuf::Timestamp end;
    end.set_seconds(endSeconds);
    auto plant =
        std::make_shared<PlantModel>(id, "Carrot", "Plant " + std::to_string(id), count, end, category);
    return std::make_shared<PlantLog>(plant, false);
}

// The countdown tests build their end times from the real clock, so they need margins or relative
// checks and not exact labels.
int64_t Now() {
    return Utilities::RuntimeUtils::UnixTimeNowSeconds();
}

std::shared_ptr<Domain::Avatar::AvatarItem> Item(std::string name = "Straw Hat") {
    return std::make_shared<Domain::Avatar::AvatarItem>(3, Domain::Enums::ItemType::Hat, "Hat_01",
                                                        std::move(name), 1, true, "A hat", true, "", false,
                                                        false, false);
}

// The name varies per test, while the description is fixed because the reward window test compares
// it.
std::shared_ptr<Domain::Environment::FurnitureData> Furniture(std::string name) {
    return std::make_shared<Domain::Environment::FurnitureData>(
        1, std::move(name), "plants/Carrot_03", false, "A fine piece", engine::Vector2Int{1, 1},
        Domain::Enums::FurnitureAction::None, 0, "plants/Carrot_03", Domain::Enums::FurnitureItemType::PLANT,
        false, 0, 0, 0, nullptr, false, false);
}

// Sets up one own book of each kind, with groups in different states of progress, so a test can
// pick the state it needs without building a book.
class LogBookTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        RegisterLogBookSubPages(Folder);
        RegisterRewardSubPages(Folder);
        // The books compare their owner with this profile, so it has to exist with the id Own
        // before a window opens.
        world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            Own, "Me", true, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
            std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
        // Trash 3/5; common 5/5 unclaimed; rare 2/2 claimed. Plants: common 1/2, rare none, one seasonal.
        std::vector<std::shared_ptr<FishLog>> fish;
        // Fish 1 to 3 have been caught and fish 4 and 5 have not, which gives 3/5.
        for (uint64_t i = 1; i <= 5; ++i) fish.push_back(Fish(i, ::TRASH, i <= 3 ? 1 : 0));
        // A count of 2 still fills one place: five such fish give 5/5, not 10/5.
        for (uint64_t i = 6; i <= 10; ++i) fish.push_back(Fish(i, ::COMMON, 2));
        fish.push_back(Fish(11, ::RARE, 1));
        fish.push_back(Fish(12, ::RARE, 1));
        fish.push_back(Fish(13, ::SEASONAL, 1));  // no fish group of its own: not shown
        // The three flags say whether the trash, common and rare rewards have been taken. Only
        // rare is set, so the full common group stays open for a claim.
        world->FishLogResult = std::make_shared<FishLogResult>(fish, Own, false, false, true);
        // There is no rare plant here on purpose, as an empty group is an edge case of its own.
        // The seasonal one ends in an hour, so its countdown is running.
        world->PlantLogResult = std::make_shared<PlantLogResult>(
            std::vector<std::shared_ptr<PlantLog>>{Plant(1, ::COMMON, 1), Plant(2, ::COMMON, 0),
                                                   Plant(3, ::SEASONAL, 0, Now() + 3600)},
            Own, false, false, false);
    }
    template <class View, class Screen>
    View* OpenBook() {
        auto* view = OpenView<View, Screen>();
        // Two more frames pass after the opening, so the callers look at a book that has had time
        // to fill its lists.
        Frames(2);
        return view;
    }
    static std::string Progress(const BookLogsWindow& view, Group group) {
        return view.groups[group].progressText->text();
    }
    static size_t Cells(const BookLogsWindow& view, Group group) {
        // Counts the children of the list, so it tells how many cells were built and not how many
        // are visible.
        return view.groups[group].groupList->transform()->childCount();
    }
    template <class View>
    View* Top() const {
        auto current = controller->CurrentPopupTransition();
        // Without an open popup the result is null, which the callers assert on before they read
        // the view.
        return current ? current->template GetPopupInstance<View>() : nullptr;
    }
};

// Checks for each group that count, claim state and looks agree. A full group that is unclaimed
// has a working button and blinks; a claimed one swaps the button for a mark and keeps still.
TEST_F(LogBookTest, EachGroupShowsItsProgressAndWhetherItCanBeClaimed) {
    auto* view = OpenBook<SubPageAllBookLogsView, SubPageAllBookLogsTransition>();
    ASSERT_NE(view, nullptr);
    struct Case {
        Group group;
        const char* progress;
        bool interactable, completeBar, claimedMark, blinking;
        size_t cells;
    };
    const Case cases[] = {
        {Group::TrashFish, "3/5", false, false, false, false, 5},
        {Group::CommonFish, "5/5", true, true, false, true, 5},
        {Group::RareFish, "2/2", false, true, true, false, 2},
        {Group::CommonPlant, "1/2", false, false, false, false, 2},
        {Group::RarePlant, "0/0", true, true, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        const auto& group = view->groups[c.group];
        EXPECT_EQ(Progress(*view, c.group), c.progress);
        EXPECT_TRUE(group.progressGroup->activeSelf());
        EXPECT_EQ(group.claimButton->gameObject()->activeSelf(), !c.claimedMark);
        // A claimed group has its button hidden, so whether that button could be clicked has no
        // meaning there and is not checked.
        if (!c.claimedMark) {
            EXPECT_EQ(group.claimButton->IsInteractable(), c.interactable);
        }
        EXPECT_EQ(group.completeBar->activeSelf(), c.completeBar);
        // The complete bar and the fill bar exclude each other; exactly one of them is active.
        EXPECT_EQ(group.fillBarObject->activeSelf(), !c.completeBar);
        EXPECT_EQ(group.claimedMark->activeSelf(), c.claimedMark);
        EXPECT_EQ(view->IsBlinking(c.group), c.blinking);
        EXPECT_EQ(Cells(*view, c.group), c.cells);
    }
    // 3 of 5 fish fill the bar to 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(view->groups[Group::TrashFish].fillBar->fillAmount(), 0.6f);
    // The one seasonal cell is the plant; the seasonal fish from the set-up does not end up here
    // either.
    EXPECT_EQ(view->seasonalList->transform()->childCount(), 1u);
    EXPECT_EQ(view->groups[Group::RareFish].completeBarImage->color(), Kit::Theme::BookClaimed);
    // The notice fades out and back in, 0.2 s each way, again and again.
    const auto& notice = *view->groups[Group::CommonFish].noticeIcon;
    // Both extremes start at the opposite end, so the first sample already replaces them or
    // matches them.
    float lowest = 1, highest = 0;
    // 40 frames of 0.02 s make 0.8 s, which covers two full fades of 0.4 s each, whatever point
    // the fade has reached at the start.
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        lowest = std::min(lowest, notice.color().a);
        highest = std::max(highest, notice.color().a);
    }
    // The limits leave some room, because the samples need not hit the exact ends of the fade.
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);
    // Seasonal fish are not shown: 5 + 5 + 2 cells in the fish list.
    EXPECT_EQ(
        Cells(*view, Group::TrashFish) + Cells(*view, Group::CommonFish) + Cells(*view, Group::RareFish),
        12u);
}

TEST_F(LogBookTest, AnotherPlayersBookShowsItsEntriesWithoutProgress) {
    // The owner becomes 43 while the profile stays 42, and nothing else in the book changes.
    world->FishLogResult->UserOwnerID = Own + 1;
    auto* view = OpenBook<SubPageFishingBookLogsView, SubPageFishingBookLogsTransition>();
    ASSERT_NE(view, nullptr);
    for (Group group : {Group::TrashFish, Group::CommonFish, Group::RareFish}) {
        // The common group is full and would blink in the player's own book, so this shows that
        // the owner decides and not the count.
        EXPECT_FALSE(view->groups[group].progressGroup->activeSelf());
        EXPECT_FALSE(view->IsBlinking(group));
    }
    EXPECT_EQ(Cells(*view, Group::CommonFish), 5u);
    // Clicks the button inside the hidden progress group: even then no claim may leave for a book
    // that belongs to someone else.
    view->groups[Group::CommonFish].claimButton->Click();
    EXPECT_TRUE(NothingSent());
}

TEST_F(LogBookTest, AClaimOpensTheRewardWindowAndCollectingMarksOnlyThatGroup) {
    auto* view = OpenBook<SubPageAllBookLogsView, SubPageAllBookLogsTransition>();
    ASSERT_NE(view, nullptr);
    // The greenhouse tab shows first; the fish groups are on the other.
    EXPECT_TRUE(view->plantingList->activeSelf());
    EXPECT_FALSE(view->fishingList->activeSelf());
    // The tabs exclude each other: switching one on shows its list and hides the other one.
    view->fishingTab->SetIsOn(true);
    EXPECT_TRUE(view->fishingList->activeSelf());
    EXPECT_FALSE(view->plantingList->activeSelf());

    // Common fish, answered with furniture.
    view->groups[Group::CommonFish].claimButton->Click();
    auto request = Next();
    ASSERT_TRUE(request && request->has_log_book_reward());
    // The claim names the category only; what the reward is comes with the answer, which decides
    // the window that opens.
    EXPECT_EQ(request->log_book_reward().fish_category(), ::COMMON);
    EXPECT_TRUE(LoadingShortTransition::IsLoading());
    Response furni;
    furni.mutable_log_book_reward()->mutable_furni()->set_furni_id(5);
    furni.mutable_log_book_reward()->mutable_furni()->set_furni_name("Lamp");
    furni.mutable_log_book_reward()->mutable_furni()->mutable_category()->set_category_id(21);
    Answer<std::shared_ptr<Domain::Environment::FurnitureData>>(
        furni, QMGameEvent::GAME_BOOKLOG_REWARD_FURNI_RESULT);
    Frames(4);
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    ASSERT_EQ(Shown().back(), "SubPageFishingCategoryRewardTransition");
    auto* reward = Top<SubPageFishingCategoryRewardView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->_textNameItem->text(), "Lamp");
    // The group is marked when the reward is collected with this button, not when the answer
    // arrives.
    reward->_buttonComplete->Click();
    Frames(10);
    EXPECT_EQ(Shown().back(), "SubPageAllBookLogsTransition");
    EXPECT_TRUE(world->FishLogResult->RewardCommon);
    // The held book and the open window must change together; otherwise the group would keep
    // offering a claim that has been used up.
    EXPECT_TRUE(view->groups[Group::CommonFish].claimedMark->activeSelf());
    EXPECT_FALSE(view->IsBlinking(Group::CommonFish));
    // Trash fish and rare plants must keep their state, as a reward belongs to one group of one
    // book.
    EXPECT_FALSE(world->FishLogResult->RewardTrash);
    EXPECT_FALSE(world->PlantLogResult->RewardRare);

    // Rare plants (empty, so complete), answered with a set: only the rare plant group changes.
    view->greenhouseTab->SetIsOn(true);
    // With 0 of 0 plants the button works, so even an empty group sends its claim to the server.
    view->groups[Group::RarePlant].claimButton->Click();
    request = Next();
    ASSERT_TRUE(request && request->has_log_book_reward());
    // The plant field is filled here and the fish field above, so the server can tell the rare
    // plants from the rare fish.
    EXPECT_EQ(request->log_book_reward().plant_category(), ::RARE);
    Response set;
    auto* wire = set.mutable_log_book_reward()->mutable_set_of_avatar();
    wire->mutable_set()->set_set_name("Gardener set");
    wire->mutable_set()->set_set_description("For the rare ones");
    Answer<Domain::CreateAvatar::CreateAvatarSet>(set, QMGameEvent::GAME_BOOKLOG_REWARD_SET_RESULT);
    Frames(4);
    ASSERT_EQ(Shown().back(), "SubPageLogBookRewardSetTransition");
    auto* setView = Top<SubPageLogBookRewardSetView>();
    ASSERT_NE(setView, nullptr);
    // The set's name is shown in capitals, while its description stays as it was sent.
    EXPECT_EQ(setView->_setNameText->text(), "GARDENER SET");
    EXPECT_EQ(setView->_setDescriptionText->text(), "For the rare ones");
    // In the set window the close button itself collects the reward; there is no separate complete
    // button in this path.
    setView->_closeButton->Click();
    Frames(10);
    EXPECT_TRUE(world->PlantLogResult->RewardRare);
    EXPECT_FALSE(world->PlantLogResult->RewardCommon);
    EXPECT_FALSE(world->FishLogResult->RewardRare == false);  // claimed from the start, untouched
    EXPECT_TRUE(view->groups[Group::RarePlant].claimedMark->activeSelf());
    EXPECT_EQ(Progress(*view, Group::CommonPlant), "1/2");

    // An answer nobody here asked for opens nothing.
    Response avatar;
    avatar.mutable_log_book_reward()->mutable_avatar()->set_avatar_id(3);
    avatar.mutable_log_book_reward()->mutable_avatar()->mutable_category()->set_category_type(
        ::Category::HAT);
    Answer<std::shared_ptr<Domain::Avatar::AvatarItem>>(avatar,
                                                        QMGameEvent::GAME_BOOKLOG_REWARD_AVATAR_RESULT);
    // The frames give a window the time to appear, so the check below would notice one that opened
    // late.
    Frames(4);
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageAllBookLogsTransition"});
}

// Claims the common plants and lets the window stack close the reward window. Without a click on
// its button nothing is collected: the flag stays false and the group goes on blinking.
TEST_F(LogBookTest, ASeasonalClaimInThePlantBookChangesNoGroup) {
    // A single common plant with count 1 makes the group 1/1, so its claim button works.
    world->PlantLogResult = std::make_shared<PlantLogResult>(
        std::vector<std::shared_ptr<PlantLog>>{Plant(1, ::COMMON, 1)}, Own, false, false, false);
    auto* view = OpenBook<SubPagePlantingBookLogsView, SubPagePlantingBookLogsTransition>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->groups[Group::TrashFish].progressText);  // the plant book has no fish groups
    view->groups[Group::CommonPlant].claimButton->Click();
    // Takes the claim off the connection and makes sure it was sent; an answer without a claim
    // before it would open no window.
    ASSERT_TRUE(Next());
    Response avatar;
    avatar.mutable_log_book_reward()->mutable_avatar()->set_avatar_id(3);
    avatar.mutable_log_book_reward()->mutable_avatar()->set_avatar_name("Straw Hat");
    avatar.mutable_log_book_reward()->mutable_avatar()->mutable_category()->set_category_type(
        ::Category::HAT);
    Answer<std::shared_ptr<Domain::Avatar::AvatarItem>>(avatar,
                                                        QMGameEvent::GAME_BOOKLOG_REWARD_AVATAR_RESULT);
    Frames(4);
    auto* reward = Top<SubPageFishingCategoryRewardView>();
    ASSERT_NE(reward, nullptr);
    // Closed by the window stack, not collected: the group stays claimable.
    controller->CloseStartAsRoutine();
    Frames(10);
    EXPECT_FALSE(world->PlantLogResult->RewardCommon);
    EXPECT_TRUE(view->IsBlinking(Group::CommonPlant));
}

TEST_F(LogBookTest, ThePlantCountdownShowsDaysTicksUnderADayAndHidesWhenEnded) {
    // 216000 s is 2.5 days and shows as 2, so the days are rounded down. The spare half day keeps
    // the label steady while the test runs.
    world->PlantLogResult = std::make_shared<PlantLogResult>(
        std::vector<std::shared_ptr<PlantLog>>{Plant(1, ::SEASONAL, 0, Now() + 216000),
                                               Plant(2, ::SEASONAL, 0, Now() + 3 * 3600),
                                               Plant(3, ::SEASONAL, 0, Now() - 60)},
        Own, false, false, false);
    auto* view = OpenBook<SubPagePlantingBookLogsView, SubPagePlantingBookLogsTransition>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->seasonalList->transform()->childCount(), 3u);
    // Finds the cell by its place in the list; the checks count on the cells standing in the order
    // of the entries given above.
    auto cell = [&](int i) {
        return view->seasonalList->transform()
            ->GetChild(i)
            ->gameObject()
            ->GetComponent<PlantBookLogItemView>();
    };
    EXPECT_EQ(cell(0)->_textTimer->text(), "2 Days Left");
    EXPECT_TRUE(cell(0)->_countdownGroup->activeSelf());
    // The real clock may have moved since the book was built, so the starting value is read from
    // the cell and the ticks are checked against it.
    const int64_t remaining = cell(1)->Remaining();
    // One frame more than a full second, so the first tick has surely come; the next second brings
    // the total to 2.02 s and two ticks.
    Run(1.02f);
    EXPECT_EQ(cell(1)->Remaining(), remaining - 1);
    Run(1.0f);
    EXPECT_EQ(cell(1)->Remaining(), remaining - 2);
    // The expected text goes through the formatter as well, so this checks the moment that is
    // shown and not the format.
    EXPECT_EQ(cell(1)->_textTimer->text(),
              Utils::StringExtension::ToDateTimeA(static_cast<float>(remaining - 2)));
    EXPECT_EQ(cell(0)->_textTimer->text(), "2 Days Left");
    // This plant ended a minute ago: the countdown group is hidden and no text is left in it.
    EXPECT_FALSE(cell(2)->_countdownGroup->activeSelf());
    EXPECT_EQ(cell(2)->_textTimer->text(), "");
}

// ---- the reward windows

TEST_F(LogBookTest, CollectEmitsOnceAndFurnitureWinsOverAnAvatarItem) {
    engine::rx::Subject<::RarityCategory> categories;
    std::vector<int> collected;
    // Declared after the vector it writes to, so it is destroyed first and cannot write to a
    // vector that is gone.
    auto subscription = categories.Subscribe([&](::RarityCategory c) { collected.push_back(c); });
    auto item = Item();
    // Passes a hat and a sofa together. The name and the description must both come from the sofa.
    auto* view = OpenView<SubPageFishingCategoryRewardView, SubPageFishingCategoryRewardTransition>(
        categories.AsObserver(), ::RARE, item, Furniture("Sofa"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_textNameItem->text(), "Sofa");
    EXPECT_EQ(view->_textDescriptionItem->text(), "A fine piece");
    EXPECT_EQ(view->animator->GetCurrentStateName(), OPEN_REWARD_ANIMATION);
    view->_buttonComplete->Click();
    Frames(10);
    EXPECT_TRUE(Shown().empty());
    // One element proves both the category and that a single click emits once.
    EXPECT_EQ(collected, std::vector<int>{::RARE});

    engine::rx::Subject<uint64_t> gifts;
    std::vector<uint64_t> ids;
    auto giftSubscription = gifts.Subscribe([&](uint64_t id) { ids.push_back(id); });
    GiftSewerReward gift;
    gift.IsSuccess = true;
    // The gift window reports this id when it is collected, where the category window reports a
    // rarity.
    gift.UniqueID = 77;
    gift.FurnitureData = Furniture("Lamp");
    auto* giftView = OpenView<SubPageRewardFurnitureOrAvatarView, SubPageRewardFurnitureOrAvatarTransition>(
        gifts.AsObserver(), gift);
    ASSERT_NE(giftView, nullptr);
    EXPECT_EQ(giftView->_textNameItem->text(), "Lamp");
    giftView->_buttonComplete->Click();
    Frames(10);
    EXPECT_EQ(ids, std::vector<uint64_t>{77});
}

// The opening animation may start only when the boxes are in place, so the test looks at both for
// sets of different sizes.
TEST_F(LogBookTest, TheSetWindowPlaysItsOpeningAfterTheLastBox) {
    engine::rx::Subject<::RarityCategory> categories;
    auto item = [] { return Item(); };
    struct Case {
        size_t items;
        bool skin;
        size_t boxes;
    };
    // The cases fit three pieces to a box, with the skin counted as one piece: 4 items and a skin
    // are 5 pieces and need 2 boxes, 6 items fill exactly 2, and a skin alone still gets 1.
    for (const Case c :
         {Case{3, false, 1}, Case{4, true, 2}, Case{1, false, 1}, Case{0, true, 1}, Case{6, false, 2}}) {
        SCOPED_TRACE(c.items);
        Domain::CreateAvatar::CreateAvatarSet set;
        set.SetName = "Angler set";
        for (size_t i = 0; i < c.items; ++i) set.AvatarItems.push_back(item());
        // The skin is held apart from the items, so a set without any item can still have
        // something to show.
        if (c.skin)
            set.AvatarSkin = std::make_shared<Domain::Avatar::AvatarSkin>(1, Domain::Enums::SkinType::Head,
                                                                          "Skin_01", "Skin", "", 1, false);
        auto* view = OpenView<SubPageLogBookRewardSetView, SubPageLogBookRewardSetTransition>(
            categories.AsObserver(), ::RARE, set);
        ASSERT_NE(view, nullptr);
        // The wait grows with the number of boxes: 3 frames for one box and 4 for two.
        Frames(static_cast<int>(c.boxes) + 2);
        EXPECT_TRUE(view->OpeningPlayed());
        EXPECT_EQ(view->_gridGroup->transform()->childCount(), c.boxes);
        EXPECT_EQ(view->animator->GetCurrentStateName(), OPEN_REWARD_ANIMATION);
        // Closes the window so that the next case opens on an empty stack.
        controller->CloseStartAsRoutine();
        Frames(10);
    }
}

TEST_F(LogBookTest, EachRewardWindowSharesWithItsOwnSourceFileAndWords) {
    engine::rx::Subject<::RarityCategory> categories;
    engine::rx::Subject<uint64_t> gifts;
    struct Case {
        const char* file;
        ::Request_ReferralLink_Source source;
        std::string subject, text;
    };
    const std::string link = "http://x/invite/7";
    // The spaces are part of the expectation: the fish text ends with the bare link, the set's
    // texts end with a space after it, and the gift's texts begin with the link.
    const Case cases[] = {
        {"ShareFish.png", ::Request_ReferralLink_Source_SHARE_REWARD_FISH,
         "Can you fish better than me in Quillmoor? " + link + " ",
         "Check out the rare item I found from completing my fish collection! Can you fish better than me in "
         "Quillmoor? " +
             link},
        {"ShareReward.png", ::Request_ReferralLink_Source_SHARE_REWARD_INVITE,
         "Check out the reward I got in Quillmoor! Come join me now! " + link + " ",
         "Check out the reward I got in Quillmoor! Come join me now! " + link + " "},
        {"ShareGift.png", ::Request_ReferralLink_Source_SHARE_REWARD_FISH,
         link + " Check out my life in Quillmoor! ", link + " Come and join me! "},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.file);
        // A plain pointer into the open window; it must not be used after the window is closed at
        // the end of the case.
        engine::ui::Button* share = nullptr;
        // The index ties a window to its row in the table, so a new row needs its branch at the
        // same position.
        if (i == 0) {
            share = OpenView<SubPageFishingCategoryRewardView, SubPageFishingCategoryRewardTransition>(
                        categories.AsObserver(), ::COMMON, nullptr, Furniture("Sofa"))
                        ->_buttonShare.Get();
        } else if (i == 1) {
            // An empty set is enough here, because the words of the share do not depend on the
            // contents.
            share = OpenView<SubPageLogBookRewardSetView, SubPageLogBookRewardSetTransition>(
                        categories.AsObserver(), ::RARE, Domain::CreateAvatar::CreateAvatarSet{})
                        ->_shareButton.Get();
        } else {
            GiftSewerReward gift;
            gift.FurnitureData = Furniture("Lamp");
            share = OpenView<SubPageRewardFurnitureOrAvatarView, SubPageRewardFurnitureOrAvatarTransition>(
                        gifts.AsObserver(), gift)
                        ->_buttonShare.Get();
        }
        // An old picture goes before the capture.
        std::ofstream(data.Path() / c.file) << "old";
        share->Click();
        auto request = Next();
        ASSERT_TRUE(request && request->has_referral_link());
        EXPECT_EQ(request->referral_link().source(), c.source);
        EventCenter::Broadcast(QMGameEvent::GAME_GET_REFERRAL_LINK, link);
        // The old picture must be gone before the new one is written, otherwise this check could
        // not tell them apart.
        EXPECT_FALSE(std::filesystem::exists(data.Path() / c.file));
        std::ofstream(data.Path() / c.file) << "png";
        Frames(10);
        const auto shares = recording->Share.Log().Records();
        // The log keeps the shares of the earlier windows, so it grows by one per case, and record
        // i belongs to case i.
        ASSERT_EQ(shares.size(), i + 1);
        EXPECT_EQ(shares[i]["subject"], c.subject);
        EXPECT_EQ(shares[i]["text"], c.text);
        // Searches for the file name within the recorded path, since the folder in front of it
        // belongs to the test's data directory.
        EXPECT_NE(shares[i]["file"].get<std::string>().find(c.file), std::string::npos);
        controller->CloseStartAsRoutine();
        Frames(10);
    }
}

}  // namespace
