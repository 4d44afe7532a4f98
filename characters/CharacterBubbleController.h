#pragma once
// The head-top view of a character: its name, chat bubble, life bar and badge. For now it keeps what it
// was last given; the drawing comes with the character views.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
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

    // An icon over the character that rises and fades.
    void ShowStatusIcon(std::string iconName) { _statusIcons.push_back(std::move(iconName)); }
    // The life bar and number over the character.
    void ShowPlayerHP(int32_t currentHp, int32_t totalHp) { _shownHp.emplace_back(currentHp, totalHp); }

    // A new name in its gender colour; the revival countdown and its end.
    void SetUsernameAndSex(std::string username, bool isMale) {
        _shownName = std::move(username);
        _shownIsMale = isMale;
    }
    engine::Routine ShowRespawnAliveTime(float remainTime) {
        _respawnShown = remainTime;
        co_return;
    }
    void HideRespawnTime(bool /*isDead*/) { _respawnShown.reset(); }
    const std::string& ShownName() const { return _shownName; }
    bool ShownIsMale() const { return _shownIsMale; }
    const std::optional<float>& RespawnShown() const { return _respawnShown; }

    const std::vector<std::string>& StatusIconsShown() const { return _statusIcons; }
    const std::vector<std::pair<int32_t, int32_t>>& HpShown() const { return _shownHp; }

private:
    std::vector<std::string> _statusIcons;
    std::vector<std::pair<int32_t, int32_t>> _shownHp;
    engine::Ref<engine::Transform> _avatarTransform;
    std::optional<Domain::UserProfile::User> _user;
    bool _isDead = false;
    std::string _shownName;
    bool _shownIsMale = false;
    std::optional<float> _respawnShown;
};
