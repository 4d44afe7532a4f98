// The remote settings against a loopback HTTP endpoint: the failures by kind, unusable answers, the
// values written into the world controller with the version rule, and the update window's opening.
#include "world/RemoteConfigController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/ClientLinks.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/CrashReporter.h"
#include "services/Registry.h"
#include "shell/navigation/TransitionController.h"
#include "startup/StartupSubPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PopupStackScene.h"
#include "world/GameController.h"

namespace {

using Behaviour = testsupport::LoopbackHttpServer::Behaviour;
// The base address given to the controller ends in /api/, so the last part of this path is what
// the controller adds itself.
constexpr const char* kEndpoint = "/api/version";

// The known members are all text, the size included. "extra" is a number under an unknown name:
// fetches of this answer succeed, so unknown members are passed over, whereas a number in
// "version" makes the answer unusable.
std::string Answer(const std::string& version, const std::string& size, const std::string& crc,
                   const std::string& state = "", const std::string& force = "0") {
    return nlohmann::json{{"version", version},
                          {"assetBundleHash", size},
                          {"forceUpdate", force},
                          {"assetBundleCrc", crc},
                          {"state", state},
                          {"serverMsg", "Back soon"},
                          {"extra", 5}}
        .dump();
}

// Each test drives a real controller against the loopback server. The emitted results are gathered
// in a list, and the world controller's state is also sampled at the moment of each emission,
// which shows what was written before the listeners were told and what only after.
class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() {
        config.DataFolder = temp.Path();
        services::Registry::StartRecording(config);
        services::CrashReporter::Instance().Clear();
        ClientLinks::RemoteSettingsBase = server.Url("/api/");
        world = GameController::Instance();
        world->GameVersion = "2.1.9";
        remote = scene.CreateObject("RemoteConfigController")->AddComponent<RemoteConfigController>();
        remote->RequestTimeout = std::chrono::milliseconds(2000);
        values = std::make_shared<std::vector<bool>>();
        // The list is captured by shared pointer, but the samples go into the fixture's own
        // members through this, so the subscription must not outlive the fixture.
        subscription =
            remote->ObservableLoadSettingComplete().Subscribe([this, seen = values](const bool& loaded) {
                seen->push_back(loaded);
                // What a listener sees at once: the size and the forced flag, never the update flag yet.
                updateFlagAtEmit = world->NeedShowUpdatePopup;
                sizeAtEmit = world->ServerContentBundleSize;
            });
    }
    ~RemoteConfigTest() override {
        // Disposed before anything else is taken down, so no late emission can write into a
        // fixture that is going away.
        subscription.Dispose();
        ClientLinks::RemoteSettingsBase.clear();
        services::Registry::Stop();
    }

    // One fetch to its answer; the value it emitted.
    bool Fetch() {
        // The size before the call marks where this fetch's result will land; exactly one new
        // entry is expected, whether the fetch succeeds or fails.
        const size_t before = values->size();
        remote->StartToFetchRemoteSetting();
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return values->size() > before; }));
        EXPECT_EQ(values->size(), before + 1);
        // After a time-out on the first fetch the list is still empty, and back() on an empty
        // vector is undefined.
        return values->empty() ? false : values->back();
    }
    // Compares the start of a line only, as the text after the prefix differs with the cause.
    static bool Logged(const std::string& start) {
        const auto lines = services::CrashReporter::Instance().Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(start); });
    }

    testing_support::TempFolder temp;
    services::Configuration config;
    engine::Scene scene;
    testsupport::LoopbackHttpServer server;
    GameController* world = nullptr;
    RemoteConfigController* remote = nullptr;
    std::shared_ptr<std::vector<bool>> values;
    engine::rx::Disposable subscription;
    // Both samples begin with values no test expects, so a listener that never ran cannot pass for
    // one that saw the right state.
    bool updateFlagAtEmit = true;
    float sizeAtEmit = -1;
};

