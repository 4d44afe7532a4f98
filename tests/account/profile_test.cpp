/*
 * Opens the profile page through its transition in the account fixture's world, taps its controls
 * and checks texts, greyed buttons and requests. The page reads the profile, balances and link
 * flags held by `world`, so a test sets those, opens the page and compares. A name change runs
 * from the edit button to a request, a scripted answer and the refreshed page, while a link result
 * comes as a broadcast event. Frames must run after an answer or event before its effects are
 * checked. The name cutting rule is tested apart, with no world at all.
 */
#include <gtest/gtest.h>

#include "account/SubPageMyProfileView.h"
#include "net/QMGameEvent.h"
#include "shell/ui/Kit.h"
#include "tests/account/AccountFixture.h"

namespace {

using Networks::Factory::ErrorType;
using PageTransitions::SubPage::SubPageMyProfileTransition;
using Link = std::tuple<int32_t, std::string, std::string>;

// One character held in four UTF-8 bytes but counted as two units, so a test that uses it can tell
// a limit in units from a limit in bytes or characters.
const std::string Smile = "\xF0\x9F\x98\x80";

class ProfileTest : public testsupport::AccountFixture {
protected:
    // A test that closes the page calls this again for a new pointer instead of keeping the old
    // one.
    SubPageMyProfileView* OpenProfile() {
        return ViewOf<SubPageMyProfileView>(Open<SubPageMyProfileTransition>());
    }
};

// `ShownName` is static and takes just the string, so this test needs no fixture.
TEST(ProfileNameTest, LongNamesAreCutAt21UnitsAndNeverInsideAPair) {
    const std::string a20(20, 'a');
    struct Case {
        std::string name, shown;
    };
    // The longest name shown whole has 24 units. At 25 it is cut to 21 units plus the three dots,
    // which makes 24 again. With 20 letters before the pair, unit 21 would split it, so 20 letters
    // stay; with 19 letters the pair fills units 20 and 21 and is kept.
    for (const auto& c : {Case{std::string(24, 'n'), std::string(24, 'n')},
                          Case{std::string(25, 'n'), std::string(21, 'n') + "..."},
                          // The 21st unit is the first half of a pair: the pair goes whole.
                          Case{a20 + Smile + "bcd", a20 + "..."},
                          Case{std::string(19, 'a') + Smile + "bcde", std::string(19, 'a') + Smile + "..."},
                          // 12 wide characters are 24 units: shown whole.
                          Case{[] {
                                   // Twelve of these take 48 bytes, so a limit counted in bytes
                                   // would wrongly cut this name.
                                   std::string s;
                                   for (int i = 0; i < 12; ++i) s += Smile;
                                   return s;
                               }(),
                               [] {
                                   std::string s;
                                   for (int i = 0; i < 12; ++i) s += Smile;
                                   return s;
                               }()}}) {
        EXPECT_EQ(SubPageMyProfileView::ShownName(c.name), c.shown) << c.name;
    }
}

TEST_F(ProfileTest, ThePageShowsTheBalancesPointsAndLinks) {
    world->GoldValue.SetValue(1500);
    world->CashValue.SetValue(1234567);
    // These totals are the right-hand numbers of the three point texts. The left-hand ones, 3, 4
    // and 5, are not set in this test, nor is the name "Ash".
    world->TotalQuestOnGame = 30;
    world->TotalFishOnGame = 40;
    world->TotalPlantOnGame = 50;
    world->FacebookBonusCoin = 500;
    auto* page = OpenProfile();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_textUsername->text(), "Ash");
    EXPECT_EQ(page->_coinPointText->text(), "1,500");
    EXPECT_EQ(page->_cashPointText->text(), "1,234,567");
    EXPECT_EQ(page->_questPoint->text(), "<color=#FF62F2>3</color>/30");
    EXPECT_EQ(page->_fishingPoint->text(), "<color=#20E7FF>4</color>/40");
    EXPECT_EQ(page->_plantingPoint->text(), "<color=#FBE529>5</color>/50");
    EXPECT_EQ(page->_textFacebookLinkBonus->text(), "+500");
    EXPECT_EQ(page->AvatarFullView()->ViewModel(), world->AvatarViewModel);
    EXPECT_FALSE(page->_vipMarkObject->activeSelf());
    // No frame runs between the change and the check, so the open page has to follow the VIP flag
    // at once.
    world->CurrentUserProfile->IsVipUser().SetValue(true);
    EXPECT_TRUE(page->_vipMarkObject->activeSelf());
    CloseAll();

