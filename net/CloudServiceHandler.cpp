/*
 * Carries sign-ins, account links, push tokens and invite links between the registry's services
 * and the game. StartServices checks the dependencies, and only an Available answer leads to
 * InitializeServices, which subscribes to push, invites and identity changes. Sign-ins meet in
 * SignInEnds, which has the Server road connect; GetIdToken is a separate step that logs in with a
 * fresh token. Account links meet in LinkCredential, which tells the server of the link instead of
 * connecting. Answers that touch this object hold an engine::Ref and test it first, because they
 * can arrive after it is destroyed.
 */
#include "net/CloudServiceHandler.h"

#include <charconv>
#include <exception>
#include <utility>
#include <vector>

#include "engine/http/Http.h"
#include "foundation/QmDebugger.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "protocol/protocol.pb.h"
#include "services/CrashReporter.h"
#include "services/Registry.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "world/GameController.h"

using services::Credential;
using services::IdentityProvider;
using services::IdentityUser;
using services::Outcome;
using services::Registry;

namespace {

// Shared by sign-in and account linking, so both ask the player for the same permissions.
const std::vector<std::string> kSocialReadPermissions = {"public_profile", "email", "user_friends"};

// The sign-in road only broadcasts its warnings; the linking road opens its pop-up itself through
// ShowPopupWarning.
void RaiseWarning(int popupId) {
    EventCenter::Broadcast(QMGameEvent::GAME_WARNING, popupId);
}

// A link anyone can make: only plain decimal digits above 0 that fit 64 bits are a player id.
bool IsReferralUserId(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    uint64_t id = 0;
    const char* end = text.data() + text.size();
    // from_chars reports a number too large for 64 bits as an error instead of wrapping, so
    // 18446744073709551616 is refused. "0" parses but fails the test above 0, while "0042" passes
    // as 42; the caller hands on the text itself, leading zeros included.
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    return error == std::errc() && stop == end && id > 0;
}

// The source as given when the converter knows it by that very name, else empty (both read as INVITE).
std::string KnownReferralSource(const std::string& text) {
    const auto source = Utilities::RuntimeUtils::ConvertStringToReferralSourceType(text);
    // The round trip through the enum's name catches the converter's fallback: a text it does not
    // know comes back under a different name and is dropped.
    return Request_ReferralLink_Source_Name(source) == text ? text : std::string();
}

}  // namespace

// Defined here and not in the header, where HttpClient is only declared: the unique_ptr member
// needs the complete type to be destroyed.
CloudServiceHandler::CloudServiceHandler() = default;
CloudServiceHandler::~CloudServiceHandler() = default;

void CloudServiceHandler::OnDestroy() {
    _warningPopup.Dispose();
    _http.reset();  // cancels a check in flight, so its answer never reaches a gone wrapper
    // The stored pointer is only compared until it proves to be the registry's present service. An
    // entry replaced since then may no longer exist, and the subscription number would mean
    // nothing to its successor.
    if (_pushSource && _pushSource == &Registry::Push()) {
        _pushSource->TokenReceived().Unsubscribe(_tokenSubscription);
        _pushSource->MessageReceived().Unsubscribe(_messageSubscription);
    }
    if (_linkSource && _linkSource == &Registry::Invites()) _linkSource->Unsubscribe(_linkSubscription);
    if (_stateSource && _stateSource == &Registry::Identity()) {
        _stateSource->StateChanged().Unsubscribe(_stateSubscription);
    }
    // With the pointers null, a second call skips all three unsubscribe blocks.
    _pushSource = nullptr;
    _linkSource = nullptr;
    _stateSource = nullptr;
}

