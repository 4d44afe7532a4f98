/*
 * Builds the title and sign-in page and takes the player from consent to the game socket. Bind
 * works on the parts Awake built: it starts the cloud services, at once or after the consent
 * window, and shows either the sign-in buttons or tap-to-start. The buttons go through SignIn,
 * while a tap waits for the services, probes the internet and connects the socket for a known
 * user. Both roads share the _isLogin lock and the _signInLevels count, which the event listeners
 * and HideLoadingIcon release. The sign-in buttons do nothing until the services are initialised.
 */
#include "startup/GameUILoginPageView.h"

#include <memory>

#include "characters/AvatarView.h"
#include "engine/core/GameObject.h"
#include "foundation/Listen.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "net/CloudServiceHandler.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/ServerAddressPolicy.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "startup/StartupSubPageTransitions.h"
#include "startup/StartupTexts.h"
#include "world/GameController.h"

namespace {

// The game's name across the title art, and the player's name under the welcome.
constexpr float kNameSize = 72;
constexpr float kUsernameSize = 38;

constexpr int POPUP_NOT_SIGNED_IN = 21;
constexpr int POPUP_SERVICES_NOT_READY = 35;
constexpr int POPUP_NOTICE = 1;
constexpr int POPUP_BANNED = 4;
constexpr int POPUP_LOCKED = 5;

// Compares ids over the open popups, skipping entries that are not common popups. With 21 and 4
// open, asking for 4 gives true and for 5 false; without a controller the answer is false.
bool IsCommonPopupShown(int id) {
    auto* popups = PopupController::Instance();
    if (!popups) return false;
    for (const auto& entry : popups->PopupList()) {
        auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get());
        if (common && common->ID() == id) return true;
    }
    return false;
}

}  // namespace

void GameUILoginPageView::Awake() {
    BuildPage();
}

// The tree reads top-down like the page: on the left the title art over the player's avatar, on the right
// the welcome over the start and sign-in buttons, and the server-address field under the avatar.
void GameUILoginPageView::BuildPage() {
    namespace ui = engine::ui::build;
    using Kit::Theme;
    const auto& T = StartupTexts.title;
    auto page = Kit::Page(*gameObject(), Kit::Reference::Landscape);
    ui::Panel(page, "Background").Anchor(ui::Fill).Fill(Theme::Backdrop);
    auto art = ui::Panel(page, "TitleArt").Size(480, 200).At(-280, 180).Fill(Theme::TitleArt);
    ui::Text(art, "TitleText").Anchor(ui::Fill).Value(T.name).Size(kNameSize).Bold().Colour(Theme::Heading);

    auto character = ui::Panel(page, "UserCharacter").Size(180, 240).At(-280, -40);
    // The avatar view sits on the same object as the character controller, because Bind reaches it
    // through that controller's game object.
    character.gameObject()->AddComponent<AvatarView>();
    _userCharacterController = character.gameObject()->AddComponent<::UserCharacterController>();
    _userCharacterController->AvatarTransform = character.rectTransform();

    auto welcome = ui::Column(page, "WelcomeGroup").Size(480, 110).At(270, 200).Spacing(14);
    _txtWelcomeGroup = welcome.gameObject();
    ui::Text(welcome, "WelcomeText").Size(480, 44).Value(T.welcome).Style(Kit::Text::Body);
    _txtUsername =
        ui::Text(welcome, "TxtUsername").Size(480, 52).Size(kUsernameSize).Bold().Colour(_colorMale);

    // Shares the Facebook button's spot: the two faces never show together.
    _buttonTapToStart = Kit::Primary(page, "ButtonTapToStart").Size(440, 72).At(270, 0).Label(T.tapToStart);
    // The sign-in buttons shown stack down from under the welcome; hidden ones take no room.
    auto signIn =
        ui::Column(page, "SignIn").Pivot({0.5f, 1}).At(270, 120).Width(480).Spacing(12).FitContent();
    // The order of creation is the order of the stack. With Google, Facebook and guest shown,
    // Google spans y 120 to 48, and after the gap of 12 Facebook spans 36 to -36, which is where
    // the 72 high tap-to-start button at y 0 lies.
    _buttonGoogleLogin = Kit::Brand(signIn, "ButtonGoogleLogin", Theme::Google).Size(480, 72).Label(T.google);
    _buttonFacebookLogin =
        Kit::Brand(signIn, "ButtonFacebookLogin", Theme::Facebook).Size(480, 72).Label(T.facebook);
    _buttonGuestLogin = Kit::Secondary(signIn, "ButtonGuestLogin").Size(480, 72).Label(T.guest);
    _buttonAppleSignIn = Kit::Brand(signIn, "ButtonAppleSignIn", Theme::Apple).Size(480, 72).Label(T.apple);
    _buttonGameCenterLogin =
        Kit::Brand(signIn, "ButtonGameCenterLogin", Theme::Apple).Size(480, 72).Label(T.gameCenter);

    _ipInput = Kit::TextField(page, "IpInput")
                   .Size(480, 56)
                   .At(-280, -230)
                   .FontSize(Theme::SmallSize)
                   .Placeholder(T.addressHint);
    // Why a typed address is not used, so the player does not wonder where the connection went.
    _txtIpRefusal = ui::Text(page, "IpRefusal").Size(520, 32).At(-280, -275).Style(Kit::Text::Refusal);
}

