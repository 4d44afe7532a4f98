#pragma once
// The head-top view of a character: its name, chat bubble, life bar and badge. For now it keeps what it
// was last given; the drawing comes with the character views.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "net/Domain/UserProfile/UserProfile.h"

class CharacterBubbleController : public engine::Cloneable<CharacterBubbleController> {
public:
    // Shows `user`'s name over `avatarTransform`, and the life bar unless `isDead`.
    void SetUsernameAndAvatar(engine::Transform* avatarTransform, Domain::UserProfile::User user,
                              bool isDead) {
        _avatarTransform = avatarTransform;
        _user = std::move(user);
        _isDead = isDead;
    }

    engine::Transform* AvatarTransform() const { return _avatarTransform.Get(); }
    const std::optional<Domain::UserProfile::User>& User() const { return _user; }
    bool IsDead() const { return _isDead; }

private:
    engine::Ref<engine::Transform> _avatarTransform;
    std::optional<Domain::UserProfile::User> _user;
    bool _isDead = false;
};
