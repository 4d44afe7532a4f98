// The login road: connecting, the login request and its answer, the keep-alive ping and the small
// account requests.

#include <algorithm>
#include <ctime>
#include <limits>

#include "account/SettingSubPageTransitions.h"
#include "foundation/CompositeFormat.h"
#include "foundation/QmDebugger.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/StoredSettings.h"
#include "homes/WorldBannerItemListViewModel.h"
#include "net/CloudServiceHandler.h"
#include "net/Domain/Enums/EnumNames.h"
#include "net/Domain/Enums/TutorialStateMethods.h"
#include "net/Domain/Login/Login.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupUtil.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "social/ChatSubPageTransitions.h"
#include "social/SocialSubPageTransitions.h"
#include "tutorial/TutorialController.h"
#include "world/DayNightCycle.h"
#include "world/GameController.h"

namespace {

// Popup ids for the two account refusals. ListenerUserLogin tests the ban first, so an account
// that is both banned and locked gets id 4.
constexpr int POPUP_BANNED = 4;
constexpr int POPUP_LOCKED = 5;
// Windows are found by these strings, not by type. A name that matches no registered window still
// compiles, so a rename has to be made on both sides.
constexpr std::string_view COIN_REWARD_WINDOW = "SubPageFriendListAcceptingCoinRewardTransition";
constexpr std::string_view INVITE_WINDOW = "SubPageFriendListFacebookInviteTransition";
constexpr std::string_view SOCIAL_FRIENDS_WINDOW = "SubPageFriendListFacebookOnlyTransition";
constexpr std::string_view NEWS_WINDOW = "SubPageNewsWebviewTransition";
constexpr std::string_view CHOOSE_AVATAR_WINDOW = "SubPageChooseAvatarTransition";

// Serves the log line in JoniRoomAfterLogin. HOME_EVN is spelled as the enumerator is. An
// environment without a case of its own reads as "NONE", so a new enumerator needs a case here to
// show up by name.
std::string_view EnvName(Domain::Enums::TutorialEnv env) {
    using Domain::Enums::TutorialEnv;
    switch (env) {
        case TutorialEnv::GREENHOUSE_ENV:
            return "GREENHOUSE_ENV";
        case TutorialEnv::FOREST_ENV:
            return "FOREST_ENV";
        case TutorialEnv::FOREST_ENV_MOB:
            return "FOREST_ENV_MOB";
        case TutorialEnv::HOME_EVN:
            return "HOME_EVN";
        default:
            return "NONE";
    }
}

// Hands the starter page its sets before it is queued, when the registered window is that page.
void HandStarterSets(std::string_view name, const std::vector<Domain::CreateAvatar::CreateAvatarSet>& sets) {
    auto* popups = PopupController::Instance();
    // Without a popup controller there is no registry to search. The window then stays null and
    // the cast below turns that into a quiet no-op.
    auto window = popups ? TransitionLoader::GetCommonSubPageTransition(
                               std::string(name), &popups->SubPageTransitions, popups->_subPageResourcePath)
                         : nullptr;
    // The cast gives null both for a missing window and for a window of another class, so one test
    // covers both and the sets are dropped in either case.
    if (auto screen = std::dynamic_pointer_cast<SubPageChooseAvatarTransition>(window))
        screen->BindData(sets);
}

// Builds the banner list in display order: the green house, the feature house if there is one,
// then the four fixed places with ids 3, 4, 2 and 1. That makes five entries, or six with a
// feature house. The order of the emplace_back calls is the order of the list, not the ids.
std::vector<std::shared_ptr<WorldBannerItemListViewModel>> WorldList(const Domain::Login::Login& login) {
    using Domain::World::EnviromentTypeEnum;
    using Domain::World::World;
    std::vector<World> worlds;
    // An answer without a profile still gets a green house entry, with id 0.
    const uint64_t greenHouseId = login.CurrentUserProfile ? login.CurrentUserProfile->GreenHouseId : 0;
    worlds.emplace_back(greenHouseId, "Green House", "HomeFeature-GreenHouse", EnviromentTypeEnum::NONE,
                        false, true, true, std::nullopt, std::nullopt);
    // A feature system may be present without a house: a HomeUniqueId of 0 means none, and the
    // entry is left out. It is the one entry that carries a start and an end date.
    if (login.FeatureSystem && login.FeatureSystem->HomeUniqueId != 0) {
        const auto& feature = *login.FeatureSystem;
        worlds.emplace_back(feature.HomeUniqueId, "Feature House", feature.HomePath, EnviromentTypeEnum::NONE,
                            false, true, false, feature.StartDate, feature.EndDate);
    }
    worlds.emplace_back(3, "Radezodi Woods", "Banner/Banner_0003", EnviromentTypeEnum::TheForest, false,
                        false, false, std::nullopt, std::nullopt);
    worlds.emplace_back(4, "The Fisherman's Wharf", "Banner/Banner_0005", EnviromentTypeEnum::TheFishingWharf,
                        false, false, false, std::nullopt, std::nullopt);
    worlds.emplace_back(2, "Downtown", "Banner/Banner_0002", EnviromentTypeEnum::TheShoppingStreet, false,
                        false, false, std::nullopt, std::nullopt);
    worlds.emplace_back(1, "Korvan Central Park", "Banner/Banner_0001", EnviromentTypeEnum::TheParking, false,
                        false, false, std::nullopt, std::nullopt);
    std::vector<std::shared_ptr<WorldBannerItemListViewModel>> list;
    // Each world is moved into its view model, so the local vector holds emptied entries
    // afterwards and must not be read again.
    for (auto& world : worlds)
        list.push_back(std::make_shared<WorldBannerItemListViewModel>(std::move(world)));
    return list;
}

}  // namespace

