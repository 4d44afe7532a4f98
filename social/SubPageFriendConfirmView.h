#pragma once
// The two confirmations a profile asks before a friendship change goes to the server: send (or accept) a
// friend request, and remove a friend. Both show the other player's head and name; Yes sends, closes and
// leaves one loading level for the answer.

#include <memory>

#include "characters/AvatarProfileTopView.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"
#include "social/IAllFriendListViewModel.h"

class SubPageFriendConfirmView : public InstantWindow {
public:
    void Bind(std::shared_ptr<IAllFriendListViewModel> viewModel);

    engine::Color _maleUsernameColor = Kit::Theme::Male;
    engine::Color _femaleUsernameColor = Kit::Theme::Female;
    engine::Ref<engine::ui::Text> _usernameText;
    engine::Ref<engine::ui::Button> _buttonNo;
    engine::Ref<engine::ui::Button> _buttonYes;
    engine::Ref<NodeFactory> _nodeFactoryOfAvatarTop;
    engine::Ref<AvatarProfileTopView> _avatarProfileTopView;

protected:
    void Build() override;
    virtual const char* Question() const = 0;
    // Sends the window's request for the user.
    virtual void Send(uint64_t userId) = 0;

private:
    void OnYes();
    std::shared_ptr<IAllFriendListViewModel> _viewModel;
};

class SubPageFriendAddConfirmView : public SubPageFriendConfirmView {
protected:
    const char* Question() const override;
    void Send(uint64_t userId) override;
};

class SubPageFriendRemoveConfirmView : public SubPageFriendConfirmView {
protected:
    const char* Question() const override;
    void Send(uint64_t userId) override;
};
