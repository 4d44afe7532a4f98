#pragma once
// Which game servers a typed address may point the client at. The sign-in token travels to the server
// over plain TCP, so an address typed on the title page takes effect only when it is allowed, or in a
// development build.

#include <string>
#include <string_view>
#include <vector>

struct ServerAddressPolicy {
    // User configuration; HOST_ADDRESS is allowed besides these.
    static std::vector<std::string>& AllowList();
    // On in development builds (QM_DEV_BUILD), where any typed address is taken.
    static bool& AnyAddress();

    static bool IsAllowed(std::string_view address);
    // The address to connect to for a typed one: the typed address when allowed, else empty (the built-in
    // server), with a log line saying the typed one was ignored.
    static std::string Resolve(std::string_view typed);
};
