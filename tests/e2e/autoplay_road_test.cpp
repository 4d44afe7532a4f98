// Every shipped play file plays to its end as a player runs it (bash scripts/run.sh --headless --autoplay
// FILE, the stack started as the file's "# stack:" lines say), and every picture it takes is a whole frame
// with something drawn on it; some files' pictures are checked further. A step that times out and a wrong
// play file end the run with their own codes and lines; the basic tutorial played to its reward leaves a
// player who, after a restart of the stack, lands with the header.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/PlayRun.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/StackProcess.h"

namespace {

namespace fs = std::filesystem;
using e2etest::Picture;
using e2etest::PlayFile;
using e2etest::PlayRun;
using e2etest::RunClient;
using e2etest::Slurp;

bool About(engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12;
}

// Every address a closed loopback port: nothing answers, nothing past the first page is reached.
std::vector<std::string> Unreachable(const fs::path& data) {
    const std::string closed = "127.0.0.1:9";
    return {"--headless",
            "--data",
            data.string(),
            "--server",
            closed,
            "--remote-settings",
            "http://" + closed + "/",
            "--content-store",
            "http://" + closed + "/",
            "--probe",
            "http://" + closed + "/"};
}

// Played by tests of their own below, after another file or beside a second player.
const std::map<std::string, std::string> kPlayedElsewhere = {
    {"tutorial-basic-complete.play", "before returning-after-tutorial.play, on the same data and state"},
    {"returning-after-tutorial.play", "after tutorial-basic-complete.play and a restart of the stack"},
    {"private-chat.play", "with the first guest writing to the second"},
};

// The *.play files of tools/autoplay/, each played by its own test.
std::vector<std::string> ShippedPlayFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(QM_AUTOPLAY_DIR))
        if (entry.path().extension() == ".play" &&
            !kPlayedElsewhere.contains(entry.path().filename().string()))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The pictures a play file takes, in its order.
std::vector<std::string> Screenshots(const fs::path& file) {
    std::vector<std::string> pictures;
    std::istringstream lines(Slurp(file));
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.rfind("screenshot ", 0) == 0) pictures.push_back(line.substr(11));
    }
    return pictures;
}

// A window or page drawn over its ground: the corner's colour is not the only one.
void ExpectAWholeFrame(const engine::Texture2D& frame, const std::string& name) {
    EXPECT_EQ(frame.width(), 1136) << name;
    EXPECT_EQ(frame.height(), 640) << name;
    const engine::Color32 corner = testsupport::PixelAt(frame, 4, 4);
    int other = 0;
    for (int y = 0; y < frame.height(); y += 8)
        for (int x = 0; x < frame.width(); x += 8)
            other += !About(testsupport::PixelAt(frame, x, y), corner.r, corner.g, corner.b);
    EXPECT_GT(other, 500) << name << " shows nothing but its ground";
}

// The landing page: its green stage behind everything (the title page is blue there) and its hint, a dark
// plate across the lower middle, 640 by 110 on this landscape screen with its centre 170 above the bottom,
// and the line written on it in white.
void ExpectTheLandingPage(const engine::Texture2D& frame) {
    ASSERT_EQ(frame.width(), 1136);
    ASSERT_EQ(frame.height(), 640);
    EXPECT_TRUE(About(testsupport::PixelAt(frame, 8, 8), 107, 158, 133))
        << "not the landing page's stage at the corner";
    int plate = 0, bright = 0;
    for (int y = 120; y < 220; y += 2)
        for (int x = 260; x < 876; x += 2) {
            const engine::Color32 c = testsupport::PixelAt(frame, x, y);
            plate += About(c, 38, 54, 60);
            bright += c.r + c.g + c.b > 600;
        }
    EXPECT_GT(plate, 5000) << "no hint plate";
    EXPECT_GT(bright, 200) << "nothing written on the hint plate";
}

// The header over the page: the coin tab along the top right with its coin mark, then the amount in light
// ink on the tab's face; the cash tab right of it the same with its own mark.
void ExpectTheHeader(const engine::Texture2D& frame) {
    ASSERT_EQ(frame.width(), 1136);
    ASSERT_EQ(frame.height(), 640);
    EXPECT_TRUE(About(testsupport::PixelAt(frame, 794, 604), 255, 204, 64)) << "no coin mark";
    EXPECT_TRUE(About(testsupport::PixelAt(frame, 993, 604), 56, 143, 92)) << "no cash mark";
    auto ink = [&](int x0, int x1) {
        int n = 0;
        for (int y = 590; y < 620; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = testsupport::PixelAt(frame, x, y);
                n += c.r + c.g + c.b > 600;
            }
        return n;
    };
    EXPECT_GT(ink(815, 900), 150) << "no amount on the coin tab";
    EXPECT_GT(ink(1010, 1060), 80) << "no amount on the cash tab";
}

