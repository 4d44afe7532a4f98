/*
 * Switches the indicator on and off and runs one routine beside it that emits a refresh after each
 * wait.
 */
#include "world/hud/SpinningLoadingView.h"

#include "engine/assets/ComponentFactory.h"

void SpinningLoadingView::RegisterTemplateType() {
    engine::ComponentFactory::Register<SpinningLoadingView>(TemplateTypeName)
        .Field("_loadingGroupObject", &SpinningLoadingView::_loadingGroupObject);
}

void SpinningLoadingView::ShowLoadingAnimation() {
    if (_loadingGroupObject) _loadingGroupObject->SetActive(true);
    // Stopping the old routine keeps repeated calls from emitting twice.
    _routineLoading.Stop();
    _isShowing = true;
    _routineLoading = StartRoutine(Refreshing());
}

void SpinningLoadingView::HideLoadingAnimation() {
    _isShowing = false;
    _routineLoading.Stop();
    _routineLoading = {};
    if (_loadingGroupObject) _loadingGroupObject->SetActive(false);
}

engine::Routine SpinningLoadingView::Refreshing() {
    while (_isShowing) {
        co_await engine::Seconds(REFRESH_SECONDS);
        // Checked again, as the flag can change during the wait.
        if (_isShowing) _subjectRefresh.OnNext(true);
    }
}
