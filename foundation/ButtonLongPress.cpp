#include "foundation/ButtonLongPress.h"

void ButtonLongPress::Click() {
    if (interactable) _click.OnNext(engine::rx::Unit{});
}

void ButtonLongPress::LongPress() {
    if (interactable) _longPress.OnNext(engine::rx::Unit{});
}

void ButtonLongPress::OnPointerClick(engine::ui::PointerEventData&) {
    // The release of a held press is not a tap.
    if (_heldLong) {
        _heldLong = false;
        return;
    }
    Click();
}

void ButtonLongPress::OnLongPress(engine::ui::PointerEventData&) {
    _heldLong = true;
    LongPress();
}