// What some files' pictures show beyond a whole frame, after the run (its pictures and its stack's log).
using Check = std::function<void(const PlayRun&)>;
const std::map<std::string, Check>& FurtherChecks() {
    static const std::map<std::string, Check> checks = {
        // The end of the road, as the README's example photographs it.
        {"guest-to-landing.play",
         [](const PlayRun& run) {
             const auto frame = run.Photo("last-frame.png");
             ASSERT_TRUE(frame) << "no --screenshot picture";
             ExpectTheLandingPage(*frame);
         }},
        // A new guest's header: the starter's coins ("1.5K") beside the coin mark and the cash beside its
        // own.
        {"guest-header.play", [](const PlayRun& run) { ExpectTheHeader(*run.Photo("guest-header.png")); }},
        // Into the park: the town's page under the header, with the three pieces of furniture in view of the
        // spawn point (the bench, the greenhouse door and the lamp; the ladder and the town door stand
        // beyond the edges). The placeholder action furniture's fill is #d08050 a third of the way to white;
        // each piece is a run of screen columns that hold some of it.
        {"into-town.play",
         [](const PlayRun& run) {
             const auto frame = run.Photo("into-town.png");
             std::vector<bool> holds(static_cast<size_t>(frame->width()), false);
             int filled = 0;
             for (int y = 0; y < frame->height(); ++y)
                 for (int x = 0; x < frame->width(); ++x) {
                     if (!About(testsupport::PixelAt(*frame, x, y), 223, 170, 138)) continue;
                     ++filled;
                     holds[static_cast<size_t>(x)] = true;
                 }
             int pieces = 0;
             for (size_t x = 0; x < holds.size(); ++x) pieces += holds[x] && (x == 0 || !holds[x - 1]);
             EXPECT_GT(filled, 3000) << "the room's furniture is not drawn";
             EXPECT_EQ(pieces, 3) << "not three pieces of furniture side by side";
         }},
        // The music switch, 475 across and 373 up: the kit's primary green while on, the field's grey when
        // off; the news window's panel stands where the switch was.
        {"settings-and-news.play",
         [](const PlayRun& run) {
             const auto on = run.Photo("settings-page.png");
             const auto off = run.Photo("settings-page-music-off.png");
             const auto news = run.Photo("news-page.png");
             EXPECT_TRUE(About(testsupport::PixelAt(*on, 475, 373), 56, 143, 92));
             EXPECT_FALSE(About(testsupport::PixelAt(*off, 475, 373), 56, 143, 92));
             EXPECT_TRUE(About(testsupport::PixelAt(*news, 475, 373), 33, 41, 56));
         }},
        // The header is away while the home is edited: no coin mark where its balances stand, left of the
        // edit buttons.
        {"home-editor.play",
         [](const PlayRun& run) {
             for (const char* name : {"home-editor.png", "home-editor-bag.png", "home-editor-piece.png",
                                      "home-editor-placed.png"}) {
                 const auto frame = run.Photo(name);
                 int coin = 0;
                 for (int y = 8; y < 64; ++y)
                     for (int x = 760; x < 960; ++x)
                         coin += About(testsupport::PixelAt(*frame, x, y), 255, 204, 64);
                 EXPECT_EQ(coin, 0) << name << ": the header's balances show over the editor";
             }
         }},
        // Confirming the starter page made the avatar on the stand-in.
        {"starter-avatar.play",
         [](const PlayRun& run) { EXPECT_NE(run.StackLog().find("made an avatar"), std::string::npos); }},
    };
    return checks;
}

class ShippedPlayFileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedPlayFileTest, PlaysToItsEndThroughRunShAndPhotographsWholeFrames) {
    testing_support::TempFolder temp;
    PlayRun run(temp.Path());
    const int code = run.Play(GetParam(), {"--screenshot", "last-frame.png"});
    ASSERT_EQ(code, 0) << run.Report();
    EXPECT_NE(run.Output().find("run.sh: local stack at"), std::string::npos) << "no stack of its own";
    for (const std::string& name : Screenshots(fs::path(QM_AUTOPLAY_DIR) / GetParam())) {
        const auto frame = run.Photo(name);
        ASSERT_TRUE(frame) << "no picture " << name << " in the caller's folder";
        ExpectAWholeFrame(*frame, name);
    }
    if (const auto check = FurtherChecks().find(GetParam()); check != FurtherChecks().end())
        check->second(run);
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param.substr(0, info.param.size() - 5))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(AutoplayRoadTest, ShippedPlayFileTest, ::testing::ValuesIn(ShippedPlayFiles()),
                         TestName);

// The whole basic tutorial on the shipped world to its reward and the full header; then, after the stack
// is stopped and started again on the same state folder and the client on the same data folder, the same
// player lands with the header and the Map opens.
TEST(AutoplayRoadTest, TheBasicTutorialToItsRewardThenARestartLandsWithTheHeader) {
    testing_support::TempFolder temp;
    PlayRun run(temp.Path());
    ASSERT_EQ(run.Play("tutorial-basic-complete.play"), 0) << run.Report();
    EXPECT_NE(run.StackLog().find("tutorials: basic done"), std::string::npos) << run.StackLog();
    for (const std::string& name : Screenshots(fs::path(QM_AUTOPLAY_DIR) / "tutorial-basic-complete.play")) {
        const auto frame = run.Photo(name);
        ASSERT_TRUE(frame) << "no picture " << name;
        ExpectAWholeFrame(*frame, name);
    }
    ExpectTheHeader(*run.Photo("tutorial-basic-complete-header.png"));

    ASSERT_EQ(run.Play("returning-after-tutorial.play"), 0) << run.Report();
    ExpectTheHeader(*run.Photo("returning-header.png"));
    const auto map = run.Photo("returning-map.png");
    ASSERT_TRUE(map) << "no picture of the Map";
    ExpectAWholeFrame(*map, "returning-map.png");
}

// The same road in a window on a virtual display, where the window's own input runs beside the play's,
// on a stack started as the play file's stack line says.
TEST(AutoplayRoadTest, GuestToLandingReachesTheLandingPageInAWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    // As the window smoke step runs it: SDL's software renderer, no sound card, D-Bus's buffer let go.
    const char* source = std::getenv("QM_SOURCE_DIR");
    ASSERT_TRUE(source) << "QM_SOURCE_DIR names the source folder";
    const std::string lsan =
        std::string("suppressions=") + source + "/tests/lsan-sdl.supp:print_suppressions=0";
    testing_support::TempFolder temp;
    ASSERT_NE(Slurp(QM_AUTOPLAY_DIR "/guest-to-landing.play").find("# stack: --tutorials-done\n"),
              std::string::npos);
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR, "--tutorials-done"},
                                       (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const fs::path picture = temp.Path() / "landing.png";
    const int code = RunClient(
        {"--data", (temp.Path() / "data").string(), "--server",
         "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http, "--content-store",
         http + "content/", "--probe", http + "probe", "--autoplay", QM_AUTOPLAY_DIR "/guest-to-landing.play",
         "--screenshot", picture.string()},
        temp.Path() / "client.log",
        {"env", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
         "LSAN_OPTIONS=" + lsan, "xvfb-run", "-a", "-s", "-screen 0 1280x800x24"});
    if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(picture))
        fs::copy_file(picture, fs::path(dir) / "autoplay-landing-window.png",
                      fs::copy_options::overwrite_existing);
    ASSERT_EQ(code, 0) << "the client's log:\n"
                       << Slurp(temp.Path() / "client.log") << "\nthe stack's log:\n"
                       << Slurp(temp.Path() / "stack.log");
    const auto frame = Picture(picture);
    ASSERT_TRUE(frame) << "no picture at " << picture;
    ExpectTheLandingPage(*frame);
}

