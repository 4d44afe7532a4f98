/*
 * Keeps the stack of open windows and the filter drawn just below the top one. Opening runs from
 * Open through OpenRoutine to Load, which pushes the window and registers it in a second list used
 * to detect duplicates and to confirm that a window is shown. Push and RemoveEntry both end in
 * OnStackSizeChanged, the one place that sets sorting orders, starts the filter's fades and notes
 * which window a filter tap belongs to. Errors of awaited routines are caught into local slots, so
 * each caller decides whether to pass them on.
 */
#include "shell/navigation/PopupController.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "foundation/EnumeratorExtention.h"
#include "foundation/QmDebugger.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/LoadingShortTransition.h"

namespace {
// The returned callback refers to the caller's slot, so the slot must live until the wait is over.
// The callers keep it as a local of the routine that waits.
auto StoreIn(std::exception_ptr& slot) {
    return [&slot](std::exception_ptr e) { slot = e; };
}
}  // namespace

void PopupController::Awake() {
    _instance = this;
    Initialize();
}

void PopupController::OnDestroy() {
    _filterTaps.Dispose();
    // A newer controller may have taken the place already, and it must not be cleared by the older
    // one's destruction.
    if (_instance.Get() == this) _instance = nullptr;
}

void PopupController::WireFilterTaps() {
    // The old subscription is dropped before the search, so none is left over when no trigger is
    // found.
    _filterTaps.Set(engine::rx::Disposable());
    auto* trigger =
        BlackFilter ? BlackFilter->gameObject()->GetComponentInChildren<engine::ui::PointerEventTrigger>(true)
                    : nullptr;
    if (!trigger) return;
    engine::Ref<PopupController> self = this;
    _filterTaps.Set(
        trigger->OnPointerClickAsObservable().Subscribe([self](const engine::ui::PointerEventData&) {
            if (self) self->OnFilterTapped();
        }));
}

void PopupController::Initialize() {
    SubPageTransitions.clear();
    CommonPopupTransitions.clear();
    _popupList.clear();
    _isProcessingPopup.clear();
    if (auto* image = BlackFilter ? BlackFilter->gameObject()->GetComponentInChildren<engine::ui::Image>(true)
                                  : nullptr) {
        // The filter is tinted per window, so it gets a material of its own.
        _filterMaterial = image->material() ? std::make_shared<engine::Material>(*image->material())
                                            : std::make_shared<engine::Material>();
        image->SetMaterial(_filterMaterial);
        // The material's starting colour and size become the full look: fades run to and from
        // them, and windows without a tint of their own use the colour.
        _defaultFilterColor = _filterMaterial->GetColor(FILTER_COLOR_SHADER_PROPERTY_NAME);
        _defaultFilterSize = _filterMaterial->GetFloat("_Size");
    }
    WireFilterTaps();
    // With both sizes at zero the call below starts no fade and simply hides the filter.
    _previousSize = 0;
    OnStackSizeChanged(0);
}

std::shared_ptr<CommonPopupTransition> PopupController::GetCommonPopupTransition(int id) {
    return TransitionLoader::GetCommonPopupTransition(id, &CommonPopupTransitions, _commonPopupResourcePath);
}

std::shared_ptr<PopupTransition> PopupController::CurrentPopupTransition() const {
    return _popupList.empty() ? nullptr : _popupList.back().PopupTransition;
}

// An unknown name ends quietly. A failed opening is rethrown to the awaiting caller after the safe
// wait has ended.
engine::Routine PopupController::OpenCommonSubPage(std::string transitionName,
                                                   engine::CancellationToken cancel) {
    auto transition = TransitionLoader::GetCommonSubPageTransition(transitionName, &SubPageTransitions,
                                                                   _subPageResourcePath);
    if (!transition) co_return;
    std::exception_ptr error;
    co_await EnumeratorExtention::ToSafeEnumerator(Open(transition, cancel), StoreIn(error), cancel);
    if (error) std::rethrow_exception(error);
}

// Opens the pop-up and then yields the stream of its answers as the routine's value. If the same
// number is already showing, no second window is made and the yielded answers are those of the
// existing one. An unknown number, or a window that is not on the stack afterwards, ends the
// routine without a value.
engine::Routine PopupController::OpenCommonPopup(int id, engine::CancellationToken cancel) {
    auto transition = GetCommonPopupTransition(id);
    if (!transition) co_return;
    std::exception_ptr error;
    co_await EnumeratorExtention::ToSafeEnumerator(Open(transition, cancel), StoreIn(error), cancel);
    if (error) std::rethrow_exception(error);
    std::optional<engine::rx::Observable<CommonPopup::SelectType>> answers;
    try {
        answers = AnswersOf(*transition);
    } catch (const std::exception& e) {
        QmDebugger::Log(std::string("Exception for open Common Popup : ") + e.what());
        co_return;
    }
    co_yield *answers;
}

