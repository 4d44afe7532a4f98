// The head-top display over characters: bubble slots against real triggers, the flip, the top buttons and
// what they drop, emoji and status icon timing, hit points, the respawn countdown, the profile lookup and
// the quest and fishing button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/CraftingQuestTransitions.h"
#include "characters/CharacterBubbleController.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/Friend/UserFriend.h"
#include "net/SocketConnect.h"
#include "shell/navigation/Windows.h"
#include "social/AllFriendListViewModel.h"
#include "social/ChatBubbleView.h"
#include "social/SocialSubPageTransitions.h"
#include "tests/characters/CharactersFixture.h"
#include "tests/support/FrameClock.h"
#include "tests/support/ScriptedGameServer.h"
#include "tutorial/TutorialController.h"

namespace charactertest {
namespace {

using Domain::Enums::AvatarDirection;
using Bubble = CharacterBubbleController;

class HeadTopTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        a = MakeCharacter("A");
        a.bubble->SetUsernameAndAvatar(a.avatar, User(11, "Ann", false), false);
        Frames(1);
    }
    // Another character's bubble box standing over the slot: the trigger a slot counts.
    engine::GameObject* BubbleOver(const engine::Ref<Parts::Chat::ColliderRectView>& slot) {
        // The box stays in the scene until the test ends, so calls add up and cover one more slot
        // each time. It takes the slot's world position, since it has no parent in common with the
        // slot.
        engine::GameObject* other = scene.CreateObject("OtherBubble");
        other->transform()->SetPosition(slot->transform()->position());
        other->AddComponent<ChatBubbleView>();
        auto* box = other->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.3f, 0.1f};
        return other;
    }
    // This and SlotPlace() both give local positions, so they can be compared directly: a bubble
    // at rest has exactly the local position of its slot.
    engine::Vector3 BubblePlace() const { return a.bubble->_messageGrop->localPosition(); }
    engine::Vector3 SlotPlace(int i) const {
        return a.bubble->_leftColliderRect2DsWithPriority[i]->transform()->localPosition();
    }
    std::string TopState() const { return std::string(a.bubble->_canvasAnimator->GetCurrentStateName()); }

    Character a;
    engine::rx::ReactiveProperty<AvatarDirection> facing{AvatarDirection::Left};
};

TEST_F(HeadTopTest, TheBubbleGlidesToTheFirstFreeSlotAndToTheFirstWhenAllAreTaken) {
    BubbleOver(a.bubble->_leftColliderRect2DsWithPriority[0]);
    a.bubble->ShowMessage("hello", false);
    Run(1);
    EXPECT_EQ(BubblePlace(), SlotPlace(1));
    EXPECT_TRUE(a.bubble->_leftColliderRect2DsWithPriority[0]->IsOverlapping());

    // The line is still showing at this point, so the choice of slot is made again while it is up,
    // not just when the line arrives. With slots 0, 1 and 2 covered the bubble goes back to 0,
    // although that one is taken too.
    BubbleOver(a.bubble->_leftColliderRect2DsWithPriority[1]);
    BubbleOver(a.bubble->_leftColliderRect2DsWithPriority[2]);
    Run(1);
    EXPECT_EQ(BubblePlace(), SlotPlace(0)) << "every slot taken: the first";
}

