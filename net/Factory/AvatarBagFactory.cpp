#include "net/Factory/AvatarBagFactory.h"

#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/ConversionError.h"

namespace Networks::Factory {

Domain::Avatar::AvatarUserUpdate AvatarBagFactory::ToAvatarUserUpdate(const Response& response) {
    Require(response.has_user_avatar_update(), "Response.user_avatar_update");
    const auto& update = response.user_avatar_update();
    Domain::Avatar::AvatarUserUpdate result;
    result.UserUniqueId = update.user_id();
    for (const ::Avatar& entry : update.avatars()) {
        if (AvatarSetFactory::IsSkinEntry(entry)) {
            if (!result.Skins) result.Skins = AvatarSetFactory::ConvertToAvatarSkin(&entry);  // the first one
        } else {
            result.Items.push_back(AvatarSetFactory::ConvertToAvatarItem(&entry));
        }
    }
    return result;
}

}  // namespace Networks::Factory
