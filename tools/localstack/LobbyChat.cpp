// What the stand-in answers for private messages, the invite link and the referral reward set. The
// conversations are kept for this run only; the first two guests of a run find each other in their friend
// lists, online while connected, so that two local clients can talk privately.

#include <algorithm>
#include <chrono>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {
// Longest private message kept, as long as a relayed chat line; longer ones are dropped.
constexpr size_t kMaxPmBytes = 512;
// Messages in one page of a conversation.
constexpr int32_t kPmPage = 20;
// Items of the reward set besides its skin.
constexpr size_t kRewardItems = 4;
constexpr uint64_t kRewardSetId = 9001;

std::pair<uint64_t, uint64_t> PairOf(uint64_t a, uint64_t b) {
    return {std::min(a, b), std::max(a, b)};
}
}  // namespace

void Lobby::PmSend(ConnectionId from, Session& session, const Request::PmSend& send, Out& out) {
    const uint64_t to = send.friend_user_id();
    auto receiver = _players.find(to);
    if (send.pm_message().empty() || to == session.userId || receiver == _players.end()) {
        _log("dropped a private message from user " + std::to_string(session.userId) + " to user " +
             std::to_string(to) + ", who is no other player");
        return;
    }
    if (send.pm_message().size() > kMaxPmBytes) {
        _log("dropped a private message of " + std::to_string(send.pm_message().size()) +
             " bytes from user " + std::to_string(session.userId));
        return;
    }
    Pm pm;
    pm.set_pm_message(send.pm_message());
    pm.set_pm_send_user_id(session.userId);
    pm.set_pm_recv_user_id(to);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    pm.mutable_pm_date_time()->set_seconds(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    _conversations[PairOf(session.userId, to)].push_back(pm);

    Response response;
    *response.mutable_pm_recv()->mutable_pm() = pm;
    out.push_back({from, response});
    const ConnectionId online = receiver->second.online;
    if (online != 0 && online != from) out.push_back({online, std::move(response)});
}

void Lobby::PmList(ConnectionId from, Session& session, const Request::PmList& list, Out& out) {
    Response response;
    auto* page = response.mutable_pm_list();
    page->set_friend_user_id(list.friend_user_id());
    auto found = _conversations.find(PairOf(session.userId, list.friend_user_id()));
    if (found != _conversations.end()) {
        const auto& kept = found->second;
        const auto count = static_cast<int64_t>(kept.size());
        page->set_pm_count(static_cast<int32_t>(count));
        // Newest first from the offset; a negative offset reads as the start.
        const int64_t offset = std::max<int64_t>(0, list.offset());
        for (int64_t i = offset; i < count && i < offset + kPmPage; ++i)
            *page->add_pms() = kept[static_cast<size_t>(count - 1 - i)];
    }
    out.push_back({from, std::move(response)});
}

void Lobby::ReferralLink(ConnectionId from, Session& session, Out& out) {
    Response response;
    response.mutable_referral_link()->set_short_link(_httpBase + "invite/" + std::to_string(session.userId));
    out.push_back({from, std::move(response)});
}

void Lobby::ReferralReward(ConnectionId from, Out& out) {
    Response response;
    auto* reward = response.mutable_referral_reward()->mutable_set_of_avatar();
    reward->mutable_set()->set_set_id(kRewardSetId);
    reward->mutable_set()->set_set_name("Friendship set");
    reward->mutable_set()->set_set_description("For bringing friends to town");
    // The starter's own pieces, so that the content has their pictures: the skin last, after the items.
    const Avatar* skin = nullptr;
    size_t items = 0;
    for (const auto& piece : _world.starter.avatars) {
        if (piece.category().category_type() == Category::SKIN) {
            if (!skin) skin = &piece;
        } else if (items < kRewardItems) {
            *reward->add_avatars() = piece;
            ++items;
        }
    }
    if (skin) *reward->add_avatars() = *skin;
    out.push_back({from, std::move(response)});
}

void Lobby::NoteGuest(uint64_t userId) {
    if (_pairedGuests.size() >= 2) return;
    if (std::find(_pairedGuests.begin(), _pairedGuests.end(), userId) == _pairedGuests.end())
        _pairedGuests.push_back(userId);
}

void Lobby::AddPairedGuest(ConnectionId from, const Request::FriendListSetting& setting,
                           Response::FriendList& list) {
    if (setting.friend_list_type() != FRIEND || _pairedGuests.size() < 2) return;
    const uint64_t self = _sessions.at(from).userId;
    uint64_t other = 0;
    if (self == _pairedGuests[0]) other = _pairedGuests[1];
    if (self == _pairedGuests[1]) other = _pairedGuests[0];
    auto found = _players.find(other);
    if (other == 0 || found == _players.end()) return;
    const Player& player = found->second;
    const bool online = player.online != 0;
    if (setting.online() && !online) return;
    auto* added = list.add_friends();
    added->set_online(online);
    *added->mutable_user() = player.user;
    added->mutable_fb_coin_send_date_time();
    added->mutable_fb_coin_recv_date_time();
}

}  // namespace localstack