// The thirteen listeners in their order, then the error that ends a pending join.
#define QM_SOCKET_HANDLER_LISTENERS(X)                                \
    X(GAME_VERSION, ListenerGetVersion)                               \
    X(GAME_USER_LOGIN, ListenerUserLogin)                             \
    X(GAME_GET_CREATEAVATAR_SET, ListenerGetCreateAvatarSet)          \
    X(GAME_JOINROOM_RESULT, ListenerJoinRoomResult)                   \
    X(GAME_LEAVEROOM_RESULT, ListenerLeaveRoomResult)                 \
    X(GAME_USERADD_RESULT, ListenerUserAddRoomResult)                 \
    X(GAME_USERLEAVE_RESULT, ListenerUserRemoveRoomResult)            \
    X(GAME_FISHING_FISH_LOG_RESULT, ListenerFishingFishLogResult)     \
    X(GAME_PLANTING_PLANT_LOG_RESULT, ListenerPlantingPlantLogResult) \
    X(GAME_ALL_BOOK_LOG_RESULT, ListenerAllBookLogResult)             \
    X(GAME_GET_USER_AVATAR_BAG, ListenerGetBagItems)                  \
    X(GAME_SETTING_UPDATE_USER_RESULT, ListenerForUpdateUser)         \
    X(GAME_SEND_PING_PONG, ListenerSendPingPong)                      \
    X(GAME_ERROR, ListenerError)

void SocketHandler::Awake() {
// Awake and OnDestroy expand the same list, so a listener added to it is registered and removed
// together. Adding one by hand in just one of the two would break that pairing.
#define QM_ADD(key, handler) EventCenter::AddListener(QMGameEvent::key, this, &SocketHandler::handler);
    QM_SOCKET_HANDLER_LISTENERS(QM_ADD)
#undef QM_ADD
}

void SocketHandler::OnDestroy() {
// The removal names the same key, object and method as the registration did, so that no event
// reaches the handler once it is gone.
#define QM_REMOVE(key, handler) EventCenter::RemoveListener(QMGameEvent::key, this, &SocketHandler::handler);
    QM_SOCKET_HANDLER_LISTENERS(QM_REMOVE)
#undef QM_REMOVE
    _pendingJoins.Dispose();
    // The join timeout and the greeting watch can both call back into this object, so they end
    // here with it.
    _joinTimeout.Dispose();
    _greetingWatch.Dispose();
}

// The error code is ignored: whatever the reason, both the pending join and the greetings still
// waiting are given up.
void SocketHandler::ListenerError(int32_t) {
    // A lost connection or a restart: the pending join's answer will never come, and one still in its
    // delay would only raise the error again on the fresh download page.
    CancelPendingJoin();
    DropGreetings();
}

// Starts the connection and asks for the sign-in token in the same call. The token is requested
// even when no transport was found, so a caller cannot take a token's arrival as proof of a
// connection.
void SocketHandler::ConnectServer(const std::string& address) {
    if (auto* socket = FindSocket()) {
        socket->StartToConnect(address);
    } else {
        QmDebugger::LogError("No transport in the scene to connect with");
    }
    if (auto* cloud = CloudServiceHandler::Instance()) cloud->GetIdToken();
}