TEST_F(HeadTopTest, TheBubbleGlidesAtItsSpeedAndFlipsItsBackgroundAndTheEmoji) {
    // Two separate sprite objects are needed because the checks compare pointers: with both left
    // empty, the left and right backgrounds would compare equal and the flip could not be seen.
    a.bubble->_spriteBubbleLeft = std::make_shared<engine::Sprite>();
    a.bubble->_spriteBubbleRight = std::make_shared<engine::Sprite>();
    // Starts 100 units to the left of the slot. One frame of 0.02 s at 200 units a second covers 4
    // of them, which leaves 96. The remaining distance takes under half a second, so the bubble
    // has arrived after the next full second.
    a.bubble->_messageGrop->SetLocalPosition(SlotPlace(0) + engine::Vector3{-100, 0, 0});
    a.bubble->ShowMessage("hello", false);
    Frames(1);
    EXPECT_NEAR(BubblePlace().x, SlotPlace(0).x - 96, 0.01f) << "200 units a second";
    Run(1);
    EXPECT_EQ(a.bubble->ChatSprite(), a.bubble->_spriteBubbleLeft);
    EXPECT_EQ(a.bubble->_iconGroup->localPosition(), a.bubble->_rightIconPosition);
    EXPECT_EQ(a.bubble->_chatBubbleView->Sprite(), a.bubble->_spriteBubbleLeft);

    // The side comes from the sign of the avatar's own scale, with no new message needed. The
    // emoji moves to the side opposite the bubble, so left-hand slots go with the right icon
    // position and the other way round.
    a.avatar->SetLocalScale({-1, 1, 1});  // mirrored: the right-hand slots
    Run(1);
    EXPECT_EQ(BubblePlace(), a.bubble->_rightColliderRect2DsWithPriority[0]->transform()->localPosition());
    EXPECT_EQ(a.bubble->ChatSprite(), a.bubble->_spriteBubbleRight);
    EXPECT_EQ(a.bubble->_iconGroup->localPosition(), a.bubble->_leftIconPosition);
}

TEST_F(HeadTopTest, TheBubbleHidesFourSecondsAfterItsLastLine) {
    a.bubble->ShowMessage("one", false);
    Run(3);
    // The second line starts the four seconds again. At 6.5 s the bubble is up, though the first
    // line alone would have ended at 4 s; the new end is 3 + 4 = 7 s, so it is gone at 7.5 s. The
    // slots are switched off together with the bubble.
    a.bubble->ShowMessage("two", false);
    Run(3.5f);
    EXPECT_TRUE(a.bubble->IsShowingMessageBubble());
    Run(1);
    EXPECT_FALSE(a.bubble->IsShowingMessageBubble());
    EXPECT_FALSE(a.bubble->_messageGrop->gameObject()->activeSelf());
    EXPECT_FALSE(a.bubble->_leftColliderRect2DsWithPriority[0]->gameObject()->activeSelf());
}

TEST_F(HeadTopTest, ATopButtonKeepsPlayerLinesAndEmojisAwayAndAnNpcLineHidesIt) {
    // The checks follow with no frame between, so the routine must already have shown the button
    // by the time StartRoutine returns.
    a.bubble->StartRoutine(a.bubble->ShowProfileIcon(facing.AsObservable(), true));
    EXPECT_TRUE(a.bubble->IsShowTopButton());
    EXPECT_EQ(TopState(), Bubble::ANIMATION_SHOW_TOP_BUTTON_STRING);
    EXPECT_TRUE(a.bubble->_buttonProfileBackgroundLeft->activeSelf());
    EXPECT_FALSE(a.bubble->_buttonProfileBackgroundRight->activeSelf());
    facing.SetValue(AvatarDirection::Right);
    EXPECT_TRUE(a.bubble->_buttonProfileBackgroundRight->activeSelf());

    // A line that is not from an NPC gives way to the button, and so does an emoji: neither
    // becomes visible while the button is up.
    a.bubble->ShowMessage("dropped", false);
    a.bubble->ShowIcon("Icon0001");
    EXPECT_FALSE(a.bubble->IsShowingMessageBubble());
    EXPECT_FALSE(a.bubble->_iconGroup->gameObject()->activeSelf());

    Run(3.6f);
    EXPECT_FALSE(a.bubble->IsShowTopButton()) << "the profile button lasts 3.5 s";
    // The right background was left active by the earlier turn. If the button still listened to
    // the facing, this change to the left would switch it off.
    facing.SetValue(AvatarDirection::Left);
    EXPECT_TRUE(a.bubble->_buttonProfileBackgroundRight->activeSelf()) << "no longer following the facing";

    // The flag on the message reverses the priority: a line marked as an NPC's takes the button
    // down and is shown, where an unmarked one was refused. The animator must then return to its
    // idle state, or the button would stay drawn.
    a.bubble->ShowQuestIcon(Characters::NPCTYPE::JOBNPC, 3, facing.AsObservable());
    ASSERT_TRUE(a.bubble->IsShowTopButton());
    a.bubble->ShowMessage("from the npc", true);
    EXPECT_FALSE(a.bubble->IsShowTopButton());
    EXPECT_EQ(TopState(), Bubble::ANIMATION_IDLE_TOP_QUEST_BUTTON_STRING);
    EXPECT_TRUE(a.bubble->IsShowingMessageBubble());
}

