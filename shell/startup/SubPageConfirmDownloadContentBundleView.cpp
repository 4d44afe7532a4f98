#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"

#include "engine/core/GameObject.h"

engine::Routine SubPageConfirmDownloadContentBundleView::Open() {
    gameObject()->SetActive(true);
    co_return;
}

engine::Routine SubPageConfirmDownloadContentBundleView::Close() {
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
void SubPageConfirmDownloadContentBundleView::Bind() {}