TEST_F(RemoteConfigTest, FailedOrUnusableAnswersEmitFalseAndKeepTheLastRecord) {
    EXPECT_EQ(remote->ReturnContentBundleCRC(), "");
    // The good record that has to survive each failure below: size 5, checksum abc and a forced
    // update.
    server.SetFile(kEndpoint, Answer("2.1.9", "5", "abc", "", "1"));
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(server.LastRequestHeaders(kEndpoint)["content-type"], "application/json");

    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* line;  // the first error line written
    };
    // The first six cases fail in the transfer and log a "Show" line with the kind of error; the
    // last four arrive whole and fail in the parsing. The final one carries a valid new checksum
    // and force "0" beside an unreadable size, so it would reveal an answer that was applied in
    // part.
    const Case cases[] = {
        {"no address configured", [] { ClientLinks::RemoteSettingsBase.clear(); },
         "Show CheckRemoteSettingt ConnectionError : "},
        {"closed port", [] { ClientLinks::RemoteSettingsBase = "http://127.0.0.1:1/"; },
         "Show CheckRemoteSettingt ConnectionError : "},
        {"time-out",
         [this] {
             // The answer is held back for 1500 ms, fifteen times this limit.
             remote->RequestTimeout = std::chrono::milliseconds(100);
             server.SetBehaviour(kEndpoint, Behaviour::Slow(std::chrono::milliseconds(1500)));
         },
         "Show CheckRemoteSettingt ConnectionError : "},
        {"404", [this] { server.SetBehaviour(kEndpoint, Behaviour::Status(404)); },
         "Show CheckRemoteSettingt ProtocolError : "},
        {"500", [this] { server.SetBehaviour(kEndpoint, Behaviour::Status(500)); },
         "Show CheckRemoteSettingt ProtocolError : "},
        {"over the cap", [this] { remote->MaxAnswerBytes = 16; },
         "Show CheckRemoteSettingt DataProcessingError : "},
        {"bad JSON", [this] { server.SetFile(kEndpoint, "{\"version\": \"2.1"); },
         "exFromParseJsonResult : "},
        {"no object", [this] { server.SetFile(kEndpoint, "[1, 2]"); }, "exFromParseJsonResult : "},
        {"member not text", [this] { server.SetFile(kEndpoint, R"({"version": 2})"); },
         "exFromParseJsonResult : "},
        {"size no number", [this] { server.SetFile(kEndpoint, Answer("2.1.9", "12,5MB", "new")); },
         "exFromParseJsonResult : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services::CrashReporter::Instance().Clear();
        // Runs after the log is cleared, so the lines checked below belong to this case alone.
        c.arrange();
        EXPECT_FALSE(Fetch());
        EXPECT_TRUE(Logged(c.line));
        EXPECT_EQ(remote->ReturnContentBundleCRC(), "abc");
        EXPECT_FLOAT_EQ(world->ServerContentBundleSize, 5);
        // Still true from the forced record, although the answers that come through Answer() by
        // default carry force "0".
        EXPECT_TRUE(world->FocusUserToShowUpdatePopup);
        // A failed transfer is reported as one caught exception, while a parsing failure adds a
        // second log line.
        if (std::string(c.line).starts_with("Show")) {
            EXPECT_EQ(services::CrashReporter::Instance().CaughtExceptions().size(), 1u);
        } else {
            EXPECT_TRUE(Logged("Data Parse Exception : "));
        }
        // Back to a working endpoint.
        ClientLinks::RemoteSettingsBase = server.Url("/api/");
        remote->RequestTimeout = std::chrono::milliseconds(2000);
        // One mebibyte, well above any answer used here, after the case that allowed only 16
        // bytes.
        remote->MaxAnswerBytes = 1 << 20;
        server.ClearBehaviours();
        server.SetFile(kEndpoint, Answer("2.1.9", "5", "abc", "", "1"));
    }
}

// A version that cannot be compared is no reason to hold the player back: the answer is applied, no update
// is asked for, and one line says why.
TEST_F(RemoteConfigTest, AVersionThatCannotBeComparedAsksForNoUpdate) {
    struct Case {
        const char *remoteVersion, *clientVersion;
    };
    // The first parts agree, so the one that is no number is read; a missing part counts the same.
    const Case cases[] = {{"2.x.0", "2.1.9"}, {"2.1", "2.1.9"}, {"2.1.9", "2.1.beta"}};
    // Without this frame the start would happen during the first fetch and replace the client
    // version set in the loop.
    testsupport::StepFrames(scene, 1);  // the world controller starts and takes the app's own version
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remoteVersion) + " against " + c.clientVersion);
        services::CrashReporter::Instance().Clear();
        world->GameVersion = c.clientVersion;
        // Set to true first, so that false afterwards proves the fetch cleared it.
        world->NeedShowUpdatePopup = true;
        server.SetFile(kEndpoint, Answer(c.remoteVersion, "7", "new"));
        EXPECT_TRUE(Fetch());
        EXPECT_FALSE(world->NeedShowUpdatePopup);
        EXPECT_EQ(remote->ReturnContentBundleCRC(), "new");
        EXPECT_FLOAT_EQ(world->ServerContentBundleSize, 7);
        std::vector<std::string> errors;
        for (const auto& line : services::CrashReporter::Instance().Lines()) {
            // The fetch logs its own start; with that line set aside, the single explanation must
            // be all that is left.
            if (line != "StartToFetchRemoteSetting") errors.push_back(line);
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("exFromParseJsonResult : ")) << errors[0];
        // The message quotes the remote version even in the third row, where the client's version
        // is the one that cannot be read.
        EXPECT_NE(errors[0].find(std::string("\"") + c.remoteVersion + "\""), std::string::npos) << errors[0];
    }
}

