#pragma once
// A starter or reward set, and the answer to creating an avatar.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Factory/ErrorType.h"

namespace Domain::CreateAvatar {

struct CreateAvatarSet {
    std::vector<std::shared_ptr<Domain::Avatar::AvatarItem>> AvatarItems;
    std::shared_ptr<Domain::Avatar::AvatarSkin> AvatarSkin;  // none when the set has no skin
    bool IsMaleSet = false;
    int64_t UniqueID = 0;  // the wire set id
    std::string SetName;
    std::string SetDescription;
};

struct CreateAvatar {
    Networks::Factory::ErrorType ErrorReason = Networks::Factory::ErrorType::None;
    std::string Username;  // the name the server accepted
    bool IsSuccess = false;
};

}  // namespace Domain::CreateAvatar