bool SocketHandler::SocketConnectState() const {
    // No transport in the scene counts as not connected.
    auto* socket = FindSocket();
    return socket && socket->IsConnected();
}

// "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK": seven digits of fraction, then the local offset (+07:00).
std::string SocketHandler::LocalTimeText(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r writes into the caller's struct instead of a shared static one, and also fills
    // tm_gmtoff, which the offset below is read from.
    localtime_r(&seconds, &local);
    // One tick is 100 nanoseconds, so a second has 10,000,000 of them and the remainder fits seven
    // digits. A moment 0.25 s past the second gives 2500000.
    auto ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100 % 10000000;
    // C++ keeps the sign of the dividend, so a time before 1970 gives a negative remainder. Adding
    // one second's worth of ticks brings it back into 0 to 9999999.
    if (ticks < 0) ticks += 10000000;
    const long offsetMinutes = local.tm_gmtoff / 60;
    // The sign is printed apart from the digits. An offset of -210 minutes prints as -03:30;
    // dividing the signed value would put a minus on both parts, and -30 minutes would lose its
    // sign in the hour.
    const long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[160];  // room for every field at its widest, so nothing is ever cut
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<long long>(ticks), offsetMinutes < 0 ? '-' : '+', absMinutes / 60,
                  absMinutes % 60);
    return text;
}

// Gathers the two tokens, the local time and the client version into one request. The answer comes
// back through ListenerUserLogin.
void SocketHandler::Login(const std::string& idToken, const std::string& clientVersion) {
    std::string pushToken;
    if (auto* cloud = CloudServiceHandler::Instance()) pushToken = cloud->FCMToken();
    // The push token stored earlier stands in when the cloud service is absent or has none yet.
    if (pushToken.empty()) pushToken = Utilities::StoredSettings::FCM.Get();
    // A missing push token does not stop the login: the request goes out with an empty one.
    if (pushToken.empty()) QmDebugger::Log("Login fcmToken error (null) cannot get anywhere ");
    Request request;
    auto* login = request.mutable_login();
    login->set_firebase_id_token(idToken);
    login->set_user_fcm_token(pushToken);
    login->set_local_time(LocalTimeText(std::chrono::system_clock::now()));
    login->set_version(clientVersion);
    login->set_platform(Request_Login::ANDROID);
    // Reads the time back from the request, so the log shows exactly the text that was sent.
    // Neither token is logged.
    QmDebugger::Log("Login local time " + login->local_time() + ", version " + clientVersion +
                    ", platform ANDROID");
    SendMessage(request);
}

void SocketHandler::GetServerVersion() {
    Request request;
    // Calling the mutable accessor is enough: it creates the empty sub-message and marks it
    // present, and that presence is the whole request. The statement looks idle but must stay.
    request.mutable_version();
    SendMessage(request);
}

void SocketHandler::SetGameSettingFCM(bool isOn) {
    Request request;
    // Tells the server alone. The world's UserFcmOn is left as it was.
    request.mutable_setting()->set_user_fcm_on(isOn);
    SendMessage(request);
}

void SocketHandler::GetCreateAvatarListSet() {
    Request request;
    request.mutable_create_avatar_set();
    SendMessage(request);
}

void SocketHandler::FirebaseUserRecord() {
    Request request;
    request.mutable_firebase_user_record();
    SendMessage(request);
}

void SocketHandler::RequestPing() {
    Request request;
    // The stamp is in whole seconds; the nanosecond part of the protobuf timestamp stays unset.
    request.mutable_ping()->mutable_client_timestamp()->set_seconds(
        Utilities::RuntimeUtils::UnixTimeNowSeconds());
    SendMessage(request);
}

// No timer runs here. One ping goes out for each GAME_SEND_PING_PONG event, so the pace is set by
// whoever raises it.
void SocketHandler::ListenerSendPingPong(const engine::rx::Unit&) {
    RequestPing();
}

void SocketHandler::ListenerGetVersion(const google::protobuf::Message& response) {
    // The event carries the protobuf base type, so a message of another type is ignored here. The
    // version is logged and not compared with anything.
    const auto* answer = dynamic_cast<const Response*>(&response);
    if (!answer) return;
    QmDebugger::LogWarning("Server Version : " + answer->version().version());
}

