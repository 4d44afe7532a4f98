/*
 * Drives the cloud service wrapper through sign-in, linking, push tokens, invite links, the
 * internet check and crash logging, against recording services that run locally. A test scripts
 * the outcome of the next service call, calls the handler, lets frames pass and then reads what
 * arrived. Results come back through two roads: the Server hooks, which stand in for the
 * connection layer, and the warning and error events on the bus. Scripts have to be set before the
 * call they are meant for, and the services must be started before signing in.
 */
#include "net/CloudServiceHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "services/CrashReporter.h"
#include "services/Registry.h"
#include "services/local/LocalIdentity.h"
#include "services/local/LocalPushMessaging.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "tests/foundation/TempFolder.h"
#include "tests/services/ServiceTest.h"
#include "tests/support/FrameClock.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PopupStackScene.h"
#include "world/GameController.h"

using services::IdentityCall;
using services::OutcomeKind;
using services::Registry;
using Utilities::StoredSettings::FCM;
using Utilities::StoredSettings::ReferralId;
using Utilities::StoredSettings::ReferralSource;

namespace {

// The four tokens share the start "tok-" and differ after it. The last test searches for each
// whole token and also for the shared start, which catches one that was cut short.
constexpr const char* kIdentityToken = "tok-IDENTITY-c10d";
constexpr const char* kPushToken = "tok-PUSH-77e1";
constexpr const char* kNewPushToken = "tok-PUSH-NEW-3b9";
constexpr const char* kSocialToken = "tok-SOCIAL-a4f0";

// A file that cannot be opened gives an empty string and no error, so callers that depend on a
// file must check that it exists.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets up the services, the handler and the hooks that record its calls. The scene, the popup
// controller and the popup folder used by the tests come from PopupStackScene.
class CloudServiceHandlerTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    CloudServiceHandlerTest() {
        // The configuration and the social account file are completed before the services start.
        // The file stream is a temporary that closes at the end of its statement, so its content
        // is on disk by the time StartRecording runs.
        config.DataFolder = folder.Path();
        config.IdentityUser = "dev-player";
        config.IdentityToken = kIdentityToken;
        config.PushToken = kPushToken;
        std::ofstream(folder.Path() / services::LocalSocialGraph::DefaultFile)
            << R"({"appId": "1", "account": {"id": "10001", "name": "Ann", "accessToken": ")" << kSocialToken
            << R"("}})";
        recording.emplace(Registry::StartRecording(config));
        probe.SetFile("/probe", "ok", "text/plain");

        handler = CloudServiceHandler::Instance();
        // The internet check goes to the local server, so its result does not depend on the
        // network of the machine running the test.
        handler->InternetProbeUrl = probe.Url("/probe");
        world = GameController::Instance();
        world->SocketIp = "127.0.0.1:9";
        // The hooks only write down their arguments, so no connection is opened. A successful
        // sign-in shows up as one entry in connects holding the SocketIp set above.
        handler->Server.ConnectServer = [this](const std::string& address) { connects.push_back(address); };
        handler->Server.Login = [this](const std::string& token, const std::string& version) {
            logins.push_back(token + "|" + version);
        };
        handler->Server.FirebaseUserRecord = [this] { ++userRecords; };
        // Warnings and errors are kept in separate lists, because a sign-in that ends badly raises
        // the first and the internet check the second.
        warningToken = EventCenter::Subscribe<int>(QMGameEvent::GAME_WARNING,
                                                   [this](const int& id) { warnings.push_back(id); });
        errorToken = EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR,
                                                 [this](const int& id) { errors.push_back(id); });
    }
    ~CloudServiceHandlerTest() override {
        // The wrapper lets go of the services it subscribed to before they go.
        engine::Object::Destroy(handler->gameObject());
        // The frame lets the destruction of the handler take effect before the registry stops, in
        // keeping with the order described above.
        Frames(1);
        Registry::Stop();
        // Stored settings outlive the fixture, so the three keys are deleted to keep a token or
        // referral from reaching the next test.
        FCM.Delete();
        ReferralId.Delete();
        ReferralSource.Delete();
    }

    // Starts the services and lets the dependency check and the first answers land.
    void Start() {
        handler->StartServices(initialised);
        Settle();
    }
    void Settle() {
        // The condition is never true, so this steps frames for the full 60 milliseconds. It suits
        // checks that something did not happen, where there is no event to wait for.
        testsupport::StepUntil(
            scene, [] { return false; }, std::chrono::milliseconds(60));
    }
    void Forget() {
        // Clears what was recorded but leaves userRecords, the signed-in user and the outcomes
        // still scripted as they are.
        connects.clear();
        logins.clear();
        warnings.clear();
        errors.clear();
    }

    testing_support::TempFolder folder;
    services::Configuration config;
    std::optional<services::RecordingServices> recording;
    testsupport::LoopbackHttpServer probe;
    CloudServiceHandler* handler = nullptr;
    GameController* world = nullptr;
    engine::rx::Subject<bool> initialised;

    std::vector<std::string> connects;
    std::vector<std::string> logins;
    int userRecords = 0;
    std::vector<int> warnings;
    std::vector<int> errors;
    // The subscriptions are declared after the lists their callbacks write to. Members are
    // destroyed in reverse order, so the callbacks are let go before the lists.
    EventCenter::Subscription warningToken;
    EventCenter::Subscription errorToken;
};

}  // namespace

