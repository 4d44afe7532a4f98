/*
 * Checks the tutorial's version of the wardrobe, where one highlighted box stands for the first
 * bag entry. Tapping it sends an equip or unequip request, and an empty bag closes the windows
 * instead. The tutorial also sends analytics reports, so requests are read through a filter that
 * drops them.
 */
#include <gtest/gtest.h>

#include "shop/SubPageAvatarEquipView.h"
#include "tests/shop/WardrobeFixture.h"

namespace {

using namespace wardrobetest;

class TutorialWardrobeTest : public WardrobeFixture {
protected:
    void SetUp() override {
        WardrobeFixture::SetUp();
        // Comes after the base set-up, which prepares the header, and before a test opens the
        // window.
        header->SetCurrentTutorialLog(false, true, true);
    }
    SubPageTutorialAvatarEquipHighlightView* Open(const std::vector<Entry>& entries) {
        return OpenWardrobe<SubPageTutorialAvatarEquipHighlightView>(entries);
    }
    // The next request that is not one of the step machine's reports.
    std::optional<Request> NextNotReport() {
        // Each wait lasts up to 300 ms and starts again after a report. An empty result means a
        // whole wait passed without any request.
        for (auto request = Next(std::chrono::milliseconds(300)); request;
             request = Next(std::chrono::milliseconds(300))) {
            if (!request->has_analytics()) return request;
        }
        return std::nullopt;
    }
};

TEST_F(TutorialWardrobeTest, TheHighlightBoxPutsOnTheFirstEntryAndHidesAtOnce) {
    auto* view = Open({{5, ::Category::HAT}, {6, ::Category::TOP}});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_preview);
    auto& box = *view->_avatarItemBoxSelectView;
    ASSERT_NE(box.ViewModel(), nullptr);
    EXPECT_EQ(box.ViewModel()->BagId, 5u);
    EXPECT_TRUE(box.gameObject()->activeSelf());

    // Its long press is blocked.
    box._equipButton->LongPress();
    Frames(4);
    EXPECT_EQ(Shown().size(), 1u);

    box._equipButton->Click();
    // No frame has been stepped and no answer sent, so the click itself must hide the box.
    EXPECT_FALSE(box.gameObject()->activeSelf());
    auto request = NextNotReport();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_avatar_equip());
    EXPECT_EQ(request->avatar_equip().bag_id(), 5u);
    // One tap sends one request, and no second one may follow it.
    EXPECT_FALSE(NextNotReport());
    EXPECT_EQ(view->FinishedDrawings(), 0);
}

TEST_F(TutorialWardrobeTest, AWornFirstEntryComesOffAndTheBoxStays) {
    auto* view = Open({{5, ::Category::HAT}});
    ASSERT_NE(view, nullptr);
    auto& box = *view->_avatarItemBoxSelectView;
    // Marked as worn, the same box sends an unequip request and stays visible.
    box.ViewModel()->SetEquipped(true);
    box._equipButton->Click();
    auto request = NextNotReport();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->has_avatar_unequip());
    EXPECT_EQ(request->avatar_unequip().category_type(), ::Category::HAT);
    EXPECT_TRUE(box.gameObject()->activeSelf());
}

TEST_F(TutorialWardrobeTest, AnEmptyBagClosesEveryWindow) {
    // The answer is sent directly, since no view is left afterwards to be returned.
    Answer<std::vector<BagPtr>>(BagList({}), QMGameEvent::GAME_GET_USER_AVATAR_BAG);
    Frames(20);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