void GameUILoginPageView::Bind() {
    namespace Stored = Utilities::StoredSettings;
    auto* world = GameController::Instance();
    // Zero means no consent is stored yet; any other value counts as given.
    const bool consentGiven = Stored::ResultGdprSdk.Get() != 0;

    // Subscribed before the services can start, since a subject does not repeat a result to those
    // who subscribe later.
    engine::ui::build::BindWhileAlive(_observerForServicesResult.AsObservable(), this,
                                      [this](bool result) { OnServicesResult(result); });

    if (consentGiven) {
        ShowUpdatePopupIfNeeded();
        // The level is opened and flagged before the services start, so a result that comes at
        // once already finds a level to end.
        LoadingShortTransition::StartLoading(true);
        _servicesLevelOpen = true;
        StartServices();
    } else {
        // The window answers through _observerForResult, whose subscription below starts the
        // services. No loading level is opened on this road, so _servicesLevelOpen stays false.
        Windows::Open<PageTransitions::SubPage::SubPageGDPRTransition>(
            engine::rx::Observer<bool>(_observerForResult.AsObserver()));
    }
    engine::ui::build::BindWhileAlive(_observerForResult.AsObservable(), this, [this] { StartServices(); });

    // Bind can run more than once on the same page; without this check each event would then be
    // handled twice.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_GET_CREATEAVATAR_SET, this,
                                    &GameUILoginPageView::ListenerGetCreateAvatarSet));
        _listeners.push_back(Listen(QMGameEvent::GAME_WARNING, this, &GameUILoginPageView::ListenerWarning));
        _listeners.push_back(
            Listen(QMGameEvent::GAME_USER_LOGIN, this, &GameUILoginPageView::ListenerUserLogin));
    }

    if (world && world->AvatarViewModel && _userCharacterController) {
        if (auto* avatar = _userCharacterController->gameObject()->GetComponent<AvatarView>())
            avatar->Bind(world->AvatarViewModel, false);
    }
    if (world) {
        world->SetStatusOfChatView(false, true);
        world->SetStatusOfTopView(false);
    }

    if (_ipInput) {
        // The text already in the field goes through the address check by hand, since the change
        // event reports only later edits. Without this call SocketIp would keep its earlier value
        // until the player typed.
        OnIpInputValueChangeEvent(_ipInput->text());
        engine::ui::build::BindWhileAlive(_ipInput->OnValueChanged(), this, [this](const std::string& text) {
            OnIpInputValueChangeEvent(text);
        });
    }

    ReportAppActivation();

    engine::ui::build::Bind(_buttonGoogleLogin).OnClick(this, &GameUILoginPageView::OnGoogleLogin);
    engine::ui::build::Bind(_buttonGuestLogin).OnClick(this, &GameUILoginPageView::OnGuestLogin);
    engine::ui::build::Bind(_buttonFacebookLogin).OnClick(this, &GameUILoginPageView::OnFacebookLogin);
    engine::ui::build::Bind(_buttonAppleSignIn).OnClick(this, &GameUILoginPageView::OnAppleSignIn);
    engine::ui::build::BindWhileAlive(_subjectForGuestLogin.AsObservable(), this,
                                      [this] { OnGuestLoginConfirmed(); });

    // Both faces start hidden, then one is brought up. Tap-to-start is not in this list:
    // ShowLoginButtons hides it, and the road for a known player shows it.
    if (_txtWelcomeGroup) _txtWelcomeGroup->SetActive(false);
    if (_txtUsername) _txtUsername->SetText("");
    for (const auto* button : {&_buttonGuestLogin, &_buttonFacebookLogin, &_buttonGameCenterLogin,
                               &_buttonGoogleLogin, &_buttonAppleSignIn})
        engine::SetShown(*button, false);

    // Without a game controller the player counts as not logged in. This early return also leaves
    // tap-to-start without a click handler, which is bound only on the road below.
    if (!world || !world->CheckIsLogined()) {
        ShowLoginButtons();
        return;
    }
    engine::SetShown(_buttonTapToStart, true);
    if (_txtWelcomeGroup) _txtWelcomeGroup->SetActive(true);
    if (_txtUsername && world->CurrentUserProfile) {
        _txtUsername->SetText(world->CurrentUserProfile->Username());
        _txtUsername->SetColor(world->CurrentUserProfile->IsMale() ? _colorMale : _colorFemale);
    }
    engine::ui::build::Bind(_buttonTapToStart).OnClick(this, &GameUILoginPageView::OnTapToStart);
}

