/*
 * Builds a player's profile, judges whether a social account is linked, and takes in later changes
 * to name, points and combat levels. The combat updates write into the model object handed over at
 * construction, so they rely on it being set, and whoever else holds that object sees the new
 * values. Upgrade levels are shared by pointer, not copied.
 */
#include "net/Domain/UserProfile/UserProfile.h"

#include <utility>

namespace Domain::UserProfile {

// The points arrive as quest, fish, planting, while the fields are declared quest, planting, fish.
// All three are int32_t, so a swapped pair would still compile.
UserProfile::UserProfile(uint64_t userUniqueId, std::string username, bool isMale,
                         Domain::Enums::UserPermission userPermission, bool usernameAllowChange,
                         std::string facebookUid, std::string facebookUrl, bool isVipUser,
                         uint64_t greenHouseId, int32_t questPoint, int32_t fishPoint, int32_t plantingPoint,
                         std::shared_ptr<::CombatDataModel> combatDataModel)
    : FacebookUid(std::move(facebookUid)),
      FacebookUrl(std::move(facebookUrl)),
      GreenHouseId(greenHouseId),
      QuestPoint(questPoint),
      PlantingPoint(plantingPoint),
      FishPoint(fishPoint),
      CombatDataModel(std::move(combatDataModel)),
      _userUniqueId(userUniqueId),
      _username(std::move(username)),
      _isMale(isMale),
      _userPermission(userPermission),
      _usernameAllowChange(usernameAllowChange),
      _isVipUser(isVipUser) {}

bool UserProfile::IsLinkedFacebook() const {
    // Digits only (a leading "+" allowed, blanks around ignored) with one that is not 0: a number above 0 of
    // any length, without reading it into a type that could overflow.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t first = 0;
    size_t last = FacebookUid.size();
    while (first < last && blank(FacebookUid[first])) ++first;
    while (last > first && blank(FacebookUid[last - 1])) --last;
    if (first < last && FacebookUid[first] == '+') ++first;
    // An empty uid, blanks alone or a lone "+" end here as not linked.
    if (first == last) return false;
    bool nonZero = false;
    for (size_t i = first; i < last; ++i) {
        const char c = FacebookUid[i];
        if (c < '0' || c > '9') return false;
        // No early exit on the first non-zero digit, since "10x" must still fail at its last
        // character. " +007 " is cut to "007" and counts as linked; "000" does not.
        if (c != '0') nonZero = true;
    }
    return nonZero;
}

void UserProfile::SetNameAndGender(std::string name, bool isMale) {
    _username = std::move(name);
    _isMale = isMale;
}

// The arguments are new totals that replace the old ones, not amounts to add.
void UserProfile::UpdatePonts(int32_t questPoint, int32_t fishPoint, int32_t plantingPoint) {
    QuestPoint = questPoint;
    FishPoint = fishPoint;
    PlantingPoint = plantingPoint;
}

// Assigns field by field instead of swapping the pointer, so other holders of the model stay
// current. A field added to the model is carried over only if it gets a line here.
void UserProfile::UpdateCombatModel(const ::CombatDataModel& other) {
    CombatDataModel->CurrentHp = other.CurrentHp;
    CombatDataModel->WeaponLevelData = other.WeaponLevelData;
    CombatDataModel->ShieldLevelData = other.ShieldLevelData;
    CombatDataModel->HPLevelData = other.HPLevelData;
    CombatDataModel->ReviveLevelData = other.ReviveLevelData;
    CombatDataModel->RainOfFireLevelData = other.RainOfFireLevelData;
}

void UserProfile::UpdateCombatDateModelByCraftLevelData(
    const std::shared_ptr<Domain::Environment::CraftingLevelData>& level) {
    // Without crafting data there is no effect type to choose a slot by.
    if (!level || !level->CraftingData()) return;
    switch (level->CraftingData()->CraftingEffectType()) {
        case ::Craft::QUEST_WEAPON:
            CombatDataModel->WeaponLevelData = level;
            break;
        case ::Craft::QUEST_SHIELD:
            CombatDataModel->ShieldLevelData = level;
            break;
        case ::Craft::QUEST_HP:
            CombatDataModel->HPLevelData = level;
            break;
        case ::Craft::QUEST_REVIVE:
            CombatDataModel->ReviveLevelData = level;
            break;
        case ::Craft::QUEST_AOE_FIRE:
            CombatDataModel->RainOfFireLevelData = level;
            break;
        default:
            break;
    }
}

}  // namespace Domain::UserProfile
