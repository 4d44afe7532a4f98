#pragma once
// A play file run as a player runs it: `bash scripts/run.sh --headless --data DATA --autoplay FILE` from a
// caller folder of its own, with this build's client and stack in the place of the release build
// (QM_RUN_PREBUILT). The stack starts as the file's "# stack:" lines say and keeps its players in the
// prebuilt folder, so a second Play on the same PlayRun is the same player after a restart of the stack.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/ClientProcess.h"

namespace e2etest {

class PlayRun {
public:
    explicit PlayRun(const std::filesystem::path& folder)
        : _prebuilt(folder / "prebuilt"), _caller(folder / "caller"), _data(folder / "data") {
        std::filesystem::create_directories(_prebuilt / "tools/localstack");
        std::filesystem::create_directories(_caller);
        std::filesystem::create_symlink(QM_QUILLMOOR_EXE, _prebuilt / "quillmoor");
        std::filesystem::create_symlink(QM_LOCALSTACK_EXE,
                                        _prebuilt / "tools/localstack/quillmoor-localstack");
    }

    // Plays tools/autoplay/NAME (or a file given by its whole path); run.sh's and the client's output go to
    // caller/../NAME.log. The exit code, or -1 for a run that did not end within six minutes.
    int Play(const std::string& name, const std::vector<std::string>& extra = {}) {
        const std::filesystem::path file = name.find('/') == std::string::npos
                                               ? std::filesystem::path(QM_AUTOPLAY_DIR) / name
                                               : std::filesystem::path(name);
        _log = _caller.parent_path() / (file.filename().string() + ".log");
        const pid_t pid = ::fork();
        if (pid == 0) {
            // A group of its own, so that a run that hangs is ended whole: run.sh, the client and the stack.
            ::setpgid(0, 0);
            if (::chdir(_caller.c_str()) != 0) ::_exit(126);
            const int out = ::open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                ::dup2(out, STDOUT_FILENO);
                ::dup2(out, STDERR_FILENO);
            }
            ::setenv("QM_RUN_PREBUILT", _prebuilt.c_str(), 1);
            std::vector<std::string> argvText{"bash",         QM_RUN_SH,    "--headless", "--data",
                                              _data.string(), "--autoplay", file.string()};
            argvText.insert(argvText.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (auto& arg : argvText) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(6);
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(-pid, SIGTERM);
                std::this_thread::sleep_for(std::chrono::seconds(3));
                ::kill(-pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::filesystem::path& Caller() const { return _caller; }
    const std::filesystem::path& Data() const { return _data; }
    // What run.sh and the client said in the last run, and the stack's log of that run.
    std::string Output() const { return Slurp(_log); }
    std::string StackLog() const {
        std::vector<std::filesystem::path> logs;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(_prebuilt / "logs", ec))
            logs.push_back(entry.path());
        if (logs.empty()) return {};
        return Slurp(*std::max_element(logs.begin(), logs.end(), [](const auto& a, const auto& b) {
            return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b);
        }));
    }
    std::string Report() const {
        return "run.sh and the client:\n" + Output() + "\nthe stack's log:\n" + StackLog();
    }

    // The picture a step wrote into the caller's folder, copied to QM_RENDER_DUMP when that is set.
    std::shared_ptr<engine::Texture2D> Photo(const std::string& name) const {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && std::filesystem::exists(_caller / name))
            std::filesystem::copy_file(_caller / name, std::filesystem::path(dir) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return Picture(_caller / name);
    }

private:
    std::filesystem::path _prebuilt;
    std::filesystem::path _caller;
    std::filesystem::path _data;
    std::filesystem::path _log;
};

}  // namespace e2etest