// The subject is kept until InitializeServices fires it. A failed check and an unavailable result
// are only logged, so whoever waits on the subject hears nothing in either case.
void CloudServiceHandler::StartServices(engine::rx::Subject<bool> subjectInitServices) {
    _subjectInitServices = std::move(subjectInitServices);
    engine::Ref<CloudServiceHandler> self(this);
    // The game-services client needs no set-up of its own here: the identity service authenticates it.
    Registry::Identity().CheckAndFixDependencies([self](const Outcome<services::DependencyStatus>& outcome) {
        if (!self) return;
        if (!outcome.IsSucceeded()) {
            QmDebugger::LogWarning("Could not resolve all dependencies: " + outcome.Message());
            return;
        }
        self->dependencyStatus = outcome.Value();
        if (outcome.Value() == services::DependencyStatus::Available) {
            self->InitializeServices();
        } else {
            QmDebugger::LogWarning("Could not resolve all dependencies: Unavailable");
        }
    });
}

void CloudServiceHandler::InitializeServices() {
    engine::Ref<CloudServiceHandler> self(this);
    try {
        auto& push = Registry::Push();
        // Guards against a second run: subscribing twice to the same service would handle each
        // token twice. If the registry entry has been replaced, the new service is subscribed and
        // its number overwrites the old one. The invite and identity blocks below follow the same
        // rule.
        if (_pushSource != &push) {
            _pushSource = &push;
            _tokenSubscription = push.TokenReceived().Subscribe([self](const std::string& token) {
                if (self) self->OnTokenReceived(token);
            });
            _messageSubscription = push.MessageReceived().Subscribe([](const services::PushMessage& message) {
                QmDebugger::Log("Push message: " + message.Title);
            });
        }
        auto& invites = Registry::Invites();
        if (_linkSource != &invites) {
            _linkSource = &invites;
            _linkSubscription = invites.Subscribe([self](const services::InviteLink& link) {
                if (self) self->OnInviteLink(link.Parameters);
            });
        }
        push.RequestPermission([](const Outcome<bool>& outcome) {
            QmDebugger::Log(std::string("Push permission: ") + services::ToString(outcome.Kind()));
        });
        // This answer and the TokenReceived event both end in OnTokenReceived, so the same token
        // coming by both ways merely overwrites itself.
        push.GetToken([self](const Outcome<std::string>& outcome) {
            if (!self) return;
            if (outcome.IsSucceeded()) {
                self->OnTokenReceived(outcome.Value());
            } else {
                QmDebugger::LogWarning("Push token: " + outcome.Message());
            }
        });
        auto& identity = Registry::Identity();
        if (_stateSource != &identity) {
            _stateSource = &identity;
            _stateSubscription = identity.StateChanged().Subscribe([self] {
                if (self) self->OnAuthStateChanged();
            });
        }
        // Run once by hand so that a user who is already signed in is picked up without waiting
        // for a change event. Should the event come as well, the same user compares equal and the
        // second run stops early.
        OnAuthStateChanged();
        auto& analytics = Registry::Analytics();
        analytics.SetCollectionEnabled(true);
        analytics.SetSessionTimeout(ANALYTICS_SESSION_TIMEOUT);
        // Set before the subject fires, so a listener that asks ServicesInitialized() from its
        // handler already gets true.
        servicesInitialized = true;
        if (_subjectInitServices) _subjectInitServices->OnNext(true);
    } catch (const std::exception& error) {
        // Anything thrown before the flag is set leaves servicesInitialized false and the subject
        // silent, while subscriptions made up to that point stay in place.
        QmDebugger::LogWarning(std::string("Services initialisation stopped: ") + error.what());
    }
}

