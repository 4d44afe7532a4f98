#pragma once
// The game menu, opened from the header: the ways to the shops, the log book, crafting, the own profile, the
// wardrobe and the friends, with a badge on the friends button while something waits there and one on the
// log book while a new fish or plant is logged.

#include <memory>

#include "characters/AvatarViewModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "shell/navigation/InstantWindow.h"

class SubPageGameMenuView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonMyHome;
    engine::Ref<engine::ui::Button> _buttonGoShopping;
    engine::Ref<engine::ui::Button> _buttonFurnitureShop;
    engine::Ref<engine::ui::Button> _buttonLogBook;
    engine::Ref<engine::ui::Button> _buttonCrafting;
    engine::Ref<engine::ui::Button> _buttonProfile;
    engine::Ref<engine::ui::Button> _buttonAvatar;
    engine::Ref<engine::ui::Button> _buttonMessenger;
    engine::Ref<engine::GameObject> _notificationFriendIcon;
    engine::Ref<engine::GameObject> _notificationLogBookIcon;

    // The look is kept, not used: the shops read the world controller's when they open.
    void Bind(std::shared_ptr<IAvatarViewModel> avatarViewModel);
    const std::shared_ptr<IAvatarViewModel>& BoundAvatarViewModel() const { return _avatarViewModel; }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnMyHome() {}
    void OnGoShopping();
    void OnFurnitureShop();
    void OnLogBook();
    void OnCrafting();
    void OnProfile();
    void OnAvatar();
    void OnMessenger();
    // Something waits among the friends: an inbound request, and with `withCoins` a coin gift to send or to
    // collect from a social friend.
    static bool FriendsWaiting(bool withCoins);

    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    engine::rx::SerialDisposable _friendOpenFriendListDisposable;
};
