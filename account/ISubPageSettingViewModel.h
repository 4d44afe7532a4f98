#pragma once
// What the settings page is bound with. The push-message switch goes to the server straight from the page,
// so the one operation has nothing left to do; it stays for the page's binding.

class ISubPageSettingViewModel {
public:
    virtual ~ISubPageSettingViewModel() = default;
    virtual void SetNotificationState(bool isOn) = 0;
};
