#pragma once
// A member function heard through a token: `listeners.push_back(Listen(event, this, &Window::OnAnswer))`.
// The listener ends with its token, so a window that drops its list when it goes leaves nothing behind
// and never hears a broadcast that was already under way.

#include <string_view>
#include <type_traits>

#include "net/EventCenter.h"

template <class C, class... P>
[[nodiscard]] EventCenter::Subscription Listen(std::string_view name, C* target, void (C::*method)(P...)) {
    return EventCenter::Subscribe<std::decay_t<P>...>(
        name, [target, method](const std::decay_t<P>&... args) { (target->*method)(args...); });
}
