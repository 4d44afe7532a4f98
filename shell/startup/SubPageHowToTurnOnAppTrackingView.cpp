#include "shell/startup/SubPageHowToTurnOnAppTrackingView.h"

#include "engine/core/GameObject.h"

engine::Routine SubPageHowToTurnOnAppTrackingView::Open() {
    gameObject()->SetActive(true);
    co_return;
}

engine::Routine SubPageHowToTurnOnAppTrackingView::Close() {
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
void SubPageHowToTurnOnAppTrackingView::Bind() {}
