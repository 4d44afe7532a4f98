#pragma once
// Which game servers a typed address may point the client at, and the one reading of HOST[:PORT] that
// --server, the settings file and the title page's field share. The sign-in token travels to the server
// over plain TCP, so an address typed on the title page takes effect only when its host is allowed, or in
// a development build.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ServerAddressPolicy {
    struct Address {
        std::string Host;
        uint16_t Port = 0;  // 0: none given
    };
    // HOST, HOST:PORT, [IPV6] or [IPV6]:PORT; a bare IPv6 address (more than one colon) is all host. Empty
    // text is an empty host. Nothing, with the reason in `error`, for anything else.
    static std::optional<Address> Parse(std::string_view text, std::string* error = nullptr);
    // The text Parse reads back: the host, with ":PORT" when a port is given (an IPv6 host then in
    // brackets).
    static std::string Format(const Address& address);

    // User configuration: hosts; HOST_ADDRESS is allowed besides these.
    static std::vector<std::string>& AllowList();
    // On in development builds (QM_DEV_BUILD), where any typed address is taken.
    static bool& AnyAddress();

    // Whether a host may be connected to from the title page.
    static bool IsAllowed(std::string_view host);

    struct Resolution {
        std::string Address;  // what to connect to; empty: the configured server
        std::string Refusal;  // why the typed text was not taken, one short line; empty when it was
    };
    // The address to connect to for a typed one: the typed address when it reads as HOST[:PORT] and its
    // host is allowed, else empty with the reason (also logged).
    static Resolution Resolve(std::string_view typed);
};
