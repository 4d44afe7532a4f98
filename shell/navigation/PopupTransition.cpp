/*
 * Runs a window's opening and closing by finding the Popup component on the live view and awaiting
 * that component's own routine. Failures do not reach the caller: the routine just ends, and only
 * a success is announced through TransitionEvent. The view therefore has to exist before either
 * routine starts.
 */
#include "shell/navigation/PopupTransition.h"

#include "engine/assets/AnyAsset.h"
#include "engine/core/Log.h"
#include "foundation/QmDebugger.h"
#include "shell/overlays/LoadingShortTransition.h"

PopupTransition::PopupTransition() {
    // Raising one flag lowers the other; the properties announce their current false at once, which
    // touches nothing.
    _isLongVersionLoading
        .Subscribe([this](bool on) {
            // With short up, raising long sets short to false; that runs the other handler with on
            // == false, which stops there, so the two never loop.
            if (on && _isShortVersionLoading.Value()) _isShortVersionLoading.SetValue(false);
        })
        .AddTo(_flagLinks);
    _isShortVersionLoading
        .Subscribe([this](bool on) {
            if (on && _isLongVersionLoading.Value()) _isLongVersionLoading.SetValue(false);
        })
        .AddTo(_flagLinks);
}

PopupTransition::~PopupTransition() {
    // The handlers capture a raw this, so they are detached before the object's parts go away.
    _flagLinks.Dispose();
}

engine::Routine PopupTransition::Open() {
    LoadingShortTransition::StartLoading(true);
    Popup* popup = nullptr;
    std::string lookupError;
    try {
        popup = GetPopupInstance<Popup>();
    } catch (const std::exception& e) {
        lookupError = e.what();
    }
    LoadingShortTransition::EndLoading();
    if (!popup) {
        QmDebugger::Log("Exception for open PopupTransition : " + lookupError);
        // The pop-up stack's level for a short-loading window would otherwise stay up until the watchdog.
        if (IsShortVersionLoading()) LoadingShortTransition::EndLoading();
        co_return;
    }
    // Lives in the coroutine frame, so the callback's reference stays valid while the window's
    // routine is suspended.
    std::exception_ptr error;
    co_await EnumeratorExtention::ToSafeEnumerator(popup->Open(),
                                                   [&error](std::exception_ptr e) { error = e; });
    if (error) {
        QmDebugger::LogError(engine::DescribeError(error));
        if (IsShortVersionLoading()) LoadingShortTransition::EndLoading();
        co_return;
    }
    TransitionEvent.OnNext(Event::Open);
    LoadingShortTransition::EndLoading();
}

engine::Routine PopupTransition::Close() {
    Popup* popup = nullptr;
    try {
        popup = GetPopupInstance<Popup>();
    } catch (const std::exception& e) {
        QmDebugger::LogError(e.what());
    }
    if (!popup) co_return;
    std::exception_ptr error;
    co_await EnumeratorExtention::ToSafeEnumerator(popup->Close(),
                                                   [&error](std::exception_ptr e) { error = e; });
    // After a failed closing, CloseAsObservable subscribers get nothing and keep waiting.
    if (!error) TransitionEvent.OnNext(Event::Close);
}

engine::rx::Observable<PopupTransition::Event> PopupTransition::CloseAsObservable() const {
    return TransitionEvent.AsObservable().First([](Event e) { return e == Event::Close; });
}

std::string PopupTransition::SimpleName(const std::type_info& type) {
    std::string name = engine::ReadableTypeName(type);
    // For "a::b::Menu" the last "::" is at 4, so substr(6) gives "Menu".
    auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}