// Each sign-in connects on success and raises warning 16 or 17 on the other two ends; the internet check
// passes meanwhile, so no error is raised.
TEST_F(CloudServiceHandlerTest, SignInsConnectOrRaiseTheirWarning) {
    struct SignIn {
        const char* name;
        std::function<void(CloudServiceHandler&)> start;
    };
    const std::vector<SignIn> signIns = {
        {"apple", [](CloudServiceHandler& h) { h.GetAppleSignInCredential(); }},
        {"game services", [](CloudServiceHandler& h) { h.GetGoogleCredential(); }},
        {"social", [](CloudServiceHandler& h) { h.FacebookLoginIn(); }},
        {"anonymous", [](CloudServiceHandler& h) { h.AnonymouslySignIn(); }},
    };
    struct Ending {
        OutcomeKind kind;
        std::vector<std::string> connects;
        std::vector<int> warnings;
    };
    // The three ways a sign-in can end. Only success connects, and the other two raise one warning
    // each and leave connects empty.
    const std::vector<Ending> endings = {
        {OutcomeKind::Succeeded, {"127.0.0.1:9"}, {}},
        {OutcomeKind::Cancelled, {}, {CloudServiceHandler::POPUP_SIGN_IN_CANCELLED}},
        {OutcomeKind::Failed, {}, {CloudServiceHandler::POPUP_SIGN_IN_FAILED}},
    };
    Start();
    // All twelve pairs run on one handler without a restart, so a round must also cope with
    // whatever user or log-in the one before it left behind.
    for (const auto& signIn : signIns) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(std::string(signIn.name) + " " + services::ToString(ending.kind));
            Forget();
            // A successful game services round sets this mark. It is cleared so that no later
            // round starts out as linked.
            world->IsLinkGoogle.SetValue(false);
            recording->Identity.ScriptNext(IdentityCall::SignIn, ending.kind);
            signIn.start(*handler);
            Settle();
            EXPECT_EQ(connects, ending.connects);
            EXPECT_EQ(warnings, ending.warnings);
            EXPECT_EQ(errors, std::vector<int>{});
        }
    }
    Forget();
    // Signing in through game services has a step of its own before the identity sign-in. A
    // refusal there ends in the same warning as a failed sign-in, and nothing is connected.
    recording->Identity.ScriptNext(IdentityCall::GameServices, OutcomeKind::Failed);
    handler->GetGoogleCredential();
    Settle();
    EXPECT_EQ(warnings, std::vector<int>{CloudServiceHandler::POPUP_SIGN_IN_FAILED})
        << "authentication refused";
    EXPECT_TRUE(connects.empty());
}