engine::rx::Observable<CommonPopup::SelectType> PopupController::AnswersOf(
    const CommonPopupTransition& transition) const {
    auto* popup = transition.GetPopupInstance<CommonPopup>();
    // A view whose bind failed is still there until the end of the frame, but it never reached the stack.
    const bool shown = std::any_of(_isProcessingPopup.begin(), _isProcessingPopup.end(),
                                   [&](const auto& registered) { return registered.get() == &transition; });
    // The registration is tested first, so the view is touched only for a window that reached the
    // stack.
    if (!shown || popup->gameObject()->IsDestroying()) {
        throw InvalidOperationException("common pop-up " + std::to_string(transition.ID()) +
                                        " is not on the stack");
    }
    return popup->OnSelectAsObservable();
}

// One subscriber's question: where its answer goes, and whether it still wants one.
struct PopupController::Question {
    engine::rx::Observer<CommonPopup::SelectType> asker;
    // Turned off by whichever comes first: an error, the completion, or the subscriber leaving. It
    // makes sure the asker gets at most one ending.
    bool wanted = true;
    engine::rx::SerialDisposable answer;

    void Fail(std::exception_ptr error) {
        if (std::exchange(wanted, false)) asker.OnError(error);
    }
};

// Nothing opens until someone subscribes, and each subscription runs its own AskCommonPopup.
// Without a living controller, or if the routine can't start, the subscriber gets an error instead
// of silence.
engine::rx::Observable<CommonPopup::SelectType> PopupController::ObservableCommonPopupSelectButton(int id) {
    engine::Ref<PopupController> self = this;
    return engine::rx::Create<CommonPopup::SelectType>(
        [self, id](const engine::rx::Observer<CommonPopup::SelectType>& asker) -> engine::rx::Disposable {
            auto question = std::make_shared<Question>();
            question->asker = asker;
            if (!self || !self->StartRoutine(self->AskCommonPopup(id, question))) {
                question->Fail(std::make_exception_ptr(
                    std::runtime_error("no pop-up controller to open common pop-up " + std::to_string(id))));
            }
            // Leaving drops only the question. A window already open stays open, and an opening
            // under way runs on until AskCommonPopup sees that no one is waiting.
            return engine::rx::Disposable::Create([question] {
                question->wanted = false;
                question->answer.Dispose();
            });
        });
}

