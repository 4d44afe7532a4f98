#pragma once
// Wraps the outside identity, push, invite-link, analytics and crash-report services for the rest of the
// game: the title page starts them and signs in through here, the connection layer asks here for the
// identity token, account pages link accounts here. Every service answer arrives on the main thread.
// Tokens pass through this class and never reach a log, an analytics record or a crash line.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "foundation/ClientLinks.h"
#include "foundation/SceneSingleton.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "services/Identity.h"
#include "services/InviteLinks.h"
#include "services/PushMessaging.h"

namespace engine {
class HttpClient;
}

class CloudServiceHandler : public SceneSingleton<CloudServiceHandler> {
public:
    static constexpr std::string_view FullName = "CloudServiceHandler";

    // Numbers of the common pop-ups the sign-in road ends on.
    static constexpr int POPUP_NO_INTERNET = 7;
    static constexpr int POPUP_SIGN_IN_CANCELLED = 16;
    static constexpr int POPUP_SIGN_IN_FAILED = 17;
    static constexpr int POPUP_LINK_FAILED = 19;
    static constexpr std::chrono::minutes ANALYTICS_SESSION_TIMEOUT{30};

    // Tunables. The probe page is user configuration: with none set the check reports "not reachable" at
    // once, so the client never reaches a host nobody named.
    std::string InternetProbeUrl = ClientLinks::ProbePage;
    std::chrono::milliseconds InternetCheckTimeout{10000};

    // Where the sign-ins hand over to the connection layer: the scene's socket handler unless a test puts
    // its own recorder in; an emptied entry is only logged.
    struct ServerRoad {
        std::function<void(const std::string& address)> ConnectServer;
        std::function<void(const std::string& idToken, const std::string& gameVersion)> Login;
        std::function<void()> FirebaseUserRecord;
    };
    static ServerRoad SocketHandlerRoad();
    ServerRoad Server = SocketHandlerRoad();

    CloudServiceHandler();
    ~CloudServiceHandler() override;

    void OnDestroy() override;

    // Checks the services' dependencies, then subscribes to them; `subjectInitServices` gets true once
    // they are ready (never when the dependencies stay unavailable).
    void StartServices(engine::rx::Subject<bool> subjectInitServices);

    void GetAppleSignInCredential();
    void GetGoogleCredential();
    void FacebookLoginIn();
    void AnonymouslySignIn();
    // A fresh identity token (forced refresh), then the login with it.
    void GetIdToken();

    void LinkGooglePlayAccount();
    // Frame-stepped; the caller starts it.
    engine::Routine LinkFacebookAccount();

    // One HTTP GET of the probe page; `done` gets false on a network error, a time-out or no probe set.
    void CheckInternetConnection(std::function<void(bool reachable)> done);
    // Ends the short overlay and opens the numbered pop-up unless this class's pop-up is open already.
    void ShowPopupWarning(int popupId);

    void LogCaughtException(const std::string& text);
    // Adds one line to the crash reporter's custom log; never fails.
    void WriteCustomLog(const std::string& text);
    void SetUserIdForCrashReports(const std::string& userId);

    void AnalyticsLogin(const std::string& userName, uint64_t userId);
    void AnalyticsSetUserAnonymousState(bool isAnonymous);
    void AnalyticsJoinEnv(const Domain::World::JoinRoomWorld& joinRoomWorld, const std::string& pageName);

    bool ServicesInitialized() const { return servicesInitialized; }
    const std::string& FCMToken() const { return _fcmToken; }
    const std::optional<services::IdentityUser>& User() const { return _user; }
    services::IdentityService* Auth() const { return _auth; }
    bool IsShowingPopup() const { return _isShowingPopup; }

private:
    void InitializeServices();
    void OnAuthStateChanged();
    void OnTokenReceived(const std::string& token);
    void OnInviteLink(const services::QueryParameters& parameters);
    // Starts the check; a false report raises GAME_ERROR 7 whatever the sign-in does meanwhile.
    void StartInternetCheck();
    void SignOutIdentity();
    // The end every identity sign-in shares; `onSucceeded` runs after ConnectServer.
    services::Continuation<services::IdentityUser> SignInEnds(std::function<void()> onSucceeded = {},
                                                              std::function<void()> onFailed = {});
    void ContinueFacebookSignIn();
    void SignInWithFacebookToken();
    void LinkCredential(services::Credential credential);
    void ConnectServer();

    // The world controller's sign-in flags.
    static void WriteSignedInIdentity(bool value);
    static void WriteLinkGoogle(bool value);
    static void WriteLinkGameCenter(bool value);

    std::optional<services::DependencyStatus> dependencyStatus;
    bool servicesInitialized = false;
    services::IdentityService* _auth = nullptr;
    std::map<std::string, std::optional<services::IdentityUser>> userByAuth;
    std::optional<services::IdentityUser> _user;
    std::string _fcmToken;
    std::optional<engine::rx::Subject<bool>> _subjectInitServices;
    bool _isForceReLoginFacebook = false;
    std::string _idTokenForLogin;
    bool _isShowingPopup = false;

    std::unique_ptr<engine::HttpClient> _http;
    engine::rx::SerialDisposable _warningPopup;
    int _tokenSubscription = 0;
    int _messageSubscription = 0;
    int _linkSubscription = 0;
    int _stateSubscription = 0;
    // The services subscribed to, so a replaced registry entry is not unsubscribed by mistake.
    services::PushMessaging* _pushSource = nullptr;
    services::InviteLinks* _linkSource = nullptr;
    services::IdentityService* _stateSource = nullptr;
};
