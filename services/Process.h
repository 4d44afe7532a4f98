#pragma once
// A program started with posix_spawn and its arguments as they are (no shell, so no text of an address
// is ever read as a command), watched without blocking. Main thread only.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace services {

class ChildProcess {
public:
    // Starts `program` (looked up on PATH when it has no "/") with `arguments`, standard input from
    // /dev/null. With `captureOutput` its standard output is kept (the first 64 KiB). Nothing, with the
    // reason in `error`, when it cannot be started.
    static std::optional<ChildProcess> Start(const std::string& program,
                                             const std::vector<std::string>& arguments, bool captureOutput,
                                             std::string* error = nullptr);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    // A program still running is left to run; it is reaped once it ends.
    ~ChildProcess();

    // True once the program has ended (then ExitCode holds its code, or nothing when a signal ended it).
    bool Poll();
    std::optional<int> ExitCode() const { return _exitCode; }
    const std::string& Output() const { return _output; }

private:
    ChildProcess(pid_t pid, int outputFd) : _pid(pid), _outputFd(outputFd) {}
    void ReadOutput();

    pid_t _pid = -1;
    int _outputFd = -1;
    bool _ended = false;
    std::optional<int> _exitCode;
    std::string _output;
};

}  // namespace services