// Compares the identity service's current user with the last one recorded for this app name, and
// acts only on a difference. When player A gives way to player B, the signed-in flag drops, B is
// recorded and reloaded, and the flag rises again once the reload succeeds. A plain sign-out stops
// after the flag has dropped.
void CloudServiceHandler::OnAuthStateChanged() {
    auto& identity = Registry::Identity();
    _auth = &identity;
    const std::string appName = identity.AppName();
    auto cached = userByAuth.find(appName);
    // The map decides what counts as the previous user, not _user: a value that LinkCredential put
    // there is replaced by the one this method stored last.
    _user = cached == userByAuth.end() ? std::nullopt : cached->second;
    const std::optional<IdentityUser> current = identity.CurrentUser();
    // Two empty optionals are equal too, so a start with nobody signed in ends here.
    if (current == _user) return;
    if (_user) WriteSignedInIdentity(false);
    // Recorded before the reload is asked for, so a state change raised during the reload finds
    // the same user and does not start another one.
    userByAuth[appName] = current;
    _user = current;
    if (!current) return;
    engine::Ref<CloudServiceHandler> self(this);
    // The flags wait for the reloaded user because its provider list decides them. If the reload
    // fails, they are left as they are: after a change from one user to another, the signed-in
    // flag stays false.
    identity.ReloadUser([self](const Outcome<IdentityUser>& outcome) {
        if (!self) return;
        if (!outcome.IsSucceeded()) {
            QmDebugger::LogWarning("Reloading the user: " + outcome.Message());
            return;
        }
        const IdentityUser& user = outcome.Value();
        self->WriteSignedInIdentity(true);
        // Written whether true or false, so a link flag left from an earlier user is cleared when
        // the new one lacks that provider.
        self->WriteLinkGoogle(user.HasProvider(IdentityProvider::GooglePlayGames));
        self->WriteLinkGameCenter(user.HasProvider(IdentityProvider::GameCenter));
    });
}

void CloudServiceHandler::OnTokenReceived(const std::string& token) {
    _fcmToken = token;
    // An empty token clears the copy in memory, but the stored setting keeps the last token that
    // had content.
    if (!token.empty()) Utilities::StoredSettings::FCM.Set(token);
}

// Both parameters must be present, but they are judged differently: a bad user id rejects the
// whole link, while an unknown source only becomes empty and the referral still counts. The
// warning leaves out the received text.
void CloudServiceHandler::OnInviteLink(const services::QueryParameters& parameters) {
    const std::string* userId = parameters.Find("referralUserId");
    const std::string* source = parameters.Find("referralSource");
    if (!userId || !source) return;
    if (!IsReferralUserId(*userId)) {
        QmDebugger::LogWarning("Invite link without a valid referral user id");
        return;
    }
    Utilities::RuntimeUtils::SetReferralLinkUserId(*userId, KnownReferralSource(*source));
}

// With no probe page set, `done` runs inside this call; otherwise it runs later, from the HTTP
// answer. Callers must cope with both.
void CloudServiceHandler::CheckInternetConnection(std::function<void(bool reachable)> done) {
    if (InternetProbeUrl.empty()) {
        done(false);
        return;
    }
    // Made on first use and then kept: the client has to outlive this call for the answer to
    // arrive, and OnDestroy cancels by resetting it.
    if (!_http) _http = std::make_unique<engine::HttpClient>();
    engine::HttpRequest request(InternetProbeUrl);
    request.timeout = InternetCheckTimeout;
    // 1 << 20 is 1048576 bytes, a bound on how much of the page is taken in, since only the
    // outcome is looked at.
    request.maxBytes = 1 << 20;
    // Only a network error means no internet: an error page still came over it.
    _http->Send(std::move(request), [done = std::move(done)](const engine::HttpResult& result) {
        done(result.outcome != engine::HttpOutcome::ConnectionError);
    });
}

// Runs beside the sign-in and holds nothing up. The callback needs no reference to this object
// because it only broadcasts. With an empty probe address the broadcast happens before this call
// returns, ahead of the caller's next step.
void CloudServiceHandler::StartInternetCheck() {
    CheckInternetConnection([](bool reachable) {
        if (!reachable) EventCenter::Broadcast(QMGameEvent::GAME_ERROR, POPUP_NO_INTERNET);
    });
}