TEST_F(CloudServiceHandlerTest, GameServicesSignInMarksTheLinkAndAnExistingIdentityIsSignedOutFirst) {
    Start();
    handler->AnonymouslySignIn();
    Settle();
    // The guest has to be signed in at this point, otherwise the next call would have no existing
    // identity to sign out.
    ASSERT_TRUE(world->IsSignedInIdentity.Value());
    EXPECT_FALSE(world->IsLinkGoogle.Value());
    handler->GetGoogleCredential();
    Settle();
    EXPECT_TRUE(world->IsLinkGoogle.Value());
    EXPECT_TRUE(world->IsSignedInIdentity.Value());
    ASSERT_TRUE(handler->User());
    EXPECT_EQ(handler->User()->UserId, "dev-player");
    // The recorded calls are searched for SignOut, since the end state alone would look the same
    // whether or not the guest had been signed out.
    auto calls = recording->Identity.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SignOut"), calls.end());
}

// A social credential refused once makes the next sign-in ask the kit for a fresh log-in instead of
// reusing its token; a log-in that does not complete is warning 16.
TEST_F(CloudServiceHandlerTest, SocialSignInLogsInAfreshAfterAFailedCredential) {
    Start();
    // This outcome belongs to the social kit, one step before the identity service is asked, so
    // the cancel never gets as far as a credential.
    recording->Social.ScriptNext(services::SocialCall::LogIn, OutcomeKind::Cancelled);
    handler->FacebookLoginIn();
    Settle();
    EXPECT_EQ(warnings, std::vector<int>{CloudServiceHandler::POPUP_SIGN_IN_CANCELLED});

    Forget();
    handler->FacebookLoginIn();
    Settle();
    ASSERT_EQ(connects.size(), 1u);
    // The kit must still be logged in here. The next sign-in can then use its token, and the
    // scripted failure below hits the credential and not the log-in.
    ASSERT_TRUE(Registry::Social().IsLoggedIn());

    Forget();
    recording->Identity.ScriptNext(IdentityCall::SignIn, OutcomeKind::Failed);
    handler->FacebookLoginIn();
    Settle();
    EXPECT_EQ(warnings, std::vector<int>{CloudServiceHandler::POPUP_SIGN_IN_FAILED});

    // With the kit still logged in, only a fresh log-in reaches the scripted cancel.
    Forget();
    recording->Social.ScriptNext(services::SocialCall::LogIn, OutcomeKind::Cancelled);
    handler->FacebookLoginIn();
    Settle();
    EXPECT_EQ(warnings, std::vector<int>{CloudServiceHandler::POPUP_SIGN_IN_CANCELLED});
    // If the old token had been reused, the cancel would have stayed unread and the sign-in would
    // have connected.
    EXPECT_TRUE(connects.empty());
}

TEST_F(CloudServiceHandlerTest, IdentityTokenIsFetchedFreshAndLogsIn) {
    Start();
    // The version is handed to the Login hook beside the token, and the hook joins the two with a
    // bar, which gives the ending "|1.4.2" checked at the end.
    world->GameVersion = "1.4.2";
    handler->AnonymouslySignIn();
    Settle();
    struct Case {
        OutcomeKind kind;
        std::vector<int> warnings;
        std::size_t logins;
    };
    for (const Case& c : {Case{OutcomeKind::Cancelled, {CloudServiceHandler::POPUP_SIGN_IN_CANCELLED}, 0},
                          Case{OutcomeKind::Failed, {CloudServiceHandler::POPUP_SIGN_IN_FAILED}, 0},
                          Case{OutcomeKind::Succeeded, {}, 1}}) {
        SCOPED_TRACE(services::ToString(c.kind));
        Forget();
        // The outcome is scripted for the token call alone. The user stays signed in through all
        // three cases, so each differs only in how the fetch ends.
        recording->Identity.ScriptNext(IdentityCall::IdToken, c.kind);
        handler->GetIdToken();
        Settle();
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(logins.size(), c.logins);
        // The last recorded call must be the refreshing form in all three cases, so a failed fetch
        // is not answered from a token obtained earlier.
        EXPECT_EQ(recording->Identity.Calls().back(), "GetIdToken(refresh)");
    }
    // Forget empties the list at the start of each case, so the one entry left is from the
    // successful case. For a guest the token is "guest:" followed by the user id.
    EXPECT_EQ(logins.front(), "guest:" + handler->User()->UserId + "|1.4.2");
    EXPECT_EQ(errors, std::vector<int>{});
}

