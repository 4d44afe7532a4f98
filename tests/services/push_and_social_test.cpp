/*
 * Tests the local push and social services by calling them and stepping the scene one frame at a
 * time. A shared helper makes a request, checks that nothing is answered inside the call, steps
 * once and returns the outcome for further checks. Scripted outcomes make a chosen call fail or be
 * cancelled, and the calls after it show which state was left behind. The social data comes from
 * JSON files written before the service is constructed, and logged events are read back from their
 * file.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "services/local/LocalIdentity.h"
#include "services/local/LocalPushMessaging.h"
#include "services/local/LocalSocialGraph.h"
#include "tests/services/ServiceTest.h"

using services::OutcomeKind;
using services::PushCall;
using services::SocialCall;
using servicetest::Answer;

namespace {

class PushAndSocialTest : public servicetest::ServiceTest {
protected:
    // Runs `call` and checks its answer comes one frame later, once, on the main thread, as `expected`.
    template <class T>
    services::Outcome<T> Expect(const std::function<void(services::Continuation<T>)>& call,
                                OutcomeKind expected) {
        Answer<T> answer;
        call(answer.Catch());
        EXPECT_EQ(answer.calls, 0) << "answered inside the call";
        scene.Step(0.016f);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_TRUE(answer.onMainThread);
        EXPECT_EQ(answer.Kind(), expected);
        return *answer.outcome;
    }
};

}  // namespace

TEST_F(PushAndSocialTest, EveryPushOutcomeReachesItsContinuationOnTheMainThread) {
    config.PushToken = "device-token";
    services::LocalPushMessaging push(config);
    using Permission = std::function<void(services::Continuation<bool>)>;
    using Token = std::function<void(services::Continuation<std::string>)>;
    // Stored as std::function because Expect deduces T from that parameter type, which does not
    // work from a bare lambda.
    Permission permission = [&](auto done) { push.RequestPermission(done); };
    Token token = [&](auto done) { push.GetToken(done); };

    EXPECT_TRUE(Expect(permission, OutcomeKind::Succeeded).Value());
    // A refused permission is still a Succeeded outcome, holding false, so callers must look at
    // the value as well as the kind.
    push.PermissionGranted = false;
    EXPECT_FALSE(Expect(permission, OutcomeKind::Succeeded).Value());
    push.ScriptNext(PushCall::Permission, OutcomeKind::Failed);
    Expect(permission, OutcomeKind::Failed);
    EXPECT_EQ(Expect(token, OutcomeKind::Succeeded).Value(), "device-token");
    // A scripted outcome is used up by one call: the next request succeeds again with the
    // configured token.
    push.ScriptNext(PushCall::Token, OutcomeKind::Cancelled);
    Expect(token, OutcomeKind::Cancelled);
    EXPECT_EQ(Expect(token, OutcomeKind::Succeeded).Value(), "device-token");

    // A missing push token is not an error: with default settings the request still succeeds.
    services::LocalPushMessaging none(services::Configuration{});
    Token noToken = [&](auto done) { none.GetToken(done); };
    EXPECT_EQ(Expect(noToken, OutcomeKind::Succeeded).Value(), "");

    std::vector<std::string> arrived;
    std::vector<std::string> messages;
    int id = none.TokenReceived().Subscribe([&](const std::string& t) { arrived.push_back(t); });
    none.MessageReceived().Subscribe([&](const services::PushMessage& m) { messages.push_back(m.Title); });
    none.ReceiveToken("fresh");
    none.ReceiveMessage({"Gift", "A friend sent coins"});
    // Tokens and messages reach subscribers in the next frame, not inside the Receive calls.
    // GetToken afterwards answers with the received token.
    EXPECT_TRUE(arrived.empty());
    scene.Step(0.016f);
    EXPECT_EQ(arrived, std::vector<std::string>{"fresh"});
    EXPECT_EQ(messages, std::vector<std::string>{"Gift"});
    EXPECT_EQ(Expect(noToken, OutcomeKind::Succeeded).Value(), "fresh");
    // Queued now but due in the next frame. The subscriber is gone by then, so arrived still holds
    // just the one token.
    none.ReceiveToken("unheard");
    none.TokenReceived().Unsubscribe(id);  // before the frame that would deliver it
    scene.Step(0.016f);
    EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(PushAndSocialTest, EverySocialOutcomeReachesItsContinuationOnTheMainThread) {
    std::ofstream(folder.Path() / "social-graph.json") << R"({
        "appId": "1234",
        "account": {"id": "10001", "name": "Ann", "accessToken": "social-token"},
        "friends": [{"id": "10002", "name": "Bo", "picture": "https://pictures.example/bo.png"},
                    {"id": "10003", "name": "Cy"}, {"name": "no id"}],
        "pictureAddress": "https://pictures.example/{id}.png"})";
    services::LocalSocialGraph social(config);
    using Init = std::function<void(services::Continuation<services::Unit>)>;
    using LogIn = std::function<void(services::Continuation<services::SocialAccessToken>)>;
    using Friends = std::function<void(services::Continuation<std::vector<services::SocialFriend>>)>;
    Init init = [&](auto done) { social.Initialize(done); };
    LogIn logIn = [&](auto done) { social.LogInWithReadPermissions({"public_profile"}, done); };
    Friends friends = [&](auto done) { social.FriendsWhoPlay(done); };

    // A failed start leaves the service uninitialised but does not block it: the next attempt
    // succeeds.
    social.ScriptNext(SocialCall::Initialize, OutcomeKind::Failed);
    Expect(init, OutcomeKind::Failed);
    EXPECT_FALSE(social.IsInitialized());
    Expect(init, OutcomeKind::Succeeded);
    EXPECT_TRUE(social.IsInitialized());

    Expect(friends, OutcomeKind::Failed);  // not logged in yet
    // A cancelled log-in must not leave the player logged in; the friends request further down
    // works because the log-in after this one succeeds.
    social.ScriptNext(SocialCall::LogIn, OutcomeKind::Cancelled);
    Expect(logIn, OutcomeKind::Cancelled);
    EXPECT_FALSE(social.IsLoggedIn());
    EXPECT_EQ(Expect(logIn, OutcomeKind::Succeeded).Value().Token, "social-token");
    EXPECT_EQ(social.CurrentAccessToken()->UserId, "10001");

    // Three entries in the file give two friends, because the one without an id is left out.
    std::vector<services::SocialFriend> expected = {{"10002", "Bo", "https://pictures.example/bo.png"},
                                                    {"10003", "Cy", ""}};
    EXPECT_EQ(Expect(friends, OutcomeKind::Succeeded).Value(), expected);
    EXPECT_EQ(social.ProfilePictureUrl("10002"), "https://pictures.example/bo.png");
    // Cy has no picture, so pictureAddress is used with {id} replaced by 10003; Bo's own picture
    // takes precedence over that pattern.
    EXPECT_EQ(social.ProfilePictureUrl("10003"), "https://pictures.example/10003.png");
    EXPECT_EQ(social.MessengerShareLink("x"), "") << "no messenger address configured";

    social.LogOut();
    EXPECT_FALSE(social.IsLoggedIn());

    // Both calls write at once, with no frame stepped and nobody logged in. Each adds one record,
    // in call order.
    social.ActivateApp();
    social.LogAppEvent(
        "fb_mobile_tutorial_completion", 1,
        {{"fb_content_type", std::string("BasicTutorial")}, {"fb_content_id", std::string("T30")}});
    auto events = services::JsonLinesLog::Read(folder.Path() / services::LocalSocialGraph::EventsFile);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (nlohmann::json{{"activateApp", true}}));
    // The whole number 1 passed above matches 1.0 here, as the JSON library compares numbers by
    // value.
    EXPECT_EQ(
        events[1],
        (nlohmann::json{{"event", "fb_mobile_tutorial_completion"},
                        {"valueToSum", 1.0},
                        {"parameters", {{"fb_content_type", "BasicTutorial"}, {"fb_content_id", "T30"}}}}));
    services::LocalSocialGraph nobody(services::Configuration{});
    LogIn nobodyLogIn = [&](auto done) { nobody.LogInWithReadPermissions({}, done); };
    Expect(nobodyLogIn, OutcomeKind::Failed);
}

// Without a configured account the social log-in is the development identity's, as the sign-in buttons
// promise; without either it fails and says how to give an identity.
TEST_F(PushAndSocialTest, WithoutAnAccountTheSocialLogInIsTheDevelopmentIdentitys) {
    using LogIn = std::function<void(services::Continuation<services::SocialAccessToken>)>;
    // A copy, so that config itself stays without an identity for the two graphs built later.
    services::Configuration fromSettings = config;
    fromSettings.IdentityUser = "dev-player";
    services::LocalSocialGraph settingsIdentity(fromSettings);
    LogIn logIn = [&](auto done) { settingsIdentity.LogInWithReadPermissions({}, done); };
    EXPECT_EQ(Expect(logIn, OutcomeKind::Succeeded).Value().UserId, "dev-player");

    std::ofstream(folder.Path() / services::LocalIdentity::DevelopmentIdentityFile)
        << R"({"user": "file-player", "token": "t"})";
    // The settings name nobody, so the user comes from the file, which is complete and closed
    // before this graph is constructed.
    services::LocalSocialGraph fileIdentity(config);
    logIn = [&](auto done) { fileIdentity.LogInWithReadPermissions({}, done); };
    EXPECT_EQ(Expect(logIn, OutcomeKind::Succeeded).Value().UserId, "file-player");

    // Removing the file takes away the last source of an identity.
    std::filesystem::remove(folder.Path() / services::LocalIdentity::DevelopmentIdentityFile);
    services::LocalSocialGraph nobody(config);
    logIn = [&](auto done) { nobody.LogInWithReadPermissions({}, done); };
    const std::string said = Expect(logIn, OutcomeKind::Failed).Message();
    for (const char* part : {"No development identity is configured", "--identity-user", "--social-graph"})
        EXPECT_NE(said.find(part), std::string::npos) << said;
}
