#include "services/local/SystemLinkOpener.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routines/Task.h"
#include "services/MainThread.h"
#include "services/Process.h"
#include "services/Url.h"

namespace services {

namespace {

struct Run {
    bool Ended = false;
    std::optional<int> ExitCode;
    std::string Output;
};

// Starts the program and waits, frame by frame, until it ends or `seconds` of real time pass. Nothing when
// it cannot be started.
engine::Task<std::optional<Run>> RunFor(std::string program, std::vector<std::string> arguments, bool capture,
                                        double seconds) {
    std::string why;
    auto started = ChildProcess::Start(program, arguments, capture, &why);
    if (!started) {
        engine::LogError("services: " + why);
        co_return std::nullopt;
    }
    auto child = std::make_shared<ChildProcess>(std::move(*started));
    double start = engine::Time::unscaledTime();
    // Named before the await: g++ 12 destroys a lambda's copied captures twice inside one.
    std::function<bool()> endedOrLate = [child, start, seconds] {
        return child->Poll() || engine::Time::unscaledTime() - start >= seconds;
    };
    co_await engine::WaitUntil(endedOrLate);
    co_return Run{child->Poll(), child->ExitCode(), child->Output()};
}

// Hands the argument to the opener and tells `done` whether it was taken.
engine::Task<> RunOpener(std::string opener, std::string argument, double seconds, Continuation<Unit> done) {
    // Built before the await: g++ 12 cannot keep a braced list alive across one.
    std::vector<std::string> arguments{std::move(argument)};
    auto run = co_await RunFor(std::move(opener), std::move(arguments), false, seconds);
    bool opened = run && (!run->Ended || run->ExitCode == 0);
    Deliver(done, opened ? Outcome<Unit>::Succeeded({}) : Outcome<Unit>::Failed(LinkOpener::NotOpened));
}

engine::Task<> OpenDeepLink(std::string handlerQuery, std::string scheme, double querySeconds,
                            std::string opener, std::string address, double openSeconds,
                            Continuation<Unit> done) {
    std::vector<std::string> arguments{"query", "default", "x-scheme-handler/" + scheme};
    auto query = co_await RunFor(std::move(handlerQuery), std::move(arguments), true, querySeconds);
    bool handled = query && query->Ended && query->ExitCode == 0 &&
                   query->Output.find_first_not_of(" \t\r\n") != std::string::npos;
    if (!handled) {
        Deliver(done, Outcome<Unit>::Failed(LinkOpener::NotOpened));
        co_return;
    }
    co_await RunOpener(std::move(opener), std::move(address), openSeconds, std::move(done));
}

bool SceneRunning(const Continuation<Unit>& done) {
    if (engine::Scene::Current()) return true;
    Deliver(done, Outcome<Unit>::Failed(LinkOpener::NotOpened));  // logs that nothing can be answered
    return false;
}

}  // namespace

SystemLinkOpener::SystemLinkOpener(const Configuration& config)
    : _opener(config.OpenerProgram),
      _handlerQuery(config.HandlerQueryProgram),
      _deepLinkSchemes(config.DeepLinkSchemes) {}

void SystemLinkOpener::Open(std::string address, Continuation<Unit> done) {
    if (!SceneRunning(done)) return;
    std::string scheme = SchemeOf(address);
    if (scheme == "http" || scheme == "https" || scheme == "mailto") {
        RunOpener(_opener, std::move(address), OpenWaitSeconds, std::move(done)).Forget();
    } else if (!scheme.empty() && std::find(_deepLinkSchemes.begin(), _deepLinkSchemes.end(), scheme) !=
                                      _deepLinkSchemes.end()) {
        OpenDeepLink(_handlerQuery, scheme, HandlerQuerySeconds, _opener, std::move(address), OpenWaitSeconds,
                     std::move(done))
            .Forget();
    } else {
        Deliver(done, Outcome<Unit>::Failed(NotOpened));
    }
}

void SystemLinkOpener::OpenFile(std::filesystem::path file, Continuation<Unit> done) {
    if (!SceneRunning(done)) return;
    if (!std::filesystem::is_regular_file(file)) {
        Deliver(done, Outcome<Unit>::Failed(NotOpened));
        return;
    }
    RunOpener(_opener, std::filesystem::absolute(file).string(), OpenWaitSeconds, std::move(done)).Forget();
}

}  // namespace services
