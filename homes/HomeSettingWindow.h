#pragma once
// What the home settings, rename and category windows share: each follows the settings answers from its
// first bind until it goes.

#include "net/Domain/Home/HomeSetting.h"
#include "shell/navigation/InstantWindow.h"

class HomeSettingWindow : public InstantWindow {
public:
    virtual void ListenerHomeSettingResult(const Domain::Home::HomeSettingResponse& result) = 0;

protected:
    void ListenForSettingAnswers();
    void OnDestroy() override;

private:
    bool _listening = false;
};
