#pragma once
// A small spinning indicator that, while it shows, asks its owner every ten seconds to fetch its data
// again (the navigator's home list).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

class SpinningLoadingView : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "SpinningLoadingView";
    static void RegisterTemplateType();

    static constexpr float REFRESH_SECONDS = 10.0f;

    // Set in the template: the indicator itself, shown and hidden.
    engine::Ref<engine::GameObject> _loadingGroupObject;

    // Shows the indicator and starts the ten seconds anew.
    void ShowLoadingAnimation();
    void HideLoadingAnimation();
    // True every ten seconds while shown; the owner asks for its data again on each.
    engine::rx::Observable<bool> ObservableRefresh() const { return _subjectRefresh.AsObservable(); }

    bool IsShowing() const { return _isShowing; }

private:
    engine::Routine Refreshing();

    engine::rx::Subject<bool> _subjectRefresh;
    engine::RoutineHandle _routineLoading;
    bool _isShowing = false;
};