TEST(AutoplayRoadTest, AStepThatTimesOutOrARunCutShortExitsWith3AndStillWritesThePicture) {
    testing_support::TempFolder temp;
    const fs::path play = temp.Path() / "stuck.play";
    std::ofstream(play) << "# nothing is reachable\nwait 0.2\nuntil NoSuchObject 0.5\ntap NeitherThis\n";
    const fs::path picture = temp.Path() / "stuck.png";
    auto args = Unreachable(temp.Path() / "data");
    args.insert(args.end(), {"--autoplay", play.string(), "--screenshot", picture.string()});
    EXPECT_EQ(RunClient(args, temp.Path() / "client.log"), 3);
    const std::string log = Slurp(temp.Path() / "client.log");
    EXPECT_NE(log.find(play.string() + ":3: gave up after 0.5 s waiting for \"NoSuchObject\""),
              std::string::npos)
        << log;
    EXPECT_TRUE(Picture(picture)) << "no picture of the stuck frame";

    // A run that --frames ends before the play is no finished play either.
    std::ofstream(play) << "wait 60\n";
    args = Unreachable(temp.Path() / "data");
    args.insert(args.end(), {"--frames", "3", "--autoplay", play.string()});
    EXPECT_EQ(RunClient(args, temp.Path() / "client.log"), 3);
    EXPECT_NE(
        Slurp(temp.Path() / "client.log").find(play.string() + ":1: not reached; --frames 3 ran out first"),
        std::string::npos)
        << Slurp(temp.Path() / "client.log");
}

TEST(AutoplayRoadTest, AWrongPlayFileIsRefusedBeforeAnythingRuns) {
    testing_support::TempFolder temp;
    const fs::path play = temp.Path() / "wrong.play";
    std::ofstream(play) << "wait 1\nclick ButtonYes\n";
    auto args = Unreachable(temp.Path() / "data");
    args.insert(args.end(), {"--autoplay", play.string(), "--screenshot", (temp.Path() / "x.png").string()});
    EXPECT_EQ(RunClient(args, temp.Path() / "client.log"), 2);
    const std::string log = Slurp(temp.Path() / "client.log");
    EXPECT_NE(log.find(play.string() + ":2: unknown step \"click\""), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(temp.Path() / "data")) << "the client started before the file was read";
    EXPECT_FALSE(fs::exists(temp.Path() / "x.png"));

    args = Unreachable(temp.Path() / "data");
    args.insert(args.end(), {"--autoplay", (temp.Path() / "missing.play").string()});
    EXPECT_EQ(RunClient(args, temp.Path() / "client.log"), 2);
    EXPECT_NE(Slurp(temp.Path() / "client.log").find("missing.play"), std::string::npos);
}

// The private chat: the run's first guest waits in the park and writes to the second (the client), who
// opens the chat on him, sends a line and gets his answers.
TEST(AutoplayRoadTest, ThePrivateChatIsPhotographedWithAConversation) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    localstacktest::WireClient pal(stack.GamePort());
    auto login = pal.Login("guest:pal");
    ASSERT_TRUE(login && login->login().success());
    ASSERT_TRUE(pal.Join(RoomKey::ENV, 1));
    const uint64_t palId = login->login().user().user_id();
    std::thread friendly([&pal, palId] {
        auto say = [&pal](uint64_t to, const std::string& text) {
            Request request;
            request.mutable_pm_send()->set_friend_user_id(to);
            request.mutable_pm_send()->set_pm_message(text);
            pal.Send(request);
        };
        uint64_t guest = 0;
        int answered = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (answered < 1 && std::chrono::steady_clock::now() < until) {
            auto next = pal.Next(std::chrono::milliseconds(500));
            if (!next) continue;
            if (next->has_user_add() && guest == 0) {
                for (const auto& user : next->user_add().users())
                    if (user.user_id() != palId) guest = user.user_id();
                if (guest != 0) say(guest, "Hi there, welcome to the park!");
            }
            if (next->has_pm_recv() && next->pm_recv().pm().pm_send_user_id() == guest && guest != 0) {
                say(guest, ":Icon0005:");
                say(guest, "Sure! Meet me at the pond by the old oak, I will bring the bait.");
                ++answered;
            }
        }
    });
    const auto played = PlayFile(stack, temp.Path(), "private-chat.play", {"private-chat.png"});
    friendly.join();
    ASSERT_TRUE(played);
    const auto frame = Picture(temp.Path() / "private-chat.png");
    ASSERT_TRUE(frame) << "no picture";
    EXPECT_EQ(frame->width(), 1136);
    // The window's panel in the middle of the screen.
    EXPECT_TRUE(About(testsupport::PixelAt(*frame, 568, 120), 33, 41, 56)) << "no chat window in the middle";
}

}  // namespace