TEST_F(CloudServiceHandlerTest, StartTellsTheTitlePageAndTheStateHandlerFollowsTheUser) {
    std::vector<bool> told;
    // The subscription is made before the services start, so the answer cannot arrive before
    // anyone listens.
    auto subscription = initialised.Subscribe([&](bool value) { told.push_back(value); });
    // Each step waits for what it checks: a loaded machine can take longer than one settling pause.
    handler->StartServices(initialised);
    testsupport::StepUntil(scene, [&] { return !told.empty(); });
    // Comparing the whole list also checks that the title page was told exactly once up to here.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(handler->ServicesInitialized());
    EXPECT_FALSE(world->IsSignedInIdentity.Value());

    handler->AnonymouslySignIn();
    testsupport::StepUntil(scene, [&] { return world->IsSignedInIdentity.Value(); });
    EXPECT_TRUE(world->IsSignedInIdentity.Value());
    EXPECT_FALSE(world->IsLinkGoogle.Value());

    // Linking turns the guest into a full user, a change of state whose reload reads the new record.
    handler->LinkGooglePlayAccount();
    // Two things follow a link, the call that tells the server and the mark on the world, and they
    // need not arrive in the same frame. Waiting for both keeps the checks below from running
    // between them.
    testsupport::StepUntil(scene, [&] { return userRecords > 0 && world->IsLinkGoogle.Value(); });
    Settle();  // room for a second record, which would be one too many
    EXPECT_EQ(userRecords, 1) << "the server is told after a link";
    EXPECT_TRUE(world->IsLinkGoogle.Value());
    EXPECT_FALSE(world->IsLinkGameCenter.Value());
    ASSERT_TRUE(handler->User());
    EXPECT_TRUE(handler->User()->HasProvider(services::IdentityProvider::GooglePlayGames));

    // The sign-out goes straight to the identity service and not through the handler, so the flag
    // can only fall if the handler listens to changes of the user.
    Registry::Identity().SignOut();
    testsupport::StepUntil(scene, [&] { return !world->IsSignedInIdentity.Value(); });
    EXPECT_FALSE(world->IsSignedInIdentity.Value());
    // The callback refers to the local list, while the subject belongs to the fixture and lives
    // longer. Disposing here ends the subscription before the list goes.
    subscription.Dispose();
}

TEST_F(CloudServiceHandlerTest, UnavailableDependenciesLeaveTheTitlePageWaiting) {
    std::vector<bool> told;
    auto subscription = initialised.Subscribe([&](bool value) { told.push_back(value); });
    // The dependency check is part of starting the services, so its failure has to be scripted
    // before Start.
    recording->Identity.ScriptNext(IdentityCall::Dependencies, OutcomeKind::Failed);
    Start();
    // The title page is told nothing at all, not even false, so a listener cannot take silence for
    // an answer.
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(handler->ServicesInitialized());
    // The handler must not have subscribed to push tokens either, which shows that the start stops
    // at the failed check.
    EXPECT_EQ(Registry::Push().TokenReceived().Count(), 0u);
    subscription.Dispose();
}