// Serves the first showing and also the way back from the welcome, when a tap finds no signed-in
// user. That is why it clears the welcome group and the name as well as showing buttons.
void GameUILoginPageView::ShowLoginButtons() {
    engine::SetShown(_buttonTapToStart, false);
    if (_txtWelcomeGroup) _txtWelcomeGroup->SetActive(false);
    if (_txtUsername) _txtUsername->SetText("");
    engine::SetShown(_buttonGuestLogin, true);
    engine::SetShown(_buttonFacebookLogin, true);
    engine::SetShown(_buttonGoogleLogin, true);
    engine::SetShown(_buttonGameCenterLogin, false);
    engine::SetShown(_buttonAppleSignIn, false);
}

// The outcome comes back through the subject to OnServicesResult.
void GameUILoginPageView::StartServices() {
    if (auto* cloud = CloudServiceHandler::Instance()) cloud->StartServices(_observerForServicesResult);
}

// The flag is cleared in the same step that reads it, so a second result cannot end a level that
// belongs to someone else.
void GameUILoginPageView::OnServicesResult(bool result) {
    _resultFromServices = result;
    // Only the level this page opened for the start: on the consent road there is none to end.
    if (std::exchange(_servicesLevelOpen, false)) LoadingShortTransition::EndLoading();
    if (result) ShowUpdatePopupIfNeeded();
}

void GameUILoginPageView::ShowUpdatePopupIfNeeded() {
    auto* world = GameController::Instance();
    // The popup function is a replaceable member and may be empty; calling an empty std::function
    // would throw.
    if (world && world->NeedShowUpdatePopup && ShowPopupForUpdateApplication) ShowPopupForUpdateApplication();
}

// Runs from Bind and on each regained focus. A kit that is already initialised gets the report at
// once, otherwise it is initialised first and the report follows on success. A std::exception
// thrown on the way costs only the report and not the page.
void GameUILoginPageView::ReportAppActivation() {
    try {
        auto& social = services::Registry::Social();
        if (social.IsInitialized()) {
            social.ActivateApp();
            return;
        }
        // The callback captures nothing and looks the service up again, so it does not depend on
        // this page still being there.
        social.Initialize([](const services::Outcome<>& outcome) {
            if (outcome.IsSucceeded()) services::Registry::Social().ActivateApp();
        });
    } catch (const std::exception& e) {
        QmDebugger::LogWarning(std::string("No social network kit to report the app activation to: ") +
                               e.what());
    }
}

void GameUILoginPageView::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ReportAppActivation();
}

// The overlay's level count is shared with other code, so the page keeps its own count of what it
// added and later takes back no more than that.
void GameUILoginPageView::OpenSignInLevel() {
    LoadingShortTransition::StartLoading(true);
    ++_signInLevels;
}

// With no level open this does nothing, so several ways out may each call it: at a count of 1 the
// first call ends the level and the second returns at once. The page's own count drops even when
// the overlay has no level left to end.
void GameUILoginPageView::EndSignInLevel() {
    if (_signInLevels == 0) return;
    --_signInLevels;
    // Opening a window ends one level, so a pop-up shown over the sign-in (a refused login's) may have
    // taken this one already; ending it again would take someone else's.
    if (auto* overlay = LoadingShortTransition::Current(); overlay && overlay->LoadingCount() > 0)
        LoadingShortTransition::EndLoading();
}