    // The link buttons as the accounts stand.
    struct Case {
        bool google;
        std::string facebookUid;
        bool withPhoto;
    };
    // The first case asks for a photo with no Facebook link, so it shows that the photo flag alone
    // does not change the avatar group. The last two differ in that flag alone.
    for (const auto& c : {Case{false, "", true}, Case{true, "", false}, Case{false, "1234", true},
                          Case{false, "1234", false}}) {
        SCOPED_TRACE(c.facebookUid + (c.google ? " google" : ""));
        // The account is replaced while no page is open, so each case checks what the page binds
        // on opening and not a live change.
        world->CurrentUserProfile = Profile("Ash", c.facebookUid);
        world->IsLinkGoogle.SetValue(c.google);
        world->IsShowFacebookPic.SetValue(c.withPhoto);
        page = OpenProfile();
        EXPECT_EQ(SubPageMyProfileView::IsGreyed(*page->_buttonGoogleAppleLink), c.google);
        EXPECT_EQ(page->_textGoogleAppleLink->text(),
                  c.google ? "CONNECTED GOOGLE PLAY" : "CONNECT GOOGLE PLAY");
        // An empty Facebook id stands for an account that is not linked.
        const bool facebook = !c.facebookUid.empty();
        EXPECT_EQ(SubPageMyProfileView::IsGreyed(*page->_buttonFacebookLink), facebook);
        if (facebook) {
            EXPECT_EQ(page->_textFacebookLink->text(), "CONNECTED FACEBOOK");
        }
        EXPECT_EQ(page->_bonusFacebookLinkObject->activeSelf(), !facebook);
        // The size with the sub-photo needs both the link and the photo flag, which is true of the
        // third case alone.
        EXPECT_EQ(page->_rectTransformOfAvatarGroup->sizeDelta, facebook && c.withPhoto
                                                                    ? page->_avatarGroupSizeWithSubPhoto
                                                                    : page->_avatarGroupSizeWithoutSubPhoto);
        CloseAll();
    }
}

TEST_F(ProfileTest, TheNameCanChangeOnceAndOnlyWithALinkedAccount) {
    // Nothing linked: the red note and an edit button that takes no taps.
    auto* page = OpenProfile();
    EXPECT_TRUE(page->_groupAcitonWithUsername->activeSelf());
    EXPECT_EQ(page->_textNoteUsername->text(), "Connect an account to change your name.");
    EXPECT_EQ(page->_textNoteUsername->color(), Kit::Theme::Warning);
    EXPECT_TRUE(SubPageMyProfileView::IsGreyed(*page->_buttonEditName));
    // A greyed button can still be clicked from code, so the test taps it and checks that the edit
    // group stays hidden.
    Click(page->_buttonEditName);
    EXPECT_FALSE(page->_groupEditUsername->activeSelf());
    CloseAll();

    // Linked: edit, no (the field cleared), edit again, then yes with a name too short and a good one.
    world->IsLinkGoogle.SetValue(true);
    page = OpenProfile();
    EXPECT_EQ(page->_textNoteUsername->text(), "You can change your name 1 time.");
    EXPECT_EQ(page->_textNoteUsername->color(), Kit::Theme::Label);
    ASSERT_FALSE(SubPageMyProfileView::IsGreyed(*page->_buttonEditName));
    Click(page->_buttonEditName);
    EXPECT_FALSE(page->_groupChangeUsername->activeSelf());
    EXPECT_TRUE(page->_groupEditUsername->activeSelf());
    // Text typed and then dropped with "no" must not be there when the edit group opens again.
    page->_usernameInputField->SetText("Half");
    Click(page->_buttonNo);
    EXPECT_TRUE(page->_groupChangeUsername->activeSelf());
    EXPECT_EQ(page->_usernameInputField->text(), "");
    Click(page->_buttonEditName);
    // Two characters are refused on the page itself: pop-up 3 opens and no request leaves. Four
    // characters, as in "Mira", pass.
    page->_usernameInputField->SetText("Ro");
    Click(page->_buttonYes);
    EXPECT_EQ(TopPopup(), 3);
    EXPECT_TRUE(NothingSent());
    AnswerTopPopup();
    page->_usernameInputField->SetText("Mira");
    Click(page->_buttonYes);
    auto request = Next();
    ASSERT_TRUE(request && request->has_user_name_change());
    EXPECT_EQ(request->user_name_change().user_name(), "Mira");
    // Sending the name starts one level of loading, which stays up until the answer has been dealt
    // with.
    EXPECT_EQ(Loading(), 1);

    // Taken: pop-up 18, whose answer ends the wait; the page stays as it was.
    auto listener = EventCenter::Subscribe<std::pair<ErrorType, std::string>>(
        QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT, [this](const auto&) { ++heard; });
    // The refusal carries the wanted name too, so the page must go by the failure and keep "Ash".
    AnswerNameChange(false, ::NAME_TAKEN, "Mira");
    Frames(4);
    EXPECT_EQ(TopPopup(), 18);
    AnswerTopPopup();
    EXPECT_EQ(Loading(), 0);
    EXPECT_EQ(page->_textUsername->text(), "Ash");

    // Accepted: the new name shows, is kept, and the group goes for good.
    page->_usernameInputField->SetText("Rowan");
    Click(page->_buttonYes);
    ASSERT_TRUE(Next());
    heard = 0;
    AnswerNameChange(true, ::NONE, "Rowan");
    Frames(4);
    EXPECT_EQ(page->_textUsername->text(), "Rowan");
    EXPECT_EQ(Loading(), 0);
    // An accepted name has to reach three places: the page's own text, the stored profile and the
    // label of the player's character.
    EXPECT_EQ(world->CurrentUserProfile->Username(), "Rowan");
    EXPECT_EQ(world->UserCharacterController->UsernameLabel->text(), "Rowan");
    EXPECT_FALSE(page->_groupAcitonWithUsername->activeSelf());
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageMyProfileTransition"});
}

