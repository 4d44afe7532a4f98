// The soak: the client in the town room with a crowd of 100 of the stand-in's own, for a given time
// (`--minutes N`, 60 unless told), playing a round of steps again and again: a walk left and back, a
// line in the chat, the header's navigator and its menu's wardrobe opened and closed, and over to the
// next room and back, each join finished before the next. Every minute it prints the process's resident
// memory, the frame cost's percentiles, the largest and the frames over 50 ms in the loaded room, the
// largest frame while a room change loads, and the live engine objects (scene objects and their
// components); at the end, how memory and the objects moved from the fifth minute on and the frames over
// 50 ms a minute after the first (whose frames still load the crowd's looks). With --census it also prints
// where the scene's objects grew most each minute and leaves a picture of the screen where a round stopped.
// Run by hand, in a Release build, pinned to one core:
//   taskset -c 14 build/bench/bench/soak --minutes 60
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/RoomStack.h"
#include "characters/UserCharacterController.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/ui/PointerInput.h"
#include "foundation/RuntimeUtils.h"
#include "shell/navigation/PageRouter.h"

namespace {

constexpr int kCrowd = 100;
constexpr double kSlowFrameSeconds = 0.050;
constexpr float kRoomMiddle = 720;  // the town room's spawn, halfway between its edges

// The round's steps that go through the interface; the walk between them holds the pointer itself, and
// the room changes after them are the soak's own (RoomChange), each waited out before the next.
const char* const kRound = R"(# chat
tap ChatCanvas/ChatManagerView/PanelContent/InputRow/MessageInput
type A long day in the park!
tap ChatCanvas/ChatManagerView/PanelContent/InputRow/ButtonSend
wait 1
# the navigator, from the header
tap HeaderTopGroupAView/RoomButtons/ButtonNavigator
until SubPageNavigatorSelect/Panel/Content/Tabs/Tab2 10
wait 1
tap SubPageNavigatorSelect/Panel/Content/Tabs/Tab2
wait 1
tap ButtonClose
wait 1
# the header's menu, and the wardrobe from it
tap HeaderTopGroupAView/ButtonMenu
until SubPageGameMenu/Panel/Content/Buttons/ButtonAvatar
wait 0.5
tap SubPageGameMenu/Panel/Content/Buttons/ButtonAvatar
until SubPageAvatarEquip/Panel/ButtonClose
wait 1
tap SubPageAvatarEquip/Panel/ButtonClose
wait 1
)";

// Over to the next room and back.
constexpr uint64_t kRoomsOfTheRound[] = {2, 1};
constexpr double kJoinSeconds = 60;
constexpr const char* kHeaderMenu = "HeaderTopGroupAView/ButtonMenu";

// A join is done when the server has answered it, the router shows that room's page and has finished the
// change, and the header takes taps again: the old room's header answers the same name, so waiting for it
// alone (as a play file would) could start the next join while this one still loads.
bool JoinedRoom(const engine::Scene& scene, uint64_t room) {
    auto* world = GameController::Instance();
    auto* router = PageRouter::Instance();
    if (!world || !router) return false;
    const auto& joined = world->CurrentEnvironment();
    const auto& page = router->CurrentPageTransition();
    engine::Vector2 at;
    return joined && joined->RoomKey == room && page && page->PageId() == static_cast<int64_t>(room) &&
           !router->IsTransiting().Value() && Autoplay::FindTappable(scene, kHeaderMenu, &at);
}

struct Minute {
    std::vector<double> costs;  // frames in a loaded room
    int slow = 0;
    double loadMax = 0;  // the largest frame while a room change loads
};

// Scene objects by the path of names from their root, for the census.
void CountByPath(const engine::GameObject& object, const std::string& parent,
                 std::map<std::string, int>& out) {
    const std::string path = parent.empty() ? object.Name() : parent + "/" + object.Name();
    ++out[path];
    for (const auto& child : object.children()) CountByPath(*child, path, out);
}

