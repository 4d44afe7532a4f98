/*
 * Checks that no access token ends up in a log, a report or a saved file. Recognisable token
 * values are placed in the settings and in configuration files, passed through identity, push and
 * social calls, and followed by writes to the analytics, crash, share and social event sinks.
 * Captured error lines, crash reporter contents and files from the data folder are then gathered
 * into one list and searched. The test also confirms that the tokens reached their callers and
 * that the sinks were written, since an idle sink would pass without proving anything.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "services/CrashReporter.h"
#include "services/local/LocalIdentity.h"
#include "services/local/LocalPushMessaging.h"
#include "services/local/LocalSocialGraph.h"
#include "tests/services/ServiceTest.h"

using services::Credential;
using services::IdentityProvider;
using services::Registry;
using servicetest::Answer;

namespace {

// All four tokens share the prefix tok-, which is searched for too, so a token cut short after it
// is found as well.
constexpr const char* kIdentityToken = "tok-IDENTITY-5f3a9";
constexpr const char* kPushToken = "tok-PUSH-91c2e";
constexpr const char* kNewPushToken = "tok-PUSH-NEW-0d4b";
constexpr const char* kSocialToken = "tok-SOCIAL-77ab1";

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class NoTokenInLogsTest : public servicetest::ServiceTest {};

}  // namespace

// Runs a sign-in, a token refresh, a push token and the social log-in through every sink there is, with
// broken configuration files that hold tokens too, then looks for the tokens everywhere they could leak.
TEST_F(NoTokenInLogsTest, NoTokenReachesAnyLog) {
    // Optional, so that capturing can end partway through the test, when it is reset.
    std::optional<servicetest::ErrorLines> errors(std::in_place);
    // The reporter is one instance shared by the whole process, so lines left by earlier tests are
    // dropped first.
    services::CrashReporter::Instance().Clear();

    config.IdentityUser = "dev-player";
    config.IdentityToken = kIdentityToken;
    config.PushToken = kPushToken;
    config.SocialGraphFile = "broken-social.json";
    // Cut off right after the token, inside an open string, so a parse error that quoted the
    // nearby text would carry it.
    std::ofstream(folder.Path() / "broken-social.json") << R"({"account": {"accessToken": ")" << kSocialToken;
    // Well-formed JSON, but the user is a number, so this file is wrong in type, not in syntax.
    std::ofstream(folder.Path() / services::LocalIdentity::DevelopmentIdentityFile)
        << R"({"user": 7, "token": ")" << kIdentityToken << R"("})";
    Registry::StartRecording(config);
    // Holds only the folder, so no identity from the settings can take the place of the broken
    // file.
    services::Configuration fileOnly;
    fileOnly.DataFolder = folder.Path();
    services::LocalIdentity fromBrokenFile(fileOnly);

    config.SocialGraphFile = "social.json";
    std::ofstream(folder.Path() / "social.json")
        << R"({"appId": "1", "account": {"id": "10001", "name": "Ann", "accessToken": ")" << kSocialToken
        << R"("}})";
    auto recording = StartRecording();

    Answer<Credential> gameServices;
    recording.Identity.AuthenticateGameServices(gameServices.Catch());
    scene.Step(0.016f);
    Answer<services::IdentityUser> signedIn;
    recording.Identity.SignInWithCredential(gameServices.outcome->Value(), signedIn.Catch());
    Answer<std::string> idToken, pushToken, failedToken;
    recording.Identity.GetIdToken(true, idToken.Catch());
    // Scripted after the first request, so only the second one fails; its message goes to the
    // crash reporter further down.
    recording.Identity.ScriptNext(services::IdentityCall::IdToken, services::OutcomeKind::Failed);
    recording.Identity.GetIdToken(true, failedToken.Catch());
    Registry::Push().GetToken(pushToken.Catch());
    std::string arrived;
    Registry::Push().TokenReceived().Subscribe([&](const std::string& token) { arrived = token; });
    recording.Push.ReceiveToken(kNewPushToken);
    Answer<services::SocialAccessToken> social;
    Registry::Social().LogInWithReadPermissions({"public_profile", "email", "user_friends"}, social.Catch());
    // Brings the answers to what was asked for since the last step. Linking below needs the social
    // token, so it cannot be requested earlier.
    scene.Step(0.016f);
    Answer<services::IdentityUser> linked;
    recording.Identity.LinkWithCredential({IdentityProvider::Facebook, social.outcome->Value().Token},
                                          linked.Catch());
    scene.Step(0.016f);

    // The tokens did reach their callers...
    EXPECT_EQ(idToken.outcome->Value(), kIdentityToken);
    EXPECT_EQ(pushToken.outcome->Value(), kPushToken);
    EXPECT_EQ(arrived, kNewPushToken);
    EXPECT_EQ(social.outcome->Value().Token, kSocialToken);
    EXPECT_TRUE(linked.outcome->IsSucceeded());
    EXPECT_TRUE(failedToken.outcome->IsFailed());

    // ...while every sink was in use.
    Registry::Analytics().LogEvent(services::AnalyticsService::LoginEvent);
    Registry::Analytics().SetUserId(signedIn.outcome->Value().UserId);
    Registry::Social().LogAppEvent("fb_mobile_tutorial_completion", 1,
                                   {{"fb_content_type", std::string("Basic")}});
    services::CrashReporter::Instance().SetUserId("42");
    services::CrashReporter::Instance().WriteCustomLog("Login fcmToken error (null) cannot get anywhere ");
    services::CrashReporter::Instance().LogCaughtException(failedToken.outcome->Message());
    Registry::Share().Share({"Quillmoor", "s", "t", "Snapshot.png"});
    // Copied out first, because the lines go away with the capture object.
    std::vector<std::string> engineLines = errors->Lines;
    errors.reset();

    std::vector<std::string> sinks = engineLines;
    for (const auto& line : services::CrashReporter::Instance().Lines()) sinks.push_back(line);
    for (const auto& report : services::CrashReporter::Instance().CaughtExceptions()) {
        sinks.push_back(report.Message);
        for (const auto& frame : report.Stack) sinks.push_back(frame);
    }
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::string name = entry.path().filename().string();
        if (name == "broken-social.json" || name == "social.json" ||
            name == services::LocalIdentity::DevelopmentIdentityFile) {
            continue;  // the configuration itself
        }
        // Names are kept apart from contents so that the check below can show that the expected
        // files were really written.
        written.push_back(name);
        sinks.push_back(Contents(entry.path()));
    }
    for (const char* expected : {"analytics.jsonl", "social-events.jsonl", "shares.jsonl",
                                 "crash-custom-log.txt", "crash-reports.jsonl", "identity-user.json"}) {
        EXPECT_NE(std::find(written.begin(), written.end(), expected), written.end()) << expected;
    }
    EXPECT_GE(engineLines.size(), 2u) << "both broken files were reported";
    for (const auto& sink : sinks) {
        for (const char* token : {kIdentityToken, kPushToken, kNewPushToken, kSocialToken, "tok-"}) {
            EXPECT_EQ(sink.find(token), std::string::npos) << token << " in: " << sink;
        }
    }
    services::CrashReporter::Instance().Clear();
    // The reporter outlives this test and must not keep pointing at its folder.
    services::CrashReporter::Instance().SetDataFolder({});
}
