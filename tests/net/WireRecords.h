/*
 * Builds filled-in protobuf records from an id and a few choices, so that a converter test can
 * work out the values it should get back. Texts and related ids are mostly derived from the given
 * id, and the remaining fields hold fixed values. The builders share no state and return by value,
 * so a test may change its record freely.
 */
#pragma once
// Small builders of wire records shared by the converter tests.

#include <cstdint>
#include <string>

#include "protocol/protocol.pb.h"

namespace wire {

inline ::Avatar AvatarRecord(uint64_t id, ::Category_CategoryType type, std::string path = "") {
    ::Avatar avatar;
    avatar.set_avatar_id(id);
    avatar.set_avatar_name("avatar " + std::to_string(id));
    avatar.set_avatar_description("about " + std::to_string(id));
    // An empty path means "use the default", so id 7 gives "path7"; a test that needs a truly
    // empty path must clear it afterwards.
    avatar.set_avatar_path(path.empty() ? "path" + std::to_string(id) : path);
    avatar.mutable_category()->set_category_type(type);
    avatar.mutable_category()->set_category_id(static_cast<uint64_t>(type) + 1);
    return avatar;
}

inline ::CraftLevel LevelRecord(uint64_t id, ::Craft_CraftEffectType effect, double value) {
    ::CraftLevel level;
    level.set_craft_level_id(id);
    level.set_craft_level(1);
    level.set_craft_level_effect(value);
    level.set_level_max(5);
    // Level 3 gets craft 30, so a converter that mixes up the two ids is noticed.
    level.mutable_craft()->set_craft_id(id * 10);
    level.mutable_craft()->set_craft_effect_type(effect);
    level.mutable_craft()->set_craft_category(::Craft::QUEST);
    return level;
}

inline ::User UserRecord(uint64_t id, std::string name = "Ann") {
    ::User user;
    user.set_user_id(id);
    user.set_user_name(std::move(name));
    user.set_user_gender(::User::FEMALE);
    user.set_user_facebook_uid("1234");
    user.set_facebook_picture_url("http://pic/" + std::to_string(id));
    user.set_user_permission(::User::MODERATOR);
    // The three counts differ so that swapped fields show up.
    user.set_user_quest_end_count(3);
    user.set_user_fish_count(4);
    user.set_user_plant_count(5);
    user.set_plant_home_id(77);
    user.set_vip(true);
    user.mutable_user_combat()->set_hp(40);
    return user;
}

inline ::Furni FurniRecord(uint64_t id, ::Category_CategoryType type = ::Category::SEATING) {
    ::Furni furni;
    furni.set_furni_id(id);
    furni.set_furni_name("furni " + std::to_string(id));
    furni.mutable_category()->set_category_type(type);
    furni.mutable_category()->set_category_id(static_cast<uint64_t>(type) + 1);
    return furni;
}

}  // namespace wire
