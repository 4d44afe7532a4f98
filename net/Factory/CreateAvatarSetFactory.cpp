/*
 * Builds avatar creation sets and the outcome of a creation request from server responses. The
 * starter list and both reward calls check their own payload and then share ToCreateAvatarSet,
 * which leaves telling skins from items, and converting them, to AvatarSetFactory. A missing
 * record at any of these levels throws, so no partly filled set is returned.
 */
#include "net/Factory/CreateAvatarSetFactory.h"

#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/ErrorFactory.h"

namespace Networks::Factory {

using Domain::CreateAvatar::CreateAvatarSet;

CreateAvatarSet CreateAvatarSetFactory::ToCreateAvatarSet(const ::SetOfAvatar& set) {
    Require(set.has_set(), "SetOfAvatar.set");
    CreateAvatarSet result;
    result.UniqueID = static_cast<int64_t>(set.set().set_id());
    result.SetName = set.set().set_name();
    result.SetDescription = set.set().set_description();
    // Every value other than MALE gives false, an unset gender included unless MALE is its
    // default.
    result.IsMaleSet = set.set().create_avatar_gender() == ::User::MALE;
    for (const ::Avatar& entry : set.avatars()) {
        if (AvatarSetFactory::IsSkinEntry(entry)) {
            result.AvatarSkin = AvatarSetFactory::ConvertToAvatarSkin(&entry);  // the last skin entry wins
        } else {
            result.AvatarItems.push_back(AvatarSetFactory::ConvertToAvatarItem(&entry));
        }
    }
    return result;
}

std::vector<CreateAvatarSet> CreateAvatarSetFactory::CreateAvatarSetList(const Response& response) {
    Require(response.has_create_avatar_set(), "Response.create_avatar_set");
    std::vector<CreateAvatarSet> sets;
    sets.reserve(static_cast<size_t>(response.create_avatar_set().set_of_avatars_size()));
    for (const ::SetOfAvatar& set : response.create_avatar_set().set_of_avatars()) {
        // An exception from one set leaves the whole function, so the caller gets every set or
        // none.
        sets.push_back(ToCreateAvatarSet(set));
    }
    return sets;
}

CreateAvatarSet CreateAvatarSetFactory::CreateAvatarSetFromLogBookReward(const Response& response) {
    Require(response.has_log_book_reward(), "Response.log_book_reward");
    // ToCreateAvatarSet would fail on an absent set too, but its error would name the set's
    // heading instead of the reward.
    Require(response.log_book_reward().has_set_of_avatar(), "Response.LogBookReward.set_of_avatar");
    return ToCreateAvatarSet(response.log_book_reward().set_of_avatar());
}

CreateAvatarSet CreateAvatarSetFactory::CreateAvatarSetFromReferralReward(const Response& response) {
    Require(response.has_referral_reward(), "Response.referral_reward");
    Require(response.referral_reward().has_set_of_avatar(), "Response.ReferralReward.set_of_avatar");
    return ToCreateAvatarSet(response.referral_reward().set_of_avatar());
}

Domain::CreateAvatar::CreateAvatar CreateAvatarSetFactory::CreateAvatar(const Response& response) {
    Require(response.has_create_avatar(), "Response.create_avatar");
    const auto& answer = response.create_avatar();
    Domain::CreateAvatar::CreateAvatar result;
    result.IsSuccess = answer.success();
    // CHANGE_USER_NAME also converts to None, so None alone does not prove success; IsSuccess has
    // to be read for that.
    result.ErrorReason = ErrorFactory::ConvertToErrorType(answer.error());
    result.Username = answer.user_name();
    return result;
}

}  // namespace Networks::Factory
