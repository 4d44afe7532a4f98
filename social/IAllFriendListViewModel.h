#pragma once
// One friend entry as the views see it: the look and profile the avatar pictures read, the social name and
// request flags the cells show, and the buttons' operations. Implemented by the game-friend entry and the
// social-friend entry.

#include <memory>
#include <string>

#include "characters/AvatarViewModel.h"
#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/UserProfile/UserProfile.h"

namespace Domain::Friend {
class UserFriend;
}

class IAllFriendListViewModel {
public:
    virtual ~IAllFriendListViewModel() = default;
    // The entry's look.
    virtual const engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>>& AvatarViewModel()
        const = 0;
    // The entry's profile; its user id names the person.
    virtual const engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>>&
    UserProfileDisplay() const = 0;

    // The rest belong to the friend lists; an entry made elsewhere keeps the defaults.
    virtual const engine::rx::ReactiveProperty<std::string>& UserFacebookName() const { return NoName(); }
    virtual const engine::rx::ReactiveProperty<bool>& IsInboundRequest() const { return NoFlag(); }
    virtual const engine::rx::ReactiveProperty<bool>& IsOutboundRequest() const { return NoFlag(); }
    // The entry object itself; none for the player's own stand-in.
    virtual std::shared_ptr<Domain::Friend::UserFriend> UserFriend() const { return nullptr; }
    virtual void OnClickButtonChat() {}
    virtual void OnClickButtonProfile() {}
    virtual void OnClickRejectRequest() {}
    virtual void OnClickAcceptRequest() {}
    virtual void UpdateUserFriendInfo(const std::shared_ptr<Domain::Friend::UserFriend>&) {}

private:
    static const engine::rx::ReactiveProperty<std::string>& NoName() {
        static const engine::rx::ReactiveProperty<std::string> none{std::string()};
        return none;
    }
    static const engine::rx::ReactiveProperty<bool>& NoFlag() {
        static const engine::rx::ReactiveProperty<bool> none{false};
        return none;
    }
};