// Sorts the answer into three ends: banned or locked shows a popup, refused disconnects, accepted
// fills the world and goes on to a room or to avatar creation. The early returns matter, since
// everything after them assumes an accepted player.
void SocketHandler::ListenerUserLogin(const Domain::Login::Login& login) {
    _login = std::make_shared<Domain::Login::Login>(login);
    Windows::CloseTop();
    if (login.IsBan || login.IsLock) {
        CommonPopupUtil::Open(login.IsBan ? POPUP_BANNED : POPUP_LOCKED, this,
                              [](CommonPopup::SelectType) { Windows::CloseTop(); });
        return;
    }
    if (login.IsRefused) {
        // Any other refusal is a failed sign-in: the player is not in, so nothing of the answer is kept,
        // the connection goes, and the sign-in failure's warning frees the title page's buttons.
        QmDebugger::LogError("The server refused the login; the sign-in failed");
        DisconnectServer();
        EventCenter::Broadcast(QMGameEvent::GAME_WARNING, int32_t{CloudServiceHandler::POPUP_SIGN_IN_FAILED});
        return;
    }
    // The connection check starts after the refusals have been ruled out, so it does not run for a
    // player who was turned away.
    if (auto* socket = FindSocket()) socket->RunThreadToCheckConnect();

    auto* world = GameController::Instance();
    // Without a world there is nowhere to store the answer, and no room is requested either.
    if (!world) return;
    world->StoreLoginData(login, login.CurrentUserProfile, 0, 0, 0);
    world->GoldValue.SetValue(login.GoldValue);
    world->CashValue.SetValue(login.CashValue);
    world->CraftingTokenValue.SetValue(login.CraftTokenValue);
    world->RewardReferralStatue = login.RewardReferralStatue;
    world->ReferralRewardCoinAmount = login.ReferralRewardCoinAmount;
    world->UserReferralCount = login.UserReferralCount;
    world->UserFcmOn = login.UserFcmOn;

    // Divided by 1000 to match the unit of ServerTime. A ServerTime 100 ahead of this value gives
    // a difference of +100; a server clock that lags gives a negative one.
    const int64_t now = Utilities::RuntimeUtils::UnixTimeNow() / 1000;
    // The server's clock is untrusted: a difference beyond the 64-bit range saturates rather than overflowing
    // (the shared clock holds it within two centuries when it is read).
    int64_t difference = 0;
    if (__builtin_sub_overflow(login.ServerTime, now, &difference))
        difference =
            login.ServerTime < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    // Must be stored before CurentDateTime is read below, because the shared time and the time of
    // day are worked out from it.
    world->ServerTimeDifference = difference;
    QmDebugger::Log("Server Diff ServerTime : " + std::to_string(login.ServerTime));
    QmDebugger::Log("Server Diff UnixTimeNow : " + std::to_string(now));
    QmDebugger::Log("Server Diff ServerTimeDifference : " + std::to_string(world->ServerTimeDifference));

    // One real hour is one game day: only the clock's minutes and seconds count.
    const std::time_t shared = std::chrono::system_clock::to_time_t(world->CurentDateTime());
    std::tm clock{};
    // Read as UTC, so that a device in a half-hour time zone sees the same minutes, and with them
    // the same time of day, as every other.
    gmtime_r(&shared, &clock);
    QmDebugger::Log(Utils::Format("CurentDateTime from server : {0} : {1} : {2} : {3}", clock.tm_mday,
                                  clock.tm_hour, clock.tm_min, clock.tm_sec));
    // Stretches 3,600 real seconds over the 86,400 of a game day. At 30 minutes 15 seconds past
    // the hour, 1815 * 24 = 43560, which is 12:06 in the game.
    DayNightCycle::timeOfDay = static_cast<float>((clock.tm_min * 60 + clock.tm_sec) * 24.0);

    if (auto* cloud = CloudServiceHandler::Instance(); cloud && login.CurrentUserProfile) {
        cloud->AnalyticsLogin(login.CurrentUserProfile->Username(), login.CurrentUserProfile->UserUniqueId());
        cloud->SetUserIdForCrashReports(std::to_string(login.CurrentUserProfile->UserUniqueId()));
    }
    if (world->HeaderTopGroupAView) {
        world->HeaderTopGroupAView->ListenerQuestLogUpdate(login.QuestLog);
        world->HeaderTopGroupAView->ListenerFishCastLogUpdate(login.FishCast);
    }
    world->ListBait = login.ListBaits;
    // The flag is the reverse of the answer's: true means an avatar has still to be created.
    world->CreateAvatarState = !login.CreatedAvatar;
    // Runs after gold, cash and crafting tokens were set above, so the world already holds this
    // login's balances.
    if (auto* tutorial = TutorialController::Instance()) tutorial->StoreCurrencyBeforeDoTutorial();
    world->ListWorldViewModels = WorldList(login);

    // A player with an avatar goes straight to a room. A new one asks for the starter sets
    // instead, and the flow continues in ListenerGetCreateAvatarSet once they arrive.
    if (login.CreatedAvatar) {
        JoniRoomAfterLogin(login);
    } else {
        GetCreateAvatarListSet();
        // Marks the greetings as already shown, so that ShowPopupWhenOpenAppStates returns early
        // for a player who is still creating an avatar.
        _isShowNewsWhenOpenApp = true;
    }
}

