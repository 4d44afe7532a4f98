/*
 * A pointer event and a call from code pass the same active-and-interactable check, then push a
 * ClickEvent onto one stream.
 */
#include "engine/ui/Button.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ClickEvent click;
    click.pointerId = -1;
    // Without a RectTransform the click still goes out, with the position as ClickEvent
    // initialised it.
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        const Canvas* c = gameObject()->GetComponentInParent<Canvas>();
        click.position = RectTransformUtility::ScreenRect(*rect, c ? c->eventCamera() : nullptr).center();
    }
    _clicks.OnNext(click);
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    _clicks.OnNext({eventData.pointerId, eventData.button, eventData.position});
}

}  // namespace engine::ui
