#pragma once
// A player as the client knows it: the own player, other players in the room, friends, home owners.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/Avatar/Avatar.h"
#include "net/Domain/Avatar/AvatarState.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Environment/Crafting.h"

namespace Domain::UserProfile {

class UserProfile {
public:
    // `combatDataModel` must be set; the profile keeps that object for its life.
    UserProfile(uint64_t userUniqueId, std::string username, bool isMale,
                Domain::Enums::UserPermission userPermission, bool usernameAllowChange,
                std::string facebookUid, std::string facebookUrl, bool isVipUser, uint64_t greenHouseId,
                int32_t questPoint, int32_t fishPoint, int32_t plantingPoint,
                std::shared_ptr<::CombatDataModel> combatDataModel);

    uint64_t UserUniqueId() const { return _userUniqueId; }
    const std::string& Username() const { return _username; }
    bool IsMale() const { return _isMale; }
    Domain::Enums::UserPermission UserPermission() const { return _userPermission; }
    // Windows subscribe to these two; they are never replaced.
    const engine::rx::ReactiveProperty<bool>& UsernameAllowChange() const { return _usernameAllowChange; }
    const engine::rx::ReactiveProperty<bool>& IsVipUser() const { return _isVipUser; }

    // A linked social account: the uid reads as a decimal number above 0. Never fails.
    bool IsLinkedFacebook() const;
    // A placeholder entry, such as the invitation entry of the social friend list.
    bool IsDummyUser() const { return _userUniqueId == 0; }

    void SetName(std::string name) { _username = std::move(name); }
    void SetNameAndGender(std::string name, bool isMale);
    void UpdatePonts(int32_t questPoint, int32_t fishPoint, int32_t plantingPoint);
    void UpdateHP(int32_t hp) { CombatDataModel->CurrentHp = hp; }
    // Copies the hit points and the five upgrade levels into the profile's own model; the death time stays.
    void UpdateCombatModel(const ::CombatDataModel& other);
    // Puts the level into the combat slot of its effect type; other effect types change nothing.
    void UpdateCombatDateModelByCraftLevelData(
        const std::shared_ptr<Domain::Environment::CraftingLevelData>& level);

    // Id of the linked social account, as text.
    std::string FacebookUid;
    // Address of the social profile picture.
    engine::rx::ReactiveProperty<std::string> FacebookUrl;
    uint64_t GreenHouseId;
    // Quests finished, plants harvested, fish caught.
    int32_t QuestPoint;
    int32_t PlantingPoint;
    int32_t FishPoint;
    std::shared_ptr<::CombatDataModel> CombatDataModel;

private:
    uint64_t _userUniqueId;
    std::string _username;
    bool _isMale;
    Domain::Enums::UserPermission _userPermission;
    engine::rx::ReactiveProperty<bool> _usernameAllowChange;
    engine::rx::ReactiveProperty<bool> _isVipUser;
};

// One player present in a room.
struct User {
    std::shared_ptr<Domain::UserProfile::UserProfile> UserProfile;
    Domain::Avatar::Avatar Avatar;
    // None for the own player's entry built by the page router and the lost-room page.
    std::optional<Domain::Avatar::AvatarState> AvatarState;
    // Crafting levels of the boat, rod and fishing bag; no converter fills them.
    std::shared_ptr<Domain::Environment::CraftingLevelData> CraftBoat;
    std::shared_ptr<Domain::Environment::CraftingLevelData> CraftRod;
    std::shared_ptr<Domain::Environment::CraftingLevelData> CraftFishingBag;
};

}  // namespace Domain::UserProfile
