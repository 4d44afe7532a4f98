/*
 * Turns a sound kind into its name by using the enumerator's value as an index into a fixed table.
 */
#include "foundation/CommonSoundType.h"

#include <array>

namespace Sound {

std::string_view ToString(CommonSoundType type) {
    // The order must follow the enumerator values: Loot_Coin_Click is 4, so its name is the fifth
    // entry.
    static constexpr std::array<std::string_view, 14> kNames = {
        "Se_Common_0001",
        "Se_Common_0002",
        "Poke_Mob_0001",
        "Loot_Other_Click",
        "Loot_Coin_Click",
        "Furniture_Place_Fail",
        "Funriture_Place",
        "Coin_Splash_Reward",
        "Caught_A_Fish",
        "Poke_Mob_0002",
        "Poke_Mob_0003",
        "Reward_Window_Open",
        "None",
        "Sword_Whoosh",
    };
    auto index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(kNames.size())) return kNames[static_cast<size_t>(index)];
    return {};
}

}  // namespace Sound