void SocketHandler::SendJoinFriendRoom() {
    Request request;
    // Names just the room type, with no owner or room id.
    request.mutable_join_room()->mutable_room_key()->set_room_type(::RoomKey::FRIEND);
    SendMessage(request);
}

void SocketHandler::JoniRoomAfterLogin(const Domain::Login::Login& login) {
    auto* world = GameController::Instance();
    if (world && world->AvatarViewModel)
        world->AvatarViewModel->SetItemAndSkinWith(&login.AvatarItems, login.AvatarSkin);
    const bool linkedFacebook = login.CurrentUserProfile && login.CurrentUserProfile->IsLinkedFacebook();
    // Any one of the three links makes the player known. Without a world the Facebook link alone
    // decides, and without a profile that link counts as missing.
    const bool anonymous =
        !(linkedFacebook || (world && (world->IsLinkGameCenter.Value() || world->IsLinkGoogle.Value())));
    if (auto* cloud = CloudServiceHandler::Instance()) cloud->AnalyticsSetUserAnonymousState(anonymous);
    // Sent before the tutorial is looked at, so each path below has it behind it, including the
    // one that asks for a tutorial home as well.
    SendJoinFriendRoom();

    // The finished player leaves here with _isShowNewsWhenOpenApp untouched, which keeps the
    // greetings possible. The paths below set it and so hold them back.
    if (world && world->HeaderTopGroupAView && world->HeaderTopGroupAView->IsDoneRequestTutorial()) {
        OpenLostPage(Networks::Factory::ErrorType::None, false);
        return;
    }
    _isShowNewsWhenOpenApp = true;
    if (!TutorialController::DoingTutorial()) return;

    auto* tutorial = TutorialController::Instance();
    if (!tutorial) return;
    // A stored value that names no basic step resumes where the tutorial can go on from.
    const auto state = TutorialController::ResumeStep(tutorial->StoredTutorialState);
    // The corrected step is written back, so that the stored value, the current state and the
    // environment derived below all agree.
    tutorial->StoredTutorialState = state;
    tutorial->SetCurrentTutorialState(state);
    const auto env = Domain::Enums::TutorialStateMethods::CovertToTutorialEnv(state);
    QmDebugger::Log("Just login and doing tutorial the currentTutorialState : " +
                    Domain::Enums::EnumName(state));
    QmDebugger::Log("Just login and doing tutorial  will join tutorialEnv : " + std::string(EnvName(env)));
    JoinRoomTypeHome(env);
}

void SocketHandler::ListenerGetCreateAvatarSet(
    const std::vector<Domain::CreateAvatar::CreateAvatarSet>& list) {
    // Both calls use the same window name, so the page that receives the sets is the page that is
    // queued. The sets go first because the page needs them when it opens.
    HandStarterSets(CHOOSE_AVATAR_WINDOW, list);
    QueueSubPage(CHOOSE_AVATAR_WINDOW);
}

// Shows the greetings at most once for each time the flag is down: it requires a world, a header
// and a finished tutorial request, then raises the flag before queueing anything.
void SocketHandler::ShowPopupWhenOpenAppStates() {
    auto* world = GameController::Instance();
    if (_isShowNewsWhenOpenApp || !world || !world->HeaderTopGroupAView ||
        !world->HeaderTopGroupAView->IsDoneRequestTutorial())
        return;
    _isShowNewsWhenOpenApp = true;
    _greetings.clear();
    // With a reward of 5 coins the queue becomes CoinReward, Invite, SocialFriends, News. With 0
    // it starts at Invite.
    if (world->ReferralRewardCoinAmount >= 1) _greetings.push_back(Greeting::CoinReward);
    _greetings.push_back(Greeting::Invite);
    ShowFacebookFriendTab();
}

