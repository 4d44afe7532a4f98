#pragma once
// The social network as configured in a JSON file (the social-graph option, or
// <data>/social-graph.json):
//
//   {"appId": "1234",
//    "account": {"id": "10001", "name": "Ann", "accessToken": "..."},
//    "friends": [{"id": "10002", "name": "Bo", "picture": "https://example.org/bo.png"}],
//    "pictureAddress": "https://example.org/pictures/{id}.png",
//    "messengerShareAddress": "messenger://share"}
//
// Every member may be left out: without an account the log-in is the development identity's (the same
// as the identity service's; the log-in fails, saying how to configure one, when there is none either),
// without friends none play. App
// events and activations go to <data>/social-events.jsonl. Test switches script initialising, logging in
// and the friend list. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Configuration.h"
#include "services/JsonLinesLog.h"
#include "services/OutcomeScript.h"
#include "services/SocialGraph.h"

namespace services {

enum class SocialCall { Initialize, LogIn, Friends };

class LocalSocialGraph : public SocialGraph {
public:
    static constexpr std::string_view DefaultFile = "social-graph.json";
    static constexpr std::string_view EventsFile = "social-events.jsonl";

    explicit LocalSocialGraph(const Configuration& config);

    bool IsInitialized() const override { return _initialized; }
    void Initialize(Continuation<Unit> done) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, double valueToSum, const EventParameters& parameters) override;
    bool IsLoggedIn() const override { return _loggedIn.has_value(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return _loggedIn; }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  Continuation<SocialAccessToken> done) override;
    void LogOut() override { _loggedIn.reset(); }
    void FriendsWhoPlay(Continuation<std::vector<SocialFriend>> done) override;
    std::string ProfilePictureUrl(std::string_view userId) const override;
    std::string AppId() const override { return _appId; }
    std::string MessengerShareLink(std::string_view link) const override;

    void ScriptNext(SocialCall call, OutcomeKind ending, std::string message = "scripted failure");
    const JsonLinesLog& Events() const { return _events; }

private:
    void Load(const std::filesystem::path& file);

    std::string _appId;
    std::optional<SocialAccessToken> _account;
    std::vector<SocialFriend> _friends;
    std::string _pictureAddress;
    std::string _messengerAddress;
    bool _initialized = false;
    std::optional<SocialAccessToken> _loggedIn;
    OutcomeScript<SocialCall> _script;
    JsonLinesLog _events;
};

}  // namespace services
