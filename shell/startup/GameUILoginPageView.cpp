/*
 * Builds the sign-in page and carries the player from the start of the services to the socket
 * connection. Bind wires the streams, listeners and buttons, then shows the sign-in buttons or,
 * for a player already logged in, the tap-to-start button. _isLogin lets one sign-in run at a
 * time, while _signInLevels counts the overlay levels opened for it, so that a refusal or failure
 * gives back no more than was taken. Tapping start waits for the services, checks the connection
 * and connects to the address kept in the game controller. Stream handlers that use the page hold
 * a Ref and test it first, since an answer may outlive the page.
 */
#include "shell/startup/GameUILoginPageView.h"

#include <memory>

#include "characters/AvatarView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "net/CloudServiceHandler.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/ServerAddressPolicy.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/StartupSubPageTransitions.h"
#include "services/Registry.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/startup/StartupLayout.h"
#include "world/GameController.h"

namespace {

constexpr int POPUP_NOT_SIGNED_IN = 21;
constexpr int POPUP_SERVICES_NOT_READY = 35;
constexpr int POPUP_NOTICE = 1;
// This number and the next are only watched for on this page, not opened: AwaitRefusedLoginAnswer
// waits for the pop-up to appear and then to go.
constexpr int POPUP_BANNED = 4;
constexpr int POPUP_LOCKED = 5;

const engine::Color kBackground{0.09f, 0.11f, 0.18f};
const engine::Color kTitleArt{0.20f, 0.36f, 0.48f};
const engine::Color kTitleText{1.0f, 0.86f, 0.52f};
const engine::Color kGoogle{0.26f, 0.45f, 0.80f};
const engine::Color kFacebook{0.23f, 0.35f, 0.60f};
const engine::Color kApple{0.10f, 0.10f, 0.12f};
const engine::Color kField{0.94f, 0.94f, 0.96f};
const engine::Color kFieldText{0.12f, 0.12f, 0.16f};
const engine::Color kHint{0.50f, 0.50f, 0.56f};
const engine::Color kRefusal{1.0f, 0.62f, 0.55f};

// The list can hold other kinds of window, so the cast picks out the numbered ones before their
// number is compared. Without a controller nothing counts as shown.
bool IsCommonPopupShown(int id) {
    auto* popups = PopupController::Instance();
    if (!popups) return false;
    for (const auto& entry : popups->PopupList()) {
        auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get());
        if (common && common->ID() == id) return true;
    }
    return false;
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Finds the window by its type and binds its data before queueing the transition, so the data is
// in place by the time the window opens. The arguments must match what that window's BindData
// takes.
template <class Screen, class... Data>
void QueueWindow(Data... data) {
    auto* popups = PopupController::Instance();
    if (!popups) {
        QmDebugger::LogError("No window stack to open " + PopupTransition::SimpleTypeName<Screen>());
        return;
    }
    auto transition = popups->GetTransition<Screen>();
    if (!transition) return;
    transition->BindData(std::move(data)...);
    TransitionController::Instance()->Transition(transition);
}

}  // namespace

void GameUILoginPageView::Awake() {
    BuildPage();
}

