#pragma once
// What a character wears, a set sold together, and a player's changed look. Lists keep the wire order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"

namespace Domain::Avatar {

// What a character wears.
struct Avatar {
    std::shared_ptr<Domain::Avatar::AvatarSkin> AvatarSkin;  // none when the look has no skin
    std::vector<std::shared_ptr<AvatarItem>> AvatarItems;
};

// Items sold together.
struct AvatarSet {
    std::string ItemName;
    std::string StoryDescription;
    std::vector<std::shared_ptr<AvatarItem>> Items;
    std::shared_ptr<AvatarSkin> Skins;  // a single skin despite the name; none when the set has no skin
    bool IsRare = false;
};

// A player's changed look.
struct AvatarUserUpdate {
    uint64_t UserUniqueId = 0;
    std::vector<std::shared_ptr<AvatarItem>> Items;
    std::shared_ptr<AvatarSkin> Skins;  // none when the update carries no skin
};

}  // namespace Domain::Avatar
