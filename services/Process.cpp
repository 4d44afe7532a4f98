/*
 * Start spawns a program and returns a handle whose Poll is called again and again, each time
 * draining the pipe and asking whether the program has ended. A handle destroyed before it has
 * seen the end passes its pid to a process-wide list. The next Start goes through that list and
 * collects the exit status of those that have finished.
 */
#include "services/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

extern char** environ;

namespace services {

namespace {

// Programs that outlived their watcher; reaped whenever another one starts, so none stays a zombie long.
std::vector<pid_t>& Orphans() {
    static std::vector<pid_t> orphans;
    return orphans;
}

void ReapOrphans() {
    auto& orphans = Orphans();
    // waitpid gives 0 while the program runs, so that pid stays listed; a reaped pid and an error
    // (-1) both leave the list.
    std::erase_if(orphans, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::optional<ChildProcess> ChildProcess::Start(const std::string& program,
                                                const std::vector<std::string>& arguments, bool captureOutput,
                                                std::string* error) {
    ReapOrphans();
    // The code is a parameter because pipe2 leaves it in errno while posix_spawnp returns it.
    auto fail = [&](const std::string& why, int code) -> std::optional<ChildProcess> {
        if (error) *error = why + ": " + std::strerror(code);
        return std::nullopt;
    };
    if (program.empty()) {
        if (error) *error = "no program is named";
        return std::nullopt;
    }
    int pipeFds[2] = {-1, -1};
    // Both ends close on exec, so the program keeps only the copy that dup2 makes as its standard
    // output.
    if (captureOutput && pipe2(pipeFds, O_CLOEXEC) != 0) return fail("cannot make a pipe", errno);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (captureOutput) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    int code = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read would never report the end of the output.
    if (captureOutput) close(pipeFds[1]);
    if (code != 0) {
        if (captureOutput) close(pipeFds[0]);
        return fail("cannot start " + program, code);
    }
    // Without O_NONBLOCK, ReadOutput would wait inside read whenever the pipe is empty.
    if (captureOutput) fcntl(pipeFds[0], F_SETFL, fcntl(pipeFds[0], F_GETFL) | O_NONBLOCK);
    return ChildProcess(pid, captureOutput ? pipeFds[0] : -1);
}

// The source is left with -1 for both, so its destructor neither closes the pipe nor lists the
// pid.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : _pid(std::exchange(other._pid, -1)),
      _outputFd(std::exchange(other._outputFd, -1)),
      _ended(other._ended),
      _exitCode(other._exitCode),
      _output(std::move(other._output)) {}

ChildProcess::~ChildProcess() {
    if (_outputFd >= 0) close(_outputFd);
    if (_pid > 0 && !_ended) Orphans().push_back(_pid);
}

void ChildProcess::ReadOutput() {
    if (_outputFd < 0) return;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(_outputFd, buffer, sizeof buffer);
        if (n > 0) {
            constexpr size_t kKeep = 64 * 1024;
            _output.append(buffer, static_cast<size_t>(n));
            // Reading goes on past the limit so the program does not stall on a full pipe. With
            // 65,000 bytes held, a read of 4,096 makes 69,096, cut back to 65,536.
            if (_output.size() > kKeep) _output.resize(kKeep);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {  // the program closed its end
            close(_outputFd);
            _outputFd = -1;
        }
        return;
    }
}

bool ChildProcess::Poll() {
    // Once reaped, the pid may be given to another process, so it is not waited for again.
    if (_ended) return true;
    ReadOutput();
    int status = 0;
    pid_t done = waitpid(_pid, &status, WNOHANG);
    if (done == 0) return false;
    // An error from waitpid also counts as ended, and the exit code then stays empty.
    _ended = true;
    if (done == _pid && WIFEXITED(status)) _exitCode = WEXITSTATUS(status);
    // Picks up what the program wrote between the first read and its end.
    ReadOutput();
    return true;
}

}  // namespace services
