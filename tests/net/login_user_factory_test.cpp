// The login answer with what it writes into the world controller, and players, profiles and their looks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/CraftingFactory.h"
#include "net/Factory/LoginFactory.h"
#include "net/Factory/QuestJobFactory.h"
#include "net/Factory/UserFactory.h"
#include "tests/net/WireRecords.h"
#include "world/GameController.h"

using Domain::Enums::UserPermission;
using Networks::Factory::ConversionError;
using Networks::Factory::LoginFactory;
using Networks::Factory::UserFactory;

namespace {

// A complete accepted login. The referral fields hold 11, 12, 14 and 15, so reading one in place
// of another shows up in a failed comparison. The avatars include two skins to show which one is
// chosen.
Response FullLogin() {
    Response response;
    auto& login = *response.mutable_login();
    login.set_success(true);
    *login.mutable_user() = wire::UserRecord(500);
    *login.mutable_user()->add_avatars() = wire::AvatarRecord(1, ::Category::HAT);
    *login.mutable_user()->add_avatars() = wire::AvatarRecord(2, ::Category::SKIN, "SkinFirst");
    *login.mutable_user()->add_avatars() = wire::AvatarRecord(3, ::Category::EYE);
    *login.mutable_user()->add_avatars() = wire::AvatarRecord(4, ::Category::SKIN, "SkinLast");
    login.set_user_avatar_created(true);
    login.set_user_name_allow_change(true);
    login.set_user_fcm_on(true);
    login.set_user_coin(1500);
    login.set_user_cash(20);
    login.set_user_craft_token(9);
    login.set_user_tutorial_basic(true);
    login.set_user_tutorial_quest(false);
    login.set_user_tutorial_fish(true);
    login.add_active_boosters(::BOOSTER_FISH);
    login.add_active_boosters(::BOOSTER_VIP);
    login.set_home_id(88);
    login.set_referral_coin(11);
    login.set_referral_coin_amount(12);
    login.set_referral_reward(true);
    login.set_user_referral_count(14);
    login.set_referral_count_max(15);
    login.mutable_server_timestamp()->set_seconds(1800000000);
    // The nanoseconds are there to be dropped: ServerTime is expected in whole seconds.
    login.mutable_server_timestamp()->set_nanos(999);
    login.set_facebook_bonus_coin(17);
    login.add_facebook_permissions("email");
    login.set_fb_coin(19);
    login.set_fb_coin_recv_daily_limit(20);
    login.add_baits()->set_bait_id(21);
    login.add_baits()->set_bait_id(22);
    login.set_fish_cast_rush_cash(23);
    login.mutable_quest_log()->set_quest_log_id(24);
    login.mutable_fish_cast()->set_fish_cast_id(26);
    auto& system = *login.mutable_system();
    system.set_featured_home_id(27);
    system.set_featured_home_banner_path("banner");
    // Calling the mutable accessor marks the date as present even though its value is 0. Present
    // with 0 seconds means no date, whereas an absent date is an error.
    system.mutable_featured_home_start_date()->set_seconds(0);
    system.mutable_featured_home_end_date()->set_seconds(1800600000);
    login.set_quest_count(25);
    login.set_fish_count(32);
    login.set_plant_count(33);
    auto& gift = *login.add_gifts();
    gift.set_gift_id(28);
    gift.set_gift_x(10);
    gift.set_gift_y(20);
    login.set_pot_fertilizer_minute(29);
    return response;
}

// ToLogin returns a model and also writes into a process-wide controller. The fixture therefore
// puts known marks into that controller, so that a test can tell a write from no write.
struct LoginTest : ::testing::Test {
    engine::Scene scene;
    GameController* world = GameController::Instance();
    // The scene is declared first because the header is created inside it. Members are initialised
    // in the order of declaration, so the two must not change places.
    HeaderTopGroupAView* header = scene.CreateObject("header")->AddComponent<HeaderTopGroupAView>();

