#pragma once
// Stream operators that ask a numbered pop-up for each value of a stream, and close the top window.
//
//     ObservablePopupExtensions::OpenAndCloseCommonPopup(deleteButton->OnClickAsObservable(), 31)
//         .Where([](CommonPopup::SelectType answer) { return answer == CommonPopup::SelectType::Button1; })
//         .Subscribe([this](CommonPopup::SelectType) { DeleteHome(); })
//         .AddTo(this);

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/rx/Observable.h"
#include "shell/navigation/PopupController.h"

class ObservablePopupExtensions {
public:
    using SetupTransition = std::function<void(CommonPopupTransition&)>;

    // For each value, the first answer of the number (PopupController::ObservableCommonPopupSelectButton);
    // the answers of successive values are merged.
    template <class T>
    static engine::rx::Observable<CommonPopup::SelectType> OpenCommonPopup(
        const engine::rx::Observable<T>& source, int popupID) {
        return source.SelectMany([popupID](const T&) {
            auto* popups = PopupController::Instance();
            if (!popups)
                throw std::runtime_error("no pop-up controller to open common pop-up " +
                                         std::to_string(popupID));
            return popups->ObservableCommonPopupSelectButton(popupID);
        });
    }
    // The same, after `setupTransition` has run once, now, on the number's description.
    template <class T>
    static engine::rx::Observable<CommonPopup::SelectType> OpenCommonPopup(
        const engine::rx::Observable<T>& source, int popupID, const SetupTransition& setupTransition) {
        auto* popups = PopupController::Instance();
        if (auto transition = popups ? popups->GetCommonPopupTransition(popupID) : nullptr;
            transition && setupTransition)
            setupTransition(*transition);
        return OpenCommonPopup(source, popupID);
    }

    // For each value, the animated close of the top window, then the value.
    template <class T>
    static engine::rx::Observable<T> CloseCommonPopup(const engine::rx::Observable<T>& source) {
        return source.SelectMany([](const T& value) {
            return engine::rx::Create<T>([value](const engine::rx::Observer<T>& down) {
                auto* popups = PopupController::Instance();
                if (!popups || !popups->StartRoutine(CloseThen(popups, [down, value] {
                        down.OnNext(value);
                        down.OnCompleted();
                    }))) {
                    down.OnNext(value);
                    down.OnCompleted();
                }
            });
        });
    }

    // Asks, closes the window, then passes the answer on.
    template <class T>
    static engine::rx::Observable<CommonPopup::SelectType> OpenAndCloseCommonPopup(
        const engine::rx::Observable<T>& source, int popupID) {
        return CloseCommonPopup(OpenCommonPopup(source, popupID));
    }
    template <class T>
    static engine::rx::Observable<CommonPopup::SelectType> OpenAndCloseCommonPopup(
        const engine::rx::Observable<T>& source, int popupID, const SetupTransition& setupTransition) {
        return CloseCommonPopup(OpenCommonPopup(source, popupID, setupTransition));
    }

private:
    static engine::Routine CloseThen(PopupController* popups, std::function<void()> then) {
        co_await popups->Close();
        then();
    }
};
