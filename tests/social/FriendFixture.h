/*
 * Provides the shared ground for the friend and chat tests: builders for profiles and friend
 * entries, and a fixture that resets shared social state and fixes locale and time. Tests build
 * entries, wrap them in a response and pass it to Answer, which steps the scene until the client
 * has had time to handle it. The pending requests, pending removals and clock live outside the
 * fixture, so they are reset around each test.
 */
#pragma once
// The friend windows over the real window stack and a world controller, connected on loopback to the
// scripted game server, with friend entries made to order.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "activities/CharacterSubPageTransitions.h"
#include "foundation/Culture.h"
#include "net/Domain/Friend/UserFriend.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "social/ChatSubPageTransitions.h"
#include "social/PendingFriendRequests.h"
#include "social/ReferralLinkQueue.h"
#include "social/SocialSubPageTransitions.h"
#include "tests/account/AccountFixture.h"

namespace testsupport {

// All flags are off by default, so a test names only the ones that matter to it.
struct EntryFlags {
    bool online = false;
    bool inbound = false;
    bool outbound = false;
    bool unread = false;
};

// Only the identity, gender and Facebook fields vary. The rest is fixed, so two profiles differ
// just in what the test passed.
inline std::shared_ptr<Domain::UserProfile::UserProfile> FriendProfile(uint64_t id, std::string name,
                                                                       bool male = true,
                                                                       std::string facebookUid = "",
                                                                       std::string facebookUrl = "") {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, std::move(name), male, Domain::Enums::UserPermission{}, false, std::move(facebookUid),
        std::move(facebookUrl), false, 0, 1, 2, 3,
        std::make_shared<::CombatDataModel>(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

inline std::shared_ptr<Domain::Friend::UserFriend> Entry(uint64_t id, std::string name, EntryFlags f = {},
                                                         int64_t recv = 0, int64_t sent = 0,
                                                         int32_t coins = 0) {
    // The name is copied and not moved, because it is needed again for the Facebook name: "Ann"
    // gives the entry "FB Ann".
    auto profile = FriendProfile(id, name);
    return std::make_shared<Domain::Friend::UserFriend>(profile, Domain::Avatar::Avatar{}, "FB " + name,
                                                        f.online, f.inbound, f.outbound, f.unread, recv, sent,
                                                        coins);
}

// The invitation entry the world controller puts last in the social list.
inline std::shared_ptr<Domain::Friend::UserFriend> Placeholder() {
    // Id 0 sets it apart from friends made with real ids. It counts as online, with no request
    // either way and nothing unread.
    return std::make_shared<Domain::Friend::UserFriend>(FriendProfile(0, "Invite Friends"),
                                                        Domain::Avatar::Avatar{}, "Invite Friends", true,
                                                        false, false, false, 0, 0, 0);
}

// Keeps the list's order, so a comparison checks sorting as well as content; the invitation entry
// shows up as 0. Every entry needs a profile.
inline std::vector<uint64_t> Ids(const std::vector<std::shared_ptr<Domain::Friend::UserFriend>>& list) {
    std::vector<uint64_t> ids;
    for (const auto& e : list) ids.push_back(e->FriendProfile->UserUniqueId());
    return ids;
}

class FriendFixture : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // These are static and outlive a test, so leftovers from an earlier one would show up as
        // pending friends here.
        Social::PendingFriendRequests::ResetForTests();
        Social::PendingFriendRemovals::ResetForTests();
        Social::ReferralLinkQueue::ResetForTests();
        RegisterCharacterSubPages(Folder);
        RegisterChatSubPages(Folder, false);
        Utils::Culture::SetLocale("en_US");
        // The clock reads the member on each call, so a test can move time on by changing it.
        Utils::Culture::SetClock([this] { return std::chrono::system_clock::time_point(now); });
    }
    void TearDown() override {
        // The installed clock holds a pointer to this fixture and must be removed before the
        // fixture is destroyed.
        Utils::Culture::SetClock({});
        Utils::Culture::SetLocale({});
        Social::PendingFriendRequests::ResetForTests();
        Social::PendingFriendRemovals::ResetForTests();
        AccountFixture::TearDown();
    }
    // Sends the answer as the server does and steps until the client has read it.
    void Answer(const Response& response) {
        server.Send(response);
        // Ten frames of 0.02 give 0.2 s of game time. The condition after them is never true, so
        // the scene keeps stepping for the full 150 ms of real time, which the loopback connection
        // needs to deliver the answer.
        StepFrames(scene, 10, 0.02f);
        StepUntil(
            scene, [] { return false; }, std::chrono::milliseconds(150));
    }

    // Seconds since the epoch, fixed so that texts about elapsed time come out the same on every
    // run.
    std::chrono::seconds now{1'700'000'000};
};

}  // namespace testsupport
