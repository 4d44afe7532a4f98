/*
 * Reads typed server addresses, decides whether their host may be used and turns them back into
 * text. Resolve runs the whole path: trim, Parse, IsAllowed on the host alone, then Format. A
 * refusal yields an empty address with a reason, which leaves the configured server in use. The
 * allow list and the any-address switch are function-local statics handed out by reference, so a
 * change made through them affects later checks.
 */
#include "net/ServerAddressPolicy.h"

#include <algorithm>

#include "foundation/QmDebugger.h"
#include "foundation/StringExtension.h"
#include "net/SocketConnect.h"

namespace {

// Leaves the reason only when the caller asked for one; Parse may be called without an error
// string.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool ParsePort(std::string_view text, uint16_t& port) {
    // Five digits at most keep the sum at 99999 or less, so it cannot overflow before the range
    // check. Leading zeros count as digits: "00080" is 80.
    if (text.empty() || text.size() > 5) return false;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

// A host is handed to the resolver as it is: blanks, control bytes and the parts of a web address are
// never part of one, and a stray one is a typing slip better named here than as a failed lookup.
bool IsHostText(std::string_view host) {
    return std::none_of(host.begin(), host.end(), [](char c) {
        // Unsigned, because a plain char may be signed and bytes from 0x80 up would then compare
        // as below 0x20 and be refused.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F || c == '/' || c == '@' || c == '?' || c == '#';
    });
}

}  // namespace

std::optional<ServerAddressPolicy::Address> ServerAddressPolicy::Parse(std::string_view text,
                                                                       std::string* error) {
    if (text.find("://") != std::string_view::npos) {
        Fail(error, "a web address is no server: HOST[:PORT]");
        return std::nullopt;
    }
    std::string_view host = text;
    std::string_view port;
    // Kept apart from the port text so that "host:" is refused for its empty port instead of
    // passing as a bare host.
    bool hasPort = false;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == std::string_view::npos) {
            Fail(error, "an IPv6 host in brackets needs its closing ]");
            return std::nullopt;
        }
        // For "[::1]:80" the bracket closes at 4, so the host is the three characters "::1" and
        // the rest is ":80".
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') {
                Fail(error, "only :PORT may follow the bracketed host");
                return std::nullopt;
            }
            port = rest.substr(1);
            hasPort = true;
        }
    } else if (const size_t colon = text.find(':');
               colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        hasPort = true;
    }
    // Catches ":80" and "[]", while wholly empty text passes as an empty host.
    if (host.empty() && !text.empty()) {
        Fail(error, "\"" + std::string(text) + "\" names no host");
        return std::nullopt;
    }
    if (!IsHostText(host)) {
        Fail(error, "\"" + std::string(host) + "\" is no host name (HOST[:PORT])");
        return std::nullopt;
    }
    Address address{std::string(host), 0};
    if (hasPort && !ParsePort(port, address.Port)) {
        Fail(error, "\"" + std::string(port) + "\" is no port (1 to 65535)");
        return std::nullopt;
    }
    return address;
}

std::string ServerAddressPolicy::Format(const Address& address) {
    if (address.Port == 0) return address.Host;
    // Without brackets, "::1" with port 80 would become "::1:80", which Parse would take as all
    // host.
    const bool ipv6 = address.Host.find(':') != std::string::npos;
    return (ipv6 ? "[" + address.Host + "]" : address.Host) + ":" + std::to_string(address.Port);
}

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

bool ServerAddressPolicy::IsAllowed(std::string_view host) {
    if (AnyAddress()) return true;
    // The empty check keeps an unset HOST_ADDRESS from matching an empty host. The comparisons are
    // exact, so case matters, and no name is resolved to compare addresses.
    if (!SocketConnect::HOST_ADDRESS.empty() && host == SocketConnect::HOST_ADDRESS) return true;
    const auto& list = AllowList();
    return std::find(list.begin(), list.end(), host) != list.end();
}

ServerAddressPolicy::Resolution ServerAddressPolicy::Resolve(std::string_view typed) {
    // Blanks around a typed address are a slip of the thumb, not part of it.
    const std::string trimmed = Utils::StringExtension::Trim(typed);
    // Nothing typed is no refusal: both fields stay empty and nothing is logged.
    if (trimmed.empty()) return {};
    // The view now points into `trimmed`, which must outlive its use below.
    typed = trimmed;
    std::string why;
    auto address = Parse(typed, &why);
    // The port plays no part in the permission: with "localhost" listed, "localhost:80" is taken
    // and returned with its port.
    if (address && IsAllowed(address->Host)) return {Format(*address), {}};
    Resolution refused;
    // Parse fills `why` only when it fails; an address that was read but not allowed is named by
    // its host.
    refused.Refusal = address ? address->Host + " is not on the allow list (--server-allow-list)" : why;
    QmDebugger::LogWarning("The typed server address is not used: " + refused.Refusal +
                           "; the configured server is used");
    return refused;
}