TEST_F(HeadTopTest, TheEmojiStopsAfterFourSecondsAndHidesAfterAnotherPointSix) {
    a.bubble->ShowIcon("Icon0001");
    auto& emoji = *a.bubble->_animationEmojiGroup;
    EXPECT_EQ(emoji.GetCurrentStateName(), "Play");
    // The checks stand at 3.9 s, 4.1 s and 4.7 s, around the stop at 4 s and the hiding at 4.6 s.
    // Between those two the group stays active, so that the stop state can still be seen.
    Run(3.9f);
    EXPECT_EQ(emoji.GetCurrentStateName(), "Play");
    Run(0.2f);
    EXPECT_EQ(emoji.GetCurrentStateName(), "Stop");
    EXPECT_TRUE(a.bubble->_iconGroup->gameObject()->activeSelf());
    Run(0.6f);
    EXPECT_FALSE(a.bubble->_iconGroup->gameObject()->activeSelf());
}

TEST_F(HeadTopTest, AStatusIconGoesBackToThePoolAfterOnePointFourSeconds) {
    a.bubble->ShowStatusIcon("StatusIcon_0001");
    // The icon is hung under the name's transform while it shows. The pool then has no idle copy
    // at 1.3 s and one at 1.5 s, so the icon is handed back for reuse and not destroyed.
    ASSERT_EQ(a.bubble->_userName->transform()->childCount(), 1);
    Run(1.3f);
    EXPECT_EQ(engine::pool::IdleCount(a.bubble->_statusIconImageTemplate), 0);
    Run(0.2f);
    EXPECT_EQ(engine::pool::IdleCount(a.bubble->_statusIconImageTemplate), 1);
}

TEST_F(HeadTopTest, HitPointsShowTheirChangeAsAFloatingNumberAfterTheFirst) {
    struct Case {
        int32_t hp, max;
        const char* number;  // none: no floating number
        bool green;
        float fill;
    };
    // The rows depend on their order, since each number is the change from the row before: 20 to
    // 15 gives -5, and 15 to 18 gives 3 without a plus sign. The change uses the raw value, so 12
    // to 50 gives 38 although the maximum is 40. From 50 to INT32_MIN the true change does not fit
    // into 32 bits and stops at the lowest value.
    const Case cases[] = {
        {20, 40, nullptr, false, 0.5f},  // the first value after a set-up is silent
        {15, 40, "-5", false, 0.375f},
        {18, 40, "3", true, 0.45f},
        {18, 40, nullptr, false, 0.45f},  // no change
        {12, 0, "-6", false, 0.0f},       // a maximum of 0 fills nothing
        {50, 40, "38", true, 1.0f},       // above the maximum: full
        // A server's extremes: the change is held at the ends of the range.
        {INT32_MIN, 40, "-2147483648", false, 0.0f},
        {INT32_MAX, 40, "2147483647", true, 1.0f},
    };
    auto* numbers = a.bubble->_hpGroupTransform.Get();
    for (const auto& c : cases) {
        // No frame runs inside the loop, so earlier numbers are still there and a new one is added
        // behind them. The count taken before the call is therefore the index of the new child.
        const int before = numbers->childCount();
        a.bubble->ShowPlayerHP(c.hp, c.max);
        EXPECT_EQ(a.bubble->_textHpView->text(), std::to_string(c.hp));
        EXPECT_FLOAT_EQ(a.bubble->_imageHpFill->fillAmount(), c.fill) << c.hp << "/" << c.max;
        if (!c.number) {
            EXPECT_EQ(numbers->childCount(), before) << c.hp;
            continue;
        }
        ASSERT_EQ(numbers->childCount(), before + 1) << c.hp;
        auto* text = numbers->GetChild(before)->gameObject()->GetComponentInChildren<engine::ui::Text>();
        EXPECT_EQ(text->text(), c.number);
        EXPECT_EQ(text->color().g, c.green ? 1.0f : 0.0f);
        EXPECT_EQ(text->color().r, c.green ? 0.0f : 1.0f);
    }
}

