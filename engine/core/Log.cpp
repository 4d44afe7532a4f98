#include "engine/core/Log.h"

#include <iostream>
#include <mutex>

namespace engine {
namespace {
std::mutex g_hookMutex;
LogHook g_hook;
}  // namespace

LogHook SetErrorLogHook(LogHook hook) {
    std::lock_guard lock(g_hookMutex);
    std::swap(g_hook, hook);
    return hook;
}

void LogError(std::string_view message) {
    LogHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    // Called outside the lock so a hook may itself log or install another hook.
    if (hook) {
        hook(message);
    } else {
        std::cerr << "[engine] " << message << '\n';
    }
}

std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace engine
