// The executable plays the shipped play file against the local play stack, headless, from the content
// download to the landing page, and the picture it leaves is the landing page; a step that times out and a
// wrong play file end the run with their own codes and lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/graphics/Texture2D.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/StackProcess.h"

namespace {

namespace fs = std::filesystem;
using e2etest::Picture;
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

// Plays guest-to-landing.play against a fresh stack and data folder and checks the picture it leaves.
void PlayGuestToLanding(const std::vector<std::string>& mode, const std::vector<std::string>& wrapper,
                        const std::string& dumpName) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const fs::path picture = temp.Path() / "landing.png";
    std::vector<std::string> args = mode;
    args.insert(args.end(), {"--data", (temp.Path() / "data").string(), "--server",
                             "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http,
                             "--content-store", http + "content/", "--probe", http + "probe", "--autoplay",
                             QM_AUTOPLAY_DIR "/guest-to-landing.play", "--screenshot", picture.string()});
    const int code = RunClient(args, temp.Path() / "client.log", wrapper);
    if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(picture))
        fs::copy_file(picture, fs::path(dir) / dumpName, fs::copy_options::overwrite_existing);
    ASSERT_EQ(code, 0) << "the client's log:\n"
                       << Slurp(temp.Path() / "client.log") << "\nthe stack's log:\n"
                       << Slurp(temp.Path() / "stack.log");

    const auto frame = Picture(picture);
    ASSERT_TRUE(frame) << "no picture at " << picture;
    ASSERT_EQ(frame->width(), 1136);
    ASSERT_EQ(frame->height(), 640);
    // The landing page's green stage behind everything (the title page is blue there).
    EXPECT_TRUE(About(testsupport::PixelAt(*frame, 8, 8), 107, 158, 133))
        << "not the landing page's stage at the corner";
    // Its hint: a dark plate across the lower middle, 640 by 110 on this landscape screen with its centre
    // 170 above the bottom, and the line written on it in white.
    int plate = 0, bright = 0;
    for (int y = 120; y < 220; y += 2)
        for (int x = 260; x < 876; x += 2) {
            const engine::Color32 c = testsupport::PixelAt(*frame, x, y);
            plate += About(c, 38, 54, 60);
            bright += c.r + c.g + c.b > 600;
        }
    EXPECT_GT(plate, 5000) << "no hint plate";
    EXPECT_GT(bright, 200) << "nothing written on the hint plate";
}

// Runs a play file that photographs windows on its road; every picture is a whole frame with something
// drawn on it.
void PlayAndCheckPictures(const char* playFile, const std::vector<const char*>& pictures,
                          const std::function<void(const engine::Texture2D&)>& check = {}) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const int code = RunClient({"--headless", "--data", (temp.Path() / "data").string(), "--server",
                                "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http,
                                "--content-store", http + "content/", "--probe", http + "probe", "--autoplay",
                                std::string(QM_AUTOPLAY_DIR "/") + playFile},
                               temp.Path() / "client.log", {}, temp.Path());
    ASSERT_EQ(code, 0) << "the client's log:\n" << Slurp(temp.Path() / "client.log");
    for (const char* name : pictures) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(temp.Path() / name))
            fs::copy_file(temp.Path() / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
        const auto frame = Picture(temp.Path() / name);
        ASSERT_TRUE(frame) << "no picture " << name;
        EXPECT_EQ(frame->width(), 1136) << name;
        const engine::Color32 corner = testsupport::PixelAt(*frame, 4, 4);
        int other = 0;
        for (int y = 0; y < frame->height(); y += 8)
            for (int x = 0; x < frame->width(); x += 8)
                other += !About(testsupport::PixelAt(*frame, x, y), corner.r, corner.g, corner.b);
        EXPECT_GT(other, 500) << name << " shows nothing but its ground";
        if (check) check(*frame);
    }
}

