#pragma once
// The social network's kit: its log-in and access token, the friends who play, profile picture
// addresses, the messenger share link that invites a friend, the app-activation report and the app
// events. The access token is never logged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Analytics.h"
#include "services/Outcome.h"

namespace services {

struct SocialAccessToken {
    std::string UserId;
    std::string Token;
};

struct SocialFriend {
    std::string Id;
    std::string Name;
    std::string PictureUrl;
    bool operator==(const SocialFriend&) const = default;
};

class SocialGraph {
public:
    virtual ~SocialGraph() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Continuation<Unit> done) = 0;
    // Reports that the app was activated (started or brought back).
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, double valueToSum, const EventParameters& parameters) = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    // Succeeded: logged in with that token. Cancelled or failed: not logged in.
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          Continuation<SocialAccessToken> done) = 0;
    virtual void LogOut() = 0;

    virtual void FriendsWhoPlay(Continuation<std::vector<SocialFriend>> done) = 0;
    // The address of a user's profile picture; empty when there is none.
    virtual std::string ProfilePictureUrl(std::string_view userId) const = 0;

    // The kit's application id.
    virtual std::string AppId() const = 0;
    // The messenger's share deep link for `link`, with the query keys "link" and "app_id". The link is
    // percent-encoded: it is server text, and a bare "&" or "#" in it would change the other keys.
    // Empty when no messenger address is configured.
    virtual std::string MessengerShareLink(std::string_view link) const = 0;
};

}  // namespace services
