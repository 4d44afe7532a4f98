#pragma once
// The identity service: who the player is to the game server. Sign-in by the game services, the social
// network, Apple or anonymously, the signed-in user (kept across runs), the token the game server checks,
// account linking and the state-changed event. Every answer reaches its continuation on the main thread.
// No part of it ever writes a token or a credential to a log.

#include <optional>
#include <string>
#include <vector>

#include "services/MainThread.h"
#include "services/Outcome.h"

namespace services {

enum class IdentityProvider { GooglePlayGames, Facebook, Apple, GameCenter };

const char* ToString(IdentityProvider provider);
std::optional<IdentityProvider> IdentityProviderFromString(std::string_view name);

struct IdentityUser {
    std::string UserId;
    bool IsAnonymous = false;
    // The provider records linked to this user.
    std::vector<IdentityProvider> Providers;

    bool HasProvider(IdentityProvider provider) const;
    bool operator==(const IdentityUser&) const = default;
};

// What a provider's own sign-in produced (the game services' server authentication code, the social
// network's access token), to sign in or link with. The secret is never logged.
struct Credential {
    IdentityProvider Provider = IdentityProvider::GooglePlayGames;
    std::string Secret;
};

enum class DependencyStatus { Available, Unavailable };

class IdentityService {
public:
    virtual ~IdentityService() = default;

    // The name of this identity instance; the wrapper caches the last user it saw under it.
    virtual std::string AppName() const = 0;
    // Checks what the service needs on this machine and, where it can, fixes it.
    virtual void CheckAndFixDependencies(Continuation<DependencyStatus> done) = 0;

    // The signed-in user, at first the one restored from an earlier run; nothing when signed out.
    virtual std::optional<IdentityUser> CurrentUser() const = 0;
    // Apple's sign-in, which asks the provider itself with these scopes.
    virtual void SignInWithProvider(IdentityProvider provider, std::vector<std::string> scopes,
                                    Continuation<IdentityUser> done) = 0;
    virtual void SignInWithCredential(Credential credential, Continuation<IdentityUser> done) = 0;
    virtual void SignInAnonymously(Continuation<IdentityUser> done) = 0;
    virtual void SignOut() = 0;

    // The current user's token for the game server; `forceRefresh` asks for a fresh one.
    virtual void GetIdToken(bool forceRefresh, Continuation<std::string> done) = 0;
    // Links the credential's provider to the current user; gives the linked user.
    virtual void LinkWithCredential(Credential credential, Continuation<IdentityUser> done) = 0;
    // Reloads the current user's data (its provider records).
    virtual void ReloadUser(Continuation<IdentityUser> done) = 0;
    // The platform's sign-in of the local game-services player; gives the credential of its server
    // authentication code.
    virtual void AuthenticateGameServices(Continuation<Credential> done) = 0;

    // Raised whenever the current user changes: a sign-in, a sign-out, another user.
    virtual ServiceEvent<>& StateChanged() = 0;
};

}  // namespace services
