/*
 * Loads a social graph once, in the constructor, and answers the log-in, friend and link calls
 * from what was loaded. Logging in copies the configured account into the logged-in one, and the
 * friend list is given only while that is set; whether the network was initialised is not checked
 * there. Scripted endings come before any change of state. App events go straight to the log and
 * need no log-in.
 */
#include "services/local/LocalSocialGraph.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/Files.h"
#include "services/Url.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalIdentity.h"

namespace services {

namespace {

// Reads leniently: an absent key or a value of another type, such as a number given as an id,
// yields an empty string, where get alone would throw.
std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

LocalSocialGraph::LocalSocialGraph(const Configuration& config)
    : _events(config.DataFolder.empty() ? std::filesystem::path{} : config.DataFolder / EventsFile) {
    // A relative path counts from the data folder when there is one. The default file is tried
    // only when no path was configured and it exists, so its absence logs no error.
    std::filesystem::path file = config.SocialGraphFile;
    if (!file.empty() && file.is_relative() && !config.DataFolder.empty()) file = config.DataFolder / file;
    if (file.empty() && !config.DataFolder.empty() &&
        std::filesystem::exists(config.DataFolder / DefaultFile)) {
        file = config.DataFolder / DefaultFile;
    }
    if (!file.empty()) Load(file);
    // Also reached after a file was loaded whose account is absent or incomplete, so friends from
    // the file can go with the development identity.
    if (!_account) {
        // The account the sign-in buttons promise: the development identity's, with a stand-in token.
        if (auto identity = LocalIdentity::ReadDevelopmentIdentity(config, false))
            _account = SocialAccessToken{identity->User, "local-social:" + identity->User};
    }
}

void LocalSocialGraph::Load(const std::filesystem::path& file) {
    // The file holds an access token: no message below quotes its text.
    auto text = ReadSmallFile(file, 1024 * 1024);
    // With exceptions turned off, malformed text gives a discarded value, and an unreadable file
    // gives null. Neither is an object, so one check covers both.
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        engine::LogError("services: the social graph file " + file.filename().string() +
                         (text ? " is not a JSON object" : " cannot be read") + "; no social account");
        return;
    }
    _appId = Text(json, "appId");
    _pictureAddress = Text(json, "pictureAddress");
    _messengerAddress = Text(json, "messengerShareAddress");
    if (auto account = json.find("account"); account != json.end() && account->is_object()) {
        SocialAccessToken token{Text(*account, "id"), Text(*account, "accessToken")};
        // Half an account counts as none, which leaves the constructor's fallback to fill it in.
        if (!token.UserId.empty() && !token.Token.empty()) _account = std::move(token);
    }
    if (auto friends = json.find("friends"); friends != json.end() && friends->is_array()) {
        for (const auto& entry : *friends) {
            // An entry without an id is dropped alone; the friends after it are still read.
            if (!entry.is_object() || Text(entry, "id").empty()) continue;
            _friends.push_back({Text(entry, "id"), Text(entry, "name"), Text(entry, "picture")});
        }
    }
}

void LocalSocialGraph::Initialize(Continuation<Unit> done) {
    if (_script.EndsEarly(SocialCall::Initialize, done)) return;
    _initialized = true;
    Deliver(done, Outcome<Unit>::Succeeded({}));
}

void LocalSocialGraph::ActivateApp() {
    _events.Append({{"activateApp", true}});
}

void LocalSocialGraph::LogAppEvent(std::string_view name, double valueToSum,
                                   const EventParameters& parameters) {
    _events.Append({{"event", name}, {"valueToSum", valueToSum}, {"parameters", ToJson(parameters)}});
}

void LocalSocialGraph::LogInWithReadPermissions(std::vector<std::string> /*permissions*/,
                                                Continuation<SocialAccessToken> done) {
    if (_script.EndsEarly(SocialCall::LogIn, done)) return;
    if (!_account) {
        Deliver(done, Outcome<SocialAccessToken>::Failed(std::string(LocalIdentity::NoDevelopmentIdentity) +
                                                         "; or a social account with --social-graph"));
        return;
    }
    // A copy: logging out clears only this one, so the next log-in works again from the same
    // account.
    _loggedIn = _account;
    Deliver(done, Outcome<SocialAccessToken>::Succeeded(*_account));
}

void LocalSocialGraph::FriendsWhoPlay(Continuation<std::vector<SocialFriend>> done) {
    if (_script.EndsEarly(SocialCall::Friends, done)) return;
    if (!_loggedIn) {
        Deliver(done, Outcome<std::vector<SocialFriend>>::Failed("Not logged in to the social network"));
        return;
    }
    Deliver(done, Outcome<std::vector<SocialFriend>>::Succeeded(_friends));
}

std::string LocalSocialGraph::ProfilePictureUrl(std::string_view userId) const {
    // A friend's own picture goes first. Otherwise the id, percent-encoded, replaces the first
    // {id} of the pattern: 10002 turns pictures/{id}.png into pictures/10002.png. An empty id or a
    // pattern without {id} gives an empty string.
    for (const auto& f : _friends) {
        if (f.Id == userId && !f.PictureUrl.empty()) return f.PictureUrl;
    }
    std::string address = _pictureAddress;
    size_t at = address.find("{id}");
    if (userId.empty() || at == std::string::npos) return {};
    return address.replace(at, 4, PercentEncode(userId));
}

std::string LocalSocialGraph::MessengerShareLink(std::string_view link) const {
    if (_messengerAddress.empty()) return {};
    return WithQuery(_messengerAddress, {{"link", std::string(link)}, {"app_id", _appId}});
}

void LocalSocialGraph::ScriptNext(SocialCall call, OutcomeKind ending, std::string message) {
    _script.Push(call, ending, std::move(message));
}

}  // namespace services