engine::Routine PopupController::AskCommonPopup(int id, std::shared_ptr<Question> question) {
    std::optional<engine::rx::Observable<CommonPopup::SelectType>> answers;
    std::exception_ptr error;
    co_await EnumeratorExtention::ToSafeEnumerator<engine::rx::Observable<CommonPopup::SelectType>>(
        OpenCommonPopup(id), [&answers](auto opened) { answers = std::move(opened); }, StoreIn(error));
    // The subscriber may have left while the window was opening.
    if (!question->wanted) co_return;
    auto transition = error ? nullptr : GetCommonPopupTransition(id);
    // OpenCommonPopup can end with neither a value nor an error. This check covers an unknown
    // number and the next one a window that is not on the stack, so the asker hears of both.
    if (!error && !transition) {
        error = std::make_exception_ptr(std::runtime_error("no common pop-up " + std::to_string(id)));
    }
    if (!error && !answers) {
        try {
            answers = AnswersOf(*transition);
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error) {
        question->Fail(error);
        co_return;
    }
    // A tap on the filter answers only the window it lies under. Once the window is gone its answers end,
    // and with them this question, so a later tap can never reach it.
    std::shared_ptr<PopupTransition> window = transition;
    auto taps = _onClickBackFilterSubject.Where([window](const auto& top) { return top == window; })
                    .Select([](const auto&) { return CommonPopup::SelectType::Close; });
    auto windowAnswers = *answers;
    // Joins two sources, and the first answer from either settles the question. The taps pass on
    // values only, while the window's own stream also passes on its end and its errors, so the
    // question ends with the window and not with the filter.
    auto firstAnswer =
        engine::rx::Create<CommonPopup::SelectType>(
            [taps, windowAnswers](const engine::rx::Observer<CommonPopup::SelectType>& down) {
                engine::rx::CompositeDisposable group;
                group.Add(taps.Subscribe([down](CommonPopup::SelectType answer) { down.OnNext(answer); }));
                group.Add(windowAnswers.Subscribe(down));
                return engine::rx::Disposable(group);
            })
            .First();
    question->answer.Set(firstAnswer.Subscribe(
        [question](CommonPopup::SelectType answer) {
            // The question stays wanted after the answer, so that the completion that follows is
            // still delivered.
            if (question->wanted) question->asker.OnNext(answer);
        },
        [question](std::exception_ptr e) { question->Fail(e); },
        [question] {
            if (std::exchange(question->wanted, false)) question->asker.OnCompleted();
        }));
}

engine::Routine PopupController::Open(std::shared_ptr<PopupTransition> transition,
                                      engine::CancellationToken cancel) {
    if (transition) co_await OpenRoutine(std::move(transition), std::move(cancel));
}

// Runs before the duplicate test, so an opening that goes no further has to give back both the
// loading flag and the overlay level.
void PopupController::OpenPreprocessing(PopupTransition& transition) {
    transition.BeginLoading();
    StartLoading(transition);
}

void PopupController::StartLoading(const PopupTransition& transition) {
    if (transition.IsShortVersionLoading()) LoadingShortTransition::StartLoading(true);
}

// Must mirror StartLoading: the same flag decides both, so it has to keep its value between the
// two calls for the overlay's levels to balance.
void PopupController::EndLoading(const PopupTransition& transition) {
    if (transition.IsShortVersionLoading()) LoadingShortTransition::EndLoading();
}

// Common pop-ups are compared by number and other windows by asset name. The test looks at
// registered windows, so one that is still loading does not count yet.
bool PopupController::IsDuplicate(const PopupTransition& transition) const {
    const auto* popup = dynamic_cast<const CommonPopupTransition*>(&transition);
    return std::any_of(_isProcessingPopup.begin(), _isProcessingPopup.end(), [&](const auto& registered) {
        if (popup) {
            const auto* other = dynamic_cast<const CommonPopupTransition*>(registered.get());
            return other && other->ID() == popup->ID();
        }
        return registered->AssetName() == transition.AssetName();
    });
}

// Opens one window and settles its loading state on each way out. A load error is rethrown to the
// caller, while an error from the window's own opening only leaves opened false.
engine::Routine PopupController::OpenRoutine(std::shared_ptr<PopupTransition> transition,
                                             engine::CancellationToken cancel) {
    OpenPreprocessing(*transition);
    bool opened = false;
    if (!IsDuplicate(*transition)) {
        std::exception_ptr error;
        co_await EnumeratorExtention::ToSafeEnumerator(Load(transition, cancel), StoreIn(error), cancel);
        if (error) {
            // A window that failed to load or bind gives back what its opening took.
            EndLoading(*transition);
            transition->EndLoading();
            std::rethrow_exception(error);
        }
        if (!cancel.IsCancellationRequested()) {
            transition->EndLoading();
            co_await EnumeratorExtention::ToSafeEnumerator(transition->Open(), StoreIn(error));
            // A cancel that arrives during the opening does not interrupt it. The opening finishes
            // first and Close follows.
            if (!error && cancel.IsCancellationRequested()) {
                co_await EnumeratorExtention::ToSafeEnumerator(Close(), StoreIn(error));
            }
            opened = !error;
        }
    }
    // Reached with opened false by a duplicate, by a cancel before the window opened, and by a
    // failed opening. These give back the overlay level here.
    if (opened) co_return;
    EndLoading(*transition);
    transition->EndLoading();
}

engine::Routine PopupController::Load(std::shared_ptr<PopupTransition> transition,
                                      engine::CancellationToken cancel) {
    std::exception_ptr error;
    if (!cancel.IsCancellationRequested()) {
        co_await EnumeratorExtention::ToSafeEnumerator(transition->LoadAsync(), StoreIn(error), cancel);
    }
    // Tested before the error, so a cancelled load ends quietly even if it also failed.
    if (cancel.IsCancellationRequested()) co_return;
    if (error) std::rethrow_exception(error);
    transition->InstantiatePage(gameObject()->transform());
    try {
        transition->BindLoadedModels();
    } catch (const std::exception& e) {
        // The view is not on the stack yet, so no later close would remove it.
        transition->DestroyPageInstance();
        QmDebugger::Log(std::string("Exception for Load Page : ") + e.what());
        throw;
    }
    co_await transition->LoadImage();
    // Pushed only after the pictures are loaded. The empty colour means the filter's default tint.
    Push(ShowingPopup(transition, std::nullopt, true));
    _isProcessingPopup.push_back(transition);
    // Shown last, when Push has already given the window its sorting order and set the filter
    // below it.
    if (auto* view = transition->PageInstance()) view->SetActive(true);
}

void PopupController::Push(ShowingPopup entry) {
    _popupList.push_back(std::move(entry));
    OnStackSizeChanged(static_cast<int>(_popupList.size()));
}

// Searches the whole stack and not just its end, because another window may have been pushed while
// this one played its closing. A window no longer on the stack is passed over without a size
// change.
void PopupController::RemoveEntry(const std::shared_ptr<PopupTransition>& transition) {
    auto entry = std::find_if(_popupList.begin(), _popupList.end(),
                              [&](const ShowingPopup& e) { return e.PopupTransition == transition; });
    if (entry != _popupList.end()) {
        _popupList.erase(entry);
        OnStackSizeChanged(static_cast<int>(_popupList.size()));
    }
    auto registered = std::find(_isProcessingPopup.begin(), _isProcessingPopup.end(), transition);
    if (registered != _isProcessingPopup.end()) _isProcessingPopup.erase(registered);
}

// The top window is noted before the wait, and that same window is removed afterwards whatever is
// on top by then. If its closing fails, it stays on the stack with its view.
engine::Routine PopupController::Close() {
    auto top = CurrentPopupTransition();
    if (!top) co_return;
    std::exception_ptr error;
    co_await EnumeratorExtention::ToSafeEnumerator(top->Close(), StoreIn(error));
    if (error) co_return;
    RemoveEntry(top);
    top->DestroyPageInstance();
}

void PopupController::CloseStartAsRoutine() {
    StartRoutine(Close());
}

void PopupController::CloseImmediately() {
    auto top = CurrentPopupTransition();
    if (!top) return;
    // The window's closing routine is not run here, so listeners are told of the close directly.
    top->TransitionEvent.OnNext(PopupTransition::Event::Close);
    RemoveEntry(top);
    top->DestroyPageInstance();
}

// The count is taken once, which bounds the loop by the windows open at the start. If the given
// window is not on the stack, all of them are closed.
void PopupController::CloseImmediateUntilSelectedPage(const std::shared_ptr<PopupTransition>& transition) {
    const size_t n = _popupList.size();
    for (size_t i = 0; i < n; ++i) {
        if (CurrentPopupTransition() == transition) return;
        CloseImmediately();
    }
}

// Plays the closing of the top window only and drops the rest at once. With A, B, C, D open and B
// selected, D plays its closing, C goes immediately and B stays on top; with mySelfToo B goes as
// well and A is left.
engine::Routine PopupController::CloseToSelectedPageQuickly(std::shared_ptr<PopupTransition> transition,
                                                            bool mySelfToo) {
    co_await Close();
    CloseImmediateUntilSelectedPage(transition);
    if (mySelfToo) CloseImmediately();
}

void PopupController::CloseSelectStartAsRoutine(std::shared_ptr<PopupTransition> transition, bool mySelfToo) {
    StartRoutine(CloseToSelectedPageQuickly(std::move(transition), mySelfToo));
}

// Only the top window plays its closing. The others disappear together once it has finished.
engine::Routine PopupController::CloseAll() {
    co_await Close();
    CloseAllImmediatelyCore();
    _closeallRoutine = {};
}

void PopupController::CloseAllImmediatelyCore() {
    const size_t n = _popupList.size();
    for (size_t i = 0; i < n; ++i) CloseImmediately();
}

void PopupController::CloseAllImmediately() {
    CloseAllImmediatelyCore();
    // A CloseAll that is still playing the top window's closing has nothing left to do, so it is
    // stopped.
    if (_closeallRoutine) StopRoutine(_closeallRoutine);
    _closeallRoutine = {};
}

void PopupController::CloseAllStartAsRoutine() {
    // The queue is emptied first, so that nothing waiting in it follows the windows being closed.
    if (auto* queue = TransitionController::Instance()) queue->ClearQueue();
    _closeallRoutine = StartRoutine(CloseAll());
}

void PopupController::ApplyFilterColor(std::optional<engine::Color> filterColor) {
    if (_filterMaterial)
        _filterMaterial->SetColor(FILTER_COLOR_SHADER_PROPERTY_NAME,
                                  filterColor.value_or(_defaultFilterColor));
}

void PopupController::ChangeFilterColor(std::optional<engine::Color> filterColor) {
    if (_popupList.empty()) return;
    // Kept with the window as well as applied, so the tint returns when the windows above it close
    // and it is on top again.
    _popupList.back().FilterColor = filterColor;
    ApplyFilterColor(filterColor);
}

void PopupController::SetFilterClickClose(bool isFilterClickClose) {
    if (!_popupList.empty()) _popupList.back().IsFilterClickClose = isFilterClickClose;
}

void PopupController::SetFilterLook(float alpha, float size) {
    if (!_filterMaterial) return;
    engine::Color tint = _defaultFilterColor;
    // Only the opacity changes; the hue stays that of the default colour.
    tint.a = alpha;
    _filterMaterial->SetColor(FILTER_COLOR_SHADER_PROPERTY_NAME, tint);
    _filterMaterial->SetFloat("_Size", size);
}

engine::Routine PopupController::FilterFadeIn() {
    if (BlackFilter) BlackFilter->gameObject()->SetActive(true);
    const int frames = _filterAnimationFrames;
    float alpha = 0;
    float size = 0;
    for (int i = 0; i < frames; ++i) {
        alpha += _defaultFilterColor.a / frames;
        size += _defaultFilterSize / frames;
        SetFilterLook(alpha, size);
        co_await engine::NextFrame();
    }
}

engine::Routine PopupController::FilterFadeOut() {
    const int frames = _filterAnimationFrames;
    float alpha = _defaultFilterColor.a;
    float size = _defaultFilterSize;
    for (int i = 0; i < frames; ++i) {
        alpha -= _defaultFilterColor.a / frames;
        size -= _defaultFilterSize / frames;
        SetFilterLook(alpha, size);
        co_await engine::NextFrame();
    }
    // The filter is switched off only if the stack is still empty at the end, since an active
    // window needs it.
    if (BlackFilter && _popupList.empty()) BlackFilter->gameObject()->SetActive(false);
}

// One fade at a time: two running together would write different values to the same material in
// the same frame.
void PopupController::StartFilterFade(engine::Routine fade) {
    if (_filterFade) StopRoutine(_filterFade);
    _filterFade = StartRoutine(std::move(fade));
}

// Orders are spaced by five, with the filter one step under the top window. With three windows the
// top one gets 16, the filter 15 and the lower two 1 and 6, so the filter covers all but the top.
void PopupController::OnStackSizeChanged(int n) {
    if (!_popupList.empty()) {
        const ShowingPopup& top = _popupList.back();
        if (auto* view = top.PopupTransition->PageInstance()) {
            if (auto* popup = view->GetComponent<Popup>()) {
                popup->SetOrderInLayer(n * 5 + 1);
                ApplyFilterColor(top.FilterColor);
                popup->SetSortingLayerName();
            }
        }
    }
    if (BlackFilter) {
        BlackFilter->SetSortingOrder(n * 5);
        BlackFilter->SetSortingLayerName("Overlay");
    }
    // Only the first window to open and the last to close start a fade. Going from one window to
    // two just moves the filter up.
    if (n == 1 && _previousSize <= 0) StartFilterFade(FilterFadeIn());
    // With no window before either (the stack starting up), there is nothing to fade: a fade from full
    // would dim the first frames and take their touches.
    if (n == 0 && _previousSize > 0) StartFilterFade(FilterFadeOut());
    // A fade-out still running hides the filter itself when it ends, so it is not cut short here.
    if (n == 0 && _previousSize <= 0 && !_filterFade.IsRunning() && BlackFilter)
        BlackFilter->gameObject()->SetActive(false);
    // Updated only after the comparisons above, which need the size from before this change.
    _previousSize = n;
    _filterTapTop = CurrentPopupTransition();
    // Lowers a window that has just been covered: the second window had order 11 while on top and
    // gets 6 once a third opens.
    for (int index = 0; index + 1 < n; ++index) {
        if (auto* view = _popupList[index].PopupTransition->PageInstance()) {
            if (auto* popup = view->GetComponent<Popup>()) popup->SetOrderInLayer(1 + 5 * index);
        }
    }
}

void PopupController::OnFilterTapped() {
    if (!_filterTapTop) return;
    auto remembered = std::find_if(_popupList.begin(), _popupList.end(),
                                   [&](const ShowingPopup& e) { return e.PopupTransition == _filterTapTop; });
    // The tap counts only if the remembered window is still on the stack and accepts filter taps.
    if (remembered == _popupList.end() || !remembered->IsFilterClickClose) return;
    if (BlackFilter) BlackFilter->SetSortingOrder(static_cast<int>(_popupList.size()));
    // Nothing is closed here. The tap is published with the top window, and AskCommonPopup turns
    // it into a Close answer for the question that belongs to that window.
    _onClickBackFilterSubject.OnNext(CurrentPopupTransition());
}
