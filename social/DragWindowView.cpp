/*
 * Switches the chat log between two heights and keeps the arrow's picture in step. A press on the
 * arrow flips the flag and resizes either way, while a camera event from the chat starts a routine
 * that can only collapse. Both paths end in ResizeByClick, which measures the canvas afresh and
 * passes the result to the chat view.
 */
#include "social/DragWindowView.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Build.h"
#include "social/ChatManagerView.h"
#include "world/GameController.h"

void DragWindowView::OnEnable() {
    engine::Ref<DragWindowView> self(this);
    if (auto* chat = _chatManagerView.Get()) {
        _cameraSubscription.Set(
            chat->CameraMovingWithChatKeyBroadSubjectObservable().Subscribe([self](float) {
                if (self && self->isActiveAndEnabled())
                    self->StartRoutine(self->CollapseWhileKeyboardShows());
            }));
    }
    engine::ui::build::Bind(_buttonArrow, _arrowSubscription).OnClick(this, &DragWindowView::OnArrow);
}

void DragWindowView::OnDisable() {
    _cameraSubscription.Set({});
    _arrowSubscription.Set({});
}

engine::Routine DragWindowView::CollapseWhileKeyboardShows() {
    auto* world = GameController::Instance();
    // Only an expanded log is collapsed, so repeated camera events do not send the chat the same
    // height change twice.
    if (!world || !world->IsKeyShowing || !_flagForExpand) co_return;
    _flagForExpand = false;
    ResizeByClick(false);
    if (_buttonArrowObject) _buttonArrowObject->SetLocalScale(engine::Vector3::One());
    co_await engine::EndOfFrame();
}

void DragWindowView::OnArrow() {
    _flagForExpand = !_flagForExpand;
    if (_buttonArrowObject)
        _buttonArrowObject->SetLocalScale(_flagForExpand ? SCALE_FOR_ARROW_ICON_DOWN
                                                         : engine::Vector3::One());
    ResizeByClick(_flagForExpand);
}

void DragWindowView::ResizeByClick(bool expand) {
    auto* canvas = _currentCanvas.Get();
    auto* rect = canvas ? canvas->rectTransform() : nullptr;
    const float height = rect ? rect->rect().height : 0;
    _maxWindowsLimit = height / 10 * 6;
    _canvasHeight = height;
    _ratioOfCanvasAndSize =
        engine::Screen::height() > 0 ? height / static_cast<float>(engine::Screen::height()) : 0;
    auto* chat = _chatManagerView.Get();
    if (!chat) return;
    // A canvas 1000 high gives a limit of 600 and a change of 473.5: expanding sends 550 and
    // -473.5, collapsing 76.5 and 473.5.
    const float change = _maxWindowsLimit - DEFAULT_HEIGHT_5_LINE;
    chat->SetChatContentSize((expand ? _maxWindowsLimit : DEFAULT_HEIGHT_5_LINE) - 50,
                             expand ? -change : change);
}