void GameUILoginPageView::SignIn(void (*start)()) {
    auto* cloud = CloudServiceHandler::Instance();
    // The lock turns away a second press while a sign-in is under way. On this road it is released
    // by a warning, by an answered refusal or by HideLoadingIcon.
    if (!cloud || !cloud->ServicesInitialized() || _isLogin) return;
    _isLogin = true;
    start();
    OpenSignInLevel();
}

// The callbacks passed to SignIn use the instance without a null check, because SignIn has tested
// it just before calling them.
void GameUILoginPageView::OnGoogleLogin() {
    SignIn([] { CloudServiceHandler::Instance()->GetGoogleCredential(); });
}

void GameUILoginPageView::OnFacebookLogin() {
    SignIn([] { CloudServiceHandler::Instance()->FacebookLoginIn(); });
}

void GameUILoginPageView::OnAppleSignIn() {
    SignIn([] { CloudServiceHandler::Instance()->GetAppleSignInCredential(); });
}

// The guest road asks for confirmation first and takes no lock yet, so leaving that window without
// confirming keeps the other buttons usable.
void GameUILoginPageView::OnGuestLogin() {
    auto* cloud = CloudServiceHandler::Instance();
    if (!cloud || !cloud->ServicesInitialized()) return;
    Windows::Open<PageTransitions::SubPage::SubPageGuestLoginTransition>(
        engine::rx::Observer<engine::rx::Unit>(_subjectForGuestLogin.AsObserver()));
}

// SignIn repeats the checks, since the services or the lock may have changed while the window was
// open.
void GameUILoginPageView::OnGuestLoginConfirmed() {
    SignIn([] { CloudServiceHandler::Instance()->AnonymouslySignIn(); });
}

void GameUILoginPageView::OnTapToStart() {
    StartRoutine(ClickButtonTapToStart());
}

// The overlay goes up before the wait for the services, but the lock is taken only after it. Two
// taps during the wait therefore open two levels: the first routine to resume takes the lock, and
// the other finds it taken and ends one level, which leaves one.
engine::Routine GameUILoginPageView::ClickButtonTapToStart() {
    OpenSignInLevel();
    auto servicesReady = engine::Until([] {
        auto* cloud = CloudServiceHandler::Instance();
        return cloud && cloud->ServicesInitialized();
    });
    co_await servicesReady;
    if (_isLogin) {
        // A second tap while the first is under way gives back the level it just opened.
        EndSignInLevel();
        co_return;
    }
    _isLogin = true;
    // The answer may come after the page is destroyed; the reference is then empty and the answer
    // is dropped.
    engine::Ref<GameUILoginPageView> self(this);
    auto check = CheckInternetConnection([self](bool reachable) {
        if (self) self->AfterInternetCheck(reachable);
    });
    co_await std::move(check);
}

engine::Routine GameUILoginPageView::CheckInternetConnection(std::function<void(bool reachable)> action) {
    // Shared with the answer, which may come after this page is gone.
    auto answer = std::make_shared<std::optional<bool>>();
    // Without a cloud service the answer is set to false straight away, so the wait below still
    // ends and the action still hears of it.
    if (auto* cloud = CloudServiceHandler::Instance()) {
        cloud->CheckInternetConnection([answer](bool reachable) { *answer = reachable; });
    } else {
        *answer = false;
    }
    auto done = engine::Until([answer] { return answer->has_value(); });
    co_await done;
    if (action) action(**answer);
}

void GameUILoginPageView::AfterInternetCheck(bool reachable) {
    if (!reachable) {
        EventCenter::Broadcast(QMGameEvent::GAME_ERROR, int32_t{CloudServiceHandler::POPUP_NO_INTERNET});
        return;
    }
    auto* cloud = CloudServiceHandler::Instance();
    // For a known user only the connection is started here. The lock and the level stay until one
    // of the event listeners releases them or the page goes away.
    if (cloud && cloud->User()) {
        auto* world = GameController::Instance();
        if (auto* socket = SocketHandler::Instance()) socket->ConnectServer(world ? world->SocketIp : "");
        return;
    }
    StartRoutine(HideLoadingIcon());
    auto* popups = PopupController::Instance();
    if (!popups) return;
    if (cloud && cloud->ServicesInitialized()) {
        // The services are up but nobody is signed in: answering this popup swaps the welcome for
        // the sign-in buttons and frees the lock for them.
        engine::ui::build::BindWhileAlive(popups->ObservableCommonPopupSelectButton(POPUP_NOT_SIGNED_IN),
                                          this, [this] {
                                              ShowLoginButtons();
                                              _isLogin = false;
                                              Windows::CloseTop();
                                          });
    } else {
        _isLogin = false;
        // Any choice on this popup ends the application. The reference guards the call, because
        // QuitApplication is a member of the page.
        popups->ObservableCommonPopupSelectButton(POPUP_SERVICES_NOT_READY)
            .Subscribe([self = engine::Ref<GameUILoginPageView>(this)](CommonPopup::SelectType) {
                QmDebugger::Log("The services never became ready; quitting");
                if (self && self->QuitApplication) self->QuitApplication();
            })
            .AddTo(this);
    }
}