TEST_F(CloudServiceHandlerTest, PushTokenIsKeptAsFcmAndAnEmptyOneLeavesTheStoredOne) {
    Start();
    // The configured token arrives as part of the start, with no call from the test, and is found
    // both in the handler and in the stored setting.
    EXPECT_EQ(handler->FCMToken(), kPushToken);
    EXPECT_EQ(FCM.Get(), kPushToken);
    recording->Push.ReceiveToken(kNewPushToken);
    Settle();
    EXPECT_EQ(handler->FCMToken(), kNewPushToken);
    EXPECT_EQ(FCM.Get(), kNewPushToken);
    // The two places part ways on an empty token. The handler takes over the empty value, while
    // the stored setting keeps the last real one for later use.
    recording->Push.ReceiveToken("");
    Settle();
    EXPECT_EQ(handler->FCMToken(), "");
    EXPECT_EQ(FCM.Get(), kNewPushToken);
}

TEST_F(CloudServiceHandlerTest, InviteLinksStoreOnlyAValidReferral) {
    struct Case {
        std::string query;
        std::optional<std::string> id;  // none: nothing stored
        std::string source;
    };
    // Both keys are required, in either order. The id must be plain digits from 1 up to the
    // largest 64-bit unsigned number: 18446744073709551615 is stored and the next number is
    // refused, as are zero, signs, letters and an empty value. An unknown source does not cost the
    // referral. The id is kept and the source stored as empty text, and since case matters,
    // "invite" counts as unknown.
    const std::vector<Case> cases = {
        {"referralUserId=42&referralSource=INVITE", "42", "INVITE"},
        {"referralUserId=42&referralSource=FRIEND_LIST_INVITE", "42", "FRIEND_LIST_INVITE"},
        {"referralUserId=42&referralSource=FRIEND_LIST_MESSENGER", "42", "FRIEND_LIST_MESSENGER"},
        {"referralUserId=42&referralSource=SHARE_FISH_REEL", "42", "SHARE_FISH_REEL"},
        {"referralUserId=42&referralSource=SHARE_REWARD_QUEST", "42", "SHARE_REWARD_QUEST"},
        {"referralUserId=42&referralSource=SHARE_REWARD_INVITE", "42", "SHARE_REWARD_INVITE"},
        {"referralUserId=42&referralSource=SHARE_REWARD_FISH", "42", "SHARE_REWARD_FISH"},
        {"referralSource=INVITE&referralUserId=18446744073709551615", "18446744073709551615", "INVITE"},
        {"referralUserId=7&referralSource=SHARE_SOMETHING_ELSE", "7", ""},
        {"referralUserId=7&referralSource=invite", "7", ""},
        {"referralUserId=0&referralSource=INVITE", std::nullopt, ""},
        {"referralUserId=-3&referralSource=INVITE", std::nullopt, ""},
        {"referralUserId=%2B3&referralSource=INVITE", std::nullopt, ""},
        {"referralUserId=+3&referralSource=INVITE", std::nullopt, ""},
        {"referralUserId=12a&referralSource=INVITE", std::nullopt, ""},
        {"referralUserId=&referralSource=INVITE", std::nullopt, ""},
        {"referralUserId=18446744073709551616&referralSource=INVITE", std::nullopt, ""},
        {"referralUserId=42", std::nullopt, ""},
        {"referralSource=INVITE", std::nullopt, ""},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // Both settings are removed before each link, so a refused link cannot pass or fail on
        // what the previous one stored.
        ReferralId.Delete();
        ReferralSource.Delete();
        Registry::Invites().Receive("quillmoor://invite?" + c.query);
        Settle();
        EXPECT_EQ(ReferralId.Has(), c.id.has_value());
        if (c.id) {
            EXPECT_EQ(ReferralId.Get(), *c.id);
            EXPECT_EQ(ReferralSource.Get(), c.source);
        } else {
            // A refused id must not leave its source behind, even when that source is a known one.
            EXPECT_FALSE(ReferralSource.Has());
        }
    }
}

