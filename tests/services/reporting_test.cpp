/*
 * Checks how results from other threads, analytics, caught exceptions, the machine's description
 * and the options come out of the services. The first two tests run on the shared service fixture,
 * whose scene is stepped by hand and whose folder takes the record files; the other two build what
 * they need. Records are read back from disk as JSON lines. The crash reporter is one instance for
 * the whole process, so its test clears it before use and detaches it from the folder at the end.
 */
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "services/CrashReporter.h"
#include "services/JsonLinesLog.h"
#include "services/SystemDescription.h"
#include "services/local/LocalAnalytics.h"
#include "tests/services/ServiceTest.h"

using services::JsonLinesLog;

namespace {

class ReportingTest : public servicetest::ServiceTest {};

}  // namespace

TEST_F(ReportingTest, AnswersFromOtherThreadsRunOnTheMainThreadAtTheNextFrame) {
    int answers = 0;
    // Starts true and is only narrowed by `&&`, so a single call on another thread leaves it false
    // for good.
    bool onMainThread = true;
    services::Continuation<int> done = [&](const services::Outcome<int>& o) {
        answers += o.Value();
        onMainThread = onMainThread && engine::IsMainThread();
    };
    services::ServiceEvent<int> event;
    event.Subscribe([&](const int& n) { done(services::Outcome<int>::Succeeded(n)); });
    auto post = services::MainThreadPost::Current();
    std::thread worker([&] {
        post([&] { done(services::Outcome<int>::Succeeded(1)); });
        event.Raise(10);
    });
    // Once the worker has ended, both answers have been handed over, so the 0 below means they are
    // held back and not merely late. One step then delivers both: 1 through the post and 10
    // through the event.
    worker.join();
    EXPECT_EQ(answers, 0);
    scene.Step(0.016f);
    EXPECT_EQ(answers, 11);
    EXPECT_TRUE(onMainThread);
}

TEST_F(ReportingTest, AnalyticsAndCrashReportsAreReadableRecordsInTheDataFolder) {
    services::LocalAnalytics analytics(folder.Path());
    analytics.LogEvent(services::AnalyticsService::LoginEvent);
    analytics.LogEvent("spend",
                       {{"fb_content_id", std::int64_t{7}}, {"price", 2.5}, {"what", std::string("hat")}});
    analytics.SetUserId("42");
    analytics.SetUserProperty("anonymous_state", "YES");
    analytics.SetCollectionEnabled(true);
    analytics.SetSessionTimeout(std::chrono::minutes(30));
    auto records = JsonLinesLog::Read(folder.Path() / services::LocalAnalytics::FileName);
    // One record for each of the six calls, in call order; 30 minutes come back as 1800 seconds in
    // the last.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0], (nlohmann::json{{"event", "login"}, {"parameters", nlohmann::json::object()}}));
    EXPECT_EQ(records[1]["parameters"],
              (nlohmann::json{{"fb_content_id", 7}, {"price", 2.5}, {"what", "hat"}}));
    EXPECT_EQ(records[2], (nlohmann::json{{"userId", "42"}}));
    EXPECT_EQ(records[3], (nlohmann::json{{"userProperty", "anonymous_state"}, {"value", "YES"}}));
    EXPECT_EQ(records[5], (nlohmann::json{{"sessionTimeoutSeconds", 1800}}));

    auto& crashes = services::CrashReporter::Instance();
    crashes.Clear();
    // The folder is set before the user id, so that the id reaches the file as the first of its
    // two records.
    crashes.SetDataFolder(folder.Path());
    crashes.SetUserId("42");
    // The line break belongs to the message and must not split its record in the file.
    crashes.LogCaughtException("Remote settings: bad answer\nsecond line");
    auto reports = crashes.CaughtExceptions();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Message, "Remote settings: bad answer\nsecond line");
    EXPECT_EQ(reports[0].UserId, "42");
    EXPECT_FALSE(reports[0].Stack.empty());
    auto file = JsonLinesLog::Read(folder.Path() / "crash-reports.jsonl");
    ASSERT_EQ(file.size(), 2u) << "the user id, then the exception, one record each";
    EXPECT_EQ(file[1]["caughtException"], "Remote settings: bad answer\nsecond line");
    EXPECT_EQ(file[1]["stack"].size(), reports[0].Stack.size());
    crashes.Clear();
    crashes.SetDataFolder({});
}

