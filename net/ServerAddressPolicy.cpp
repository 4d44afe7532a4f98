#include "net/ServerAddressPolicy.h"

#include <algorithm>

#include "foundation/QmDebugger.h"
#include "net/SocketConnect.h"

std::vector<std::string>& ServerAddressPolicy::AllowList() {
    static std::vector<std::string> list{"127.0.0.1", "::1", "localhost"};
    return list;
}

bool& ServerAddressPolicy::AnyAddress() {
#ifdef QM_DEV_BUILD
    static bool any = true;
#else
    static bool any = false;
#endif
    return any;
}

bool ServerAddressPolicy::IsAllowed(std::string_view address) {
    if (AnyAddress()) return true;
    if (!SocketConnect::HOST_ADDRESS.empty() && address == SocketConnect::HOST_ADDRESS) return true;
    const auto& list = AllowList();
    return std::find(list.begin(), list.end(), address) != list.end();
}

std::string ServerAddressPolicy::Resolve(std::string_view typed) {
    if (typed.empty()) return {};
    if (IsAllowed(typed)) return std::string(typed);
    QmDebugger::LogWarning("The typed server address is not on the allow-list; the built-in server is used");
    return {};
}