TEST_F(RemoteConfigTest, AnAnswerIsAppliedInOrderAndTheVersionDecidesTheUpdate) {
    struct Case {
        const char *remoteVersion, *clientVersion, *state, *force, *size;
        bool update, forced;
        float megabytes;
    };
    const Case cases[] = {
        {"2.1.10", "2.1.9", "", "0", "12.5", true, false, 12.5f},
        {"2.2.0", "2.10.0", "", "0", "0", false, false, 0},
        {"3.0.0.5", "3.0.0", "", "1", " 3 ", false, true, 3},
        {"2.1.9", "2.1.9", "", "true", "1e1", false, false, 10},
        {"1.0.0", "2.1.9", "SERVER", "01", "4", true, false, 4},
        {"1.0.0", "2.1.9", "server", "", "4", false, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remoteVersion) + " against " + c.clientVersion);
        world->GameVersion = c.clientVersion;
        world->NeedShowUpdatePopup = true;
        server.SetFile(kEndpoint, Answer(c.remoteVersion, c.size, std::string("crc-") + c.remoteVersion,
                                         c.state, c.force));
        EXPECT_TRUE(Fetch());
        // The flag was true before the fetch and is false here even in rows that end with an
        // update: it is cleared before the emission and set only after it.
        EXPECT_FALSE(updateFlagAtEmit);
        EXPECT_FLOAT_EQ(sizeAtEmit, c.megabytes);
        EXPECT_EQ(world->NeedShowUpdatePopup, c.update);
        EXPECT_EQ(world->FocusUserToShowUpdatePopup, c.forced);
        EXPECT_FLOAT_EQ(world->ServerContentBundleSize, c.megabytes);
        EXPECT_EQ(remote->ReturnContentBundleCRC(), std::string("crc-") + c.remoteVersion);
        ASSERT_TRUE(remote->LastRemoteSetting());
        EXPECT_EQ(remote->LastRemoteSetting()->serverMsg, "Back soon");
    }

    // Two fetches in a row each report.
    remote->StartToFetchRemoteSetting();
    remote->StartToFetchRemoteSetting();
    // Can be read after both calls because the results arrive while frames are stepped, not inside
    // the calls.
    const size_t before = values->size();
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return values->size() == before + 2; }));
    // Six rows with one fetch each, and these two.
    EXPECT_EQ(server.RequestCount(kEndpoint), 8);
}

TEST(RemoteConfigUpdateWindowTest, TheUpdateWindowOpensAtTheNextFrameOverClosedWindows) {
    testsupport::PopupStackScene stack;
    PageTransitions::SubPage::RegisterStartupSubPages(testsupport::PopupStackScene::Folder);
    auto* queue = stack.scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
    auto* remote = stack.scene.CreateObject("RemoteConfigController")->AddComponent<RemoteConfigController>();
    GameController::Instance()->GameVersion = "1.0.0";
    // The record is handed over directly, so no server is needed. 1.2.0 against 1.0.0 differs in
    // the second part, which raises the update flag.
    remote->RemoteSettingsUpdated({"1.2.0", "1", "", "", "3", "crc"});
    EXPECT_TRUE(GameController::Instance()->NeedShowUpdatePopup);

    using Confirm = PageTransitions::SubPage::SubPageConfirmDownloadContentBundleTransition;
    using Update = PageTransitions::SubPage::SubPageUpdateApplicationTransition;
    // Puts another window on the stack first, so that there is something for the update window to
    // close.
    queue->Transition(stack.controller->GetTransition<Confirm>());
    stack.Frames(10);
    ASSERT_EQ(stack.controller->PopupList().size(), 1u);

    remote->ShowPopupForUpdateApplicationAsRoutine();
    EXPECT_EQ(stack.controller->PopupList().size(), 1u);  // not inside the call
    stack.Frames(20);
    ASSERT_EQ(stack.controller->PopupList().size(), 1u);
    // The count is 1 before and after, so only the type shows that the confirmation was replaced
    // and not merely left open.
    EXPECT_NE(dynamic_cast<Update*>(stack.controller->PopupList().back().PopupTransition.get()), nullptr);
    // The registrations are held outside this scene, so they are removed by hand to keep them from
    // reaching later tests.
    for (const char* name : {"SubPageConfirmDownloadContentBundleTransition", "SubPageGDPRTransition",
                             "SubPageGuestLoginTransition", "SubPageUpdateApplicationTransition",
                             "SubPageHowToTurnOnAppTrackingTransition"})
        engine::Resources::Unregister(TransitionLoader::PathOf(testsupport::PopupStackScene::Folder, name));
}

}  // namespace
