/*
 * Tests how links get into and out of the game: parsing and building addresses, delivering a link
 * given at start-up, and handing addresses and files to an opener. Answers and links arrive while
 * the fixture's scene steps frames, not inside the call that asks for them. Tests of the real
 * opener write small shell scripts into the data folder and check what happened when those ran;
 * the last test uses the recording opener instead.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "services/JsonLinesLog.h"
#include "services/Url.h"
#include "services/local/LocalSocialGraph.h"
#include "services/local/LoggingShareSheet.h"
#include "services/local/SystemLinkOpener.h"
#include "services/recording/RecordingLinkOpener.h"
#include "tests/services/ServiceTest.h"
#include "tests/support/FrameClock.h"

using services::DecodeQuery;
using services::OutcomeKind;
using services::QueryParameters;
using services::Registry;
using servicetest::Answer;

namespace {

class LinksTest : public servicetest::ServiceTest {
protected:
    // An executable shell script in the data folder, standing in for a desktop program.
    std::string StandIn(const std::string& name, const std::string& body) {
        auto path = folder.Path() / name;
        // The stream is a temporary, so the script is closed by the end of this statement; Linux
        // refuses to run a file that is still open for writing.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), 0755);
        return path.string();
    }

    std::string Read(const std::string& name) {
        std::ifstream in(folder.Path() / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Opens `address` and steps frames until the answer arrives.
    OutcomeKind OpenAndWait(services::LinkOpener& opener, const std::string& address) {
        Answer<services::Unit> answer;
        opener.Open(address, answer.Catch());
        EXPECT_EQ(answer.calls, 0);
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return answer.calls > 0; }));
        EXPECT_TRUE(answer.onMainThread);
        // Without an answer there is no outcome to read, so Cancelled is returned. The tests here
        // expect Succeeded or Failed, so a timeout still shows up as a mismatch.
        return answer.outcome ? answer.Kind() : OutcomeKind::Cancelled;
    }
};

}  // namespace

TEST(UrlTest, QueryValuesDecodeAndEncodedOnesRoundTrip) {
    struct Case {
        const char* address;
        QueryParameters expected;
    };
    // Escapes decode after splitting, so %26 and %3D stay inside one value: a+b%26c%3Dd becomes a
    // b&c=d. In the third address the empty piece before the first & is dropped, pieces without =
    // or without a name are kept, and the malformed escapes %zz and %4 pass through unchanged. In
    // the last one the ? follows the #, so it belongs to the fragment.
    for (const Case& c : std::vector<Case>{
             {"quillmoor://invite?referralUserId=42&referralSource=SHARE_FISH_REEL",
              {{"referralUserId", "42"}, {"referralSource", "SHARE_FISH_REEL"}}},
             {"quillmoor://invite?referralUserId=4%32&referralSource=a+b%26c%3Dd#frag",
              {{"referralUserId", "42"}, {"referralSource", "a b&c=d"}}},
             {"x://y?&flag&=v&k=%zz%4", {{"flag", ""}, {"", "v"}, {"k", "%zz%4"}}},
             {"x://no-query#a?b=c", {}},
         }) {
        EXPECT_EQ(DecodeQuery(c.address), c.expected) << c.address;
    }
    // Holds characters that would split or end a query if left raw, the + and % that decoding
    // treats specially, and a three-byte UTF-8 character.
    const std::string hostile = "https://q.example/r?a=1&b=2#top \xE2\x98\x83+%";
    EXPECT_EQ(*DecodeQuery(services::WithQuery("x://s", {{"link", hostile}})).Find("link"), hostile);
}

// The scheme has to begin the argument and be followed by ://, so an option, a mailto address and
// a path that merely contains a link are turned down.
TEST(UrlTest, OnlySchemeSlashSlashArgumentsAreLinks) {
    EXPECT_TRUE(services::IsLinkAddress("quillmoor://invite?x=1"));
    EXPECT_TRUE(services::IsLinkAddress("HTTPS://example.org"));
    EXPECT_FALSE(services::IsLinkAddress("--open-url"));
    EXPECT_FALSE(services::IsLinkAddress("mailto:a@b"));
    EXPECT_FALSE(services::IsLinkAddress("./quillmoor://x"));
    EXPECT_EQ(services::SchemeOf("HTTPS://example.org"), "https");
    EXPECT_EQ(services::SchemeOf("no scheme:x"), "");
}

TEST_F(LinksTest, ACommandLineLinkIsDeliveredOnceDecodedWhenTheServicesListen) {
    struct Case {
        const char* address;
        const char* userId;  // nullptr: missing
        const char* source;
    };
    for (const Case& c : std::vector<Case>{
             {"quillmoor://invite?referralUserId=42&referralSource=SHARE_FISH_REEL", "42", "SHARE_FISH_REEL"},
             {"quillmoor://invite?referralSource=INVITE", nullptr, "INVITE"},
             {"quillmoor://invite?referralUserId=%34%32&referralSource=SHARE%5FPOT", "42", "SHARE_POT"},
         }) {
        SCOPED_TRACE(c.address);
        config.OpenUrl = c.address;
        Registry::StartRecording(config);
        scene.Step(0.016f);  // nobody listens yet: the link waits
        std::vector<services::InviteLink> links;
        bool onMainThread = false;
        Registry::Invites().Subscribe([&](const services::InviteLink& link) {
            links.push_back(link);
            onMainThread = engine::IsMainThread();
        });
        // Subscribing does not deliver inside the call; the waiting link goes out in the next
        // frame. The second subscriber comes after that and gets nothing, otherwise the list would
        // hold two links.
        EXPECT_TRUE(links.empty());
        scene.Step(0.016f);
        Registry::Invites().Subscribe([&](const services::InviteLink& link) { links.push_back(link); });
        scene.Step(0.016f);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_TRUE(onMainThread);
        EXPECT_EQ(links[0].Address, c.address);
        const std::string* userId = links[0].Parameters.Find("referralUserId");
        EXPECT_EQ(userId ? *userId : "(missing)", c.userId ? c.userId : "(missing)");
        EXPECT_EQ(*links[0].Parameters.Find("referralSource"), c.source);
    }
}

TEST_F(LinksTest, TheMessengerLinkCarriesAHostileReferralLinkIntact) {
    std::ofstream(folder.Path() / "social-graph.json")
        << R"({"appId": "1234", "messengerShareAddress": "messenger://share"})";
    services::LocalSocialGraph social(config);
    const std::string hostile = "a&app_id=x#y";
    std::string address = social.MessengerShareLink(hostile);
    // Left raw, the & would start a second app_id parameter and the # would cut off the real one
    // as a fragment. Encoded as %26, %3D and %23, they stay part of the link value.
    EXPECT_EQ(address, "messenger://share?link=a%26app_id%3Dx%23y&app_id=1234");
    QueryParameters query = DecodeQuery(address);
    EXPECT_EQ(query, (QueryParameters{{"link", hostile}, {"app_id", "1234"}}));

    const std::string plain = "https://quillmoor.example/r/AbC-123_x.y~z";
    EXPECT_EQ(*DecodeQuery(social.MessengerShareLink(plain)).Find("link"), plain);
}

// Runs the real spawning code against stand-ins named by the settings; no desktop program is started.
TEST_F(LinksTest, TheSystemOpenerHandsAddressesToTheOpenerAsOneArgument) {
    // Appends two lines per start: the number of arguments, then the first one. An address split
    // into words would make the count differ from 1. The record lands next to the script, whatever
    // the working directory is.
    config.OpenerProgram = StandIn("opener", R"(printf '%s\n' "$#" "$1" >> "$(dirname "$0")/opened.txt")");
    // Names a handler only when its third argument asks for quillmoor, and exits with 0 either
    // way, so a missing handler shows as empty output, not as a failure code.
    config.HandlerQueryProgram = StandIn(
        "handler-query", R"([ "$3" = x-scheme-handler/quillmoor ] && echo quillmoor.desktop; exit 0)");
    config.DeepLinkSchemes = {"quillmoor", "messenger"};
    services::SystemLinkOpener opener(config);
    // The stand-in always ends; waiting for it keeps a slow start on a loaded machine from counting as a
    // lingering opener and letting the next address be written first.
    opener.OpenWaitSeconds = 60;

    struct Row {
        std::string address;
        OutcomeKind expected;
    };
    // http, https and mailto work without being named in DeepLinkSchemes. The first address holds
    // quotes, a command substitution and a semicolon, which must reach the opener as plain text.
    const std::vector<Row> rows = {
        {"https://example.org/news?a=1&b='$(touch pwned)'; ls", OutcomeKind::Succeeded},
        {"http://example.org/", OutcomeKind::Succeeded},
        {"mailto:help@example.org?subject=Request%20Support%20!&body=x", OutcomeKind::Succeeded},
        {"quillmoor://open?page=1", OutcomeKind::Succeeded},
        {"messenger://share?link=x", OutcomeKind::Failed},  // a named scheme with no handler here
        {"unnamed://x", OutcomeKind::Failed},
        {"file:///etc/passwd", OutcomeKind::Failed},
        {"no address at all", OutcomeKind::Failed},
    };
    std::string expected;
    for (const Row& row : rows) {
        EXPECT_EQ(OpenAndWait(opener, row.address), row.expected) << row.address;
        // The record is appended to, so the expected text grows in row order. Four rows succeed,
        // giving eight lines; a refused row that still started the opener would add more.
        if (row.expected == OutcomeKind::Succeeded) expected += "1\n" + row.address + "\n";
    }
    EXPECT_EQ(Read("opened.txt"), expected);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));

    std::ofstream(folder.Path() / "Snapshot.png") << "png";
    Answer<services::Unit> file;
    // OpenFile hands over the plain path, although Open refuses a file: address.
    opener.OpenFile(folder.Path() / "Snapshot.png", file.Catch());
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return file.calls > 0; }));
    EXPECT_TRUE(file.outcome->IsSucceeded());
    EXPECT_EQ(Read("opened.txt"), expected + "1\n" + (folder.Path() / "Snapshot.png").string() + "\n");
}

// Not opened, and the message says why, so the caller can tell the player.
TEST_F(LinksTest, AnOpenerThatFailsOrIsMissingMeansNotOpened) {
    auto messageOf = [&](services::LinkOpener& opener, const std::string& address) {
        Answer<services::Unit> answer;
        opener.Open(address, answer.Catch());
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return answer.calls > 0; }));
        EXPECT_EQ(answer.Kind(), OutcomeKind::Failed);
        return answer.outcome->Message();
    };
    config.OpenerProgram = StandIn("failing-opener", "exit 4");
    services::SystemLinkOpener failing(config);
    EXPECT_NE(messageOf(failing, "https://example.org")
                  .find("not opened: the opener " + config.OpenerProgram + " ended with code 4"),
              std::string::npos);
    EXPECT_NE(messageOf(failing, "gopher://example.org").find("gopher: are not opened here"),
              std::string::npos);

    config.OpenerProgram = (folder.Path() / "no-such-program").string();
    services::SystemLinkOpener missing(config);
    const std::string why = messageOf(missing, "https://example.org");
    EXPECT_NE(why.find("the opener program could not be started (cannot start " + config.OpenerProgram),
              std::string::npos)
        << why;
    {
        // Nobody waits for the answer: the reason is logged instead, once.
        servicetest::ErrorLines errors;
        missing.Open("https://example.org");
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return !errors.Lines.empty(); }));
        // The extra frames give a second report time to appear, so the count below shows it was
        // logged once.
        testsupport::StepFrames(scene, 3);
        ASSERT_EQ(errors.Lines.size(), 1u);
        EXPECT_NE(errors.Lines[0].find("could not be started"), std::string::npos) << errors.Lines[0];
    }

    // One that keeps running (a browser started in the foreground) counts as opened.
    config.OpenerProgram = StandIn("lingering-opener", "sleep 0.3");
    services::SystemLinkOpener lingering(config);
    // The script sleeps for 0.3 s, well past this 0.05 s wait, so the answer comes while it is
    // still running and there is no exit code to judge by.
    lingering.OpenWaitSeconds = 0.05;
    EXPECT_EQ(OpenAndWait(lingering, "https://example.org"), OutcomeKind::Succeeded);
}

TEST_F(LinksTest, TheWebViewAndTheShareSheetGoThroughTheRegistrysOpener) {
    auto recording = StartRecording();
    Answer<services::Unit> shown;
    Registry::Web().Load("https://example.org/news", shown.Catch());
    scene.Step(0.016f);
    EXPECT_TRUE(shown.outcome->IsSucceeded());

    // The relative file name is resolved against the data folder, both for the opener and in the
    // log. The second share has no file, so it is logged without opening anything.
    Registry::Share().Share(
        {"Quillmoor", "subject", "Check out my life in Quillmoor! link ", "Snapshot.png"});
    Registry::Share().Share({"Quillmoor", "link Check out", "link Come and join me! ", {}});
    EXPECT_EQ(recording.Links.Addresses(), std::vector<std::string>{"https://example.org/news"});
    EXPECT_EQ(recording.Links.Files(), std::vector<std::filesystem::path>{folder.Path() / "Snapshot.png"});

    auto shares = services::JsonLinesLog::Read(folder.Path() / services::LoggingShareSheet::FileName);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0]["text"], "Check out my life in Quillmoor! link ");
    EXPECT_EQ(shares[0]["file"], (folder.Path() / "Snapshot.png").string());
    EXPECT_EQ(shares[1]["subject"], "link Check out");
    EXPECT_EQ(shares[1]["file"], "");
}
