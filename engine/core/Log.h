#pragma once
// The engine's own error reports (a routine that threw, a settings file moved aside, ...).
// The engine cannot call the game's logging facade, so the game installs a hook; until then
// reports go to standard error. Safe to call from any thread.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using LogHook = std::function<void(std::string_view)>;

// Replaces the hook; an empty hook restores the standard-error default. Returns the previous hook.
LogHook SetErrorLogHook(LogHook hook);

void LogError(std::string_view message);

// The text of a stored error (its what(), or "unknown error"), for reports.
std::string DescribeError(const std::exception_ptr& error);

}  // namespace engine
