#include "shell/navigation/PopupController.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "foundation/EnumeratorExtention.h"
#include "foundation/QmDebugger.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/LoadingShortTransition.h"

namespace {
auto StoreIn(std::exception_ptr& slot) {
    return [&slot](std::exception_ptr e) { slot = e; };
}
}  // namespace

void PopupController::Awake() {
    _instance = this;
    Initialize();
}

void PopupController::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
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
        _defaultFilterColor = _filterMaterial->GetColor(FILTER_COLOR_SHADER_PROPERTY_NAME);
        _defaultFilterSize = _filterMaterial->GetFloat("_Size");
    }
    _previousSize = 0;
    OnStackSizeChanged(0);
}

std::shared_ptr<CommonPopupTransition> PopupController::GetCommonPopupTransition(int id) {
    return TransitionLoader::GetCommonPopupTransition(id, &CommonPopupTransitions, _commonPopupResourcePath);
}

std::shared_ptr<PopupTransition> PopupController::CurrentPopupTransition() const {
    return _popupList.empty() ? nullptr : _popupList.back().PopupTransition;
}

engine::Routine PopupController::OpenCommonSubPage(std::string transitionName,
                                                   engine::CancellationToken cancel) {
    auto transition = TransitionLoader::GetCommonSubPageTransition(transitionName, &SubPageTransitions,
                                                                   _subPageResourcePath);
    if (!transition) co_return;
    std::exception_ptr error;
    co_await EnumeratorExtention::ToSafeEnumerator(Open(transition, cancel), StoreIn(error), cancel);
    if (error) std::rethrow_exception(error);
}

engine::Routine PopupController::OpenCommonPopup(int id, engine::CancellationToken cancel) {
    auto transition = GetCommonPopupTransition(id);
    if (!transition) co_return;
    std::exception_ptr error;
    co_await EnumeratorExtention::ToSafeEnumerator(Open(transition, cancel), StoreIn(error), cancel);
    if (error) std::rethrow_exception(error);
}

engine::rx::Observable<CommonPopup::SelectType> PopupController::ObservableCommonPopupSelectButton(int id) {
    // Opens the window; answers are wired with the window view.
    engine::Ref<PopupController> self = this;
    return engine::rx::Create<CommonPopup::SelectType>([self, id](const auto&) {
        if (self) self->StartRoutine(self->OpenCommonPopup(id));
    });
}

engine::Routine PopupController::Open(std::shared_ptr<PopupTransition> transition,
                                      engine::CancellationToken cancel) {
    if (transition) co_await OpenRoutine(std::move(transition), std::move(cancel));
}

void PopupController::OpenPreprocessing(PopupTransition& transition) {
    transition.BeginLoading();
    StartLoading(transition);
}

void PopupController::StartLoading(const PopupTransition& transition) {
    if (transition.IsShortVersionLoading()) LoadingShortTransition::StartLoading(true);
}

void PopupController::EndLoading(const PopupTransition& transition) {
    if (transition.IsShortVersionLoading()) LoadingShortTransition::EndLoading();
}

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
            if (!error && cancel.IsCancellationRequested()) {
                co_await EnumeratorExtention::ToSafeEnumerator(Close(), StoreIn(error));
            }
            opened = !error;
        }
    }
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
    if (cancel.IsCancellationRequested()) co_return;
    if (error) std::rethrow_exception(error);
    transition->InstantiatePage(gameObject()->transform());
    try {
        transition->BindLoadedModels();
    } catch (const std::exception& e) {
        transition->DestroyPageInstance();
        QmDebugger::Log(std::string("Exception for Load Page : ") + e.what());
        throw;
    }
    co_await transition->LoadImage();
    Push(ShowingPopup(transition, std::nullopt, true));
    _isProcessingPopup.push_back(transition);
    if (auto* view = transition->PageInstance()) view->SetActive(true);
}

void PopupController::Push(ShowingPopup entry) {
    _popupList.push_back(std::move(entry));
    OnStackSizeChanged(static_cast<int>(_popupList.size()));
}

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
    top->TransitionEvent.OnNext(PopupTransition::Event::Close);
    RemoveEntry(top);
    top->DestroyPageInstance();
}

void PopupController::CloseImmediateUntilSelectedPage(const std::shared_ptr<PopupTransition>& transition) {
    const size_t n = _popupList.size();
    for (size_t i = 0; i < n; ++i) {
        if (CurrentPopupTransition() == transition) return;
        CloseImmediately();
    }
}

engine::Routine PopupController::CloseToSelectedPageQuickly(std::shared_ptr<PopupTransition> transition,
                                                            bool mySelfToo) {
    co_await Close();
    CloseImmediateUntilSelectedPage(transition);
    if (mySelfToo) CloseImmediately();
}

void PopupController::CloseSelectStartAsRoutine(std::shared_ptr<PopupTransition> transition, bool mySelfToo) {
    StartRoutine(CloseToSelectedPageQuickly(std::move(transition), mySelfToo));
}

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
    if (_closeallRoutine) StopRoutine(_closeallRoutine);
    _closeallRoutine = {};
}

void PopupController::CloseAllStartAsRoutine() {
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
    _popupList.back().FilterColor = filterColor;
    ApplyFilterColor(filterColor);
}

void PopupController::SetFilterClickClose(bool isFilterClickClose) {
    if (!_popupList.empty()) _popupList.back().IsFilterClickClose = isFilterClickClose;
}

void PopupController::SetFilterLook(float alpha, float size) {
    if (!_filterMaterial) return;
    engine::Color tint = _defaultFilterColor;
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
    if (BlackFilter) BlackFilter->gameObject()->SetActive(false);
}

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
    if (n == 1 && _previousSize <= 0) StartRoutine(FilterFadeIn());
    if (n == 0) StartRoutine(FilterFadeOut());
    _previousSize = n;
    _filterTapTop = CurrentPopupTransition();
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
    if (remembered == _popupList.end() || !remembered->IsFilterClickClose) return;
    if (BlackFilter) BlackFilter->SetSortingOrder(static_cast<int>(_popupList.size()));
    _onClickBackFilterSubject.OnNext(CurrentPopupTransition());
}
