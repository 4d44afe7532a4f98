#pragma once
// The stack of windows over the current page: opens a window from its description (load, create, bind,
// register, then the window's own opening), refuses a second copy of a registered window, closes from the
// top (animated or at once), gives every window its sorting order, and keeps the dimming filter just under
// the top window. Window views are children of the controller, so a page change leaves them alone.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/graphics/Material.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Canvas.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupTransition.h"

struct ShowingPopup {
    ShowingPopup(std::shared_ptr<::PopupTransition> transition, std::optional<engine::Color> filterColor,
                 bool isFilterClickClose)
        : PopupTransition(std::move(transition)),
          FilterColor(filterColor),
          IsFilterClickClose(isFilterClickClose) {}

    std::shared_ptr<::PopupTransition> PopupTransition;
    std::optional<engine::Color> FilterColor;  // none: the filter's own colour
    bool IsFilterClickClose;
};

class PopupController : public engine::Component {
public:
    static constexpr const char* FILTER_COLOR_SHADER_PROPERTY_NAME = "_TintColor";

    static PopupController* Instance() { return _instance.Get(); }

    // Set in the scene before the controller wakes.
    engine::Ref<engine::ui::Canvas> BlackFilter;
    int _filterAnimationFrames = 6;
    std::string _commonPopupResourcePath = "Transitions/CommonPopups";
    std::string _subPageResourcePath = "Transitions/SubPages";

    TransitionCache SubPageTransitions;
    TransitionCache CommonPopupTransitions;

    void Awake() override;
    void OnDestroy() override;
    virtual void Initialize();

    template <class T>
    std::shared_ptr<T> GetTransition() {
        return TransitionLoader::GetSubPageTransition<T>(&SubPageTransitions, _subPageResourcePath);
    }
    std::shared_ptr<CommonPopupTransition> GetCommonPopupTransition(int id);
    std::shared_ptr<PopupTransition> CurrentPopupTransition() const;
    const std::vector<ShowingPopup>& PopupList() const { return _popupList; }

    engine::Routine OpenCommonSubPage(std::string transitionName, engine::CancellationToken cancel = {});
    // Opens the numbered pop-up; its last value (co_yield) is the window's answer stream, when the window
    // is on the stack afterwards (also when it was there already).
    engine::Routine OpenCommonPopup(int id, engine::CancellationToken cancel = {});
    engine::Routine Open(std::shared_ptr<PopupTransition> transition, engine::CancellationToken cancel = {});
    // Asks the numbered pop-up: subscribing opens it (or attaches to it when it is shown already); the
    // first answer (a button, or Close from a tap on the filter while this window is on top) comes out,
    // then the end. A window that goes away unanswered ends the stream without a value; one that cannot
    // open fails it. Nobody but the subscriber closes the window; ending the subscription early lets the
    // opening finish but passes nothing on.
    engine::rx::Observable<CommonPopup::SelectType> ObservableCommonPopupSelectButton(int id);
    engine::Routine Load(std::shared_ptr<PopupTransition> transition, engine::CancellationToken cancel);
    virtual void OpenPreprocessing(PopupTransition& transition);
    void StartLoading(const PopupTransition& transition);
    void EndLoading(const PopupTransition& transition);

    engine::Routine Close();
    void CloseStartAsRoutine();
    void CloseImmediately();
    void CloseImmediateUntilSelectedPage(const std::shared_ptr<PopupTransition>& transition);
    engine::Routine CloseToSelectedPageQuickly(std::shared_ptr<PopupTransition> transition, bool mySelfToo);
    void CloseSelectStartAsRoutine(std::shared_ptr<PopupTransition> transition, bool mySelfToo);
    engine::Routine CloseAll();
    void CloseAllImmediatelyCore();
    void CloseAllImmediately();
    // Drops what is queued, then closes the top window animated and the rest at once.
    void CloseAllStartAsRoutine();

    void ApplyFilterColor(std::optional<engine::Color> filterColor);
    void ChangeFilterColor(std::optional<engine::Color> filterColor);
    void SetFilterClickClose(bool isFilterClickClose);
    engine::Routine FilterFadeIn();
    engine::Routine FilterFadeOut();

    // A tap on the filter (its PointerEventTrigger, found in the filter when the controller initialises);
    // the top window's description goes out when its entry allows it.
    void OnFilterTapped();
    engine::rx::Observable<std::shared_ptr<PopupTransition>> OnClickBackFilterTransition() const {
        return _onClickBackFilterSubject.AsObservable();
    }
    // The filter's taps as answers: each one Close.
    engine::rx::Observable<CommonPopup::SelectType> OnClickBackFilter() const {
        return _onClickBackFilterSubject.Select([](const auto&) { return CommonPopup::SelectType::Close; });
    }

private:
    struct Question;
    engine::Routine AskCommonPopup(int id, std::shared_ptr<Question> question);
    // The answers of the pop-up's window while it is on the stack; throws why there are none.
    engine::rx::Observable<CommonPopup::SelectType> AnswersOf(const CommonPopupTransition& transition) const;
    engine::Routine OpenRoutine(std::shared_ptr<PopupTransition> transition,
                                engine::CancellationToken cancel);
    bool IsDuplicate(const PopupTransition& transition) const;
    void Push(ShowingPopup entry);
    void RemoveEntry(const std::shared_ptr<PopupTransition>& transition);
    void OnStackSizeChanged(int n);
    void SetFilterLook(float alpha, float size);
    // One fade at a time: a new one stops the running one, so a fade-out never hides the filter under a
    // window that opened while it ran.
    void StartFilterFade(engine::Routine fade);
    void WireFilterTaps();

    static inline engine::Ref<PopupController> _instance;

    std::vector<ShowingPopup> _popupList;
    std::vector<std::shared_ptr<PopupTransition>> _isProcessingPopup;
    std::shared_ptr<engine::Material> _filterMaterial;
    engine::Color _defaultFilterColor;
    float _defaultFilterSize = 0;
    int _previousSize = 0;
    std::shared_ptr<PopupTransition> _filterTapTop;  // the top entry when the stack last changed size
    engine::rx::Subject<std::shared_ptr<PopupTransition>> _onClickBackFilterSubject;
    engine::RoutineHandle _closeallRoutine;
    engine::RoutineHandle _filterFade;
    engine::rx::SerialDisposable _filterTaps;  // the filter's tap trigger, while the controller lives
};
