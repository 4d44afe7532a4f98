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
    std::string NotStarted;  // why the program could not be started; empty when it ran
};

// Starts the program and waits, frame by frame, until it ends or `seconds` of real time pass.
engine::Task<Run> RunFor(std::string program, std::vector<std::string> arguments, bool capture,
                         double seconds) {
    std::string why;
    auto started = ChildProcess::Start(program, arguments, capture, &why);
    if (!started) co_return Run{false, std::nullopt, {}, why.empty() ? "cannot start " + program : why};
    auto child = std::make_shared<ChildProcess>(std::move(*started));
    double start = engine::Time::unscaledTime();
    // Named before the await: g++ 12 destroys a lambda's copied captures twice inside one.
    std::function<bool()> endedOrLate = [child, start, seconds] {
        return child->Poll() || engine::Time::unscaledTime() - start >= seconds;
    };
    co_await engine::WaitUntil(endedOrLate);
    co_return Run{child->Poll(), child->ExitCode(), child->Output(), {}};
}

// A failure says why, so whoever asked can tell the player; nobody asked, it is logged here.
void ReportNotOpened(const Continuation<Unit>& done, const std::string& why) {
    const std::string message = std::string(LinkOpener::NotOpened) + ": " + why;
    if (done) {
        Deliver(done, Outcome<Unit>::Failed(message));
    } else {
        engine::LogError("services: " + message);
    }
}

// Hands the argument to the opener and tells `done` whether it was taken.
engine::Task<> RunOpener(std::string opener, std::string argument, double seconds, Continuation<Unit> done) {
    // Built before the await: g++ 12 cannot keep a braced list alive across one.
    std::vector<std::string> arguments{std::move(argument)};
    auto run = co_await RunFor(opener, std::move(arguments), false, seconds);
    if (!run.NotStarted.empty()) {
        ReportNotOpened(done, "the opener program could not be started (" + run.NotStarted + ")");
    } else if (run.Ended && run.ExitCode != 0) {
        ReportNotOpened(done, "the opener " + opener + " ended with " +
                                  (run.ExitCode ? "code " + std::to_string(*run.ExitCode) : "a signal"));
    } else {
        Deliver(done, Outcome<Unit>::Succeeded({}));
    }
}

engine::Task<> OpenDeepLink(std::string handlerQuery, std::string scheme, double querySeconds,
                            std::string opener, std::string address, double openSeconds,
                            Continuation<Unit> done) {
    std::vector<std::string> arguments{"query", "default", "x-scheme-handler/" + scheme};
    auto query = co_await RunFor(handlerQuery, std::move(arguments), true, querySeconds);
    bool handled = query.NotStarted.empty() && query.Ended && query.ExitCode == 0 &&
                   query.Output.find_first_not_of(" \t\r\n") != std::string::npos;
    if (!handled) {
        ReportNotOpened(done, query.NotStarted.empty()
                                  ? "no app on this desktop handles " + scheme + ":"
                                  : "the handler query could not be started (" + query.NotStarted + ")");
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
        ReportNotOpened(
            done, scheme.empty() ? "it is no address" : "addresses of " + scheme + ": are not opened here");
    }
}

void SystemLinkOpener::OpenFile(std::filesystem::path file, Continuation<Unit> done) {
    if (!SceneRunning(done)) return;
    if (!std::filesystem::is_regular_file(file)) {
        ReportNotOpened(done, "no such file");
        return;
    }
    RunOpener(_opener, std::filesystem::absolute(file).string(), OpenWaitSeconds, std::move(done)).Forget();
}

}  // namespace services