TEST_F(CloudServiceHandlerTest, InternetCheckReportsReachability) {
    // The server lives only inside the block. Its address is kept after it has shut down, which
    // gives a port where nothing answers.
    std::string closedPort;
    {
        testsupport::LoopbackHttpServer gone;
        closedPort = gone.Url("/probe");
    }
    probe.SetBehaviour("/slow", testsupport::LoopbackHttpServer::Behaviour::Slow(std::chrono::seconds(5)));
    // The slow page takes 5 seconds against a timeout of 200 milliseconds. The wait below gives up
    // after 3 seconds, so in that case only the timeout can deliver the report in time.
    handler->InternetCheckTimeout = std::chrono::milliseconds(200);
    struct Case {
        std::string address;
        bool reachable;
    };
    // A path the server has no page for counts as reachable, because an answer of any kind proves
    // the connection. No listener, an empty address and an answer that comes too late all count as
    // unreachable.
    for (const Case& c : {Case{probe.Url("/probe"), true}, Case{probe.Url("/missing"), true},
                          Case{closedPort, false}, Case{"", false}, Case{probe.Url("/slow"), false}}) {
        SCOPED_TRACE(c.address);
        handler->InternetProbeUrl = c.address;
        // The empty state means that no report has come yet, which a plain bool could not tell
        // apart from a report of false.
        std::optional<bool> reported;
        handler->CheckInternetConnection([&](bool reachable) { reported = reachable; });
        ASSERT_TRUE(testsupport::StepUntil(
            scene, [&] { return reported.has_value(); }, std::chrono::milliseconds(3000)));
        EXPECT_EQ(*reported, c.reachable);
    }
}

// The check runs beside the sign-in: no internet raises error 7 and the sign-in goes on regardless.
TEST_F(CloudServiceHandlerTest, NoInternetRaisesErrorSevenBesideTheSignIn) {
    Start();
    // With no address to ask, the check reports failure without the need to take any network down.
    handler->InternetProbeUrl.clear();
    handler->AnonymouslySignIn();
    Settle();
    EXPECT_EQ(errors, std::vector<int>{CloudServiceHandler::POPUP_NO_INTERNET});
    // The connection is still requested, so the failed check neither delays nor cancels the
    // sign-in.
    EXPECT_EQ(connects.size(), 1u);
}

TEST_F(CloudServiceHandlerTest, WarningPopUpIsShownOnceUntilAnswered) {
    // The popups have to be registered before a warning is raised, because the handler shows a
    // real one here and the checks look for its page instance.
    RegisterCommonPopups(Folder);
    Start();
    // Linking needs a user who is already signed in, so a guest is made first.
    handler->AnonymouslySignIn();
    Settle();
    recording->Identity.ScriptNext(IdentityCall::GameServices, OutcomeKind::Failed);
    handler->LinkGooglePlayAccount();
    Settle();
    ASSERT_TRUE(handler->IsShowingPopup());
    ASSERT_EQ(controller->PopupList().size(), 1u);
    // This failure comes from a later step than the first and would raise a warning of its own. It
    // arrives while the first popup is open, so the list must stay at one.
    recording->Identity.ScriptNext(IdentityCall::Link, OutcomeKind::Failed);
    handler->LinkGooglePlayAccount();
    Settle();
    EXPECT_EQ(controller->PopupList().size(), 1u) << "a second warning while one is open";
    // Both attempts to link failed, so the server must not have been told about a new user record.
    EXPECT_EQ(userRecords, 0);

    // The refused game services step shows the popup for a failed sign-in, although the call was a
    // link. A link that itself does not go through uses POPUP_LINK_FAILED, as the end of this test
    // shows.
    auto transition = controller->GetCommonPopupTransition(CloudServiceHandler::POPUP_SIGN_IN_FAILED);
    ASSERT_TRUE(transition && transition->PageInstance());
    // Closing the popup is what makes the handler ready to show another. Without this click the
    // warning below would be held back like the second one.
    transition->GetPopupInstance<CommonPopup>()->_closeButton->Click();
    Settle();
    EXPECT_FALSE(handler->IsShowingPopup());
    EXPECT_TRUE(controller->PopupList().empty());

    // A cancelled link is shown with the popup for a failed one, so linking has no separate
    // message for a cancel.
    recording->Identity.ScriptNext(IdentityCall::Link, OutcomeKind::Cancelled);
    handler->LinkGooglePlayAccount();
    Settle();
    EXPECT_TRUE(handler->IsShowingPopup());
    EXPECT_NE(controller->GetCommonPopupTransition(CloudServiceHandler::POPUP_LINK_FAILED)->PageInstance(),
              nullptr);
    // The registered popups belong to the shared resources and not to the fixture, so each row is
    // taken out again by the path it was registered under.
    for (const auto& row : CommonPopupTable()) {
        engine::Resources::Unregister(
            TransitionLoader::PathOf(Folder, TransitionLoader::PopupAssetName(row.id)));
    }
}