TEST_F(HeadTopTest, TheRespawnCountdownShowsEachSecondDownToTheFirstValueAtOrBelowZero) {
    a.bubble->StartRoutine(a.bubble->ShowRespawnAliveTime(2.5f));
    std::vector<std::string> shown;
    // Three hundred frames of 0.02 s are 6 s, enough for the whole countdown. A text is noted only
    // while the timer is active and only when it changes, so each step counts once however many
    // frames it lasts.
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        if (!a.bubble->_deadTimerObject->activeSelf()) continue;
        const std::string text = a.bubble->_textDeadTimer->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    // The steps are whole seconds from the starting value, not rounded ones. The check for the end
    // comes after a value has been shown, so -0.5s still appears before the timer is hidden.
    EXPECT_EQ(shown, (std::vector<std::string>{"2.5s", "1.5s", "0.5s", "-0.5s"}));
    EXPECT_FALSE(a.bubble->_deadTimerObject->activeSelf());
}

TEST_F(HeadTopTest, ANameWrittenLikeMarkupShowsAsItIs) {
    const std::string name = "<color=#ff0000>Admin</color><b>!</b>";
    // Rich text must be off on the label, otherwise the tags would be taken as formatting and a
    // player could choose a name that looks like another. The flag passed as true selects the male
    // name colour.
    a.bubble->SetUsernameAndSex(name, true);
    EXPECT_EQ(a.bubble->_userName->text(), name);
    EXPECT_FALSE(a.bubble->_userName->supportRichText());
    EXPECT_EQ(a.bubble->_chatBubbleView->Username(), name);
    EXPECT_EQ(a.bubble->_userName->color(), a.bubble->_maleUsernameColor);
}

TEST_F(HeadTopTest, TheVipBadgeSitsBesideTheNameAndNothingElseCoversTheName) {
    auto vip = User(12, "Guest1001");
    Character b = MakeCharacter("B");
    b.bubble->SetUsernameAndAvatar(b.avatar, vip, false);
    Frames(1);
    EXPECT_FALSE(b.bubble->_vipBadge->activeSelf());
    // The badge follows the profile's observable value, so setting it after the avatar was bound
    // is enough. Two frames pass before the corners are read, giving the layout time to place the
    // badge that has just appeared.
    vip.UserProfile->IsVipUser().SetValue(true);
    Frames(2);
    ASSERT_TRUE(b.bubble->_vipBadge->activeSelf());
    auto corners = [](engine::Transform* t) {
        // Works only for objects laid out by the UI, whose transform is a RectTransform. In the
        // checks below corner 0 is the lower left, corner 1 the upper left and corner 2 the upper
        // right.
        return dynamic_cast<engine::RectTransform*>(t)->GetWorldCorners();
    };
    const auto badge = corners(b.bubble->_vipBadge->transform());
    const auto name = corners(b.bubble->_userName->transform());
    EXPECT_GT(name[2].x - name[0].x, badge[2].x - badge[0].x) << "the name's box holds its text";
    EXPECT_LE(badge[2].x, name[0].x + 1e-4f) << "the badge ends before the name begins";
    // The cooldown ring is a fill: while no cooldown runs it draws nothing, and it lies clear of the name.
    const auto* ring = b.bubble->_imageCooldownnFill.Get();
    EXPECT_EQ(ring->type(), engine::ui::ImageType::Filled);
    EXPECT_EQ(ring->fillAmount(), 0);
    // The ring's parent is measured and not the ring itself, so the whole area around it has to
    // stay below the name.
    const auto around = corners(ring->transform()->parent());
    EXPECT_LT(around[1].y, name[0].y) << "the ring sits below the name";
}

