/*
 * The no button closes the window without a word to the observer that Bind stored; the yes button
 * closes it and then emits a single Unit.
 */
#include "startup/SubPageGuestLoginView.h"

#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "startup/StartupTexts.h"

void SubPageGuestLoginView::Build() {
    const auto& T = StartupTexts.guestLogin;
    auto window = Kit::Window(*this, 620, 480).Title(T.title).Text(T.body);
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonNo = Kit::Secondary(buttons, "ButtonNo").Label(T.no).OnClick(this, [] { Windows::CloseTop(); });
    _buttonYes = Kit::Primary(buttons, "ButtonYes").Label(T.yes).OnClick(this, &SubPageGuestLoginView::OnYes);
    _buttonClose = Kit::Close(window);
}

void SubPageGuestLoginView::OnYes() {
    // Copied first: the answer may end this window's life.
    auto observer = _observerForGuestLogin;
    // Closed before the answer is sent, so a window the observer opens in reply is not the one
    // CloseTop takes away.
    Windows::CloseTop();
    observer.OnNext(engine::rx::Unit{});
}

void SubPageGuestLoginView::Bind(engine::rx::Observer<engine::rx::Unit> observerForGuestLogin) {
    _observerForGuestLogin = std::move(observerForGuestLogin);
}
