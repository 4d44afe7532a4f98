#pragma once
// The settings page: the client's version, the push-message switch (kept on the server), the music,
// sound-effect and profile-photo switches (kept in the stored settings), and the community and legal
// links. Opening it replays the switches once with their current values, silently.

#include <memory>

#include "account/AccountTexts.h"
#include "account/ISubPageSettingViewModel.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/InstantWindow.h"

class SubPageSettingView : public InstantWindow {
public:
    static constexpr const char* VERSION_INFO_FORMAT = AccountTexts.settings.versionFormat;
    // How long the social app has to take the focus before the official page opens in the browser.
    static constexpr double OPEN_FACEBOOK_WAIT_SECONDS = 1.0;

    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonFaq;
    engine::Ref<engine::ui::Button> _buttonCenter;
    engine::Ref<engine::ui::Button> _buttonPolicy;
    engine::Ref<engine::ui::Button> _buttonConditions;
    engine::Ref<engine::ui::Button> _buttonFacebookOfficial;
    engine::Ref<engine::ui::Toggle> _toggleNotifications;
    engine::Ref<engine::ui::Toggle> _toggleMusic;
    engine::Ref<engine::ui::Toggle> _toggleSound;
    engine::Ref<engine::ui::Button> _buttonFacebookPicState;
    engine::Ref<engine::ui::Image> _imageFacebookPicState;
    engine::Ref<engine::ui::Text> _versionText;

    void Bind(std::shared_ptr<ISubPageSettingViewModel> viewModel);

    // Waits for the social app to take over; opens the official page's web address when it did not.
    engine::Routine CheckOpenFacebook();

    bool FlagForFacebookPicState() const { return _flagForFacebookPicState; }
    bool IsOpenFacebookApp() const { return _isOpenFacebookApp; }
    bool IsDoneInitUI() const { return _isDoneInitUI; }
    const std::shared_ptr<ISubPageSettingViewModel>& ViewModel() const { return _viewModel; }

protected:
    void Build() override;
    // Losing the focus after the deep link was opened means the social app took over.
    void OnApplicationFocus(bool hasFocus) override;

private:
    void OnClose();
    void OnFacebookOfficial();
    void OnFacebookPicState();
    void OnNotifications(bool isOn);
    void OnMusic(bool isOn);
    void OnSound(bool isOn);
    void ShowFacebookPicState(bool isOn);
    void ClickSound();

    std::shared_ptr<ISubPageSettingViewModel> _viewModel;
    bool _flagForFacebookPicState = false;
    bool _isOpenFacebookApp = false;
    bool _isDoneInitUI = false;
    engine::RoutineHandle _routineCheckFacebook;
};