    // Runs before each test and is also called by hand inside loops. It must therefore set each
    // mark again, whatever an earlier login left behind.
    void SetUp() override {
        world->HeaderTopGroupAView = header;
        // Also resets the flag that tells whether the tutorial state has been received, which
        // ExpectWorldUntouched relies on.
        header->SetCurrentTutorialLog(false, false, false);
        // Marks that a written answer would replace.
        world->MyHouseId = 1;
        world->FbCoinRecvDailyLimit = -1;
        world->PotFertilizerMinute = -1;
        world->ActiveBoosters = {::BOOSTER_JOB};
        world->GiftsSerwers = {GiftSewers{99, "old", {}}};
    }

    // Compares the controller with the marks from SetUp, so it is meaningful only if SetUp ran
    // after the last accepted login.
    void ExpectWorldUntouched() const {
        EXPECT_EQ(world->MyHouseId, 1u);
        EXPECT_EQ(world->FbCoinRecvDailyLimit, -1);
        EXPECT_EQ(world->PotFertilizerMinute, -1);
        // The size is asserted before element 0 is read below. A failed ASSERT leaves this helper
        // only; the calling test goes on.
        ASSERT_EQ(world->ActiveBoosters.size(), 1u);
        ASSERT_EQ(world->GiftsSerwers.size(), 1u);
        EXPECT_EQ(world->GiftsSerwers[0].UniqueID, 99u);
        EXPECT_FALSE(header->IsDoneRequestTutorial());
    }
};

}  // namespace

TEST_F(LoginTest, AcceptedLoginBuildsTheModelAndWritesTheWorld) {
    const Domain::Login::Login login = LoginFactory::ToLogin(FullLogin());

    EXPECT_FALSE(login.IsBan);
    EXPECT_FALSE(login.IsLock);
    EXPECT_TRUE(login.CreatedAvatar);
    EXPECT_TRUE(login.UserNameAllowChange);
    // Four avatars were sent. The skins 2 and 4 are taken out of the list, and the items 1 and 3
    // keep their order.
    ASSERT_EQ(login.AvatarItems.size(), 2u);
    EXPECT_EQ(login.AvatarItems[0]->UniqueId, 1);
    EXPECT_EQ(login.AvatarItems[1]->UniqueId, 3);
    ASSERT_TRUE(login.AvatarSkin);
    EXPECT_EQ(login.AvatarSkin->ResourceName(), "SkinFirst");  // the first skin entry
    EXPECT_EQ(login.UserPermission, UserPermission::Moderator);
    ASSERT_TRUE(login.CurrentUserProfile);
    EXPECT_EQ(login.CurrentUserProfile->UserUniqueId(), 500u);
    // The login message allows a name change and the user record inside it does not. The two flags
    // are kept apart: this one comes from the user record, UserNameAllowChange above from the
    // login.
    EXPECT_FALSE(login.CurrentUserProfile->UsernameAllowChange().Value());
    EXPECT_EQ(login.GoldValue, 1500);
    EXPECT_EQ(login.CashValue, 20);
    EXPECT_EQ(login.CraftTokenValue, 9);
    EXPECT_EQ(login.ServerTime, 1800000000);
    ASSERT_TRUE(login.QuestLog && login.QuestLog->QuestLog);
    EXPECT_EQ(login.QuestLog->QuestLog->quest_log_id(), 24u);
    EXPECT_FALSE(login.QuestLog->IsTutorialQuest);
    ASSERT_TRUE(login.FishCast);
    EXPECT_EQ(login.FishCast->fish_cast_id(), 26u);
    ASSERT_EQ(login.ListBaits.size(), 2u);
    EXPECT_EQ(login.ListBaits[1].bait_id(), 22u);
    EXPECT_TRUE(login.RewardReferralStatue);
    EXPECT_EQ(login.UserReferralCount, 14);
    // Two similar fields part here: referral_coin_amount 12 goes into the model, while
    // referral_coin 11 goes to the world as ReferralRewardForFriend.
    EXPECT_EQ(login.ReferralRewardCoinAmount, 12);
    EXPECT_TRUE(login.UserFcmOn);
    ASSERT_TRUE(login.FeatureSystem);
    EXPECT_EQ(login.FeatureSystem->HomeUniqueId, 27u);
    EXPECT_EQ(login.FeatureSystem->HomePath, "banner");
    EXPECT_FALSE(login.FeatureSystem->StartDate);  // 0 seconds is no date
    ASSERT_TRUE(login.FeatureSystem->EndDate);
    EXPECT_EQ(login.FeatureSystem->EndDate->seconds(), 1800600000);

    // From here on the side effects are checked. These values are not part of the returned model,
    // so code that needs them has to read the controller.
    EXPECT_EQ(world->MyHouseId, 88u);
    EXPECT_EQ(world->FacebookBonusCoin, 17);
    EXPECT_EQ(world->FbCoin, 19);
    EXPECT_EQ(world->ReferralRewardForFriend, 11);
    EXPECT_EQ(world->FbCoinRecvDailyLimit, 20);
    EXPECT_EQ(world->ReferralCountMax, 15);
    // The list is replaced, not extended: the BOOSTER_JOB mark from SetUp is gone and the wire
    // order is kept.
    EXPECT_EQ(world->ActiveBoosters, (std::vector<::IAPType>{::BOOSTER_FISH, ::BOOSTER_VIP}));
    EXPECT_EQ(world->CashNeedForFishRush, 23);
    EXPECT_EQ(world->TotalPlantOnGame, 33);
    EXPECT_EQ(world->TotalFishOnGame, 32);
    EXPECT_EQ(world->TotalQuestOnGame, 25);
    EXPECT_EQ(world->PotFertilizerMinute, 29);
    // The old gift 99 must be gone as well. Appending would leave two entries and show gifts from
    // an earlier session.
    ASSERT_EQ(world->GiftsSerwers.size(), 1u);
    EXPECT_EQ(world->GiftsSerwers[0].UniqueID, 28u);
    // The header learns that the answer has arrived, separately from which tutorials are done. The
    // quest tutorial stays false because the login said so.
    EXPECT_TRUE(header->IsDoneRequestTutorial());
    EXPECT_TRUE(header->IsDoneBasicTutorial());
    EXPECT_FALSE(header->IsDoneQuestTutorial());
}