TEST_F(HeadTopTest, TheProfileButtonOpensTheProfileOfTheOwnPlayerAFriendASocialFriendOrAStranger) {
    using Domain::Friend::UserFriend;
    auto entry = [](uint64_t id) {
        return std::make_shared<UserFriend>(Profile(id), Domain::Avatar::Avatar{}, "", false, false, false,
                                            false, 0, 0, 0);
    };
    auto inList = entry(21), inSocial = entry(22);
    // Friend 20 stands in front of 21, so a lookup that took the first entry and ignored the id
    // would fail. Player 22 is only in the second list and still has to count as a friend.
    world->UserFriendList = {entry(20), inList};
    world->UserFacebookFriendList = {inSocial};
    struct Case {
        uint64_t id;
        bool isFriend;
        std::shared_ptr<UserFriend> expected;  // none: a new entry
        bool inbound;
    };
    // Known friends must come back as the very objects from the lists. The own player and the
    // stranger get a new entry that is marked online; of the two, only the own player's entry has
    // the inbound request flag set.
    const Case cases[] = {{Own, false, nullptr, true},
                          {21, true, inList, false},
                          {22, true, inSocial, false},
                          {23, false, nullptr, false}};
    for (const auto& c : cases) {
        auto user = User(c.id);
        // The own player is bound with the profile object the world already holds, not with a
        // second one carrying the same id.
        if (c.id == Own) user.UserProfile = world->CurrentUserProfile;
        a.bubble->SetUsernameAndAvatar(a.avatar, user, false);
        // Activated by hand, so the click does not depend on the routine that normally shows the
        // button and takes it away again after a few seconds.
        a.bubble->_buttonProfile->gameObject()->SetActive(true);
        a.bubble->_buttonProfile->Click();
        auto window = WaitForWindow<SubPageFriendProfileTransition>();
        ASSERT_TRUE(window) << c.id;
        const auto model = std::dynamic_pointer_cast<AllFriendListViewModel>(window->Datum<0>());
        ASSERT_TRUE(model) << c.id;
        EXPECT_EQ(window->Datum<1>(), c.isFriend) << c.id;
        EXPECT_EQ(model->UserId(), c.id);
        if (c.expected) {
            EXPECT_EQ(model->UserFriend(), c.expected);
        }
        EXPECT_EQ(model->UserFriend()->IsInboundFriendRequest, c.inbound) << c.id;
        if (!c.expected) {
            EXPECT_TRUE(model->UserFriend()->IsOnline.Value()) << c.id;
        }
        Windows::CloseTop();
        // Closing takes some frames. Without waiting for it, the next case could find the old
        // window and check the previous player's data.
        for (int i = 0; i < 100 && OpenWindow<SubPageFriendProfileTransition>(); ++i) Frames(1);
    }
}

// The quest and fishing button reads the header's current quest log and fishing cast.
class QuestButtonTest : public HeadTopTest {
protected:
    void Quest(::QuestLog::QuestLogState state, uint64_t id = 5) {
        auto log = std::make_shared<::QuestLog>();
        log->set_quest_log_id(id);
        log->set_quest_log_state(state);
        // Calling the mutable accessor creates the quest inside the message, so the log counts as
        // having one even though its fields keep their defaults.
        log->mutable_quest();
        auto model = std::make_shared<QuestLogModel>();
        model->QuestLog = log;
        header->ListenerQuestLogUpdate(model);
    }
    void Cast(::FishCast::FishCastState state, int32_t count) {
        ::FishCast cast;
        cast.set_fish_cast_state(state);
        cast.set_fish_cast_count(count);
        header->ListenerFishCastLogUpdate(cast);
    }
    void Show(Characters::NPCTYPE type) { a.bubble->ShowQuestIcon(type, 9, facing.AsObservable()); }
    // Each field gets its own sprite object, because the tests compare pointers and unset fields
    // would all be equal. It must run before the button is shown, as the images take over whatever
    // the fields hold at that moment.
    void Sprites() {
        for (auto* s : {&a.bubble->_spriteQuestNew, &a.bubble->_spriteQuestOngoing,
                        &a.bubble->_spriteQuestEnd, &a.bubble->_spriteQuestReward,
                        &a.bubble->_spriteQuestBackgroundOngoing, &a.bubble->_spriteQuestBackgroundReward})
            *s = std::make_shared<engine::Sprite>();
    }
};