void CloudServiceHandler::SignOutIdentity() {
    // _auth stays null until OnAuthStateChanged has run for the first time; before that there is
    // nothing to sign out of here.
    if (_auth) _auth->SignOut();
}

void CloudServiceHandler::WriteSignedInIdentity(bool value) {
    // Without a world controller the value is dropped, not kept for later. The two link flags
    // below behave the same way.
    if (auto* world = GameController::Instance()) world->IsSignedInIdentity.SetValue(value);
}

void CloudServiceHandler::WriteLinkGoogle(bool value) {
    if (auto* world = GameController::Instance()) world->IsLinkGoogle.SetValue(value);
}

void CloudServiceHandler::WriteLinkGameCenter(bool value) {
    if (auto* world = GameController::Instance()) world->IsLinkGameCenter.SetValue(value);
}

// Each entry looks the socket handler up when it is called and captures none, so it reaches
// whichever handler exists at that moment. With no handler the call does nothing and logs nothing,
// unlike an emptied entry, which its caller logs.
CloudServiceHandler::ServerRoad CloudServiceHandler::SocketHandlerRoad() {
    ServerRoad road;
    road.ConnectServer = [](const std::string& address) {
        if (auto* socket = SocketHandler::Instance()) socket->ConnectServer(address);
    };
    road.Login = [](const std::string& idToken, const std::string& gameVersion) {
        if (auto* socket = SocketHandler::Instance()) socket->Login(idToken, gameVersion);
    };
    road.FirebaseUserRecord = [] {
        if (auto* socket = SocketHandler::Instance()) socket->FirebaseUserRecord();
    };
    return road;
}

void CloudServiceHandler::ConnectServer() {
    if (Server.ConnectServer) {
        auto* world = GameController::Instance();
        // Without a world controller the connection is still asked for, with an empty address.
        Server.ConnectServer(world ? world->SocketIp : std::string());
    } else {
        QmDebugger::LogError("Signed in, but there is no connection layer to start");
    }
}

// Builds the continuation that sorts a sign-in's result three ways. Success connects first and
// then runs onSucceeded; failure runs onFailed before the warning goes out, so the state it sets
// is in place when listeners react; a cancel raises its own warning and runs neither callback.
// Both callbacks run only after the reference to this object has been tested, so those passed in
// may use it directly.
services::Continuation<IdentityUser> CloudServiceHandler::SignInEnds(std::function<void()> onSucceeded,
                                                                     std::function<void()> onFailed) {
    engine::Ref<CloudServiceHandler> self(this);
    return [self, onSucceeded = std::move(onSucceeded),
            onFailed = std::move(onFailed)](const Outcome<IdentityUser>& outcome) {
        if (!self) return;
        if (outcome.IsCancelled()) {
            QmDebugger::LogWarning("Sign-in was cancelled");
            RaiseWarning(POPUP_SIGN_IN_CANCELLED);
        } else if (outcome.IsFailed()) {
            // At the error level: that is the one that reaches the client's log.
            QmDebugger::LogError("Sign-in failed: " + outcome.Message());
            if (onFailed) onFailed();
            RaiseWarning(POPUP_SIGN_IN_FAILED);
        } else {
            self->ConnectServer();
            if (onSucceeded) onSucceeded();
        }
    };
}

void CloudServiceHandler::GetAppleSignInCredential() {
    StartInternetCheck();
    // The earlier user is signed out before the new sign-in begins, and nothing here brings that
    // user back if the new one is cancelled or fails.
    SignOutIdentity();
    Registry::Identity().SignInWithProvider(IdentityProvider::Apple, {"email", "name"}, SignInEnds());
}

