#pragma once
// The kinds of sound effect the interface and the world play. A member's name is also the name of its
// clip among the effect sounds.

#include <string_view>

namespace Sound {

enum class CommonSoundType {
    Se_Common_0001 = 0,
    Se_Common_0002 = 1,
    Poke_Mob_0001 = 2,
    Loot_Other_Click = 3,
    Loot_Coin_Click = 4,
    Furniture_Place_Fail = 5,
    Funriture_Place = 6,
    Coin_Splash_Reward = 7,
    Caught_A_Fish = 8,
    Poke_Mob_0002 = 9,
    Poke_Mob_0003 = 10,
    Reward_Window_Open = 11,
    None = 12,  // no sound
    Sword_Whoosh = 13,
};

// The member's name; empty for a value outside the enumeration.
std::string_view ToString(CommonSoundType type);

}  // namespace Sound
