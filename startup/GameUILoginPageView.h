#pragma once
// The title and sign-in page: asks for consent once per phone, starts the cloud services, then offers the
// sign-in buttons or, to a player who signed in on this phone before, a welcome and tap-to-start. The
// login answer replaces the page; until then the page holds a lock against double sign-ins and the
// loading overlay levels it opened, and ends each of those levels once on every way out.

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "net/Domain/Login/Login.h"
#include "net/EventCenter.h"
#include "shell/ui/Kit.h"
#include "world/RemoteConfigController.h"

class GameUILoginPageView : public engine::Component {
public:
    // The page's parts, made when the page is created.
    engine::Ref<engine::ui::Button> _buttonGuestLogin;
    engine::Ref<engine::ui::Button> _buttonGameCenterLogin;  // always hidden
    engine::Ref<engine::ui::Button> _buttonGoogleLogin;
    engine::Ref<engine::ui::Button> _buttonFacebookLogin;
    engine::Ref<engine::ui::Button> _buttonAppleSignIn;  // wired, never shown on this page
    engine::Ref<engine::ui::Button> _buttonTapToStart;
    engine::Ref<engine::ui::Text> _txtUsername;
    engine::Ref<engine::GameObject> _txtWelcomeGroup;
    engine::Color _colorMale = Kit::Theme::Male;
    engine::Color _colorFemale = Kit::Theme::Female;
    engine::Ref<::UserCharacterController> _userCharacterController;
    engine::Ref<engine::ui::InputField> _ipInput;
    // One line under the field: why the typed address is not used; empty while it is.
    engine::Ref<engine::ui::Text> _txtIpRefusal;

    // Opens the update window over the page when one is due.
    std::function<void()> ShowPopupForUpdateApplication = [] {
        if (auto* remote = RemoteConfigController::Instance())
            remote->ShowPopupForUpdateApplicationAsRoutine();
    };
    // Ends the application when the services never became ready. The executable ends its frame loop on
    // SIGTERM and shuts down in order; elsewhere the signal's default ends the process.
    std::function<void()> QuitApplication = [] { std::raise(SIGTERM); };

    void Bind();
    void ShowLoginButtons();
    engine::Routine ClickButtonTapToStart();
    // Asks the probe page through the cloud services (with their time-out) and hands the answer on.
    engine::Routine CheckInternetConnection(std::function<void(bool reachable)> action);
    engine::Routine HideLoadingIcon();
    void ListenerWarning(int32_t popupId);
    void ListenerGetCreateAvatarSet(const std::vector<Domain::CreateAvatar::CreateAvatarSet>& sets);
    // A refused login (banned or locked) gives the buttons back once its pop-up is answered.
    void ListenerUserLogin(const Domain::Login::Login& login);
    void OnIpInputValueChangeEvent(const std::string& text);
    void ShowLoadingIcon();
    void ShowPopupWarning();

    bool IsLogin() const { return _isLogin; }
    bool ResultFromServices() const { return _resultFromServices; }
    // Overlay levels this page opened for a sign-in or a tap and has not ended yet.
    int OpenSignInLevels() const { return _signInLevels; }

protected:
    // Builds the page at the reference layout.
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void BuildPage();
    void StartServices();
    void OnServicesResult(bool result);
    void ReportAppActivation();
    void ShowUpdatePopupIfNeeded();
    // A sign-in button's road: lock, start the provider's sign-in, then the overlay.
    void SignIn(void (*start)());
    void OpenSignInLevel();
    void EndSignInLevel();
    void AfterInternetCheck(bool reachable);
    engine::Routine AwaitRefusedLoginAnswer(int popupId);
    void OnGoogleLogin();
    void OnFacebookLogin();
    void OnAppleSignIn();
    void OnGuestLogin();
    void OnGuestLoginConfirmed();
    void OnTapToStart();

    bool _isLogin = false;
    engine::rx::Subject<engine::rx::Unit> _subjectForGuestLogin;
    engine::rx::Subject<bool> _observerForResult;
    engine::rx::Subject<bool> _observerForServicesResult;
    bool _resultFromServices = false;
    bool _servicesLevelOpen = false;
    int _signInLevels = 0;
    std::vector<EventCenter::Subscription> _listeners;
};