// Takes two steps: the game services hand over a credential, then the identity service signs in
// with it. Only the second goes through SignInEnds; in the first, any answer but success, a cancel
// included, raises the failed warning.
void CloudServiceHandler::GetGoogleCredential() {
    StartInternetCheck();
    SignOutIdentity();
    engine::Ref<CloudServiceHandler> self(this);
    Registry::Identity().AuthenticateGameServices([self](const Outcome<Credential>& outcome) {
        if (!self) return;
        if (!outcome.IsSucceeded()) {
            QmDebugger::LogError("Game services authentication refused: " + outcome.Message());
            RaiseWarning(POPUP_SIGN_IN_FAILED);
            return;
        }
        Registry::Identity().SignInWithCredential(outcome.Value(), self->SignInEnds([self] {
            // Raises the link flag as soon as the sign-in succeeds, without waiting for the reload
            // that OnAuthStateChanged asks for.
            if (self) self->WriteLinkGoogle(true);
        }));
    });
}

void CloudServiceHandler::FacebookLoginIn() {
    SignOutIdentity();
    StartInternetCheck();
    auto& social = Registry::Social();
    // The kit must be initialised before its token or log-in state is read, so
    // ContinueFacebookSignIn runs at once when it is ready and otherwise from the answer to
    // Initialize.
    if (social.IsInitialized()) {
        ContinueFacebookSignIn();
        return;
    }
    engine::Ref<CloudServiceHandler> self(this);
    social.Initialize([self](const Outcome<services::Unit>& outcome) {
        if (!self) return;
        if (!outcome.IsSucceeded()) {
            QmDebugger::LogError("Social network kit did not start: " + outcome.Message());
            RaiseWarning(outcome.IsCancelled() ? POPUP_SIGN_IN_CANCELLED : POPUP_SIGN_IN_FAILED);
            return;
        }
        self->ContinueFacebookSignIn();
    });
}

void CloudServiceHandler::ContinueFacebookSignIn() {
    auto& social = Registry::Social();
    // Normally a token already at hand is reused and the player sees no log-in window. After the
    // identity service has refused such a token, the flag is set and the next attempt skips this
    // block, so a new log-in replaces the refused token; a sign-in that succeeds clears the flag.
    if (!_isForceReLoginFacebook) {
        if (social.CurrentAccessToken()) {
            SignInWithFacebookToken();
            return;
        }
        // Logged in without a token: the kit finishes that log-in itself.
        if (social.IsLoggedIn()) return;
    }
    engine::Ref<CloudServiceHandler> self(this);
    social.LogInWithReadPermissions(
        kSocialReadPermissions, [self](const Outcome<services::SocialAccessToken>& outcome) {
            if (!self) return;
            // A log-in that failed is no cancel: the player is told it failed.
            if (outcome.IsFailed()) {
                QmDebugger::LogError("Facebook log-in failed: " + outcome.Message());
                RaiseWarning(POPUP_SIGN_IN_FAILED);
                return;
            }
            // A successful answer is not enough: the kit must also report being logged in, or the
            // attempt counts as cancelled.
            if (!outcome.IsSucceeded() || !Registry::Social().IsLoggedIn()) {
                QmDebugger::LogWarning("Facebook log-in was cancelled");
                RaiseWarning(POPUP_SIGN_IN_CANCELLED);
                return;
            }
            self->SignInWithFacebookToken();
        });
}

void CloudServiceHandler::SignInWithFacebookToken() {
    // Read from the kit and not passed in, so the reused token and the one from a new log-in take
    // the same path.
    auto token = Registry::Social().CurrentAccessToken();
    if (!token) {
        RaiseWarning(POPUP_SIGN_IN_CANCELLED);
        return;
    }
    engine::Ref<CloudServiceHandler> self(this);
    Registry::Identity().SignInWithCredential({IdentityProvider::Facebook, token->Token},
                                              SignInEnds([self] { self->_isForceReLoginFacebook = false; },
                                                         [self] { self->_isForceReLoginFacebook = true; }));
}

void CloudServiceHandler::AnonymouslySignIn() {
    StartInternetCheck();
    SignOutIdentity();
    Registry::Identity().SignInAnonymously(SignInEnds());
}

