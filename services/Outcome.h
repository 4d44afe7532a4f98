#pragma once
// How an outside service's asynchronous call ends: succeeded with a value, cancelled, or failed with a
// message. The message is for a log line and never carries a token or other secret.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/rx/Unit.h"

namespace services {

using engine::rx::Unit;

enum class OutcomeKind { Succeeded, Cancelled, Failed };

const char* ToString(OutcomeKind kind);

template <class T = Unit>
class Outcome {
public:
    static Outcome Succeeded(T value) { return Outcome(OutcomeKind::Succeeded, std::move(value), {}); }
    static Outcome Cancelled() { return Outcome(OutcomeKind::Cancelled, std::nullopt, {}); }
    static Outcome Failed(std::string message) {
        return Outcome(OutcomeKind::Failed, std::nullopt, std::move(message));
    }

    OutcomeKind Kind() const { return _kind; }
    bool IsSucceeded() const { return _kind == OutcomeKind::Succeeded; }
    bool IsCancelled() const { return _kind == OutcomeKind::Cancelled; }
    bool IsFailed() const { return _kind == OutcomeKind::Failed; }
    // Only when succeeded.
    const T& Value() const { return *_value; }
    // Empty unless failed.
    const std::string& Message() const { return _message; }

private:
    Outcome(OutcomeKind kind, std::optional<T> value, std::string message)
        : _kind(kind), _value(std::move(value)), _message(std::move(message)) {}

    OutcomeKind _kind;
    std::optional<T> _value;
    std::string _message;
};

// Called once on the main thread, from the frame loop, never inside the call that started the work.
template <class T = Unit>
using Continuation = std::function<void(const Outcome<T>&)>;

// The error an asynchronous task of a service ends with when it fails (a cancelled one ends with
// engine::OperationCanceledException).
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace services