TEST_F(LoginTest, OnlyARealOutcomeWithoutSuccessRefuses) {
    struct Case {
        bool success;
        ::Error error;
        bool accepted;
        bool banned;
    };
    // A refusal needs both success false and an error other than NONE or CHANGE_USER_NAME. With
    // success true even BANNED is ignored, so IsBan stays false in the third case. UNEXPECTED
    // refuses without marking a ban.
    for (const Case& c : {Case{false, ::NONE, true, false}, Case{false, ::CHANGE_USER_NAME, true, false},
                          Case{true, ::BANNED, true, false}, Case{false, ::BANNED, false, true},
                          Case{false, ::UNEXPECTED, false, false}}) {
        // The cases share one fixture, and the accepted ones overwrite the marks. Without a reset
        // the refused cases would find the world already changed.
        SetUp();
        Response response = FullLogin();
        response.mutable_login()->set_success(c.success);
        response.mutable_login()->set_error(c.error);
        const Domain::Login::Login login = LoginFactory::ToLogin(response);
        EXPECT_EQ(login.IsBan, c.banned) << c.error;
        EXPECT_TRUE(login.CreatedAvatar) << "sent on every answer";
        EXPECT_EQ(login.CurrentUserProfile != nullptr, c.accepted) << c.error;
        // Accepted cases are settled by one value from the world. The checks after this block
        // describe a refusal and would fail for them.
        if (c.accepted) {
            EXPECT_EQ(world->MyHouseId, 88u);
            continue;
        }
        // The answer still holds a full user, coins and baits, so these defaults show that a
        // refusal stops the conversion before they are read. Pointers are null and must be tested
        // by the caller.
        EXPECT_FALSE(login.IsLock);
        EXPECT_EQ(login.UserPermission, UserPermission::Normal);
        EXPECT_TRUE(login.AvatarItems.empty());
        EXPECT_FALSE(login.AvatarSkin || login.QuestLog || login.FishCast || login.FeatureSystem);
        EXPECT_EQ(login.GoldValue, 0);
        EXPECT_EQ(login.ServerTime, 0);
        EXPECT_TRUE(login.ListBaits.empty());
        EXPECT_FALSE(login.UserNameAllowChange || login.RewardReferralStatue || login.UserFcmOn);
        ExpectWorldUntouched();
    }
}