// The argument true forces a refresh instead of accepting a cached token. Cancel and failure raise
// the same two warnings as a sign-in, 16 and 17.
void CloudServiceHandler::GetIdToken() {
    engine::Ref<CloudServiceHandler> self(this);
    Registry::Identity().GetIdToken(true, [self](const Outcome<std::string>& outcome) {
        if (!self) return;
        if (outcome.IsCancelled()) {
            QmDebugger::LogWarning("Identity token request was cancelled");
            RaiseWarning(POPUP_SIGN_IN_CANCELLED);
            return;
        }
        if (outcome.IsFailed()) {
            QmDebugger::LogError("Identity token request failed: " + outcome.Message());
            RaiseWarning(POPUP_SIGN_IN_FAILED);
            return;
        }
        self->_idTokenForLogin = outcome.Value();
        // Tested when the token arrives, not when it is asked for, so an entry changed in the
        // meantime is the one that counts.
        if (!self->Server.Login) {
            QmDebugger::LogError("Identity token ready, but there is no connection layer to log in with");
            return;
        }
        auto* world = GameController::Instance();
        self->Server.Login(self->_idTokenForLogin, world ? world->GameVersion : std::string());
    });
}

void CloudServiceHandler::LinkGooglePlayAccount() {
    engine::Ref<CloudServiceHandler> self(this);
    Registry::Identity().AuthenticateGameServices([self](const Outcome<Credential>& outcome) {
        if (!self) return;
        // A cancel is treated like a failure here: the overlay ends and pop-up 17 opens. On
        // success the overlay is left running while LinkCredential does its part.
        if (!outcome.IsSucceeded()) {
            LoadingShortTransition::EndLoading();
            self->ShowPopupWarning(POPUP_SIGN_IN_FAILED);
            return;
        }
        self->LinkCredential(outcome.Value());
    });
}

engine::Routine CloudServiceHandler::LinkFacebookAccount() {
    auto& social = Registry::Social();
    // An open session is logged out first, so the log-in below is a new one and not the session
    // the kit already had.
    if (social.IsInitialized() && social.IsLoggedIn()) {
        social.LogOut();
        co_await engine::Seconds(2);
    }
    // Answers may come after this routine was stopped, so they land in state it does not own alone.
    struct Answers {
        bool started = false;
        bool logInAnswered = false;
    };
    auto answers = std::make_shared<Answers>();
    // The registry is asked again after each wait instead of reusing `social`, as its entry may
    // have changed over the frames in between.
    if (!Registry::Social().IsInitialized()) {
        // Any answer ends the wait, even a failed start; otherwise the routine would hang here.
        // The failure shows up in the token test further down.
        Registry::Social().Initialize([answers](const Outcome<services::Unit>&) { answers->started = true; });
        auto initialised = engine::Until([answers] { return answers->started; });
        co_await initialised;
    }
    Registry::Social().LogInWithReadPermissions(
        kSocialReadPermissions,
        [answers](const Outcome<services::SocialAccessToken>&) { answers->logInAnswered = true; });
    auto answered = engine::Until([answers] { return answers->logInAnswered; });
    co_await answered;
    // The log-in's outcome only wakes the routine. The kit's own state decides, so a cancel, a
    // failure and a missing token all end in the same pop-up.
    auto token = Registry::Social().CurrentAccessToken();
    if (!Registry::Social().IsLoggedIn() || !token) {
        LoadingShortTransition::EndLoading();
        ShowPopupWarning(POPUP_SIGN_IN_FAILED);
        co_return;
    }
    LinkCredential({IdentityProvider::Facebook, token->Token});
}

