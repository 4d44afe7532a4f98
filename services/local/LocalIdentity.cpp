/*
 * Plays the identity service with local data: a configured development identity stands in for the
 * provider accounts, and a random id stands for a guest. Service calls are recorded by name first,
 * then a scripted ending may finish them before they have any effect, and only then does the real
 * work run and deliver its outcome. Changes of the signed-in user go through one setter that
 * updates memory, the kept file and the event in that order; only the restore at construction
 * bypasses it.
 */
#include "services/local/LocalIdentity.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/Files.h"

namespace services {

namespace {

constexpr const char* kNoUser = "No user is signed in";

// Sixteen random bytes become 32 lower-case hex digits. A failing random source throws, since a
// predictable id could make two guests the same player.
std::string RandomUserId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw ServiceError("The system's random source failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id += kHex[b >> 4];
        id += kHex[b & 0xF];
    }
    return id;
}

// Accepts more than RandomUserId makes: 1 to 128 letters or digits. The limits keep a damaged or
// unrelated file from being taken for an id.
bool IsUserId(std::string_view id) {
    return !id.empty() && id.size() <= 128 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c));
    });
}

}  // namespace

// The folder and development identity are set before the body runs, and RestoreUser needs the
// folder to find its file.
LocalIdentity::LocalIdentity(const Configuration& config)
    : _folder(config.DataFolder), _development(ReadDevelopmentIdentity(config, true)) {
    RestoreUser();
}

// An empty result means there is no data folder; callers test for it and then keep their state in
// memory only.
std::filesystem::path LocalIdentity::InData(std::string_view name) const {
    return _folder.empty() ? std::filesystem::path{} : _folder / name;
}

std::optional<LocalIdentity::DevelopmentIdentity> LocalIdentity::ReadDevelopmentIdentity(
    const Configuration& config, bool report) {
    // A user in the settings wins outright: the file is not consulted, not even for a token when
    // the settings give none.
    if (!config.IdentityUser.empty()) return DevelopmentIdentity{config.IdentityUser, config.IdentityToken};
    if (config.DataFolder.empty()) return std::nullopt;
    const std::filesystem::path file = config.DataFolder / DevelopmentIdentityFile;
    if (!std::filesystem::exists(file)) return std::nullopt;
    // The file holds a token: no message below quotes any of its text.
    auto text = ReadSmallFile(file);
    // With exceptions turned off, bad JSON gives a discarded value, and an unreadable file gives
    // null. Neither is an object, so the one check below covers both.
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The order matters: the contains test guards each lookup by key, and the object test comes
    // before them all.
    if (!json.is_object() || !json.contains("user") || !json["user"].is_string() || json["user"].empty() ||
        (json.contains("token") && !json["token"].is_string())) {
        if (report) {
            engine::LogError(
                std::string("services: ") + std::string(DevelopmentIdentityFile) +
                " is not an object with a text \"user\" and an optional text \"token\"; no development "
                "identity");
        }
        return std::nullopt;
    }
    return DevelopmentIdentity{json["user"].get<std::string>(), json.value("token", std::string())};
}

void LocalIdentity::RestoreUser() {
    std::filesystem::path file = InData(UserFile);
    if (file.empty() || !std::filesystem::exists(file)) return;
    auto text = ReadSmallFile(file);
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // A missing key reads as null here, because the lookup adds it to this local copy, and so
    // fails its type test. The object test must stay first, as looking up a key in an array or a
    // string throws.
    if (!json.is_object() || !json["userId"].is_string() || !json["anonymous"].is_boolean() ||
        !json["providers"].is_array()) {
        engine::LogError("services: the signed-in user kept in " + std::string(UserFile) +
                         " is unreadable; starting signed out");
        return;
    }
    IdentityUser user{json["userId"].get<std::string>(), json["anonymous"].get<bool>(), {}};
    for (const auto& name : json["providers"]) {
        if (!name.is_string()) continue;
        // Entries that are not text or name no known provider are dropped, and the rest of the
        // user is still restored.
        if (auto provider = IdentityProviderFromString(name.get<std::string>()))
            user.Providers.push_back(*provider);
    }
    // Set directly and not through SetCurrentUser: the file already holds this user, and restoring
    // raises no state event.
    _user = std::move(user);
}

void LocalIdentity::Record(std::string call) {
    _calls.push_back(std::move(call));
}

std::vector<std::string> LocalIdentity::Calls() const {
    return _calls;
}

int LocalIdentity::TokensIssued() const {
    return _tokensIssued;
}

