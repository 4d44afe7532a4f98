/*
 * Start shows the toggle's present state first, then subscribes, so that Show runs again on later
 * changes.
 */
#include "foundation/ToggleImage.h"

#include "engine/ui/Toggle.h"

namespace Utils {

void ToggleImage::Start() {
    auto* toggle = GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    Show(toggle->isOn());
    // AddTo ties the subscription to this component, which the lambda captures.
    toggle->OnValueChangedAsObservable().Subscribe([this](bool isOn) { Show(isOn); }).AddTo(this);
}

void ToggleImage::Show(bool isOn) {
    if (OffGraphic) OffGraphic->SetEnabled(!isOn);
    if (OffText) OffText->SetActive(isOn);
}

}  // namespace Utils
