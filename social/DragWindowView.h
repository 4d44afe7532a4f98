#pragma once
// The arrow that expands the chat log to six tenths of the canvas or collapses it to five lines; showing
// the keyboard always collapses it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

class ChatManagerView;

class DragWindowView : public engine::Component {
public:
    static constexpr float DEFAULT_HEIGHT_5_LINE = 126.5f;
    static constexpr engine::Vector3 SCALE_FOR_ARROW_ICON_DOWN{1, -1, 1};

    engine::Ref<ChatManagerView> _chatManagerView;
    engine::Ref<engine::ui::Canvas> _currentCanvas;
    engine::Ref<engine::ui::Button> _buttonArrow;
    engine::Ref<engine::Transform> _buttonArrowObject;

    void ResizeByClick(bool expand);
    bool IsExpanded() const { return _flagForExpand; }
    float MaxWindowsLimit() const { return _maxWindowsLimit; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CollapseWhileKeyboardShows();
    void OnArrow();

    float _maxWindowsLimit = 0;
    float _canvasHeight = 0;
    float _ratioOfCanvasAndSize = 0;
    bool _flagForExpand = false;
    engine::rx::SerialDisposable _cameraSubscription;
    engine::rx::SerialDisposable _arrowSubscription;
};