// With --census: the ten paths that gained most objects since the last minute.
void Census(const engine::Scene& scene, std::map<std::string, int>& last) {
    std::map<std::string, int> now;
    for (const auto& root : scene.roots()) CountByPath(*root, "", now);
    std::vector<std::pair<int, std::string>> gains;
    for (const auto& [path, count] : now) {
        const auto before = last.find(path);
        const int gain = count - (before == last.end() ? 0 : before->second);
        if (gain > 0) gains.emplace_back(gain, path);
    }
    std::sort(gains.rbegin(), gains.rend());
    for (size_t i = 0; i < gains.size() && i < 10; ++i)
        std::printf("  census %+6d  %s\n", gains[i].first, gains[i].second.c_str());
    last = std::move(now);
}

double Percentile(std::vector<double>& sorted, int p) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<size_t>(p) / 100)];
}

}  // namespace

int main(int argc, char** argv) {
    int minutes = 60;
    bool census = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--minutes" && i + 1 < argc) {
            minutes = std::atoi(argv[++i]);
        } else if (arg == "--census") {
            census = true;
        } else {
            std::fprintf(stderr, "usage: soak [--minutes N] [--census]\n");
            return 2;
        }
    }
    if (minutes < 1) {
        std::fprintf(stderr, "soak: --minutes takes 1 or more\n");
        return 2;
    }
    try {
        roombench::RoomStack stack(kCrowd);
        const auto started = roombench::Clock::now();
        stack.IntoTown();
        std::printf("soak: in the town room with a crowd of %d after %.1f s; %d minutes\n", kCrowd,
                    std::chrono::duration<double>(roombench::Clock::now() - started).count(), minutes);
        std::printf(
            "minute  rss_mb  p50_ms  p95_ms  p99_ms  max_ms  over_50ms  load_max_ms  live_objects  rounds  "
            "failed\n");
        std::fflush(stdout);

        const auto begin = roombench::Clock::now();
        auto minuteEnd = begin + std::chrono::minutes(1);
        const auto end = begin + std::chrono::minutes(minutes);
        Minute minute;
        std::map<std::string, int> lastCensus;
        int number = 0, rounds = 0, failed = 0;
        double rssAtFive = 0, rssLast = 0;
        size_t objectsAtFive = 0, objectsLast = 0;
        // A frame of the soak: its cost counted into the minute, the minute's line printed when it is up.
        // The first minute starts right after the road into town and is left out of the slow-frame total.
        int slowAfterFirst = 0;
        bool loading = false;
        auto frame = [&] {
            const double cost = stack.Frame();
            if (loading) {
                minute.loadMax = std::max(minute.loadMax, cost);
            } else {
                minute.costs.push_back(cost);
                if (cost > kSlowFrameSeconds) ++minute.slow;
            }
            if (roombench::Clock::now() < minuteEnd) return;
            minuteEnd += std::chrono::minutes(1);
            ++number;
            std::sort(minute.costs.begin(), minute.costs.end());
            if (minute.costs.empty()) minute.costs.push_back(0);
            rssLast = roombench::ResidentMegabytes();
            objectsLast = roombench::LiveObjects(stack.Scene());
            if (number == 5) {
                rssAtFive = rssLast;
                objectsAtFive = objectsLast;
            }
            if (number > 1) slowAfterFirst += minute.slow;
            std::printf("%6d  %6.1f  %6.2f  %6.2f  %6.2f  %6.2f  %9d  %11.1f  %12zu  %6d  %6d\n", number,
                        rssLast, Percentile(minute.costs, 50) * 1000, Percentile(minute.costs, 95) * 1000,
                        Percentile(minute.costs, 99) * 1000, minute.costs.back() * 1000, minute.slow,
                        minute.loadMax * 1000, objectsLast, rounds, failed);
            if (census) Census(stack.Scene(), lastCensus);
            std::fflush(stdout);
            minute = {};
        };
        auto frames = [&](double seconds) {
            const auto until = roombench::Clock::now() + std::chrono::duration<double>(seconds);
            while (roombench::Clock::now() < until) frame();
        };
        auto hold = [&](engine::Vector2 at, double seconds) {
            engine::ui::ScriptedInput input;
            input.Press(at);
            frames(seconds);
            input.Release();
            frame();
        };
        // A window the walk's press opened (it may land on a shopkeeper) or a stopped round left open is
        // closed as a player would, by its close button.
        auto closeWindows = [&] {
            engine::Vector2 at;
            for (int i = 0; i < 3 && Autoplay::FindTappable(stack.Scene(), "ButtonClose", &at); ++i) {
                engine::ui::ScriptedInput input;
                input.Press(at);
                frame();
                input.ReleaseAt(at);
                frames(1);
            }
        };
        auto stopped = [&](const std::string& why) {
            ++failed;
            std::printf("soak: a round stopped: %s\n", why.c_str());
            // With the census, what the screen showed then, beside the log.
            if (census)
                engine::CaptureScreenshot(stack.Scene(), "soak-stopped-" + std::to_string(failed) + ".png");
            std::fflush(stdout);
            return false;
        };
        // Plays `text` to its end; false when a step stopped it (or the soak's time is up).
        auto play = [&](const std::string& text, const std::string& name) {
            std::string error;
            auto file = PlayFile::Parse(text, name, &error);
            if (!file) throw std::runtime_error(error);
            Autoplay steps(std::move(*file));
            while (roombench::Clock::now() < end) {
                frame();
                const auto outcome = steps.Advance(stack.Scene(), stack.LastDelta());
                if (outcome == Autoplay::Outcome::Finished) return true;
                if (outcome != Autoplay::Outcome::Playing) return stopped(steps.Message());
            }
            return false;
        };
        // Asks for the room and waits until it is joined and shown; its frames are a room's loading, counted
        // apart, and so is the second after it, while the room's furnishing settles.
        auto changeRoom = [&](uint64_t room) {
            loading = true;
            bool joined = play("join " + std::to_string(room) + "\n", "soak join");
            const auto deadline = roombench::Clock::now() + std::chrono::duration<double>(kJoinSeconds);
            while (joined && !JoinedRoom(stack.Scene(), room)) {
                if (roombench::Clock::now() >= end) {
                    joined = false;
                    break;
                }
                if (roombench::Clock::now() >= deadline) {
                    joined = stopped("room " + std::to_string(room) + " was not joined within " +
                                     std::to_string(static_cast<int>(kJoinSeconds)) + " s");
                    break;
                }
                frame();
            }
            if (joined) frames(1);
            loading = false;
            return joined;
        };
        while (roombench::Clock::now() < end) {
            // A short walk and half of it back, the pointer held on one side of the screen and then the
            // other, low enough to stay on the row: towards the room's middle first, since walking past
            // the room's edge leads to the next room (and coming back from there the avatar stands at it).
            const engine::Vector2 left{120, 300}, right{roombench::kWidth - 120.0f, 300};
            auto* own = stack.Scene().FindObjectOfType<UserCharacterController>();
            const float x = own ? own->transform()->position().x * Utilities::RuntimeUtils::PPU_GAME : 0;
            const bool leftFirst = x > kRoomMiddle;
            hold(leftFirst ? left : right, 1.0);
            hold(leftFirst ? right : left, 0.5);
            frames(0.5);
            closeWindows();
            if (play(kRound, "soak round")) {
                for (uint64_t room : kRoomsOfTheRound)
                    if (!changeRoom(room)) break;
            }
            ++rounds;
        }
        const double perMinute = number > 1 ? static_cast<double>(slowAfterFirst) / (number - 1) : 0.0;
        if (number >= 6 && rssAtFive > 0) {
            std::printf(
                "soak: from minute 5 to %d: rss %+.1f %%, live objects %+.1f %%; after the first minute "
                "%.1f frames over 50 ms a minute (%d in all), %d rounds, %d stopped\n",
                number, (rssLast - rssAtFive) * 100 / rssAtFive,
                objectsAtFive ? (static_cast<double>(objectsLast) - static_cast<double>(objectsAtFive)) *
                                    100 / static_cast<double>(objectsAtFive)
                              : 0.0,
                perMinute, slowAfterFirst, rounds, failed);
        } else {
            std::printf(
                "soak: %d minutes; after the first %.1f frames over 50 ms a minute (%d in all), %d rounds, "
                "%d stopped\n",
                number, perMinute, slowAfterFirst, rounds, failed);
        }
        return failed == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak: %s\n", error.what());
        return 1;
    }
}
