/*
 * Checks the toggle once, in Start, so a later change of interactable leaves both colours as they
 * are.
 */
#include "foundation/ToggleGrayout.h"

#include "engine/ui/Toggle.h"

namespace Utils {

void ToggleGrayout::Start() {
    auto* toggle = GetComponent<engine::ui::Toggle>();
    if (!toggle || toggle->interactable()) return;
    if (ToggleImage) ToggleImage->SetColor(GrayOutColor);
    if (ToggleText) ToggleText->SetColor(GrayOutColor);
}

}  // namespace Utils
