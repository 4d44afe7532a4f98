/*
 * Builds profiles, looks and room entries from wire players. ToUserAdd joins two lists of one
 * payload, the users and their avatar states, by user id, and then calls ToUserProfileByUser and
 * ToAvatarByUser for the matches. The friend conversion calls these two directly.
 */
#include "net/Factory/UserFactory.h"

#include <unordered_map>

#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/AvatarStateFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/QuestJobFactory.h"

namespace Networks::Factory {

std::shared_ptr<Domain::UserProfile::UserProfile> UserFactory::ToUserProfileByUser(const ::User& user) {
    Require(user.has_user_combat(), "User.user_combat");
    // Any gender other than MALE gives false. The combat state goes through ToCombatDataModel, so
    // a craft level without its upgrade fails the whole profile.
    return std::make_shared<Domain::UserProfile::UserProfile>(
        user.user_id(), user.user_name(), user.user_gender() == ::User::MALE,
        ConvertToUserPermissionType(user.user_permission()), false, user.user_facebook_uid(),
        user.facebook_picture_url(), user.vip(), user.plant_home_id(), user.user_quest_end_count(),
        user.user_fish_count(), user.user_plant_count(),
        QuestJobFactory::ToCombatDataModel(user.user_combat()));
}

Domain::Enums::UserPermission UserFactory::ConvertToUserPermissionType(::User_UserPermission permission) {
    switch (permission) {
        case ::User::MODERATOR:
            return Domain::Enums::UserPermission::Moderator;
        case ::User::ADMIN:
            return Domain::Enums::UserPermission::Admin;
        default:
            return Domain::Enums::UserPermission::Normal;
    }
}

Domain::Avatar::Avatar UserFactory::ToAvatarByUser(const ::User& user) {
    Domain::Avatar::Avatar avatar;
    // Skins and items arrive mixed in one list and are told apart entry by entry.
    for (const ::Avatar& entry : user.avatars()) {
        if (AvatarSetFactory::IsSkinEntry(entry)) {
            avatar.AvatarSkin = AvatarSetFactory::ConvertToAvatarSkin(&entry);  // the last one wins
        } else {
            avatar.AvatarItems.push_back(AvatarSetFactory::ConvertToAvatarItem(&entry));
        }
    }
    return avatar;
}

std::vector<Domain::UserProfile::User> UserFactory::ToUserAdd(const Response& response) {
    Require(response.has_user_add(), "Response.user_add");
    const auto& add = response.user_add();
    // Indexed once: a crowded room arrives as one push, and a scan per user would stall the frame.
    std::unordered_map<uint64_t, const ::AvatarState*> states;
    states.reserve(static_cast<size_t>(add.avatar_states_size()));
    // try_emplace keeps the first state when an id occurs twice. The map points into the response,
    // which stays alive for the whole call, so no state is copied here.
    for (const ::AvatarState& candidate : add.avatar_states())
        states.try_emplace(candidate.user_id(), &candidate);
    std::vector<Domain::UserProfile::User> users;
    for (const ::User& user : add.users()) {
        const auto found = states.find(user.user_id());
        // A user without a state is left out: users 7 and 8 with a state for 8 alone give one
        // entry, for 8.
        if (found == states.end()) continue;
        const ::AvatarState* state = found->second;
        Domain::UserProfile::User entry;
        entry.AvatarState = AvatarStateFactory::ToAvatarState(user.user_id(), state);
        entry.UserProfile = ToUserProfileByUser(user);
        entry.Avatar = ToAvatarByUser(user);
        users.push_back(std::move(entry));
    }
    return users;
}

std::vector<uint64_t> UserFactory::ToUserRemove(const Response& response) {
    Require(response.has_user_remove(), "Response.user_remove");
    // The braces make a list of one element holding the id; parentheses would ask for that many
    // zeros.
    return {response.user_remove().user_id()};
}

}  // namespace Networks::Factory
