#include "shell/startup/SubPageGDPRView.h"

#include "engine/core/GameObject.h"

engine::Routine SubPageGDPRView::Open() {
    gameObject()->SetActive(true);
    co_return;
}

engine::Routine SubPageGDPRView::Close() {
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
void SubPageGDPRView::Bind(engine::rx::Observer<bool> observerForResult) {
    _observerForResult = std::move(observerForResult);
}
