#include "services/Identity.h"

#include <algorithm>
#include <array>
#include <utility>

namespace services {

namespace {

constexpr std::array<std::pair<IdentityProvider, const char*>, 4> kProviderNames{{
    {IdentityProvider::GooglePlayGames, "GooglePlayGames"},
    {IdentityProvider::Facebook, "Facebook"},
    {IdentityProvider::Apple, "Apple"},
    {IdentityProvider::GameCenter, "GameCenter"},
}};

}  // namespace

const char* ToString(IdentityProvider provider) {
    for (const auto& [p, name] : kProviderNames) {
        if (p == provider) return name;
    }
    return "Unknown";
}

std::optional<IdentityProvider> IdentityProviderFromString(std::string_view name) {
    for (const auto& [p, n] : kProviderNames) {
        if (name == n) return p;
    }
    return std::nullopt;
}

bool IdentityUser::HasProvider(IdentityProvider provider) const {
    return std::find(Providers.begin(), Providers.end(), provider) != Providers.end();
}

}  // namespace services
