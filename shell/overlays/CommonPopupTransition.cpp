#include "shell/overlays/CommonPopupTransition.h"

engine::Routine CommonPopupTransition::LoadAsync() {
    _loading.SetValue(false);
    co_return;
}

engine::Routine CommonPopupTransition::LoadImage() {
    co_return;
}