// Into the park from the landing page: the town's page is drawn under the header, with the three pieces
// of furniture that stand in view of the spawn point (the bench, the greenhouse door and the lamp; the
// ladder and the town door stand beyond the edges).
TEST(AutoplayRoadTest, TheTownIsPhotographedAfterTheJoin) {
    PlayAndCheckPictures("into-town.play", {"into-town.png"}, [](const engine::Texture2D& frame) {
        // The placeholder action furniture's fill: #d08050 a third of the way to white. Each piece is a
        // run of screen columns that hold some of it.
        std::vector<bool> holds(static_cast<size_t>(frame.width()), false);
        int filled = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                if (!About(testsupport::PixelAt(frame, x, y), 223, 170, 138)) continue;
                ++filled;
                holds[static_cast<size_t>(x)] = true;
            }
        int pieces = 0;
        for (size_t x = 0; x < holds.size(); ++x) pieces += holds[x] && (x == 0 || !holds[x - 1]);
        EXPECT_GT(filled, 3000) << "the room's furniture is not drawn";
        EXPECT_EQ(pieces, 3) << "not three pieces of furniture side by side";
    });
}

// The account windows, reached from the title page through the guest sign-in and the landing page.
TEST(AutoplayRoadTest, TheAccountWindowsArePhotographedOnTheRoad) {
    PlayAndCheckPictures("account-pages.play",
                         {"account-game-menu.png", "account-profile.png", "account-name-change.png"});
}

// The start-up windows' play file photographs each window on the road; every picture is a whole frame
// with something drawn on it.
TEST(AutoplayRoadTest, TheStartUpWindowsArePhotographedOnTheRoad) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const int code = RunClient(
        {"--headless", "--data", (temp.Path() / "data").string(), "--server",
         "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http, "--content-store",
         http + "content/", "--probe", http + "probe", "--autoplay", QM_AUTOPLAY_DIR "/startup-windows.play"},
        temp.Path() / "client.log", {}, temp.Path());
    ASSERT_EQ(code, 0) << "the client's log:\n" << Slurp(temp.Path() / "client.log");
    for (const char* name : {"startup-confirm-download.png", "startup-consent.png", "startup-title.png",
                             "startup-guest-warning.png", "startup-landing.png"}) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(temp.Path() / name))
            fs::copy_file(temp.Path() / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
        const auto frame = Picture(temp.Path() / name);
        ASSERT_TRUE(frame) << "no picture " << name;
        EXPECT_EQ(frame->width(), 1136) << name;
        // A window or page drawn over its ground: the corner's colour is not the only one.
        const engine::Color32 corner = testsupport::PixelAt(*frame, 4, 4);
        int other = 0;
        for (int y = 0; y < frame->height(); y += 8)
            for (int x = 0; x < frame->width(); x += 8)
                other += !About(testsupport::PixelAt(*frame, x, y), corner.r, corner.g, corner.b);
        EXPECT_GT(other, 500) << name << " shows nothing but its ground";
    }
}

// The settings and news play file photographs both windows; the music switch shows on in the first
// picture and off in the one taken after its tap.
TEST(AutoplayRoadTest, TheSettingsAndNewsWindowsArePhotographed) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const int code = RunClient(
        {"--headless", "--data", (temp.Path() / "data").string(), "--server",
         "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http, "--content-store",
         http + "content/", "--probe", http + "probe", "--autoplay", QM_AUTOPLAY_DIR "/settings-and-news.play"},
        temp.Path() / "client.log", {}, temp.Path());
    ASSERT_EQ(code, 0) << "the client's log:\n" << Slurp(temp.Path() / "client.log");
    std::vector<std::shared_ptr<engine::Texture2D>> frames;
    for (const char* name : {"settings-page.png", "settings-page-music-off.png", "news-page.png"}) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(temp.Path() / name))
            fs::copy_file(temp.Path() / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
        frames.push_back(Picture(temp.Path() / name));
        ASSERT_TRUE(frames.back()) << "no picture " << name;
        EXPECT_EQ(frames.back()->width(), 1136) << name;
    }
    // The music switch, 475 across and 373 up: the kit's primary green while on, the field's grey when off.
    EXPECT_TRUE(About(testsupport::PixelAt(*frames[0], 475, 373), 56, 143, 92));
    EXPECT_FALSE(About(testsupport::PixelAt(*frames[1], 475, 373), 56, 143, 92));
    // The news window's panel stands where the settings window's switch was.
    EXPECT_TRUE(About(testsupport::PixelAt(*frames[2], 475, 373), 33, 41, 56));
}

TEST(AutoplayRoadTest, GuestToLandingReachesTheLandingPageHeadless) {
    PlayGuestToLanding({"--headless"}, {}, "autoplay-landing.png");
}