// All conversion that can throw has to happen before the first write to the controller. Writing as
// it goes would leave a mix of old and new values when a later field fails.
TEST_F(LoginTest, MalformedAnswerWritesNothing) {
    // Makes one case: a complete login with a single change, paired with a name that appears in
    // the failure message. The generic parameter lets each entry pass its own lambda.
    const auto drop = [](const char* what, auto change) {
        Response response = FullLogin();
        change(*response.mutable_login());
        return std::make_pair(std::string(what), response);
    };
    // The category case breaks the third avatar, so two good entries are converted before the
    // failure. The craft case adds a level with nothing but an id, which is too little to convert.
    // The date cases remove the whole message, unlike a date of 0 seconds.
    const std::pair<std::string, Response> cases[] = {
        drop("server time", [](Response::Login& l) { l.clear_server_timestamp(); }),
        drop("user", [](Response::Login& l) { l.clear_user(); }),
        drop("system", [](Response::Login& l) { l.clear_system(); }),
        drop("start date", [](Response::Login& l) { l.mutable_system()->clear_featured_home_start_date(); }),
        drop("end date", [](Response::Login& l) { l.mutable_system()->clear_featured_home_end_date(); }),
        drop("combat", [](Response::Login& l) { l.mutable_user()->clear_user_combat(); }),
        drop("category", [](Response::Login& l) { l.mutable_user()->mutable_avatars(2)->clear_category(); }),
        drop("craft",
             [](Response::Login& l) {
                 l.mutable_user()->mutable_user_combat()->add_active_craft_levels()->set_craft_level_id(1);
             }),
    };
    for (const auto& [what, response] : cases) {
        SetUp();
        EXPECT_THROW(LoginFactory::ToLogin(response), ConversionError) << what;
        // Checked after each throw, since an exception alone does not prove that nothing was
        // written before it.
        ExpectWorldUntouched();
    }
}

TEST_F(LoginTest, WorksWithoutAHeaderInTheScene) {
    // The header is optional. Without one the tutorial flags have nowhere to go and are skipped,
    // but the rest of the world is still written.
    world->HeaderTopGroupAView = nullptr;
    EXPECT_NO_THROW(LoginFactory::ToLogin(FullLogin()));
    EXPECT_EQ(world->MyHouseId, 88u);
}

TEST(UserFactoryTest, ProfileTakesEveryFieldButTheLook) {
    ::User user = wire::UserRecord(7, "Bo");
    user.set_user_gender(::User::MALE);
    *user.mutable_user_combat()->add_active_craft_levels() = wire::LevelRecord(3, ::Craft::QUEST_HP, 80);
    const auto profile = UserFactory::ToUserProfileByUser(user);
    EXPECT_EQ(profile->UserUniqueId(), 7u);
    EXPECT_EQ(profile->Username(), "Bo");
    EXPECT_TRUE(profile->IsMale());
    EXPECT_EQ(profile->FacebookUid, "1234");
    EXPECT_EQ(profile->FacebookUrl.Value(), "http://pic/7");
    EXPECT_EQ(profile->UserPermission(), UserPermission::Moderator);
    EXPECT_EQ(profile->QuestPoint, 3);
    EXPECT_EQ(profile->FishPoint, 4);
    EXPECT_EQ(profile->PlantingPoint, 5);
    EXPECT_EQ(profile->GreenHouseId, 77u);
    EXPECT_TRUE(profile->IsVipUser().Value());
    EXPECT_FALSE(profile->UsernameAllowChange().Value());
    EXPECT_EQ(profile->CombatDataModel->CurrentHp, 40);
    // The total comes from the active QUEST_HP level of 80 added above, while the current 40 comes
    // from the user record. The two are independent inputs.
    EXPECT_EQ(profile->CombatDataModel->TotalHp(), 80);

    // The combat part is required even for a plain profile, so its absence throws instead of
    // leaving a null CombatDataModel for later callers.
    user.clear_user_combat();
    EXPECT_THROW(UserFactory::ToUserProfileByUser(user), ConversionError);

    struct Case {
        int wire;
        UserPermission permission;
    };
    // Numbers outside the known three, negative ones included, give Normal. An unknown value must
    // not raise a player's rights.
    for (const Case& c :
         {Case{0, UserPermission::Normal}, Case{1, UserPermission::Moderator}, Case{2, UserPermission::Admin},
          Case{3, UserPermission::Normal}, Case{-4, UserPermission::Normal}}) {
        EXPECT_EQ(UserFactory::ConvertToUserPermissionType(static_cast<::User_UserPermission>(c.wire)),
                  c.permission);
    }
}