void LocalIdentity::ScriptNext(IdentityCall call, OutcomeKind ending, std::string message) {
    _script.Push(call, ending, std::move(message));
}

void LocalIdentity::SetCurrentUser(std::optional<IdentityUser> user) {
    // The user ids are compared only when both sides hold a value, since a difference in presence
    // already decides the result. Providers are not compared: adding a second one to a user who is
    // no guest rewrites the file but raises no event.
    bool changed = user.has_value() != _user.has_value() ||
                   (user && (user->UserId != _user->UserId || user->IsAnonymous != _user->IsAnonymous));
    _user = std::move(user);
    std::filesystem::path file = InData(UserFile);
    if (!file.empty()) {
        std::error_code ec;
        if (!_user) {
            // The error code overload keeps a failed removal from throwing; a file that was never
            // there is no error.
            std::filesystem::remove(file, ec);
        } else {
            nlohmann::json providers = nlohmann::json::array();
            for (IdentityProvider p : _user->Providers) providers.push_back(ToString(p));
            nlohmann::json json{
                {"userId", _user->UserId}, {"anonymous", _user->IsAnonymous}, {"providers", providers}};
            if (!WriteFileAtomically(file, json.dump())) {
                engine::LogError("services: could not keep the signed-in user in " + std::string(UserFile));
            }
        }
    }
    // Raised last, so a listener that asks for the current user or reads the file finds the new
    // state.
    if (changed) _stateChanged.Raise();
}

std::string LocalIdentity::GuestUserId() {
    std::filesystem::path file = InData(GuestIdFile);
    if (file.empty()) {
        // Made once and then reused, so without a data folder a guest who signs out and in again
        // within this run is the same player.
        if (_guestId.empty()) _guestId = RandomUserId();
        return _guestId;
    }
    if (std::filesystem::exists(file)) {
        auto text = ReadSmallFile(file, 1024);
        // The id is written with a line break after it, so the text is cut at the first one; a
        // file without any is taken whole.
        std::string id = text ? text->substr(0, text->find_first_of("\r\n")) : std::string();
        if (IsUserId(id)) return id;
        engine::LogError("services: " + std::string(GuestIdFile) +
                         " does not hold a user id; making a new guest");
    }
    std::string id = RandomUserId();
    // A failed write does not stop the sign-in: the id is still returned and serves for this
    // sign-in.
    if (!WriteFileAtomically(file, id + "\n")) {
        engine::LogError("services: could not keep the guest's user id in " + std::string(GuestIdFile) +
                         "; the next run is another player");
    }
    return id;
}

void LocalIdentity::CheckAndFixDependencies(Continuation<DependencyStatus> done) {
    Record("CheckAndFixDependencies");
    if (_script.EndsEarly(IdentityCall::Dependencies, done)) return;
    Deliver(done, Outcome<DependencyStatus>::Succeeded(DependencyStatus::Available));
}

std::optional<IdentityUser> LocalIdentity::CurrentUser() const {
    return _user;
}

// Shared end of both provider sign-ins. The resulting user has the configured id whichever
// provider was asked for; the provider only becomes the single entry in the user's list.
void LocalIdentity::SignInAsDevelopmentIdentity(IdentityProvider provider, Continuation<IdentityUser> done) {
    if (!_development) {
        Deliver(done, Outcome<IdentityUser>::Failed(std::string(NoDevelopmentIdentity)));
        return;
    }
    IdentityUser user{_development->User, false, {provider}};
    // The setter gets a copy, because the same user is moved into the outcome afterwards. The
    // state event is therefore raised before the outcome is handed to Deliver.
    SetCurrentUser(user);
    Deliver(done, Outcome<IdentityUser>::Succeeded(std::move(user)));
}

void LocalIdentity::SignInWithProvider(IdentityProvider provider, std::vector<std::string> /*scopes*/,
                                       Continuation<IdentityUser> done) {
    Record(std::string("SignInWithProvider(") + ToString(provider) + ")");
    if (_script.EndsEarly(IdentityCall::SignIn, done)) return;
    SignInAsDevelopmentIdentity(provider, std::move(done));
}

void LocalIdentity::SignInWithCredential(Credential credential, Continuation<IdentityUser> done) {
    // Only the provider is recorded, never the secret, because the recorded calls can be read back
    // through Calls.
    Record(std::string("SignInWithCredential(") + ToString(credential.Provider) + ")");
    if (_script.EndsEarly(IdentityCall::SignIn, done)) return;
    // The secret only has to be present; its content does not affect which user is signed in.
    if (credential.Secret.empty()) {
        Deliver(done, Outcome<IdentityUser>::Failed("The credential is empty"));
        return;
    }
    SignInAsDevelopmentIdentity(credential.Provider, std::move(done));
}