TEST(SystemDescriptionTest, DescribesTheMachineFromItsFilesWithFallbacks) {
    testing_support::TempFolder folder;
    auto write = [&](const char* name, const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written before the path is used.
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    };
    auto product = write("product_name", "  ThinkPad X1 Carbon Gen 9\n");
    auto quoted =
        write("os-release", "NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n");
    auto bare = write("bare-release", "PRETTY_NAME=Arch Linux  \n");
    auto without = write("no-pretty-release", "NAME=Something\n");
    auto missing = folder.Path() / "missing";

    struct Case {
        services::SystemDescription::Sources sources;
        const char* model;
        const char* system;
    };
    // A missing or blank product file gives "Linux PC". Release files are tried in order, but a
    // file that exists ends the search: {missing, quoted} yields Debian, while {without, quoted}
    // stops at the file that has no PRETTY_NAME and yields plain "Linux".
    for (const Case& c : std::vector<Case>{
             {{product, {quoted}, "6.1.0-18-amd64"},
              "ThinkPad X1 Carbon Gen 9",
              "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18-amd64"},
             {{missing, {missing, quoted}, "6.1"}, "Linux PC", "Debian GNU/Linux 12 (bookworm), kernel 6.1"},
             {{write("blank", " \n"), {bare}, "6.9"}, "Linux PC", "Arch Linux, kernel 6.9"},
             {{missing, {without, quoted}, "6.1"}, "Linux PC", "Linux, kernel 6.1"},
         }) {
        services::SystemDescription description(c.sources);
        EXPECT_EQ(description.DeviceModel(), c.model);
        EXPECT_EQ(description.OperatingSystem(), c.system);
    }
    services::SystemDescription thisMachine;
    EXPECT_FALSE(thisMachine.DeviceModel().empty());
    EXPECT_NE(thisMachine.OperatingSystem().find(", kernel "), std::string::npos);
}

TEST(ConfigurationTest, OptionsAreSetByKeyAndRefuseWhatTheyCannotTake) {
    services::Configuration config;
    std::string error;
    EXPECT_TRUE(config.Set("content-store", "http://127.0.0.1:8000/content"));
    // Entries are trimmed, lowercased and dropped when empty, so this text leaves two schemes.
    EXPECT_TRUE(config.Set("deep-link-schemes", " Quillmoor, messenger ,,"));
    EXPECT_TRUE(config.Set("open-url", "quillmoor://invite?referralUserId=42"));
    EXPECT_EQ(config.ContentStore, "http://127.0.0.1:8000/content");
    EXPECT_EQ(config.DeepLinkSchemes, (std::vector<std::string>{"quillmoor", "messenger"}));
    EXPECT_EQ(config.OpenUrl, "quillmoor://invite?referralUserId=42");

    // One bad entry refuses the whole list: "ok" is not taken either, and the two earlier schemes
    // stay.
    EXPECT_FALSE(config.Set("deep-link-schemes", "ok, not a scheme", &error));
    EXPECT_EQ(error, "deep-link-schemes does not take that value");
    EXPECT_EQ(config.DeepLinkSchemes.size(), 2u) << "a refused value changes nothing";
    EXPECT_FALSE(config.Set("identity-tokens", "secret", &error));
    EXPECT_EQ(error, "unknown option identity-tokens");

    for (const auto& option : services::Configuration::Options()) {
        EXPECT_FALSE(option.Help.empty()) << option.Key;
        services::Configuration fresh;
        // "x" has to be a value that every option accepts, so a new option with stricter values
        // fails here.
        EXPECT_TRUE(fresh.Set(option.Key, "x")) << option.Key;
    }
}
