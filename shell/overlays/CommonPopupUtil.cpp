/*
 * Starts pop-up routines on a component and links a window's answers to a callback. Both Open
 * overloads end in OpenPopupAsEnumerator, which waits for the opening and then subscribes; without
 * a parent they open nothing.
 */
#include "shell/overlays/CommonPopupUtil.h"

#include <exception>
#include <optional>

#include "foundation/EnumeratorExtention.h"
#include "shell/navigation/PopupController.h"

void CommonPopupUtil::Open(int popupId, engine::Component* parent, ButtonAction buttonAction) {
    if (parent) parent->StartRoutine(OpenPopupAsEnumerator(popupId, parent, std::move(buttonAction)));
}

void CommonPopupUtil::Open(int popupId, std::shared_ptr<ICommonPopupFormatter> formatter,
                           engine::Component* parent, ButtonAction buttonAction) {
    auto* popups = PopupController::Instance();
    // Done before the opening, because the formatter is passed on when the window is bound. A null
    // transition skips this step and the opening still goes ahead.
    if (auto transition = popups ? popups->GetCommonPopupTransition(popupId) : nullptr)
        transition->SetFormatter(std::move(formatter));
    Open(popupId, parent, std::move(buttonAction));
}

engine::Routine CommonPopupUtil::OpenPopupAsEnumerator(int popupId, engine::Component* parent,
                                                       ButtonAction buttonAction) {
    auto* popups = PopupController::Instance();
    if (!popups) co_return;
    // The parent may be destroyed during the wait below, so it is held by a Ref and tested again
    // before subscribing.
    engine::Ref<engine::Component> owner = parent;
    std::exception_ptr error;
    std::optional<engine::rx::Observable<CommonPopup::SelectType>> answers;
    co_await EnumeratorExtention::ToSafeEnumerator<engine::rx::Observable<CommonPopup::SelectType>>(
        popups->OpenCommonPopup(popupId), [&answers](auto opened) { answers = std::move(opened); },
        [&error](std::exception_ptr e) { error = e; });
    // The callbacks only store their result; the error is raised here, in the routine's own body.
    if (error) std::rethrow_exception(error);
    if (answers && owner && buttonAction) answers->Subscribe(buttonAction).AddTo(owner.Get());
}

void CommonPopupUtil::Close(engine::Component* parent) {
    auto* popups = PopupController::Instance();
    if (parent && popups) parent->StartRoutine(popups->Close());
}