// Adds the last two greetings behind whatever is queued and starts the routine. It does not clear
// the queue first; ShowPopupWhenOpenAppStates does that for itself.
void SocketHandler::ShowFacebookFriendTab() {
    _greetings.push_back(Greeting::SocialFriends);
    _greetings.push_back(Greeting::News);
    StartRoutine(ShowGreetingWhenThePageStands());
}

bool SocketHandler::PageStands() {
    auto* router = PageRouter::Instance();
    // With no router there is no page change to wait for. Answering false would keep the greeting
    // routine waiting frame after frame.
    if (!router) return true;
    if (router->IsTransiting().Value()) return false;
    // The download and title pages come after a restart: no greeting belongs over them.
    const auto& page = router->CurrentPageTransition();
    return !page ||
           (page->AssetName() != PageRouter::DownloadPage && page->AssetName() != PageRouter::LoginPage);
}

// Waits for a settled page, then opens the first greeting that yields a window and ends. It does
// not wait for the close: OnGreetingClosed starts a new run for the next one.
engine::Routine SocketHandler::ShowGreetingWhenThePageStands() {
    engine::Ref<SocketHandler> self(this);
    // At least a frame: a close that leads here is still being announced.
    do {
        co_await engine::NextFrame();
        // The handler may be destroyed while the routine sleeps, so the reference is tested after
        // each wait before any member is touched.
        if (!self) co_return;
    } while (!PageStands());
    while (!_greetings.empty()) {
        std::shared_ptr<PopupTransition> window;
        switch (_greetings.front()) {
            case Greeting::CoinReward:
                window = QueueSubPage(COIN_REWARD_WINDOW);
                break;
            case Greeting::Invite:
                window = QueueSubPage(INVITE_WINDOW);
                break;
            case Greeting::SocialFriends: {
                auto* world = GameController::Instance();
                if (!world) break;
                // The window is skipped for a linked player who has friends in the game but no
                // coins to give or take. An unlinked player, or a linked one with an empty list,
                // still sees it.
                const bool linked =
                    world->CurrentUserProfile && world->CurrentUserProfile->IsLinkedFacebook();
                const auto& friends = world->UserFacebookFriendList;
                auto any = [&friends](auto test) {
                    return std::any_of(friends.begin(), friends.end(), test);
                };
                const bool hasPlayer = any([](const auto& f) {
                    // Entries may be null or lack a profile, and a user id of 0 does not count as
                    // a player.
                    return f && f->FriendProfile && f->FriendProfile->UserUniqueId() != 0;
                });
                const bool coinsToTrade =
                    any([](const auto& f) { return f && (f->CanRecvCoin() || f->CanSendCoin()); });
                // Nothing to do with the friends this time: straight to the news.
                if (!(linked && hasPlayer && !coinsToTrade)) window = QueueSubPage(SOCIAL_FRIENDS_WINDOW);
                break;
            }
            case Greeting::News:
                window = QueueSubPage(NEWS_WINDOW);
                break;
        }
        // No window means the greeting was skipped or could not be queued. It is dropped and the
        // next is tried at once, so one failure does not block the rest.
        if (!window) {
            _greetings.pop_front();
            continue;
        }
        // The greeting stays at the front of the queue while its window is open, and
        // OnGreetingClosed removes it. That is what lets a swept window come back.
        _greetingWatch.Set(window->CloseAsObservable().Subscribe([self](PopupTransition::Event) {
            if (self) self->OnGreetingClosed();
        }));
        co_return;
    }
}

void SocketHandler::OnGreetingClosed() {
    // Swept away with every other window (a join answer), the greeting was never the player's to close:
    // it comes again once the next page stands.
    if (!_isSweepingWindows && !_greetings.empty()) _greetings.pop_front();
    // Starts a fresh run rather than opening the next window directly, because the page may be
    // changing at this moment.
    if (!_greetings.empty()) StartRoutine(ShowGreetingWhenThePageStands());
}

void SocketHandler::DropGreetings() {
    // Emptying the queue also stops a routine that is still waiting for its page: it finds nothing
    // to show and ends.
    _greetings.clear();
    // Replaces the watch with an empty one, so closing a window that is still open no longer leads
    // to the next greeting.
    _greetingWatch.Set(engine::rx::Disposable());
}

void SocketHandler::ShowNewsSubPage() {
    // Opens the news on its own, outside the greeting queue: closing it does not advance any
    // greetings.
    QueueSubPage(NEWS_WINDOW);
}