// A whole road through every sink there is, then a look for the tokens in each.
TEST_F(CloudServiceHandlerTest, NoTokenReachesAnySink) {
    // Engine error lines are collected from here on. The optional lets the test end the collecting
    // early, after copying the lines and before it goes through them.
    std::optional<servicetest::ErrorLines> engineErrors(std::in_place);
    services::CrashReporter::Instance().Clear();
    services::CrashReporter::Instance().SetDataFolder(folder.Path());
    // With both hooks empty, a sign-in and a token fetch that succeed have nowhere to go and are
    // logged as errors. That is the moment when a token could slip into a message.
    handler->Server.ConnectServer = nullptr;  // logged as an error line
    handler->Server.Login = nullptr;
    Start();
    recording->Push.ReceiveToken(kNewPushToken);
    handler->FacebookLoginIn();
    Settle();
    handler->GetIdToken();
    // The failures carry a message text, which sends the error paths through the logs as well as
    // the successful ones.
    recording->Identity.ScriptNext(IdentityCall::IdToken, OutcomeKind::Failed, "refused");
    handler->GetIdToken();
    recording->Identity.ScriptNext(IdentityCall::Link, OutcomeKind::Failed, "link refused");
    handler->LinkGooglePlayAccount();
    Settle();
    // These calls give the analytics and crash files something to hold, so the search below looks
    // at real output.
    handler->AnalyticsLogin("Ann", 42);
    handler->AnalyticsSetUserAnonymousState(false);
    handler->SetUserIdForCrashReports("42");
    handler->WriteCustomLog("after the road");
    handler->LogCaughtException("caught on the road");
    std::vector<std::string> sinks = engineErrors->Lines;
    engineErrors.reset();

    const auto& reporter = services::CrashReporter::Instance();
    // At least three lines prove that the reports were made. With none, the search for tokens
    // would succeed on nothing.
    EXPECT_GE(reporter.Lines().size(), 3u) << "the missing connection layer was reported";
    for (const auto& line : reporter.Lines()) sinks.push_back(line);
    for (const auto& report : reporter.CaughtExceptions()) {
        sinks.push_back(report.Message);
        for (const auto& frame : report.Stack) sinks.push_back(frame);
    }
    std::vector<std::string> written;
    // Each file in the folder is searched by its listing and not by a fixed set of names, so a
    // sink added later is covered too. The social account file is left out because the fixture
    // itself wrote a token into it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name == services::LocalSocialGraph::DefaultFile) continue;  // the configuration itself
        written.push_back(name);
        sinks.push_back(Contents(entry.path()));
    }
    // The three files must exist, otherwise a sink that wrote nothing would count as one without
    // tokens.
    for (const char* expected : {"analytics.jsonl", "crash-custom-log.txt", "crash-reports.jsonl"}) {
        EXPECT_NE(std::find(written.begin(), written.end(), expected), written.end()) << expected;
    }
    for (const auto& sink : sinks) {
        for (const char* token : {kIdentityToken, kPushToken, kNewPushToken, kSocialToken, "tok-"}) {
            EXPECT_EQ(sink.find(token), std::string::npos) << token << " in: " << sink;
        }
    }
    // The reporter is shared by the process. It is emptied and taken off the folder, which is
    // deleted along with the fixture.
    services::CrashReporter::Instance().Clear();
    services::CrashReporter::Instance().SetDataFolder({});
}