// With several skins this path keeps the last one, whereas the login keeps the first. Sharing one
// helper between the two would change one of these results.
TEST(UserFactoryTest, LookKeepsItemsInOrderAndTheLastSkin) {
    ::User user = wire::UserRecord(1);
    *user.add_avatars() = wire::AvatarRecord(1, ::Category::SKIN, "SkinFirst");
    *user.add_avatars() = wire::AvatarRecord(2, ::Category::WING);
    *user.add_avatars() = wire::AvatarRecord(3, ::Category::SKIN, "SkinLast");
    *user.add_avatars() = wire::AvatarRecord(4, ::Category::HAIR);
    const Domain::Avatar::Avatar avatar = UserFactory::ToAvatarByUser(user);
    ASSERT_TRUE(avatar.AvatarSkin);
    EXPECT_EQ(avatar.AvatarSkin->ResourceName(), "SkinLast");
    ASSERT_EQ(avatar.AvatarItems.size(), 2u);
    EXPECT_EQ(avatar.AvatarItems[0]->UniqueId, 2);
    EXPECT_EQ(avatar.AvatarItems[1]->UniqueId, 4);
    // A user without avatars is valid and has a null skin, not an exception.
    EXPECT_FALSE(UserFactory::ToAvatarByUser(wire::UserRecord(2)).AvatarSkin);
}

// Users and states arrive as two lists that are joined by user id. A user enters only with a
// matching state, so A, who has none, is left out.
TEST(UserFactoryTest, PlayersEnterWithTheirStateAndLeaveOneByOne) {
    Response response;
    auto& add = *response.mutable_user_add();
    *add.add_users() = wire::UserRecord(10, "A");
    *add.add_users() = wire::UserRecord(20, "B");
    *add.add_users() = wire::UserRecord(30, "C");
    // A state for user 99, who is not in the user list. It is skipped and creates no entry.
    auto* orphan = add.add_avatar_states();
    orphan->set_user_id(99);
    // The states come in the order C, B, B, but the result follows the user list and gives B
    // before C. The repeated 20 is the duplicate changed below.
    for (uint64_t id : {30u, 20u, 20u}) {
        auto* state = add.add_avatar_states();
        state->set_user_id(id);
        state->set_position_x(static_cast<int32_t>(id));
        state->set_teleport(true);
    }
    // Index 3 is the last state added: 0 is the orphan, 1 is C, 2 and 3 are B. The kept position
    // of 20 shows that the first match wins over this -1.
    add.mutable_avatar_states(3)->set_position_x(-1);  // a second state of B is not taken

    const auto users = UserFactory::ToUserAdd(response);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].UserProfile->Username(), "B");
    EXPECT_EQ(users[1].UserProfile->Username(), "C");
    ASSERT_TRUE(users[0].AvatarState);
    EXPECT_EQ(users[0].AvatarState->PositionPixel.x, 20);
    // The state was sent with teleport set, yet a player who enters does not carry it over.
    EXPECT_FALSE(users[0].AvatarState->IsTeleportState);
    EXPECT_FALSE(users[0].CraftBoat || users[0].CraftRod || users[0].CraftFishingBag);

    Response remove;
    remove.mutable_user_remove()->set_user_id(20);
    EXPECT_EQ(UserFactory::ToUserRemove(remove), std::vector<uint64_t>{20});
}