// The same road in a window on a virtual display, where the window's own input runs beside the play's.
TEST(AutoplayRoadTest, GuestToLandingReachesTheLandingPageInAWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    // As the window smoke step runs it: SDL's software renderer, no sound card, D-Bus's buffer let go.
    const char* source = std::getenv("QM_SOURCE_DIR");
    ASSERT_TRUE(source) << "QM_SOURCE_DIR names the source folder";
    const std::string lsan =
        std::string("suppressions=") + source + "/tests/lsan-sdl.supp:print_suppressions=0";
    PlayGuestToLanding(
        {},
        {"env", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
         "LSAN_OPTIONS=" + lsan, "xvfb-run", "-a", "-s", "-screen 0 1280x800x24"},
        "autoplay-landing-window.png");
}

// A new guest's header: the play file signs in as a guest and photographs the header over the first page,
// where the coin tab shows the starter's coins ("1.5K") beside its coin mark and the cash tab its cash.
TEST(AutoplayRoadTest, TheGuestsHeaderShowsTheStartersBalances) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const fs::path picture = temp.Path() / "guest-header.png";
    const int code = RunClient(
        {"--headless", "--data", (temp.Path() / "data").string(), "--server",
         "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http, "--content-store",
         http + "content/", "--probe", http + "probe", "--autoplay", QM_AUTOPLAY_DIR "/guest-header.play"},
        temp.Path() / "client.log", {}, temp.Path());
    if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(picture))
        fs::copy_file(picture, fs::path(dir) / "autoplay-guest-header.png",
                      fs::copy_options::overwrite_existing);
    ASSERT_EQ(code, 0) << "the client's log:\n"
                       << Slurp(temp.Path() / "client.log") << "\nthe stack's log:\n"
                       << Slurp(temp.Path() / "stack.log");
    const auto frame = Picture(picture);
    ASSERT_TRUE(frame) << "no picture at " << picture;
    ASSERT_EQ(frame->width(), 1136);
    ASSERT_EQ(frame->height(), 640);
    // The coin tab along the top right: its coin mark, then the amount in light ink on the tab's face; the
    // cash tab right of it the same with its own mark.
    EXPECT_TRUE(About(testsupport::PixelAt(*frame, 794, 604), 255, 204, 64)) << "no coin mark";
    EXPECT_TRUE(About(testsupport::PixelAt(*frame, 993, 604), 56, 143, 92)) << "no cash mark";
    auto ink = [&](int x0, int x1) {
        int n = 0;
        for (int y = 590; y < 620; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = testsupport::PixelAt(*frame, x, y);
                n += c.r + c.g + c.b > 600;
            }
        return n;
    };
    EXPECT_GT(ink(815, 900), 150) << "no amount on the coin tab";
    EXPECT_GT(ink(1010, 1060), 80) << "no amount on the cash tab";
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

// The world chat: a line typed into the panel and sent comes back from the stack into the log and the
// bubble over the own head.
TEST(AutoplayRoadTest, TheChatPanelIsPhotographedWithALineSent) {
    PlayAndCheckPictures("chat.play", {"chat.png"});
}

}  // namespace

// The avatar shop, reached from the title page through the game menu, on its sets and on its hats.
TEST(AutoplayRoadTest, TheAvatarShopIsPhotographedOnTheRoad) {
    PlayAndCheckPictures("shops.play", {"shops-avatar-sets.png", "shops-avatar-tried-on.png", "shops-avatar-hats.png"});
}

// The furniture shop, reached through the game menu, on its new offers and on the outdoor backgrounds.
TEST(AutoplayRoadTest, TheFurnitureShopIsPhotographedOnTheRoad) {
    PlayAndCheckPictures("furniture-shop.play", {"furniture-shop-new.png", "furniture-shop-backgrounds.png"});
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
    const std::string http = stack.HttpBase();
    const int code = RunClient({"--headless", "--data", (temp.Path() / "data").string(), "--server",
                                "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http,
                                "--content-store", http + "content/", "--probe", http + "probe", "--autoplay",
                                QM_AUTOPLAY_DIR "/private-chat.play"},
                               temp.Path() / "client.log", {}, temp.Path());
    friendly.join();
    if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(temp.Path() / "private-chat.png"))
        fs::copy_file(temp.Path() / "private-chat.png", fs::path(dir) / "private-chat.png",
                      fs::copy_options::overwrite_existing);
    ASSERT_EQ(code, 0) << "the client's log:\n" << Slurp(temp.Path() / "client.log");
    const auto frame = Picture(temp.Path() / "private-chat.png");
    ASSERT_TRUE(frame) << "no picture";
    EXPECT_EQ(frame->width(), 1136);
    // The window's panel in the middle of the screen.
    EXPECT_TRUE(About(testsupport::PixelAt(*frame, 568, 120), 33, 41, 56)) << "no chat window in the middle";
}

