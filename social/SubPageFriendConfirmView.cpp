/*
 * Asks a yes-or-no question about another player and, on Yes, sends one request over the socket.
 * The base class lays out the window, shows the player and runs the steps of the answer; the
 * subclasses supply the question and the request. Build must run before Bind, which writes into
 * the nodes Build made. Each Send also registers a pending entry, the counterpart of the loading
 * level that OnYes opens.
 */
#include "social/SubPageFriendConfirmView.h"

#include <utility>

#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/KitLandscape.h"
#include "social/FriendListCells.h"
#include "social/FriendTexts.h"
#include "social/PendingFriendRequests.h"

namespace {
namespace ui = Kit::ui;
using Kit::Theme;
using Social::FriendTexts;
}  // namespace

void SubPageFriendConfirmView::Build() {
    // Question() is pure virtual in this class, so Build can only run on a finished subclass
    // object, not from the base constructor.
    auto window = Kit::LandscapeWindow(*this, 640, 380).Title(Question());
    auto head = ui::Panel(window.Body(), "AvatarTop").Size(96, 96).Fill(Theme::Field);
    _nodeFactoryOfAvatarTop = head.gameObject()->AddComponent<NodeFactory>();
    _nodeFactoryOfAvatarTop->_template = Parts::FriendList::HeadPictureTemplate();
    _usernameText =
        ui::Text(window.Body(), "TextUsername").Size(560, 40).Size(Theme::TitleSize).Bold().component();
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonNo = Kit::Secondary(buttons, "ButtonNo")
                    .Label(FriendTexts.no)
                    .OnClick(this, [] { Windows::CloseTop(); })
                    .component();
    _buttonYes = Kit::Primary(buttons, "ButtonYes")
                     .Label(FriendTexts.yes)
                     .OnClick(this, &SubPageFriendConfirmView::OnYes)
                     .component();
}

void SubPageFriendConfirmView::Bind(std::shared_ptr<IAllFriendListViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    // The head is optional: if no instance or no view on it is found, the name below is still set.
    if (auto* instance = _nodeFactoryOfAvatarTop->Instance()) {
        _avatarProfileTopView = instance->GetComponent<AvatarProfileTopView>();
        if (_avatarProfileTopView) _avatarProfileTopView->Bind(_viewModel, false);
    }
    const auto& profile = _viewModel->UserProfileDisplay().Value();
    // A player's name is plain text, never markup.
    _usernameText->SetText(profile ? profile->Username() : std::string());
    _usernameText->SetColor(profile && profile->IsMale() ? _maleUsernameColor : _femaleUsernameColor);
}

void SubPageFriendConfirmView::OnYes() {
    const auto& profile = _viewModel ? _viewModel->UserProfileDisplay().Value() : nullptr;
    // With no profile or no socket there would be no answer to end a loading level, so the window
    // closes without opening one. The Send overrides rely on this test and use the socket handler
    // unchecked.
    if (!profile || !SocketHandler::Instance()) {
        Windows::CloseTop();
        return;
    }
    Send(profile->UserUniqueId());
    Windows::CloseTop();
    LoadingShortTransition::StartLoading(true);
}

const char* SubPageFriendAddConfirmView::Question() const {
    return FriendTexts.addConfirm;
}

void SubPageFriendAddConfirmView::Send(uint64_t userId) {
    SocketHandler::Instance()->SendAddFriendBy(userId);
    // The add result or the next friend-list update ends the level, once.
    Social::PendingFriendRequests::Register();
}

const char* SubPageFriendRemoveConfirmView::Question() const {
    return FriendTexts.removeConfirm;
}

void SubPageFriendRemoveConfirmView::Send(uint64_t userId) {
    SocketHandler::Instance()->SendRemoveFriendBy(userId);
    // SubPageFriendListView::ListenerRemoveFriendList takes this entry back and ends the level.
    Social::PendingFriendRemovals::Register();
}