// The tree reads top-down like the page: title art, the player's avatar and welcome, the start and sign-in
// buttons, then the server-address field at the bottom.
void GameUILoginPageView::BuildPage() {
    using namespace StartupLayout;
    engine::GameObject& root = *gameObject();
    ReferenceCanvas(root, 0, 1.0f);
    Child(root, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        ->AddComponent<engine::ui::Image>()
        ->SetColor(kBackground);

    engine::GameObject* art = Centred(root, "TitleArt", {600, 280}, {0, 380});
    art->AddComponent<engine::ui::Image>()->SetColor(kTitleArt);
    Label(*Child(*art, "TitleText", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 72, kTitleText,
          "Quillmoor")
        ->SetFontStyle(engine::ui::FontStyle::Bold);

    engine::GameObject* character = Centred(root, "UserCharacter", {180, 240}, {0, 70});
    // Both components sit on one object, because Bind reaches the AvatarView through the
    // controller's game object.
    character->AddComponent<AvatarView>();
    _userCharacterController = character->AddComponent<::UserCharacterController>();
    _userCharacterController->AvatarTransform = character->transform();

    engine::GameObject* welcome = Centred(root, "WelcomeGroup", {600, 110}, {0, -110});
    _txtWelcomeGroup = welcome;
    Label(*Centred(*welcome, "WelcomeText", {600, 44}, {0, 28}), 28, StartupLayout::Body, "Welcome back,");
    _txtUsername = Label(*Centred(*welcome, "TxtUsername", {600, 52}, {0, -24}), 38, _colorMale);
    _txtUsername->SetFontStyle(engine::ui::FontStyle::Bold);

    // Tap-to-start and the Facebook button share the place at y -260, and the Apple and Game
    // Center buttons the one at -460. The two of a pair must never be shown together; Bind and
    // ShowLoginButtons see to that.
    _buttonTapToStart =
        LabelledButton(root, "ButtonTapToStart", {440, 96}, {0, -260}, Primary, "Tap to start");
    _buttonGoogleLogin =
        LabelledButton(root, "ButtonGoogleLogin", {480, 84}, {0, -160}, kGoogle, "Sign in with Google");
    _buttonFacebookLogin =
        LabelledButton(root, "ButtonFacebookLogin", {480, 84}, {0, -260}, kFacebook, "Sign in with Facebook");
    _buttonGuestLogin =
        LabelledButton(root, "ButtonGuestLogin", {480, 84}, {0, -360}, Secondary, "Play as guest");
    _buttonAppleSignIn =
        LabelledButton(root, "ButtonAppleSignIn", {480, 84}, {0, -460}, kApple, "Sign in with Apple");
    _buttonGameCenterLogin =
        LabelledButton(root, "ButtonGameCenterLogin", {480, 84}, {0, -460}, kApple, "Game Center");

    engine::GameObject* field = Centred(root, "IpInput", {600, 60}, {0, -545});
    field->AddComponent<engine::ui::Image>()->SetColor(kField);
    // The text area is 24 narrower and 8 lower than the field, 576 by 52 inside 600 by 60, so the
    // text keeps 12 units from the sides and 4 from the top and bottom.
    engine::GameObject* area = Child(*field, "Text Area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, -8}, {0, 0});
    auto* hint = Label(*Child(*area, "Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 20, kHint,
                       "Server HOST[:PORT] (empty: the configured server)");
    auto* typed = Label(*Child(*area, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 26, kFieldText);
    _ipInput = field->AddComponent<engine::ui::InputField>();
    // The field writes into the typed label and uses the other as its hint, so both labels have to
    // exist before they are handed over.
    _ipInput->textComponent = typed;
    _ipInput->placeholder = hint;
    // Why a typed address is not used, so the player does not wonder where the connection went.
    _txtIpRefusal = Label(*Centred(root, "IpRefusal", {640, 32}, {0, -598}), 20, kRefusal);
}

void GameUILoginPageView::Bind() {
    namespace Stored = Utilities::StoredSettings;
    auto* world = GameController::Instance();
    const bool consentGiven = Stored::ResultGdprSdk.Get() != 0;

    engine::Ref<GameUILoginPageView> self(this);
    // Subscribed before StartServices can run below, so a result given during that call still
    // reaches OnServicesResult.
    _observerForServicesResult
        .Subscribe([self](bool result) {
            if (self) self->OnServicesResult(result);
        })
        .AddTo(this);

    if (consentGiven) {
        ShowUpdatePopupIfNeeded();
        // The level is opened and noted before the services start, because the result may come at
        // once and OnServicesResult ends the level only if the flag is already set.
        LoadingShortTransition::StartLoading(true);
        _servicesLevelOpen = true;
        StartServices();
    } else {
        // Without stored consent the services wait for this window: its answer comes through
        // _observerForResult, and the subscription below then starts them. No overlay level is
        // opened on this road.
        QueueWindow<PageTransitions::SubPage::SubPageGDPRTransition>(
            engine::rx::Observer<bool>(_observerForResult.AsObserver()));
    }
    _observerForResult
        .Subscribe([self](bool) {
            if (self) self->StartServices();
        })
        .AddTo(this);

    // Keeps a second Bind from registering the listeners twice, and tells OnDestroy whether there
    // are any to remove.
    if (!_listening) {
        EventCenter::AddListener(QMGameEvent::GAME_GET_CREATEAVATAR_SET, this,
                                 &GameUILoginPageView::ListenerGetCreateAvatarSet);
        EventCenter::AddListener(QMGameEvent::GAME_WARNING, this, &GameUILoginPageView::ListenerWarning);
        EventCenter::AddListener(QMGameEvent::GAME_USER_LOGIN, this, &GameUILoginPageView::ListenerUserLogin);
        _listening = true;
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
        // Run once by hand, so that the game controller has an address even if the player never
        // touches the field.
        OnIpInputValueChangeEvent(_ipInput->text());
        _ipInput->OnValueChanged()
            .Subscribe([self](const std::string& text) {
                if (self) self->OnIpInputValueChangeEvent(text);
            })
            .AddTo(this);
    }

    ReportAppActivation();

    Subscribe(_buttonGoogleLogin, &GameUILoginPageView::OnGoogleLogin);
    Subscribe(_buttonGuestLogin, &GameUILoginPageView::OnGuestLogin);
    Subscribe(_buttonFacebookLogin, &GameUILoginPageView::OnFacebookLogin);
    Subscribe(_buttonAppleSignIn, &GameUILoginPageView::OnAppleSignIn);
    _subjectForGuestLogin
        .Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnGuestLoginConfirmed();
        })
        .AddTo(this);

    // Hides both sets first, so that each road below only has to show its own. Tap-to-start is not
    // in the list because both roads set it themselves.
    if (_txtWelcomeGroup) _txtWelcomeGroup->SetActive(false);
    if (_txtUsername) _txtUsername->SetText("");
    for (const auto* button : {&_buttonGuestLogin, &_buttonFacebookLogin, &_buttonGameCenterLogin,
                               &_buttonGoogleLogin, &_buttonAppleSignIn})
        SetShown(*button, false);

    // A missing game controller counts as not logged in, so the player can still sign in.
    if (!world || !world->CheckIsLogined()) {
        ShowLoginButtons();
        return;
    }
    // From here on the game controller is known to exist, so it is used without a further test.
    SetShown(_buttonTapToStart, true);
    if (_txtWelcomeGroup) _txtWelcomeGroup->SetActive(true);
    if (_txtUsername && world->CurrentUserProfile) {
        _txtUsername->SetText(world->CurrentUserProfile->Username());
        _txtUsername->SetColor(world->CurrentUserProfile->IsMale() ? _colorMale : _colorFemale);
    }
    Subscribe(_buttonTapToStart, &GameUILoginPageView::OnTapToStart);
}

// Ties a button to a member function for as long as the page lives. The Ref is tested at each
// click, and AddTo ends the subscription together with the page. A button that was not built is
// skipped.
void GameUILoginPageView::Subscribe(const engine::Ref<engine::ui::Button>& button,
                                    void (GameUILoginPageView::*handler)()) {
    if (!button) return;
    engine::Ref<GameUILoginPageView> self(this);
    button->OnClickAsObservable()
        .Subscribe([self, handler](const auto&) {
            if (auto* page = self.Get()) (page->*handler)();
        })
        .AddTo(this);
}

// Also called when a player who was shown tap-to-start turns out to have no signed-in user, which
// is why it clears the welcome and the name as well.
void GameUILoginPageView::ShowLoginButtons() {
    SetShown(_buttonTapToStart, false);
    if (_txtWelcomeGroup) _txtWelcomeGroup->SetActive(false);
    if (_txtUsername) _txtUsername->SetText("");
    SetShown(_buttonGuestLogin, true);
    SetShown(_buttonFacebookLogin, true);
    SetShown(_buttonGoogleLogin, true);
    SetShown(_buttonGameCenterLogin, false);
    SetShown(_buttonAppleSignIn, false);
}

// Returns at once; the outcome comes later through _observerForServicesResult, which Bind has tied
// to OnServicesResult.
void GameUILoginPageView::StartServices() {
    if (auto* cloud = CloudServiceHandler::Instance()) cloud->StartServices(_observerForServicesResult);
}

void GameUILoginPageView::OnServicesResult(bool result) {
    // The exchange below clears the flag as it reads it, so a second result would not end a level
    // that belongs to someone else.
    _resultFromServices = result;
    // Only the level this page opened for the start: on the consent road there is none to end.
    if (std::exchange(_servicesLevelOpen, false)) LoadingShortTransition::EndLoading();
    // Asked again after a success, as the need for an update may have become known since Bind
    // looked.
    if (result) ShowUpdatePopupIfNeeded();
}

void GameUILoginPageView::ShowUpdatePopupIfNeeded() {
    auto* world = GameController::Instance();
    // The opening itself is a function set from outside; while it is empty nothing is shown, even
    // if an update is wanted.
    if (world && world->NeedShowUpdatePopup && ShowPopupForUpdateApplication) ShowPopupForUpdateApplication();
}

// Reports at once when the kit is ready, otherwise after initialising it. If that fails nothing is
// reported, and the next return of focus tries again. A missing kit only logs a warning, so the
// page works without it.
void GameUILoginPageView::ReportAppActivation() {
    try {
        auto& social = services::Registry::Social();
        if (social.IsInitialized()) {
            social.ActivateApp();
            return;
        }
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

// Each call must be matched by one EndSignInLevel. The page keeps its own count because the
// overlay's count also includes levels opened by others.
void GameUILoginPageView::OpenSignInLevel() {
    LoadingShortTransition::StartLoading(true);
    ++_signInLevels;
}

// Does nothing when the page holds no level, so the several roads that end a sign-in may each call
// it. The page's own count goes down even if the overlay has none left: with 1 here and 0 there,
// the result is 0 and EndLoading is not called.
void GameUILoginPageView::EndSignInLevel() {
    if (_signInLevels == 0) return;
    --_signInLevels;
    // Opening a window ends one level, so a pop-up shown over the sign-in (a refused login's) may have
    // taken this one already; ending it again would take someone else's.
    if (auto* overlay = LoadingShortTransition::Current(); overlay && overlay->LoadingCount() > 0)
        LoadingShortTransition::EndLoading();
}

// The common gate for the provider buttons: a tap is ignored until the services are ready and
// while another sign-in runs. _isLogin then stays set until a listener or a routine clears it. The
// start functions use the cloud handler without a test because it has been tested here.
void GameUILoginPageView::SignIn(void (*start)()) {
    auto* cloud = CloudServiceHandler::Instance();
    if (!cloud || !cloud->ServicesInitialized() || _isLogin) return;
    _isLogin = true;
    start();
    OpenSignInLevel();
}

void GameUILoginPageView::OnGoogleLogin() {
    SignIn([] { CloudServiceHandler::Instance()->GetGoogleCredential(); });
}

void GameUILoginPageView::OnFacebookLogin() {
    SignIn([] { CloudServiceHandler::Instance()->FacebookLoginIn(); });
}

void GameUILoginPageView::OnAppleSignIn() {
    SignIn([] { CloudServiceHandler::Instance()->GetAppleSignInCredential(); });
}

// Opens a confirmation first and takes neither _isLogin nor a level, so a player who backs out
// leaves nothing to undo. The confirmation comes back through _subjectForGuestLogin to
// OnGuestLoginConfirmed, where SignIn tests the services again.
void GameUILoginPageView::OnGuestLogin() {
    auto* cloud = CloudServiceHandler::Instance();
    if (!cloud || !cloud->ServicesInitialized()) return;
    QueueWindow<PageTransitions::SubPage::SubPageGuestLoginTransition>(
        engine::rx::Observer<engine::rx::Unit>(_subjectForGuestLogin.AsObserver()));
}

void GameUILoginPageView::OnGuestLoginConfirmed() {
    SignIn([] { CloudServiceHandler::Instance()->AnonymouslySignIn(); });
}

void GameUILoginPageView::OnTapToStart() {
    StartRoutine(ClickButtonTapToStart());
}

engine::Routine GameUILoginPageView::ClickButtonTapToStart() {
    // Opened before the wait, so the overlay covers the time in which the services are still
    // starting.
    OpenSignInLevel();
    auto servicesReady = engine::Until([] {
        auto* cloud = CloudServiceHandler::Instance();
        return cloud && cloud->ServicesInitialized();
    });
    co_await servicesReady;
    // Tested after the wait because several taps can be waiting together. With two taps the page
    // holds 2 levels; the first to go on sets _isLogin, the second finds it set and brings the
    // count back to 1.
    if (_isLogin) {
        // A second tap while the first is under way gives back the level it just opened.
        EndSignInLevel();
        co_return;
    }
    _isLogin = true;
    engine::Ref<GameUILoginPageView> self(this);
    auto check = CheckInternetConnection([self](bool reachable) {
        if (self) self->AfterInternetCheck(reachable);
    });
    co_await std::move(check);
}

// Turns the handler's callback into something a routine can wait for, then passes the answer to
// the action. Without a cloud handler the answer is false at once.
engine::Routine GameUILoginPageView::CheckInternetConnection(std::function<void(bool reachable)> action) {
    // Shared with the answer, which may come after this page is gone.
    auto answer = std::make_shared<std::optional<bool>>();
    if (auto* cloud = CloudServiceHandler::Instance()) {
        cloud->CheckInternetConnection([answer](bool reachable) { *answer = reachable; });
    } else {
        *answer = false;
    }
    // The optional tells "no answer yet" from "not reachable": it is empty until the callback
    // writes to it, and false ends the wait just as true does.
    auto done = engine::Until([answer] { return answer->has_value(); });
    co_await done;
    // The first star goes through the shared pointer and the second through the optional, which is
    // known to hold a value after the wait.
    if (action) action(**answer);
}

void GameUILoginPageView::AfterInternetCheck(bool reachable) {
    if (!reachable) {
        EventCenter::Broadcast(QMGameEvent::GAME_ERROR, int32_t{CloudServiceHandler::POPUP_NO_INTERNET});
        return;
    }
    auto* cloud = CloudServiceHandler::Instance();
    // With a signed-in user only the connection is started. _isLogin and the overlay level are
    // kept, and the listeners below release them when the server's answer or a warning arrives.
    if (cloud && cloud->User()) {
        auto* world = GameController::Instance();
        if (auto* socket = SocketHandler::Instance()) socket->ConnectServer(world ? world->SocketIp : "");
        return;
    }
    // No connection will follow on this road, so the level is given back before the player is
    // asked anything; the routine ends it about a second later.
    StartRoutine(HideLoadingIcon());
    auto* popups = PopupController::Instance();
    if (!popups) return;
    engine::Ref<GameUILoginPageView> self(this);
    // Services ready but nobody signed in: the answer replaces tap-to-start with the sign-in
    // buttons, so the player can sign in afresh. If the services are not ready, the answer quits
    // the application instead.
    if (cloud && cloud->ServicesInitialized()) {
        popups->ObservableCommonPopupSelectButton(POPUP_NOT_SIGNED_IN)
            .Subscribe([self](CommonPopup::SelectType) {
                if (!self) return;
                self->ShowLoginButtons();
                self->_isLogin = false;
                StartupLayout::CloseTopWindow();
            })
            .AddTo(this);
    } else {
        _isLogin = false;
        popups->ObservableCommonPopupSelectButton(POPUP_SERVICES_NOT_READY)
            .Subscribe([self](CommonPopup::SelectType) {
                QmDebugger::Log("The services never became ready; quitting");
                if (self && self->QuitApplication) self->QuitApplication();
            })
            .AddTo(this);
    }
}

// Frees the buttons first and takes the overlay level away a second later. The level is ended
// through the page's count, so nothing happens if another road has ended it meanwhile.
engine::Routine GameUILoginPageView::HideLoadingIcon() {
    _isLogin = false;
    auto second = engine::Seconds(1);
    co_await second;
    EndSignInLevel();
}

void GameUILoginPageView::ListenerWarning(int32_t) {
    // A cancelled or failed sign-in: the buttons work again and the sign-in's level goes with it.
    if (std::exchange(_isLogin, false)) EndSignInLevel();
}

void GameUILoginPageView::ListenerGetCreateAvatarSet(
    const std::vector<Domain::CreateAvatar::CreateAvatarSet>&) {
    // The sets themselves are not read here; their arrival only tells the page that the sign-in is
    // over.
    StartRoutine(HideLoadingIcon());
}

void GameUILoginPageView::ListenerUserLogin(const Domain::Login::Login& login) {
    // Only a refused login that this page is still waiting for matters here. An account both
    // banned and locked is followed by the banned number, since that is tested first.
    if (!(login.IsBan || login.IsLock) || !_isLogin) return;
    StartRoutine(AwaitRefusedLoginAnswer(login.IsBan ? POPUP_BANNED : POPUP_LOCKED));
}

// The login handling shows the refusal and closes it on the answer; the page waits for that close.
engine::Routine GameUILoginPageView::AwaitRefusedLoginAnswer(int popupId) {
    // The first wait is needed because the pop-up may not be up yet: waiting only for it to be
    // gone would succeed at once and free the buttons too early.
    auto shown = engine::Until([popupId] { return IsCommonPopupShown(popupId); });
    co_await shown;
    auto answered = engine::Until([popupId] { return !IsCommonPopupShown(popupId); });
    co_await answered;
    // A warning may have ended the sign-in during the waits; the exchange then finds false and no
    // second level is taken.
    if (std::exchange(_isLogin, false)) EndSignInLevel();
}

void GameUILoginPageView::OnIpInputValueChangeEvent(const std::string& text) {
    // A typed address carries the sign-in token to that host, so only allowed ones are taken.
    auto resolved = ServerAddressPolicy::Resolve(text);
    // Written on every change, so the refusal line and the stored address both follow the text now
    // in the field. The connection later uses whatever address was stored last.
    if (_txtIpRefusal) _txtIpRefusal->SetText(resolved.Refusal);
    if (auto* world = GameController::Instance()) world->SocketIp = std::move(resolved.Address);
}

// This level is not counted in _signInLevels, so EndSignInLevel does not account for it; whoever
// calls this has to see that it ends.
void GameUILoginPageView::ShowLoadingIcon() {
    LoadingShortTransition::StartLoading(true);
}

// The choice is not looked at: any answer to the notice closes the top window.
void GameUILoginPageView::ShowPopupWarning() {
    auto* popups = PopupController::Instance();
    if (!popups) return;
    popups->ObservableCommonPopupSelectButton(POPUP_NOTICE)
        .Subscribe([](CommonPopup::SelectType) { StartupLayout::CloseTopWindow(); })
        .AddTo(this);
}

// The listeners were registered with a plain pointer to the page, so they must be removed before
// it goes. The stream subscriptions need no step here, as AddTo has tied them to the page.
void GameUILoginPageView::OnDestroy() {
    if (!_listening) return;
    EventCenter::RemoveListener(QMGameEvent::GAME_GET_CREATEAVATAR_SET, this,
                                &GameUILoginPageView::ListenerGetCreateAvatarSet);
    EventCenter::RemoveListener(QMGameEvent::GAME_WARNING, this, &GameUILoginPageView::ListenerWarning);
    EventCenter::RemoveListener(QMGameEvent::GAME_USER_LOGIN, this, &GameUILoginPageView::ListenerUserLogin);
    _listening = false;
}
