#pragma once
// One list of a class's listeners serves both its adding and its removing, so the two cannot drift:
// `each = ListenerSwitch(this, add)`, then `each(event, &Class::Listener)` once per listener.

#include <string_view>

#include "net/EventCenter.h"

template <class C>
auto ListenerSwitch(C* target, bool add) {
    return [target, add](std::string_view name, auto method) {
        if (add) {
            EventCenter::AddListener(name, target, method);
        } else {
            EventCenter::RemoveListener(name, target, method);
        }
    };
}
