#pragma once
// The window of a numbered message: shows its record's title, body and buttons and reports every answer.
// Answering does not close it; whoever asked closes it.

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "shell/navigation/Popup.h"

class CommonPopup : public Popup {
public:
    // Button1 and Button2 answer a two-button window, Button3 the one button of a one-button window, Close
    // the close button or a tap on the dimming filter.
    enum class SelectType { Button1 = 0, Button2 = 1, Button3 = 2, Close = 3 };

    engine::Routine Open() override { co_return; }
    engine::Routine Close() override { co_return; }

    // Every answer, until the window is destroyed.
    engine::rx::Observable<SelectType> OnSelectAsObservable() const {
        return _selectTypeSubject.AsObservable();
    }

protected:
    engine::rx::Subject<SelectType> _selectTypeSubject;
};
