#pragma once
// The settings page's view model: no state, and a push-message setter that does nothing.

#include "account/ISubPageSettingViewModel.h"

class SubPageSettingViewModel : public ISubPageSettingViewModel {
public:
    void SetNotificationState(bool /*isOn*/) override {}
};