// Frees the lock first and keeps the overlay up for one more second. A sign-in started within that
// second adds its own level, so the count goes from 1 to 2 and back to 1, and the new level stays
// open.
engine::Routine GameUILoginPageView::HideLoadingIcon() {
    _isLogin = false;
    auto second = engine::Seconds(1);
    co_await second;
    EndSignInLevel();
}

// The popup id is not read. A warning that arrives with no sign-in under way finds the lock free
// and changes nothing.
void GameUILoginPageView::ListenerWarning(int32_t) {
    // A cancelled or failed sign-in: the buttons work again and the sign-in's level goes with it.
    if (std::exchange(_isLogin, false)) EndSignInLevel();
}

// Only the arrival of the sets matters here, not their content: it releases the lock and, a second
// later, the overlay level.
void GameUILoginPageView::ListenerGetCreateAvatarSet(
    const std::vector<Domain::CreateAvatar::CreateAvatarSet>&) {
    StartRoutine(HideLoadingIcon());
}

void GameUILoginPageView::ListenerUserLogin(const Domain::Login::Login& login) {
    // Accepted logins pass by, and so do refusals that arrive while this page has no sign-in under
    // way. A login that is both banned and locked waits for the banned popup, id 4.
    if (!(login.IsBan || login.IsLock) || !_isLogin) return;
    StartRoutine(AwaitRefusedLoginAnswer(login.IsBan ? POPUP_BANNED : POPUP_LOCKED));
}

// The login handling shows the refusal and closes it on the answer; the page waits for that close.
engine::Routine GameUILoginPageView::AwaitRefusedLoginAnswer(int popupId) {
    // The popup may not be up yet when the login event arrives. Waiting only for its absence would
    // then end at once and free the buttons too early, so the routine waits first for it to appear
    // and then for it to close.
    auto shown = engine::Until([popupId] { return IsCommonPopupShown(popupId); });
    co_await shown;
    auto answered = engine::Until([popupId] { return !IsCommonPopupShown(popupId); });
    co_await answered;
    // A warning may have released the lock during the wait; the exchange then returns false and
    // the level is not ended twice.
    if (std::exchange(_isLogin, false)) EndSignInLevel();
}

void GameUILoginPageView::OnIpInputValueChangeEvent(const std::string& text) {
    // A typed address carries the sign-in token to that host, so only allowed ones are taken.
    auto resolved = ServerAddressPolicy::Resolve(text);
    if (_txtIpRefusal) _txtIpRefusal->SetText(resolved.Refusal);
    // SocketIp is replaced on each change, refused text included, so an address accepted earlier
    // does not stay in use behind a refusal. ConnectServer later takes its address from here.
    if (auto* world = GameController::Instance()) world->SocketIp = std::move(resolved.Address);
}

// This level is not counted in _signInLevels, so EndSignInLevel does not account for it and
// whoever calls this has to end it.
void GameUILoginPageView::ShowLoadingIcon() {
    LoadingShortTransition::StartLoading(true);
}

// Opens nothing itself: it waits for a choice on the notice popup and closes the top window then.
void GameUILoginPageView::ShowPopupWarning() {
    auto* popups = PopupController::Instance();
    if (!popups) return;
    popups->ObservableCommonPopupSelectButton(POPUP_NOTICE)
        .Subscribe([](CommonPopup::SelectType) { Windows::CloseTop(); })
        .AddTo(this);
}

// The handlers are bound to this page by pointer, so the subscriptions are dropped before it goes
// away.
void GameUILoginPageView::OnDestroy() {
    _listeners.clear();
}