TEST_F(QuestButtonTest, TheLookFollowsTheQuestStateAndAnEqualStateReplaysNothing) {
    Sprites();
    const auto& b = *a.bubble;
    struct Case {
        ::QuestLog::QuestLogState state;
        const std::shared_ptr<engine::Sprite>* icon;
        const std::shared_ptr<engine::Sprite>* background;
        const char* animation;
    };
    // The table points at the bubble's fields instead of copying the sprites. New and ongoing
    // share a background, while new and reward share an animation, so it takes both checks
    // together with the icon to tell the three states apart.
    const Case cases[] = {
        {::QuestLog::NEW, &b._spriteQuestNew, &b._spriteQuestBackgroundOngoing,
         Bubble::ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING},
        {::QuestLog::ONGOING, &b._spriteQuestOngoing, &b._spriteQuestBackgroundOngoing,
         Bubble::ANIMATION_IDLE_TOP_QUEST_ONGOING_BUTTON_STRING},
        {::QuestLog::REWARD, &b._spriteQuestReward, &b._spriteQuestBackgroundReward,
         Bubble::ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING},
    };
    for (const auto& c : cases) {
        Quest(c.state);
        Show(Characters::NPCTYPE::QUESTNPC);
        EXPECT_EQ(b._imageOfQuestButton->sprite(), *c.icon) << c.state;
        EXPECT_EQ(b._imageOfQuestButtonBackgroundLeft->sprite(), *c.background);
        EXPECT_EQ(b._imageOfQuestButtonBackgroundRight->sprite(), *c.background);
        EXPECT_EQ(TopState(), c.animation);
    }
    // Puts the animator into another state by hand while the quest stays at reward. An update that
    // played the animation again would move it back to the show state, so staying idle proves that
    // the update did nothing.
    a.bubble->_canvasAnimator->Play(Bubble::ANIMATION_IDLE_TOP_QUEST_BUTTON_STRING);
    a.bubble->UpdateButtonTopButtonUI();
    EXPECT_EQ(TopState(), Bubble::ANIMATION_IDLE_TOP_QUEST_BUTTON_STRING) << "the same state replays nothing";

    // The id decides before the state does: a log with id 0 counts as no quest even though its
    // state says new, and the button's own state becomes END.
    Quest(::QuestLog::NEW, 0);  // no quest: the button goes
    a.bubble->UpdateButtonTopButtonUI();
    EXPECT_FALSE(a.bubble->IsShowTopButton());
    EXPECT_EQ(a.bubble->CurrentQuestLogState(), ::QuestLog::END);
}

TEST_F(QuestButtonTest, TheFishermanOpensTheIntroductionTheIdleFishermanOrTheBaits) {
    struct Case {
        ::FishCast::FishCastState state;
        int32_t count;
        int window;  // 0 introduction, 1 idle fisherman, 2 baits
    };
    // Each state differs from the one before, so the button comes back each time.
    const Case cases[] = {{::FishCast::NEW, 0, 0},
                          {::FishCast::END, 3, 1},
                          {::FishCast::ONGOING, 2, 2},
                          {::FishCast::END, 0, 1},
                          {::FishCast::NEW, 1, 2}};
    for (const auto& c : cases) {
        Cast(c.state, c.count);
        Show(Characters::NPCTYPE::FISHNPC);
        a.bubble->_buttonQuest->Click();
        bool opened = false;
        // Only the expected window is looked for, so a wrong one makes the loop run out after 100
        // frames and fails the check.
        for (int i = 0; i < 100 && !opened; ++i) {
            Frames(1);
            opened = c.window == 0   ? OpenWindow<SubPageFishermanIntroTransition>() != nullptr
                     : c.window == 1 ? OpenWindow<SubPageFishingIdleFishermanTransition>() != nullptr
                                     : OpenWindow<SubPageFishingBuyBaitTransition>() != nullptr;
        }
        EXPECT_TRUE(opened) << c.state << " " << c.count;
        Windows::CloseTop();
        // Waits until no popup is current, so that a window still closing cannot be taken for the
        // next case's result.
        for (int i = 0; i < 100 && popups->CurrentPopupTransition(); ++i) Frames(1);
        a.bubble->HideQuestIcon();
    }
}