void CloudServiceHandler::LinkCredential(Credential credential) {
    engine::Ref<CloudServiceHandler> self(this);
    // Read before the credential is moved into the call below; afterwards its contents can no
    // longer be relied on.
    const bool isSocial = credential.Provider == IdentityProvider::Facebook;
    Registry::Identity().LinkWithCredential(
        std::move(credential), [self, isSocial](const Outcome<IdentityUser>& outcome) {
            if (!self) return;
            if (!outcome.IsSucceeded()) {
                QmDebugger::LogWarning(std::string("Account link ") + services::ToString(outcome.Kind()) +
                                       ": " + outcome.Message());
                // Only a refused Facebook credential forces a new log-in next time; a cancelled
                // link says nothing against the token.
                if (outcome.IsFailed() && isSocial) self->_isForceReLoginFacebook = true;
                LoadingShortTransition::EndLoading();
                self->ShowPopupWarning(POPUP_LINK_FAILED);
                return;
            }
            // Updated before the server is told, so code reached from FirebaseUserRecord already
            // sees the linked user through User().
            self->_user = outcome.Value();
            self->_isForceReLoginFacebook = false;
            if (self->Server.FirebaseUserRecord) {
                self->Server.FirebaseUserRecord();
            } else {
                QmDebugger::LogError("Account linked, but there is no connection layer to tell the server");
            }
        });
}

void CloudServiceHandler::ShowPopupWarning(int popupId) {
    // Comes before the early returns, so the overlay ends even when no pop-up can be opened.
    LoadingShortTransition::EndLoading();
    // Later warnings are dropped, not queued: if 19 arrives while 17 is open, the player sees only
    // 17.
    if (_isShowingPopup) return;
    auto* popups = PopupController::Instance();
    if (!popups) {
        QmDebugger::LogError("No pop-up controller for warning pop-up " + std::to_string(popupId));
        return;
    }
    // Set before subscribing, because the pop-up's stream could end during Subscribe itself; set
    // afterwards, the flag would stay true and block every later warning.
    _isShowingPopup = true;
    engine::Ref<CloudServiceHandler> self(this);
    // Whichever button is chosen, the result is the same. The flag is cleared before the window
    // closes, so a warning raised while it closes is let through.
    auto answered = [self] {
        if (!self) return;
        self->_isShowingPopup = false;
        Windows::CloseTop();
    };
    // A window that goes away unanswered must not keep every later warning out.
    _warningPopup.Set(popups->ObservableCommonPopupSelectButton(popupId).Subscribe(
        [answered](const CommonPopup::SelectType&) { answered(); },
        [self](std::exception_ptr) {
            if (self) self->_isShowingPopup = false;
        },
        [self] {
            if (self) self->_isShowingPopup = false;
        }));
}

// This and the two methods below go straight to the crash reporter and use none of this object's
// state, so they do not depend on StartServices having run.
void CloudServiceHandler::LogCaughtException(const std::string& text) {
    services::CrashReporter::Instance().LogCaughtException(text);
}

void CloudServiceHandler::WriteCustomLog(const std::string& text) {
    services::CrashReporter::Instance().WriteCustomLog(text);
}

void CloudServiceHandler::SetUserIdForCrashReports(const std::string& userId) {
    services::CrashReporter::Instance().SetUserId(userId);
}

void CloudServiceHandler::AnalyticsLogin(const std::string& userName, uint64_t userId) {
    auto& analytics = Registry::Analytics();
    analytics.LogEvent(services::AnalyticsService::LoginEvent);
    // The analytics user id is text, so the number is written out in decimal.
    analytics.SetUserId(std::to_string(userId));
    analytics.SetUserProperty("Username", userName);
}

void CloudServiceHandler::AnalyticsSetUserAnonymousState(bool isAnonymous) {
    // User properties are text as well, so the flag is sent as YES or NO.
    Registry::Analytics().SetUserProperty("anonymous_state", isAnonymous ? "YES" : "NO");
}

void CloudServiceHandler::AnalyticsJoinEnv(const Domain::World::JoinRoomWorld& /*joinRoomWorld*/,
                                           const std::string& /*pageName*/) {}
