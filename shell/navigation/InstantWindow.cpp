#include "shell/navigation/InstantWindow.h"

#include "engine/core/GameObject.h"

void InstantWindow::Awake() {
    Build();
    gameObject()->SetActive(false);
}

engine::Routine InstantWindow::Open() {
    gameObject()->SetActive(true);
    co_return;
}

engine::Routine InstantWindow::Close() {
    // The stack may close a window whose object is already on its way out.
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
