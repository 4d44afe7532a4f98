#pragma once
// The identity service of this machine. The provider sign-ins sign in as the configured development
// identity (the executable's settings, else <data>/development-identity.json holding {"user", "token"}),
// and fail, saying how to configure one, without it;
// a guest sign-in makes a random user id once per data folder, keeps it there and signs in as it on later
// runs, so clients with their own data folders are different players. The signed-in user is kept in the
// data folder and restored at start; its token is made when asked for and never stored or logged.
//
// Tokens the game server gets: the development identity's configured token, else "dev:" + its user id;
// a guest's is "guest:" + its user id. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Configuration.h"
#include "services/Identity.h"
#include "services/OutcomeScript.h"

namespace services {

enum class IdentityCall { Dependencies, SignIn, IdToken, Link, Reload, GameServices };

class LocalIdentity : public IdentityService {
public:
    static constexpr std::string_view GuestIdFile = "guest-user-id";
    static constexpr std::string_view UserFile = "identity-user.json";
    static constexpr std::string_view DevelopmentIdentityFile = "development-identity.json";

    // Why a provider sign-in fails without a development identity, with how to give one; one line.
    static constexpr std::string_view NoDevelopmentIdentity =
        "No development identity is configured, so no provider can sign in: give one with --identity-user "
        "(and --identity-token), or put development-identity.json ({\"user\", \"token\"}) in the data folder "
        "(see README, Configuration)";

    struct DevelopmentIdentity {
        std::string User;
        std::string Token;
    };
    // The configured development identity: the settings' user, else the data folder's file. A file that is
    // not one is logged when `report` is set (without quoting it: it holds a token).
    static std::optional<DevelopmentIdentity> ReadDevelopmentIdentity(const Configuration& config,
                                                                      bool report);

    explicit LocalIdentity(const Configuration& config);

    std::string AppName() const override { return "default"; }
    void CheckAndFixDependencies(Continuation<DependencyStatus> done) override;
    std::optional<IdentityUser> CurrentUser() const override;
    void SignInWithProvider(IdentityProvider provider, std::vector<std::string> scopes,
                            Continuation<IdentityUser> done) override;
    void SignInWithCredential(Credential credential, Continuation<IdentityUser> done) override;
    void SignInAnonymously(Continuation<IdentityUser> done) override;
    void SignOut() override;
    void GetIdToken(bool forceRefresh, Continuation<std::string> done) override;
    void LinkWithCredential(Credential credential, Continuation<IdentityUser> done) override;
    void ReloadUser(Continuation<IdentityUser> done) override;
    void AuthenticateGameServices(Continuation<Credential> done) override;
    ServiceEvent<>& StateChanged() override { return _stateChanged; }

    // Test switch: the next call of this kind ends so, without its effect (succeeded: as usual).
    void ScriptNext(IdentityCall call, OutcomeKind ending, std::string message = "scripted failure");
    // The calls made so far, by name ("SignInAnonymously", "GetIdToken(refresh)"); no secrets.
    std::vector<std::string> Calls() const;
    // How many tokens were handed out.
    int TokensIssued() const;

private:
    void Record(std::string call);
    // Makes `user` the current one, keeps it in the data folder and raises the event when it changed.
    void SetCurrentUser(std::optional<IdentityUser> user);
    std::string GuestUserId();
    void SignInAsDevelopmentIdentity(IdentityProvider provider, Continuation<IdentityUser> done);
    void RestoreUser();
    std::filesystem::path InData(std::string_view name) const;

    std::filesystem::path _folder;
    std::optional<DevelopmentIdentity> _development;
    std::optional<IdentityUser> _user;
    std::string _guestId;  // this run's guest when there is no data folder
    OutcomeScript<IdentityCall> _script;
    ServiceEvent<> _stateChanged;
    std::vector<std::string> _calls;
    int _tokensIssued = 0;
};

}  // namespace services
