#pragma once
// One friend entry as the views see it. Declared with the two members the avatar pictures read; the friend
// lists complete it with their own members.

#include <memory>

#include "characters/AvatarViewModel.h"
#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/UserProfile/UserProfile.h"

class IAllFriendListViewModel {
public:
    virtual ~IAllFriendListViewModel() = default;
    // The entry's look.
    virtual const engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>>& AvatarViewModel() const = 0;
    // The entry's profile; its user id names the person.
    virtual const engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>>&
    UserProfileDisplay() const = 0;
};
