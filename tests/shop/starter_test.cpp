/*
 * Tests the page where a new player picks a starter set and a name, from the server's list of sets
 * to the joins that follow a successful creation. OpenStarter answers with the sets and returns
 * the page that opens, and Confirm types a name, clicks and hands back the request if one was
 * sent. The tests then play the server's reply and look at pop-ups, loading levels, the profile
 * and later requests. Loading levels and the world's state are shared by the cases of a test, so a
 * case has to end the levels it started before the next begins.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentBundle.h"
#include "net/CloudServiceHandler.h"
#include "shell/ContentBundleManager.h"
#include "shop/SubPageChooseAvatarView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/shop/ShopOffers.h"
#include "tests/shop/WardrobeFixture.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/PixelScene.h"
#include "tutorial/TutorialController.h"

namespace {

using namespace shoptest;
using namespace wardrobetest;
using Domain::CreateAvatar::CreateAvatarSet;

// Item ids follow from the set id: set 2 has hat 20 and skin 21. OpenStarter works out the hat id
// by the same formula for the wire message, so the two must be changed together.
CreateAvatarSet Set(int64_t id, bool male) {
    CreateAvatarSet set;
    set.UniqueID = id;
    set.IsMaleSet = male;
    set.SetName = "Set " + std::to_string(id);
    set.AvatarItems = {Item(ItemType::Hat, id * 10)};
    set.AvatarSkin = Skin(id * 10 + 1);
    return set;
}

// Refusals leave the name empty, and a success carries the name that the profile is expected to
// take over.
Response CreateAnswer(bool success, ::Error error, std::string name = "") {
    Response response;
    auto* create = response.mutable_create_avatar();
    create->set_success(success);
    create->set_error(error);
    create->set_user_name(std::move(name));
    return response;
}

class StarterTest : public WardrobeFixture {
protected:
    // The base set-up has to run first, as the lines after it write to the world. The profile's 55
    // and the house id 44 differ on purpose for the tests: the home join is expected to carry 55,
    // so a mix-up of the two would show.
    void SetUp() override {
        WardrobeFixture::SetUp();
        world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            7, "Guest", true, Domain::Enums::UserPermission::Normal, false, "", "", false, 55, 0, 0, 0,
            std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
        world->MyHouseId = 44;
    }
    // The sets as the server's answer brings them, through the sign-in road.
    SubPageChooseAvatarView* OpenStarter(const std::vector<CreateAvatarSet>& sets) {
        // Builds the wire message from the id, name and gender of the sets and adds one hat for
        // each. The hat's path, such as hat1 for set 1, must match the picture names packed in the
        // drawing test. The result can be null if the page did not open, so callers assert on it
        // first.
        Response response;
        auto* list = response.mutable_create_avatar_set();
        for (const auto& set : sets) {
            auto* entry = list->add_set_of_avatars();
            entry->mutable_set()->set_set_id(static_cast<uint64_t>(set.UniqueID));
            entry->mutable_set()->set_set_name(set.SetName);
            entry->mutable_set()->set_create_avatar_gender(set.IsMaleSet ? ::User::MALE : ::User::FEMALE);
            auto* hat = entry->add_avatars();
            hat->set_avatar_id(static_cast<uint64_t>(set.UniqueID) * 10);
            hat->set_avatar_path("hat" + std::to_string(set.UniqueID));
            hat->mutable_category()->set_category_type(::Category::HAT);
            hat->mutable_category()->set_category_id(7);
        }
        Answer<std::vector<CreateAvatarSet>>(response, QMGameEvent::GAME_GET_CREATEAVATAR_SET);
        Frames(6);
        return Top<SubPageChooseAvatarView>();
    }
    // Returns an empty optional when no request arrives within 150 ms, which is how a test sees
    // that a name was held back. A sent request leaves a loading level open until an answer or the
    // test ends it.
    std::optional<Request> Confirm(SubPageChooseAvatarView& page, std::string name) {
        page._nameField->SetText(std::move(name));
        page._buttonConfirm->Click();
        Frames(4);
        return server.NextRequest(std::chrono::milliseconds(150));
    }
    // Number of loading levels open at the moment; 0 means that no flow is waiting.
    int Levels() const { return shortAsset->LoadingCount(); }
    void SuccessRoad(bool tutorial);
    // The next request that is not one of the step machine's reports.
    std::optional<Request> NextNotReport() {
        // Reports met on the way are taken off the server and dropped. The loop ends with an empty
        // optional once Next has nothing more to give.
        for (auto request = Next(); request; request = Next()) {
            if (!request->has_analytics()) return request;
        }
        return std::nullopt;
    }
};

TEST_F(StarterTest, NamesOfThreeToTwentyUtf16UnitsAreSent) {
    auto* page = OpenStarter({Set(1, true), Set(2, false)});
    ASSERT_NE(page, nullptr);
    // The field starts with the name from the profile made in SetUp.
    EXPECT_EQ(page->_nameField->text(), "Guest");
    struct Case {
        std::string name;
        bool sent;
    };
    // The limits are tried from both sides: 2 and 3 units, 20 and 21 units. The emoji is four
    // bytes in UTF-8 but two UTF-16 units, so a count of bytes would wrongly let it through.
    const Case cases[] = {
        {"ab", false},
        {"abc", true},
        {std::string(20, 'n'), true},
        {std::string(21, 'n'), false},
        {"\xF0\x9F\x98\x80", false},  // one character outside the basic plane: two units
        {"\xF0\x9F\x98\x80"
         "a",
         true},  // three units
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Confirm(*page, c.name);
        if (c.sent) {
            ASSERT_TRUE(request);
            ASSERT_TRUE(request->has_create_avatar());
            EXPECT_EQ(request->create_avatar().user_name(), c.name);
            EXPECT_EQ(request->create_avatar().set_id(), 1u);
            // No answer is played here, so the level opened by the confirm is ended by hand before
            // the next name.
            LoadingShortTransition::EndLoading();
        } else {
            EXPECT_FALSE(request);
            // A name of the wrong length opens the same pop-up number as the server's
            // NAME_INVALID. It has to be answered so that the next case starts on the bare page.
            EXPECT_EQ(TopPopup(), 3);
            AnswerTopPopup();
        }
    }
}

TEST_F(StarterTest, ArrowsWrapWithinTheGenderAndTheSwitchStartsAtItsFirstSetAndRecolours) {
    auto* page = OpenStarter({Set(1, true), Set(2, true), Set(3, true), Set(4, false), Set(5, false)});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsMaleSelect());
    EXPECT_EQ(page->CurrentSetID(), 1);
    // Hat 10 belongs to set 1, so the first set is already worn when the page opens.
    EXPECT_EQ(world->AvatarViewModel->AvatarItemList().front()->UniqueId, 10);
    // Left from the first male set goes to set 3, the last male one, and not to set 5 at the end
    // of the whole list.
    page->_buttonArrowLeft->Click();
    EXPECT_EQ(page->CurrentSetID(), 3);
    page->_buttonArrowRight->Click();
    EXPECT_EQ(page->CurrentSetID(), 1);
    EXPECT_EQ(page->_textMale->color(), page->_maleTextColorOn);

    // Moves to the second male set before the switch. If the position were carried over, the
    // female side would start at set 5 instead of 4.
    page->_buttonArrowRight->Click();
    page->_buttonFemale->Click();
    EXPECT_FALSE(page->IsMaleSelect());
    EXPECT_EQ(page->CurrentSetID(), 4);
    EXPECT_EQ(page->_textMale->color(), page->_maleTextColorOff);
    EXPECT_EQ(page->_textFemale->color(), page->_femaleTextColorOn);
    // Browsing and switching stay on the client; the server hears nothing until a confirm.
    EXPECT_TRUE(NothingSent());
}

TEST_F(StarterTest, RefusalsOpenTheirPopupsAndEndTheConfirmsLevelOnce) {
    auto* page = OpenStarter({Set(1, true)});
    ASSERT_NE(page, nullptr);
    struct Case {
        ::Error error;
        int popup;
    };
    for (const Case c : {Case{::NAME_TAKEN, 18}, Case{::NAME_INVALID, 3}, Case{::NAME_PROFANITY, 20},
                         Case{::UNEXPECTED, 0}}) {
        SCOPED_TRACE(c.popup);
        // The same page serves all four cases, so a refusal must leave it open and ready for
        // another confirm.
        ASSERT_TRUE(Confirm(*page, "Sunny"));
        EXPECT_EQ(Levels(), 1);
        Answer<Domain::CreateAvatar::CreateAvatar>(CreateAnswer(false, c.error),
                                                   QMGameEvent::GAME_CREATEAVATAR_RESULT);
        EXPECT_EQ(TopPopup(), c.popup);
        // The level is gone as soon as the refusal arrives, while the pop-up is still waiting for
        // its answer.
        EXPECT_EQ(Levels(), 0);
        // Another flow's level survives the pop-up's answer.
        LoadingShortTransition::StartLoading(true);
        AnswerTopPopup();
        EXPECT_EQ(Levels(), 1);
        LoadingShortTransition::EndLoading();
        EXPECT_EQ(Shown(), (std::vector<std::string>{"SubPageChooseAvatarTransition"}));
    }
}

// A successful creation during the tutorial at stored step 1, or after it: both join the greenhouse, the
// friends' room first.
void StarterTest::SuccessRoad(bool tutorial) {
    // The first flag is the reverse of the tutorial parameter, so true goes in when the tutorial
    // is over.
    header->SetCurrentTutorialLog(!tutorial, true, true);
    if (auto* steps = TutorialController::Instance())
        steps->StoredTutorialState = Domain::Enums::TutorialState::T1_GH_RichManBegin;
    auto* page = OpenStarter({Set(1, false)});
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsMaleSelect());
    ASSERT_TRUE(Confirm(*page, "Sunny"));
    Answer<Domain::CreateAvatar::CreateAvatar>(CreateAnswer(true, ::NONE, "Sunny"),
                                               QMGameEvent::GAME_CREATEAVATAR_RESULT);
    // Name and gender both change on the profile: the name comes from the answer, the gender from
    // the female set that was chosen.
    EXPECT_EQ(world->CurrentUserProfile->Username(), "Sunny");
    EXPECT_FALSE(world->CurrentUserProfile->IsMale());
    auto first = NextNotReport();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->has_join_room()) << first->ShortDebugString();
    EXPECT_EQ(first->join_room().room_key().room_type(), ::RoomKey::FRIEND);
    // The home join waits its own delay.
    testsupport::StepFrames(scene, 30, 0.02f);
    // The 30 frames of 0.02 s above give 0.6 s of scene time, enough for the delayed home join to
    // be sent.
    auto second = NextNotReport();
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->has_join_room());
    EXPECT_EQ(second->join_room().room_key().room_type(), ::RoomKey::HOME);
    // The id comes from the profile's 55, not from MyHouseId, which is 44.
    EXPECT_EQ(second->join_room().room_key().id(), 55u);
    if (tutorial) {
        EXPECT_EQ(TutorialController::Instance()->CurrentTutorialState(),
                  Domain::Enums::TutorialState::T1_GH_RichManBegin);
    }
    // The registration event must be the last one logged, so a new event sent after it would fail
    // this check.
    const auto events = SocialEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().dump().find("fb_mobile_complete_registration"), std::string::npos);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StarterTest, SuccessDuringTheTutorialSetsTheStoredStepAndJoinsItsRoom) {
    SuccessRoad(true);
}

TEST_F(StarterTest, SuccessAfterTheTutorialJoinsTheGreenhouse) {
    SuccessRoad(false);
}

TEST_F(StarterTest, TheRegistrationMethodPrefersTheSocialAccount) {
    struct Case {
        const char* facebook;
        bool google;
        bool gameCenter;
        std::string method;
    };
    // The rows fix the order of preference: a Facebook id wins over a linked Google account,
    // Google wins over Game Center, and with none of them the method is Anonymous.
    const Case cases[] = {
        {"12345", true, false, "Facebook"},
        {"", true, true, "GooglePlay"},
        {"", false, true, "GameCenter"},
        {"", false, false, "Anonymous"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        world->CurrentUserProfile->FacebookUid = c.facebook;
        world->IsLinkGoogle.SetValue(c.google);
        world->IsLinkGameCenter.SetValue(c.gameCenter);
        EXPECT_EQ(SubPageChooseAvatarView::RegistrationMethod(), c.method);
    }
}

TEST_F(StarterTest, AGenderWithoutSetsWearsNothingAndItsButtonDoesNothing) {
    auto* page = OpenStarter({Set(4, false), Set(5, false)});
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsMaleSelect());
    EXPECT_EQ(page->CurrentSetID(), 4);
    // There is no male set to show, so the click leaves both the gender and the chosen set as they
    // were.
    page->_buttonMale->Click();
    EXPECT_FALSE(page->IsMaleSelect());
    EXPECT_EQ(page->CurrentSetID(), 4);
    // The first page has to be gone before the second opens, as OpenStarter returns whichever page
    // is on top.
    controller->CloseAllImmediately();
    Frames(2);

    page = OpenStarter({});
    ASSERT_NE(page, nullptr);
    page->_buttonArrowRight->Click();
    // With no sets at all the current id is 0 and the arrows do nothing. Confirm sends no request
    // even though the name is of a valid length.
    EXPECT_EQ(page->CurrentSetID(), 0);
    EXPECT_FALSE(Confirm(*page, "Sunny"));
}

// Without an own character yet (the sign-in road), the page draws the worn set itself and follows the browse.
TEST_F(StarterTest, WithoutAnOwnCharacterThePageDrawsTheWornSetAndFollowsTheArrows) {
    testing_support::TempFolder folder;
    testsupport::BundleFolder bundle(folder.Path() / "items");
    // The two hats are plain red and plain blue, so one pixel is enough to tell which set is
    // drawn.
    bundle.Png("hat1.png", 16, 16, {200, 30, 30, 255}).Png("hat2.png", 16, 16, {30, 30, 200, 255});
    const auto packed = bundle.Pack("resources/items", folder.Path() / "items.bundle");
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
    std::string error;
    auto opened = engine::ContentBundle::Open(std::move(bytes), &error);
    ASSERT_TRUE(opened) << error;
    // The map is static and outlives the test, so the entry is erased again at the end.
    ContentBundleManager::m_LoadedContentBundles["resources/items"] = {opened, {}};
    // Precondition of this test: the page draws the set itself when the world has no character of
    // its own.
    ASSERT_FALSE(world->UserCharacterController);

    auto* page = OpenStarter({Set(1, true), Set(2, true)});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->_preview);
    // Runs eight frames so that the change can reach the picture, then reads pixel 8,8, the middle
    // of the 16 by 16 image. An empty result means that the hat slot is hidden or has no picture
    // yet.
    auto hatColour = [&]() -> std::optional<engine::Color32> {
        Frames(8);
        auto* image = page->_preview->SlotOf(ItemType::Hat);
        if (!image || !image->gameObject()->activeInHierarchy() || !image->sprite() ||
            !image->sprite()->texture())
            return std::nullopt;
        return testsupport::PixelAt(*image->sprite()->texture(), 8, 8);
    };
    EXPECT_TRUE(page->_previewStage->activeInHierarchy());
    auto first = hatColour();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->r, 200);
    page->_buttonArrowRight->Click();
    auto second = hatColour();
    ASSERT_TRUE(second);
    // Blue 200 with red 30 is the second hat; the first has these two values the other way round.
    EXPECT_EQ(second->b, 200);
    EXPECT_EQ(second->r, 30);
    ContentBundleManager::m_LoadedContentBundles.erase("resources/items");
}

}  // namespace