TEST(UserProfileTest, LinkedAccountDummyEntryAndCombatUpdates) {
    // User id 0 marks the dummy entry; the next line shows that id 1 is already a real user.
    const auto profile = UserFactory::ToUserProfileByUser(wire::UserRecord(0));
    EXPECT_TRUE(profile->IsDummyUser());
    EXPECT_FALSE(UserFactory::ToUserProfileByUser(wire::UserRecord(1))->IsDummyUser());
    struct Case {
        const char* uid;
        bool linked;
    };
    // The id counts as linked when the whole text is a number above zero. Blanks around it are
    // accepted, as in " 42 ", but trailing letters, a fraction or a lone sign are not. A number
    // too long for 64 bits is still linked, so overflow must not be read as a failed parse.
    for (const Case& c : {Case{"0", false}, Case{"", false}, Case{"1234", true}, Case{"000", false},
                          Case{"-5", false}, Case{"12a", false}, Case{"99999999999999999999999", true},
                          Case{" 42 ", true}, Case{"+", false}, Case{"1.5", false}}) {
        profile->FacebookUid = c.uid;
        EXPECT_EQ(profile->IsLinkedFacebook(), c.linked) << c.uid;
    }

    profile->SetNameAndGender("Cy", true);
    // The order is quest, fish, planting. All three are plain integers, so the compiler would not
    // notice swapped arguments.
    profile->UpdatePonts(1, 2, 3);
    EXPECT_EQ(profile->Username(), "Cy");
    EXPECT_TRUE(profile->IsMale());
    EXPECT_EQ(profile->QuestPoint, 1);
    EXPECT_EQ(profile->FishPoint, 2);
    EXPECT_EQ(profile->PlantingPoint, 3);

    // Keeps a second pointer to the combat object. It lets the test check identity after the
    // update, not just equal values.
    const auto own = profile->CombatDataModel;
    own->DeadTime = 55;
    // One level object fills five slots of the new model, so a slot that changes later stands out
    // by its pointer.
    auto level =
        std::make_shared<Domain::Environment::CraftingLevelData>(1, 1, 9, 0, 0, "", "", nullptr, false, 1);
    const CombatDataModel newer(77, 999000, level, level, level, level, level);
    // Copies values into the existing object, so holders of the old pointer see the new health of
    // 77. DeadTime is not taken over and stays at 55.
    profile->UpdateCombatModel(newer);
    EXPECT_EQ(profile->CombatDataModel, own);  // the profile keeps its own object
    EXPECT_EQ(own->CurrentHp, 77);
    EXPECT_EQ(own->DeadTime, 55);
    EXPECT_EQ(own->RainOfFireLevelData, level);
    // Sets the health to the given number and does not add to it: 77 becomes 3, not 80.
    profile->UpdateHP(3);
    EXPECT_EQ(own->CurrentHp, 3);

    ::UserCombat combat;
    *combat.add_active_craft_levels() = wire::LevelRecord(5, ::Craft::QUEST_SHIELD, 2);
    const auto parsed = Networks::Factory::QuestJobFactory::ToCombatDataModel(combat);
    // The slot is picked from the effect of the level itself, so the caller names no slot. A
    // QUEST_SHIELD level lands in ShieldLevelData.
    profile->UpdateCombatDateModelByCraftLevelData(parsed->ShieldLevelData);
    EXPECT_EQ(own->ShieldLevelData, parsed->ShieldLevelData);
    // A level of an effect the combat state does not keep changes no slot.
    const ::CraftLevel water = wire::LevelRecord(6, ::Craft::PLANT_WATER, 2);
    profile->UpdateCombatDateModelByCraftLevelData(CraftingFactory::ToCraftingLevelData(&water));
    // Null is accepted and ignored, so the caller need not check whether a level was found.
    profile->UpdateCombatDateModelByCraftLevelData(nullptr);
    // The other four slots still hold the shared level and the shield keeps the parsed one.
    // Neither the water level nor the null reached any of them.
    EXPECT_EQ(own->WeaponLevelData, level);
    EXPECT_EQ(own->HPLevelData, level);
    EXPECT_EQ(own->ReviveLevelData, level);
    EXPECT_EQ(own->RainOfFireLevelData, level);
    EXPECT_EQ(own->ShieldLevelData, parsed->ShieldLevelData);
}
