// The soak: the client in the town room with a crowd of 100 of the stand-in's own, for a given time
// (`--minutes N`, 60 unless told), playing a round of steps again and again: a walk left and back, a
// line in the chat, the header's navigator and its menu's wardrobe opened and closed, and over to the
// next room and back. Every minute it prints the process's resident
// memory, the frame cost's percentiles, the largest and the frames over 50 ms in the loaded room, the
// largest frame while a room change loads, and the live engine objects (scene objects and their
// components); at the end, how memory and the objects moved from the
// fifth minute on. With --census it also prints where the scene's objects grew most each minute
// and leaves a picture of the screen where a round stopped. Run by hand, in a Release build, pinned to one core:
//   taskset -c 14 build/bench/bench/soak --minutes 60
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "bench/RoomStack.h"
#include "engine/backend/HeadlessBackend.h"
#include "characters/UserCharacterController.h"
#include "engine/ui/PointerInput.h"
#include "foundation/RuntimeUtils.h"

namespace {

constexpr int kCrowd = 100;
constexpr double kSlowFrameSeconds = 0.050;
constexpr float kRoomMiddle = 720;  // the town room's spawn, halfway between its edges

// The round's steps that go through the interface; the walk between them holds the pointer itself.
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
# over to the next room and back
join 2
wait 4
until HeaderTopGroupAView/ButtonMenu 30
join 1
wait 4
until HeaderTopGroupAView/ButtonMenu 30
)";

struct Minute {
    std::vector<double> costs;  // frames in a loaded room
    int slow = 0;
    double loadMax = 0;  // the largest frame while a room change loads
};

// The round's line from which on it changes rooms: its frames are a room's loading, counted apart.
int RoomChangeLine() {
    const std::string round = kRound;
    const auto at = round.find("join 2");
    return 1 + static_cast<int>(std::count(round.begin(), round.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Scene objects by the path of names from their root, for the census.
void CountByPath(const engine::GameObject& object, const std::string& parent, std::map<std::string, int>& out) {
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
        std::printf("minute  rss_mb  p50_ms  p95_ms  p99_ms  max_ms  over_50ms  load_max_ms  live_objects  rounds  failed\n");
        std::fflush(stdout);

        const auto begin = roombench::Clock::now();
        auto minuteEnd = begin + std::chrono::minutes(1);
        const auto end = begin + std::chrono::minutes(minutes);
        Minute minute;
        std::map<std::string, int> lastCensus;
        int number = 0, rounds = 0, failed = 0, slowTotal = 0;
        double rssAtFive = 0, rssLast = 0;
        size_t objectsAtFive = 0, objectsLast = 0;
        // A frame of the soak: its cost counted into the minute, the minute's line printed when it is up.
        const int roomChange = RoomChangeLine();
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
            slowTotal += minute.slow;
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
            std::string error;
            auto round = PlayFile::Parse(kRound, "soak round", &error);
            if (!round) {
                std::fprintf(stderr, "soak: %s\n", error.c_str());
                return 1;
            }
            Autoplay play(std::move(*round));
            while (roombench::Clock::now() < end) {
                loading = play.CurrentLine() >= roomChange;
                frame();
                const auto outcome = play.Advance(stack.Scene(), stack.LastDelta());
                if (outcome == Autoplay::Outcome::Playing) continue;
                if (outcome != Autoplay::Outcome::Finished) {
                    ++failed;
                    std::printf("soak: a round stopped: %s\n", play.Message().c_str());
                    loading = false;
                    // With the census, what the screen showed then, beside the log.
                    if (census)
                        engine::CaptureScreenshot(stack.Scene(), "soak-stopped-" + std::to_string(failed) + ".png");
                    std::fflush(stdout);
                }
                break;
            }
            loading = false;
            ++rounds;
        }
        if (number >= 6 && rssAtFive > 0) {
            std::printf("soak: from minute 5 to %d: rss %+.1f %%, live objects %+.1f %%, %d frames over 50 ms, "
                        "%d rounds, %d stopped\n",
                        number, (rssLast - rssAtFive) * 100 / rssAtFive,
                        objectsAtFive ? (static_cast<double>(objectsLast) - static_cast<double>(objectsAtFive)) *
                                            100 / static_cast<double>(objectsAtFive)
                                      : 0.0,
                        slowTotal, rounds, failed);
        } else {
            std::printf("soak: %d minutes, %d frames over 50 ms, %d rounds, %d stopped\n", number, slowTotal,
                        rounds, failed);
        }
        return failed == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak: %s\n", error.what());
        return 1;
    }
}