// The home editor, reached from the title page into the own home: its bars and zoom, its categorised bag,
// a piece taken from the bar, and that piece placed.
TEST(AutoplayRoadTest, TheHomeEditorIsPhotographedWithItsBarsBagAndAPiecePlaced) {
    PlayAndCheckPictures("home-editor.play",
                         {"home-editor.png", "home-editor-bag.png", "home-editor-piece.png", "home-editor-placed.png"},
                         [](const engine::Texture2D& frame) {
                             // The header is away while the home is edited: no coin mark where its balances
                             // stand, left of the edit buttons.
                             int coin = 0;
                             for (int y = 8; y < 64; ++y)
                                 for (int x = 760; x < 960; ++x)
                                     coin += About(testsupport::PixelAt(frame, x, y), 255, 204, 64);
                             EXPECT_EQ(coin, 0) << "the header's balances show over the editor";
                         });
}

// The navigator from the landing page: the town's banners, the own homes and the public homes.
TEST(AutoplayRoadTest, TheNavigatorsTabsArePhotographed) {
    PlayAndCheckPictures("navigator.play", {"navigator-town.png", "navigator-my-homes.png", "navigator-homes.png"});
}

// The friend list, opened from the chat panel, on its friends, requests and social tabs, and a friend's profile.
TEST(AutoplayRoadTest, TheFriendListIsPhotographedOnItsTabs) {
    PlayAndCheckPictures("friends.play",
                         {"friends.png", "friends-requests.png", "friends-social.png", "friends-profile.png"});
}

// The wardrobe, reached from the title page through the game menu, on the whole bag and on its hats.
TEST(AutoplayRoadTest, TheWardrobeIsPhotographedOnTheRoad) {
    PlayAndCheckPictures("wardrobe.play", {"wardrobe-bag.png", "wardrobe-hats.png"});
}

// The greenhouse from the title page: the stand-in's pots (growing, dead, a mystery plant) and, tapped in the
// room, the first pot's window.
TEST(AutoplayRoadTest, TheGreenhouseAndAPotWindowArePhotographed) {
    PlayAndCheckPictures("planting.play", {"planting-greenhouse.png", "planting-pot.png"});
}

// The fisherman in the park from the title page: his bait window, the wait, the bite, the catch and his rest.
TEST(AutoplayRoadTest, TheFishingCycleIsPhotographed) {
    PlayAndCheckPictures("fishing.play",
                         {"fishing-bait.png", "fishing-waiting.png", "fishing-reel.png", "fishing-result.png",
                          "fishing-idle.png"});
}

// The log books, reached from the title page through the game menu, on the plant book, the reward of its
// claimed common group, and the fish book.
TEST(AutoplayRoadTest, TheLogBooksArePhotographedOnBothTabs) {
    PlayAndCheckPictures("log-books.play", {"log-books-plants.png", "log-books-reward.png", "log-books-fish.png"});
}

// The own home list opened on the landing page, the offers window with its colour picker open, and the
// confirmation of the colour home.
TEST(AutoplayRoadTest, TheOwnHomeListAndBuyingAHomeArePhotographed) {
    PlayAndCheckPictures("home-list.play",
                         {"home-list.png", "home-create.png", "home-create-picker.png", "home-create-confirm.png"});
}

// The home settings from the home editor, and the rename window over them.
TEST(AutoplayRoadTest, TheHomeSettingsAndTheirRenameArePhotographed) {
    PlayAndCheckPictures("home-settings.play", {"home-settings.png", "home-settings-rename.png"});
}

