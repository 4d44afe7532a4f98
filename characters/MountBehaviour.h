#pragma once
// The mount a character rides (a boat, a rod, a beast): the rider's drawing layer and the mount's own look.

#include <memory>
#include <string>

#include "characters/AvatarViewModel.h"
#include "engine/core/Component.h"
#include "net/Domain/UserProfile/UserProfile.h"

class MountBehaviour : public engine::Cloneable<MountBehaviour> {
public:
    // Draw layer the rider takes, "NONE" for none, and its order (-1: the rider chooses).
    std::string SortingGroupOfTemplateName = "NONE";
    int SortingGroupOfTemplateOrder = -1;

    void ShowMount(const Domain::UserProfile::User& /*user*/, std::shared_ptr<IAvatarViewModel> /*avatarViewModel*/,
                   int /*layerIndex*/, bool usingConfig, bool isIdle, bool /*isCombatWeapon*/) {
        _shown = true;
        _usingConfig = usingConfig;
        _isIdle = isIdle;
    }
    bool IsShown() const { return _shown; }
    bool UsingConfig() const { return _usingConfig; }
    bool IsIdle() const { return _isIdle; }

private:
    bool _shown = false;
    bool _usingConfig = false;
    bool _isIdle = false;
};