TEST_F(QuestButtonTest, TheTutorialButtonShowsItsThreeStatesAndHidesOnTheFourth) {
    Sprites();
    const auto& b = *a.bubble;
    struct Case {
        int state;
        const std::shared_ptr<engine::Sprite>* icon;
        const std::shared_ptr<engine::Sprite>* background;
        const char* animation;
    };
    const Case cases[] = {
        {0, &b._spriteQuestNew, &b._spriteQuestBackgroundOngoing,
         Bubble::ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING},
        {1, &b._spriteQuestOngoing, &b._spriteQuestBackgroundOngoing,
         Bubble::ANIMATION_IDLE_TOP_QUEST_ONGOING_BUTTON_STRING},
        {2, &b._spriteQuestReward, &b._spriteQuestBackgroundReward,
         Bubble::ANIMATION_SHOW_LOW_TOP_QUEST_BUTTON_STRING},
    };
    for (const auto& c : cases) {
        // The states are plain numbers and nothing is set on the header's quest log, so the look
        // comes from the argument alone. The calls follow one another without hiding the button,
        // which means each state must replace the look of the one before.
        a.bubble->ShowQuestIconTutorial(c.state);
        EXPECT_TRUE(b._buttonQuest->gameObject()->activeSelf()) << c.state;
        EXPECT_EQ(b._imageOfQuestButton->sprite(), *c.icon) << c.state;
        EXPECT_EQ(b._imageOfQuestButtonBackgroundLeft->sprite(), *c.background) << c.state;
        EXPECT_EQ(TopState(), c.animation) << c.state;
    }
    // Brings the button up through the ordinary path first, so that hiding it with state 3 is a
    // visible change and not a check on something already gone.
    Show(Characters::NPCTYPE::JOBNPC);
    a.bubble->ShowQuestIconTutorial(3);
    EXPECT_FALSE(a.bubble->IsShowTopButton());
    EXPECT_EQ(TopState(), Bubble::ANIMATION_IDLE_TOP_QUEST_BUTTON_STRING);
}

// The quest NPC's button on a new quest asks the scripted server to make it ongoing and opens its detail.
class QuestRequestTest : public QuestButtonTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it builds the scene in which the socket is looked
        // up. The server is a member and so exists before this runs; its port has to be handed
        // over before connecting. The connection must stand on both ends before a test may tap the
        // button.
        QuestButtonTest::SetUp();
        auto* socket = scene.FindObjectOfType<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    testsupport::ScriptedGameServer server;
};

TEST_F(QuestRequestTest, ANewQuestTappedBecomesOngoingOnTheServer) {
    Quest(::QuestLog::NEW);
    Show(Characters::NPCTYPE::QUESTNPC);
    a.bubble->_buttonQuest->Click();
    std::optional<Request> request;
    // Frames and the server have to take turns: the client sends while the scene steps, and the
    // server then waits up to 20 ms of real time for a request. Requests of other kinds are read
    // and passed over, so extra traffic does not disturb the test, and 100 rounds limit the wait.
    for (int i = 0; i < 100 && !request; ++i) {
        testsupport::StepFrames(scene, 2, 0.02f);
        auto next = server.NextRequest(std::chrono::milliseconds(20));
        if (next && next->payload_case() == Request::kQuestLogStateChange) request = next;
    }
    ASSERT_TRUE(request);
    EXPECT_EQ(request->quest_log_state_change().quest_log_state(), ::QuestLog::ONGOING);
    // The test itself sends no answer to the request, so the detail window is expected to open
    // without one being scripted here.
    EXPECT_TRUE(WaitForWindow<SubPageQuestDetailTransition>());
}

}  // namespace
}  // namespace charactertest
