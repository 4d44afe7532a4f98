#pragma once
// The base of every window view: the window's canvas, its sorting order, and the opening and closing
// routines that only the window's description runs.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"

class Popup : public engine::Component {
public:
    // Plays the window's opening: animation, first focus, the concrete window's subscriptions.
    virtual engine::Routine Open() = 0;
    // Plays the window's closing.
    virtual engine::Routine Close() = 0;

    // The canvas's sorting order; 0 while the template gave no canvas.
    int32_t OrderInLayer() const { return _popupCanvas ? _popupCanvas->sortingOrder() : 0; }
    void SetOrderInLayer(int32_t order) {
        if (_popupCanvas) _popupCanvas->SetSortingOrder(order);
    }
    engine::ui::Canvas* PopupCanvas() const { return _popupCanvas.Get(); }
    void SetPopupCanvas(engine::ui::Canvas* canvas) { _popupCanvas = canvas; }
    // Windows draw over everything the world shows.
    void SetSortingLayerName() {
        if (_popupCanvas) _popupCanvas->SetSortingLayerName("Overlay");
    }

protected:
    engine::Ref<engine::ui::Canvas> _popupCanvas;
};