TEST_F(ProfileTest, ALinkResultIsTheSocialLinkByItsCoinsAndTheGameServicesLinkAt0) {
    int bonusWindows = 0;
    // The subscription is made once for all the cases, so the counter lives outside the loop and
    // is set back to 0 in each.
    controller->GetTransition<SubPageBonusFacebookLinkTransition>()
        ->TransitionEvent
        .Subscribe([&](PopupTransition::Event e) {
            if (e == PopupTransition::Event::Open) ++bonusWindows;
        })
        .AddTo(controller);
    struct Case {
        int32_t coins;
        bool social;
        int64_t balance;
    };
    // The coin number picks the kind of link: 0 is the game services link, anything else here is
    // Facebook. A positive number replaces the balance and is not added, so 100 becomes 500 and
    // not 600. With -1 the link counts but the balance stays 100.
    for (const auto& c : {Case{0, false, 100}, Case{500, true, 500}, Case{-1, true, 100}}) {
        SCOPED_TRACE(c.coins);
        // The case before may have left 500 coins and a link behind, so the balance, flag and
        // profile are put back before the page opens.
        world->GoldValue.SetValue(100);
        world->IsLinkGoogle.SetValue(false);
        world->CurrentUserProfile = Profile("Ash", "");
        bonusWindows = 0;
        auto* page = OpenProfile();
        // Two levels of loading are started by hand, as no link button is tapped here. The result
        // must end both, since a single end would leave 1.
        LoadingShortTransition::StartLoading(true);
        LoadingShortTransition::StartLoading(true);
        EventCenter::Broadcast(QMGameEvent::GAME_SETTING_LINK_RESULT,
                               Link{c.coins, "4242", "http://127.0.0.1/picture.png"});
        Frames(6);
        EXPECT_EQ(Loading(), 0) << "both levels of the link end";
        EXPECT_EQ(world->GoldValue.Value(), c.balance);
        EXPECT_EQ(world->IsLinkGoogle.Value(), !c.social);
        EXPECT_EQ(SubPageMyProfileView::IsGreyed(*page->_buttonGoogleAppleLink), !c.social);
        EXPECT_EQ(SubPageMyProfileView::IsGreyed(*page->_buttonFacebookLink), c.social);
        EXPECT_EQ(world->CurrentUserProfile->IsLinkedFacebook(), c.social);
        // The bonus window follows the Facebook link and not the coins, so it opens for -1 as
        // well.
        EXPECT_EQ(bonusWindows, c.social ? 1 : 0);
        // Either link now allows the name change.
        EXPECT_EQ(page->_textNoteUsername->text(), "You can change your name 1 time.");
        CloseAll();
    }
}

TEST_F(ProfileTest, TheSettingsButtonClosesTheProfileForTheSettingsPage) {
    // Counting openings also catches a settings page that opens twice, which the list of shown
    // windows alone might not tell apart.
    int settings = 0;
    controller->GetTransition<PageTransitions::SubPage::SubPageSettingTransition>()
        ->TransitionEvent
        .Subscribe([&](PopupTransition::Event e) {
            if (e == PopupTransition::Event::Open) ++settings;
        })
        .AddTo(controller);
    auto* page = OpenProfile();
    Click(page->_buttonGameSetting);
    Frames(6);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"SubPageSettingTransition"}) << "the profile closed";
}

}  // namespace
