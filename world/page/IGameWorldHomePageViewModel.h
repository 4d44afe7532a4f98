#pragma once
// What every world page view binds: the one view model of the world page, kept by the world controller.

#include <memory>

#include "characters/AvatarViewModel.h"
#include "engine/rx/ReactiveCollection.h"
#include "net/Domain/UserProfile/UserProfile.h"

class IGameWorldHomePageViewModel {
public:
    using UserPtr = std::shared_ptr<Domain::UserProfile::User>;

    virtual ~IGameWorldHomePageViewModel() = default;
    // The own avatar's look.
    virtual const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const = 0;
    // The users of the current room, the own one included.
    virtual const engine::rx::ReactiveCollection<UserPtr>& Users() const = 0;
};
