#include "shell/startup/SubPageGuestLoginView.h"

#include "engine/core/GameObject.h"

engine::Routine SubPageGuestLoginView::Open() {
    gameObject()->SetActive(true);
    co_return;
}

engine::Routine SubPageGuestLoginView::Close() {
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
void SubPageGuestLoginView::Bind(engine::rx::Observer<engine::rx::Unit> observerForGuestLogin) {
    _observerForGuestLogin = std::move(observerForGuestLogin);
}
