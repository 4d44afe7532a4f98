/*
 * Warns that a guest account cannot be recovered and passes on the player's decision. Awake builds
 * the panel and its three buttons, and Bind supplies the observer, which must be in place before
 * Yes can be tapped. Only Yes reaches that observer.
 */
#include "shell/startup/SubPageGuestLoginView.h"

#include "engine/core/GameObject.h"
#include "shell/startup/StartupLayout.h"

void SubPageGuestLoginView::Awake() {
    using namespace StartupLayout;
    engine::GameObject* panel = WindowPanel(*this, {620, 480}, 120, "Play as a guest?",
                                            "A guest account is kept on this device only. If you remove the "
                                            "game or change phones, it cannot be recovered.");
    // On the 480 high panel both answer buttons lie 32 to 108 above the bottom edge, inside the
    // 120 kept free of text.
    _buttonNo = LabelledButton(*panel, "ButtonNo", {240, 76}, {-140, -170}, Secondary, "No");
    _buttonYes = LabelledButton(*panel, "ButtonYes", {240, 76}, {140, -170}, Primary, "Yes");
    _buttonClose = LabelledButton(*panel, "ButtonClose", {60, 60}, {270, 200}, Secondary, "\u00D7");

    // The cross and No act alike: the window closes and the observer is told nothing.
    _buttonClose->OnClickAsObservable().Subscribe([](const auto&) { CloseTopWindow(); }).AddTo(this);
    _buttonNo->OnClickAsObservable().Subscribe([](const auto&) { CloseTopWindow(); }).AddTo(this);
    engine::Ref<SubPageGuestLoginView> self(this);
    _buttonYes->OnClickAsObservable()
        .Subscribe([self](const auto&) {
            if (!self) return;
            // Copied first: the answer may end this window's life.
            auto observer = self->_observerForGuestLogin;
            // The close is asked for before the answer goes out, so a window the observer opens in
            // response is not the one on top when the close is requested.
            CloseTopWindow();
            observer.OnNext(engine::rx::Unit{});
        })
        .AddTo(this);
    gameObject()->SetActive(false);
}

engine::Routine SubPageGuestLoginView::Open() {
    StartupLayout::ShowWindow(*this);
    co_return;
}

engine::Routine SubPageGuestLoginView::Close() {
    StartupLayout::HideWindow(*this);
    co_return;
}

void SubPageGuestLoginView::Bind(engine::rx::Observer<engine::rx::Unit> observerForGuestLogin) {
    _observerForGuestLogin = std::move(observerForGuestLogin);
}
