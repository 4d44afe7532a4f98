#pragma once
// The one queue every screen is shown through: callers hand it a description and go on; it opens the
// queued descriptions one at a time, each to its end, in the order they came. A sub-page opens on the
// pop-up stack by its asset name, a numbered pop-up by its number, anything else is a page change.

#include <deque>
#include <memory>
#include <string_view>

#include "engine/routines/Routine.h"
#include "foundation/SceneSingleton.h"
#include "shell/navigation/PageTransition.h"

class TransitionController : public SceneSingleton<TransitionController> {
public:
    static constexpr std::string_view FullName = "TransitionController";

    void Transition(std::shared_ptr<PageTransition> transition);
    void ClearQueue();

    bool IsOpeningPopups() const { return _isOpeningPopups; }
    size_t QueuedCount() const { return _queueActionOpen.size(); }

private:
    engine::Routine ForLoopLoadPage();
    engine::Routine RoutineForLoadPage(std::shared_ptr<PageTransition> transition);
    engine::Routine OpenSubPage(std::shared_ptr<PageTransition> transition);
    engine::Routine OpenPopup(std::shared_ptr<PageTransition> transition);

    std::deque<std::shared_ptr<PageTransition>> _queueActionOpen;
    bool _isOpeningPopups = false;
    engine::RoutineHandle _routineForLoadPopups;
};
