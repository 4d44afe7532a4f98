/*
 * Shows queued screen descriptions through a single looping routine, so that one opening ends
 * before the next begins. Transition appends an entry and starts the loop only when none is
 * running; the loop takes entries from the front and picks an opener by the description's class.
 * The flag and the routine handle tell whether a loop exists, and both are reset when the queue
 * runs dry or is cleared.
 */
#include "shell/navigation/TransitionController.h"

#include "engine/core/Log.h"
#include "foundation/EnumeratorExtention.h"
#include "foundation/QmDebugger.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/overlays/CommonPopupTransition.h"

void TransitionController::Transition(std::shared_ptr<PageTransition> transition) {
    _queueActionOpen.push_back(std::move(transition));
    // A call made while the loop runs only appends, because the loop tests the queue again after
    // each opening. With A being opened, queuing B and C starts no second routine; B and then C
    // follow.
    if (!_isOpeningPopups) {
        _isOpeningPopups = true;
        _routineForLoadPopups = StartRoutine(ForLoopLoadPage());
    }
}

void TransitionController::ClearQueue() {
    if (_routineForLoadPopups) StopRoutine(_routineForLoadPopups);
    _queueActionOpen.clear();
    _isOpeningPopups = false;
    _routineForLoadPopups = {};
}

engine::Routine TransitionController::ForLoopLoadPage() {
    while (!_queueActionOpen.empty()) {
        _isOpeningPopups = true;
        // Taken out before it is opened, so QueuedCount leaves out the entry in progress and the
        // deque is free to change during the wait.
        auto transition = std::move(_queueActionOpen.front());
        _queueActionOpen.pop_front();
        co_await RoutineForLoadPage(std::move(transition));
    }
    _isOpeningPopups = false;
    _routineForLoadPopups = {};
}

engine::Routine TransitionController::RoutineForLoadPage(std::shared_ptr<PageTransition> transition) {
    // A null description fails both casts and the last test, so it is passed over and the loop
    // goes on.
    if (dynamic_cast<CommonSubPageTransition*>(transition.get())) {
        co_await OpenSubPage(std::move(transition));
    } else if (dynamic_cast<CommonPopupTransition*>(transition.get())) {
        co_await OpenPopup(std::move(transition));
    } else if (transition) {
        co_await PageRouter::Instance()->Transition(std::move(transition), false);
    }
}

engine::Routine TransitionController::OpenSubPage(std::shared_ptr<PageTransition> transition) {
    auto* popups = PopupController::Instance();
    if (!popups) co_return;
    std::exception_ptr error;
    // An error handed to the callback is kept in this routine's frame, which lasts through the
    // wait, and is logged afterwards. The routine then ends normally and the loop reaches the next
    // entry.
    co_await EnumeratorExtention::ToSafeEnumerator(popups->OpenCommonSubPage(transition->AssetName()),
                                                   [&error](std::exception_ptr e) { error = e; });
    if (error) QmDebugger::LogError(engine::DescribeError(error));
}

engine::Routine TransitionController::OpenPopup(std::shared_ptr<PageTransition> transition) {
    auto* popups = PopupController::Instance();
    if (!popups) co_return;
    std::exception_ptr error;
    // The cast is unchecked; it relies on RoutineForLoadPage having tested for this same class.
    const int id = static_cast<CommonPopupTransition&>(*transition).ID();
    co_await EnumeratorExtention::ToSafeEnumerator(popups->OpenCommonPopup(id),
                                                   [&error](std::exception_ptr e) { error = e; });
    if (error) QmDebugger::LogError(engine::DescribeError(error));
}