// A new guest on a stack that starts players without an avatar: the starter page is photographed on a male
// and a female set, and confirming it enters the game.
TEST(AutoplayRoadTest, TheStarterPageIsPhotographedAndEntersTheGame) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR, "--without-avatar"},
                                       (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const int code = RunClient({"--headless", "--data", (temp.Path() / "data").string(), "--server",
                                "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http,
                                "--content-store", http + "content/", "--probe", http + "probe", "--autoplay",
                                QM_AUTOPLAY_DIR "/starter-avatar.play"},
                               temp.Path() / "client.log", {}, temp.Path());
    ASSERT_EQ(code, 0) << "the client's log:\n"
                       << Slurp(temp.Path() / "client.log") << "\nthe stack's log:\n"
                       << Slurp(temp.Path() / "stack.log");
    for (const char* name : {"starter-avatar.png", "starter-avatar-female.png", "starter-avatar-landed.png"}) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(temp.Path() / name))
            fs::copy_file(temp.Path() / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
        const auto frame = Picture(temp.Path() / name);
        ASSERT_TRUE(frame) << "no picture " << name;
        EXPECT_EQ(frame->width(), 1136) << name;
    }
    EXPECT_NE(Slurp(temp.Path() / "stack.log").find("made an avatar"), std::string::npos);
}

// The crafting window from the game menu and the forest quest's sheet, each photographed on the road.
TEST(AutoplayRoadTest, TheCraftingWindowAndTheQuestSheetArePhotographed) {
    PlayAndCheckPictures("crafting.play", {"crafting-window.png", "quest-sheet.png"});
}

// The consumables' windows and the sea slots, on a stand-in that serves no consumables.
TEST(AutoplayRoadTest, TheConsumablesWindowsAndTheSeaSlotsArePhotographed) {
    PlayAndCheckPictures("fishing-consumables.play", {"consumables-slots.png", "consumables-shop.png",
                                                      "consumables-bag.png", "consumables-sea-slots.png"});
}

// The landing page's chest of coins and the header's free coins, each in its reward window.
TEST(AutoplayRoadTest, TheGiftAndFreeCoinRewardWindowsArePhotographed) {
    PlayAndCheckPictures("rewards.play", {"rewards-gift-coins.png", "rewards-idle-coins.png"});
}

// The tutorials' play files run on the shipped world, whose new guests have the tutorials to do; each
// picture is a whole frame with something drawn on it.
// `starters` changes the shipped world's starter settings first (such as the basic tutorial done).
static void PlayTutorialAndCheckPictures(const char* playFile, const std::vector<const char*>& pictures,
                                         const nlohmann::json& starters = nlohmann::json::object()) {
    testing_support::TempFolder temp;
    nlohmann::json world = nlohmann::json::parse(std::ifstream(QM_AUTOPLAY_DIR "/../localstack/world.json"));
    world["starter"].update(starters);
    std::ofstream(temp.Path() / "world.json") << world.dump();
    localstacktest::StackProcess stack({"--world", (temp.Path() / "world.json").string(), "--content",
                                        QM_CONTENT_DIR},
                                       (temp.Path() / "stack.log").string());
    ASSERT_TRUE(stack.Started()) << "the stack did not start";
    const std::string http = stack.HttpBase();
    const int code = RunClient({"--headless", "--data", (temp.Path() / "data").string(), "--server",
                                "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http,
                                "--content-store", http + "content/", "--probe", http + "probe", "--autoplay",
                                std::string(QM_AUTOPLAY_DIR "/") + playFile},
                               temp.Path() / "client.log", {}, temp.Path());
    for (const char* name : pictures)
        if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(temp.Path() / name))
            fs::copy_file(temp.Path() / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
    ASSERT_EQ(code, 0) << "the client's log:\n" << Slurp(temp.Path() / "client.log");
    for (const char* name : pictures) {
        const auto frame = Picture(temp.Path() / name);
        ASSERT_TRUE(frame) << "no picture " << name;
        EXPECT_EQ(frame->width(), 1136) << name;
    }
}

// The basic tutorial's first steps: the mayor's welcome, then the greenhouse after his lines.
TEST(AutoplayRoadTest, TheBasicTutorialsFirstStepsArePhotographed) {
    PlayTutorialAndCheckPictures("tutorial-basic.play", {"tutorial-basic-mayor.png", "tutorial-basic-greenhouse.png"});
}

// The quest tutorial for a player past the basic one: the mayor, the girl, and the fight's loot on the trail.
TEST(AutoplayRoadTest, TheQuestTutorialIsPhotographedToTheLoot) {
    PlayTutorialAndCheckPictures("tutorial-quest.play",
                                 {"tutorial-quest-mayor.png", "tutorial-quest-girl.png", "tutorial-quest-loot.png"},
                                 {{"tutorialDone", false}, {"basicTutorialDone", true}});
}
