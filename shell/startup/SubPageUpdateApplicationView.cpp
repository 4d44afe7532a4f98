#include "shell/startup/SubPageUpdateApplicationView.h"

#include "engine/core/GameObject.h"

engine::Routine SubPageUpdateApplicationView::Open() {
    gameObject()->SetActive(true);
    co_return;
}

engine::Routine SubPageUpdateApplicationView::Close() {
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
void SubPageUpdateApplicationView::Bind(Domain::RemoteSetting::RemoteSetting remoteSetting) {
    _remoteSetting = std::move(remoteSetting);
}