void LocalIdentity::SignInAnonymously(Continuation<IdentityUser> done) {
    Record("SignInAnonymously");
    if (_script.EndsEarly(IdentityCall::SignIn, done)) return;
    std::string id;
    try {
        // Making the id can throw when the random source fails. That becomes a failed outcome
        // here, so the caller hears of it through its continuation, and the current user is left
        // as it was.
        id = GuestUserId();
    } catch (const ServiceError& e) {
        Deliver(done, Outcome<IdentityUser>::Failed(e.what()));
        return;
    }
    IdentityUser user{std::move(id), true, {}};
    SetCurrentUser(user);
    Deliver(done, Outcome<IdentityUser>::Succeeded(std::move(user)));
}

void LocalIdentity::SignOut() {
    Record("SignOut");
    // The guest's id is kept, in its file or in memory, so a later anonymous sign-in returns to
    // the same guest.
    SetCurrentUser(std::nullopt);
}

void LocalIdentity::GetIdToken(bool forceRefresh, Continuation<std::string> done) {
    // The refresh flag changes only the recorded name; the token is put together anew on either
    // path.
    Record(forceRefresh ? "GetIdToken(refresh)" : "GetIdToken");
    if (_script.EndsEarly(IdentityCall::IdToken, done)) return;
    if (!_user) {
        Deliver(done, Outcome<std::string>::Failed(kNoUser));
        return;
    }
    std::string token;
    // Guests come first, as their token needs no development identity. For a development user "42"
    // the token is the configured one, or "dev:42" when none is set.
    if (_user->IsAnonymous) {
        token = "guest:" + _user->UserId;
    } else if (_development && _development->User == _user->UserId) {
        token = _development->Token.empty() ? "dev:" + _user->UserId : _development->Token;
    } else {
        // Reached, for example, when the user was restored from an earlier run and the configured
        // identity has since changed or gone.
        Deliver(done, Outcome<std::string>::Failed(
                          "The signed-in user is no longer the development identity; sign in again"));
        return;
    }
    // Counts only tokens really handed out; scripted endings and the failures above return before
    // this.
    ++_tokensIssued;
    Deliver(done, Outcome<std::string>::Succeeded(std::move(token)));
}

void LocalIdentity::LinkWithCredential(Credential credential, Continuation<IdentityUser> done) {
    Record(std::string("LinkWithCredential(") + ToString(credential.Provider) + ")");
    if (_script.EndsEarly(IdentityCall::Link, done)) return;
    if (!_user) {
        Deliver(done, Outcome<IdentityUser>::Failed(kNoUser));
        return;
    }
    if (credential.Secret.empty()) {
        Deliver(done, Outcome<IdentityUser>::Failed("The credential is empty"));
        return;
    }
    if (_user->HasProvider(credential.Provider)) {
        Deliver(done, Outcome<IdentityUser>::Failed("That account is already linked to this user"));
        return;
    }
    // Works on a copy so that SetCurrentUser can still compare it with the old user. The user id
    // stays the same, so a guest who links keeps it and only stops being anonymous, which does
    // raise the event.
    IdentityUser user = *_user;
    user.Providers.push_back(credential.Provider);
    user.IsAnonymous = false;
    SetCurrentUser(user);
    Deliver(done, Outcome<IdentityUser>::Succeeded(std::move(user)));
}

void LocalIdentity::ReloadUser(Continuation<IdentityUser> done) {
    Record("ReloadUser");
    if (_script.EndsEarly(IdentityCall::Reload, done)) return;
    if (!_user) {
        Deliver(done, Outcome<IdentityUser>::Failed(kNoUser));
        return;
    }
    // Answers with the user in memory; the kept file is not read again.
    Deliver(done, Outcome<IdentityUser>::Succeeded(*_user));
}

void LocalIdentity::AuthenticateGameServices(Continuation<Credential> done) {
    Record("AuthenticateGameServices");
    if (_script.EndsEarly(IdentityCall::GameServices, done)) return;
    if (!_development) {
        Deliver(done, Outcome<Credential>::Failed(std::string(NoDevelopmentIdentity)));
        return;
    }
    // The credential's secret is a fresh random value on each call, and the signed-in user is not
    // touched: signing in or linking with it is a separate call.
    Deliver(done,
            Outcome<Credential>::Succeeded(Credential{IdentityProvider::GooglePlayGames, RandomUserId()}));
}

}  // namespace services
