/*
 * Builds the player's starting state from a login answer and passes server-wide values to the
 * world controller. The order matters: a refusal returns first, then required parts are checked
 * and everything that can fail is converted, and just then is the shared controller written. The
 * remaining fields are copied into the result afterwards. Without a controller the login is still
 * returned in full.
 */
#include "net/Factory/LoginFactory.h"

#include <utility>
#include <vector>

#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/ErrorFactory.h"
#include "net/Factory/GiftFactory.h"
#include "net/Factory/UserFactory.h"
#include "world/GameController.h"

namespace Networks::Factory {

using Domain::Login::FeatureSystem;
using Domain::Login::Login;

Login LoginFactory::ToLogin(const Response& response) {
    Require(response.has_login(), "Response.login");
    const Response::Login& answer = response.login();

    const ErrorType outcome = ErrorFactory::ConvertToErrorType(answer.error());
    // Both conditions count. An error sent along with success is accepted, and so is a missing
    // success flag without an error, which then has to carry all the parts required below.
    if (outcome != ErrorType::None && !answer.success()) {
        Login refused;
        refused.IsRefused = true;
        // Errors other than these two leave both flags false, so the caller sees a plain refusal.
        refused.IsBan = outcome == ErrorType::Banned;
        refused.IsLock = outcome == ErrorType::AlreadyLoggedIn;
        refused.CreatedAvatar = answer.user_avatar_created();
        return refused;
    }

    Require(answer.has_user(), "Response.Login.user");
    Require(answer.has_system(), "Response.Login.system");
    Require(answer.has_server_timestamp(), "Response.Login.server_timestamp");
    const ::User& user = answer.user();

    Login login;
    for (const ::Avatar& entry : user.avatars()) {
        // Skins and items arrive in one list. The first skin is kept, and later ones are dropped
        // without being added to the items.
        if (AvatarSetFactory::IsSkinEntry(entry)) {
            if (!login.AvatarSkin)
                login.AvatarSkin = AvatarSetFactory::ConvertToAvatarSkin(&entry);  // the first
        } else {
            login.AvatarItems.push_back(AvatarSetFactory::ConvertToAvatarItem(&entry));
        }
    }
    login.UserPermission = UserFactory::ConvertToUserPermissionType(user.user_permission());
    login.CurrentUserProfile = UserFactory::ToUserProfileByUser(user);
    login.FeatureSystem = ToFeatureSystem(answer.system());
    // Converted into a local ahead of the controller writes, so that a failure here can't leave
    // the controller half updated; the list is moved in at the end.
    std::vector<GiftSewers> gifts = GiftFactory::ToGiftSewersListFromLoginResponse(answer);

    // Nothing below can fail: the world controller takes the whole answer or none of it.
    if (GameController* world = GameController::Instance()) {
        world->MyHouseId = answer.home_id();
        world->FacebookBonusCoin = answer.facebook_bonus_coin();
        world->FbCoin = answer.fb_coin();
        world->ReferralRewardForFriend = answer.referral_coin();
        world->FbCoinRecvDailyLimit = answer.fb_coin_recv_daily_limit();
        world->ReferralCountMax = answer.referral_count_max();
        // Cleared before refilling, since the controller may hold boosters from an earlier login
        // that would otherwise pile up.
        world->ActiveBoosters.clear();
        for (int value : answer.active_boosters())
            world->ActiveBoosters.push_back(static_cast<::IAPType>(value));
        world->CashNeedForFishRush = answer.fish_cast_rush_cash();
        world->TotalPlantOnGame = answer.plant_count();
        world->TotalFishOnGame = answer.fish_count();
        world->TotalQuestOnGame = answer.quest_count();
        // The header view may be absent, in which case the tutorial progress is skipped and the
        // other values are still written.
        if (HeaderTopGroupAView* header = world->HeaderTopGroupAView.Get()) {
            header->SetCurrentTutorialLog(answer.user_tutorial_basic(), answer.user_tutorial_quest(),
                                          answer.user_tutorial_fish());
        }
        world->PotFertilizerMinute = answer.pot_fertilizer_minute();
        world->GiftsSerwers = std::move(gifts);
    }

    login.CreatedAvatar = answer.user_avatar_created();
    login.UserNameAllowChange = answer.user_name_allow_change();
    login.GoldValue = answer.user_coin();
    login.CashValue = answer.user_cash();
    login.CraftTokenValue = answer.user_craft_token();
    login.ServerTime = answer.server_timestamp().seconds();
    // A null quest log means that the answer had none. When present it is copied, so it stays
    // valid after the response is gone.
    if (answer.has_quest_log()) {
        login.QuestLog = std::make_shared<QuestLogModel>();
        login.QuestLog->QuestLog = std::make_shared<const ::QuestLog>(answer.quest_log());
    }
    if (answer.has_fish_cast()) login.FishCast = answer.fish_cast();
    login.ListBaits.assign(answer.baits().begin(), answer.baits().end());
    login.RewardReferralStatue = answer.referral_reward();
    login.UserReferralCount = answer.user_referral_count();
    login.ReferralRewardCoinAmount = answer.referral_coin_amount();
    login.UserFcmOn = answer.user_fcm_on();
    return login;
}

// A missing date fails the conversion, while one that is present but not above 0 seconds counts as
// no date. Each date is judged alone, so a start without an end is possible.
FeatureSystem LoginFactory::ToFeatureSystem(const ::Systeme& system) {
    Require(system.has_featured_home_start_date(), "Systeme.featured_home_start_date");
    Require(system.has_featured_home_end_date(), "Systeme.featured_home_end_date");
    FeatureSystem feature;
    feature.HomeUniqueId = system.featured_home_id();
    feature.HomePath = system.featured_home_banner_path();
    if (system.featured_home_start_date().seconds() > 0)
        feature.StartDate = system.featured_home_start_date();
    if (system.featured_home_end_date().seconds() > 0) feature.EndDate = system.featured_home_end_date();
    return feature;
}

}  // namespace Networks::Factory
