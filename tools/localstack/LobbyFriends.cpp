// What the stand-in answers for the friend lists past the paired guests: friend requests and friendships
// between the players of a run, a handful of demo players (one friend, one request each way) and demo social
// friends whose coin gifts offer each action, the search by name, and collecting and sending coin gifts.
// The accounts keep all of it across a restart.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>
#include <string>
#include <tuple>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

constexpr int32_t kFbCoin = 10;       // coins of one gift
// FbCoinRecv and FbCoinBatch both compare this with _collectedToday, which counts friends and not
// coins, so a gift of any size uses one place.
constexpr int32_t kFbDailyLimit = 5;  // social friends collected from in a day
constexpr int64_t kDay = 24 * 3600;

// Demo players with no client behind them: always offline, never signed in.
struct Demo {
    uint64_t id;
    const char* name;
    // Where the demo player stands with everyone at first. For all kinds but Social, a standing
    // kept in _demoStandings takes precedence over it.
    enum Kind { Accepted, AsksYou, YouAsked, Social } kind;
    User::UserGender gender;
};
// The ids of the Social rows are also the keys GiftsOf fills in. AddGraphFriends reads
// DemoOf(id)->name without a null check, so a gift entry needs its row here.
constexpr Demo kDemos[] = {
    {9101, "Juniper", Demo::Accepted, User::FEMALE}, {9102, "Rowan", Demo::AsksYou, User::MALE},
    {9103, "Sage", Demo::YouAsked, User::FEMALE},    {9111, "Fern", Demo::Social, User::FEMALE},
    {9112, "Basil", Demo::Social, User::MALE},       {9113, "Clover", Demo::Social, User::FEMALE},
    {9114, "Moss", Demo::Social, User::MALE},
};

// Unix time in seconds from the real clock. The gift code adds the world's clockOffsetMinutes
// itself, so a gift time taken from here alone would not compare with the stored ones.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Null for an id that is no demo player, which is how the callers tell demo players from those in
// _players.
const Demo* DemoOf(uint64_t id) {
    for (const auto& demo : kDemos)
        if (demo.id == id) return &demo;
    return nullptr;
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold in names beyond ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Friendship has no direction, so the smaller id goes first and each pair has one key: PairOf(9,
// 4) and PairOf(4, 9) both give {4, 9}. Friend requests do have a direction and must not go
// through here.
std::pair<uint64_t, uint64_t> PairOf(uint64_t a, uint64_t b) {
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

void Lobby::FriendLoginValues(Response::Login& answer) const {
    answer.set_fb_coin(kFbCoin);
    answer.set_fb_coin_recv_daily_limit(kFbDailyLimit);
    answer.set_facebook_bonus_coin(_world.linkBonusCoins);
}

void Lobby::PushFriendLists(ConnectionId from, Out& out) {
    for (const auto type : {FRIEND, FACEBOOK}) {
        // The setting's online flag stays false, so AddGraphFriends leaves nobody out for being
        // offline.
        Request::FriendListSetting setting;
        setting.set_friend_list_type(type);
        FriendList(from, setting, out);
    }
}

std::map<uint64_t, Lobby::SocialGift>& Lobby::GiftsOf(uint64_t userId) {
    // try_emplace reports an insertion only on a player's first use. Later calls return the
    // entries as collecting and sending left them, so the starting gifts are not handed out again.
    auto [it, made] = _socialGifts.try_emplace(userId);
    if (made) {
        // One to COLLECT, one to SEND, one to GIFT BACK and one already SENT, as the client works them out.
        const int64_t now = Now() + int64_t{_world.clockOffsetMinutes} * 60;
        // Two gifts' worth, 20 coins, is waiting. The last sending lies two days back, past the
        // one-day wait FbCoinBatch checks.
        it->second[9111] = {2 * kFbCoin, 0, now - 2 * kDay};
        it->second[9112] = {0, 0, now - 2 * kDay};
        it->second[9113] = {0, now - 60, now - 2 * kDay};
        // Sent an hour ago, which is less than kDay, so a batch leaves this sending time alone
        // while it renews the other three.
        it->second[9114] = {0, now - 60, now - 3600};
    }
    return it->second;
}

::Friend Lobby::FriendRecord(uint64_t self, uint64_t other) const {
    ::Friend record;
    // Demo ids are looked up before _players. An id found in neither place gives a record without
    // a user, holding just the two empty times.
    if (const auto* demo = DemoOf(other)) {
        record.mutable_user()->set_user_id(demo->id);
        record.mutable_user()->set_user_name(demo->name);
        record.mutable_user()->set_user_gender(demo->gender);
        record.mutable_user()->mutable_user_combat()->set_hp(_world.starter.hp);
        const auto standing = StandingOf(self, other);
        // The table's kind counts only while nothing has changed. Once the standing is Friend both
        // request flags are false, which is how an accepted friendship looks in a record.
        const bool given = standing == DemoStanding::AsGiven;
        record.set_inbound_friend_request(given && demo->kind == Demo::AsksYou);
        record.set_outbound_friend_request(standing == DemoStanding::AskedThem ||
                                           (given && demo->kind == Demo::YouAsked));
    } else if (auto found = _players.find(other); found != _players.end()) {
        *record.mutable_user() = found->second.user;
        // A player's online field is the connection id, with 0 for offline; the Tell methods send
        // to that same value.
        record.set_online(found->second.online != 0);
        // Requests are kept as {asker, asked}, so the same pair is inbound in one player's record
        // and outbound in the other's.
        record.set_inbound_friend_request(_friendRequests.contains({other, self}));
        record.set_outbound_friend_request(_friendRequests.contains({self, other}));
    }
    // Calling the mutable accessors makes both times present in the message, at zero seconds.
    // AddGraphFriends overwrites them for social friends.
    record.mutable_fb_coin_send_date_time();
    record.mutable_fb_coin_recv_date_time();
    return record;
}

void Lobby::AddGraphFriends(ConnectionId from, const Request::FriendListSetting& setting,
                            Response::FriendList& list) {
    const uint64_t self = _sessions.at(from).userId;
    if (setting.friend_list_type() == FRIEND) {
        for (const auto& demo : kDemos) {
            // Demo players are always offline, so a list of online friends drops all of them. One
            // the player removed stays out until asked again.
            if (demo.kind == Demo::Social || setting.online() ||
                StandingOf(self, demo.id) == DemoStanding::Gone)
                continue;
            *list.add_friends() = FriendRecord(self, demo.id);
        }
        for (const auto& [a, b] : _friendships) {
            // Picks the other side of the pair, or 0 if the player is not in it: for player 7, {4,
            // 7} gives 4 and {4, 9} gives 0.
            const uint64_t other = a == self ? b : b == self ? a : 0;
            if (other == 0) continue;
            auto record = FriendRecord(self, other);
            if (setting.online() && !record.online()) continue;
            *list.add_friends() = record;
        }
        for (const auto& [asker, asked] : _friendRequests) {
            // A request is listed for both its sides; the flags set by FriendRecord tell which of
            // them asked.
            if (asker != self && asked != self) continue;
            auto record = FriendRecord(self, asker == self ? asked : asker);
            if (setting.online() && !record.online()) continue;
            *list.add_friends() = record;
        }
    } else if (setting.friend_list_type() == FACEBOOK) {
        // GiftsOf creates the entries on first use, so asking for this list is enough to set up a
        // player's gifts.
        for (const auto& [id, gift] : GiftsOf(self)) {
            auto record = FriendRecord(self, id);
            record.set_facebook_name(std::string(DemoOf(id)->name) + " (Facebook)");
            record.set_fb_coin_amount(gift.coinsWaiting);
            record.mutable_fb_coin_recv_date_time()->set_seconds(gift.recvSeconds);
            record.mutable_fb_coin_send_date_time()->set_seconds(gift.sendSeconds);
            record.mutable_user()->set_user_facebook_uid("demo-" + std::to_string(id));
            // One photo lies on the HTTP side; another points at a file it does not have.
            if (!_httpBase.empty()) {
                record.mutable_user()->set_facebook_picture_url(_httpBase +
                                                                (id == 9114 ? "missing.png" : "picture.png"));
            }
            *list.add_friends() = record;
        }
    }
}

void Lobby::FriendSearch(ConnectionId from, const std::string& term, Out& out) {
    const uint64_t self = _sessions.at(from).userId;
    Response response;
    auto* list = response.mutable_friend_list();
    list->set_friend_list_type(SEARCH);
    const std::string wanted = Lower(term);
    // An empty term is found at position 0 of every name and would list everybody, so it gets an
    // empty list instead.
    if (!wanted.empty()) {
        for (const auto& [id, player] : _players) {
            if (id == self || Lower(player.user.user_name()).find(wanted) == std::string::npos) continue;
            *list->add_friends() = FriendRecord(self, id);
        }
        for (const auto& demo : kDemos) {
            if (demo.kind == Demo::Social || Lower(demo.name).find(wanted) == std::string::npos) continue;
            *list->add_friends() = FriendRecord(self, demo.id);
        }
    }
    out.push_back({from, std::move(response)});
}

void Lobby::TellFriendChange(uint64_t a, uint64_t b, Out& out) {
    // Each side gets its own record, seen from its end, because inbound and outbound swap between
    // them. The count check comes first since at() throws for an id that is not in _players.
    for (const auto& [to, self, other] : {std::tuple{_players.count(a) ? _players.at(a).online : 0, a, b},
                                          std::tuple{_players.count(b) ? _players.at(b).online : 0, b, a}}) {
        if (to == 0) continue;
        Response update;
        update.mutable_friend_list_update()->set_friend_list_type(FRIEND);
        *update.mutable_friend_list_update()->add_friends() = FriendRecord(self, other);
        out.push_back({to, std::move(update)});
    }
}

Lobby::DemoStanding Lobby::StandingOf(uint64_t self, uint64_t demoId) const {
    // Looks up with find rather than [], so asking creates no entry; a missing one means the demo
    // table still applies.
    if (auto mine = _demoStandings.find(self); mine != _demoStandings.end())
        if (auto it = mine->second.find(demoId); it != mine->second.end()) return it->second;
    return DemoStanding::AsGiven;
}

void Lobby::TellFriendsOnline(uint64_t userId, Out& out) {
    // A set, so that someone who is both a friend and the paired guest is told once.
    std::set<uint64_t> friends;
    for (const auto& [a, b] : _friendships) {
        if (a == userId) friends.insert(b);
        if (b == userId) friends.insert(a);
    }
    if (_pairedGuests.size() >= 2 && (userId == _pairedGuests[0] || userId == _pairedGuests[1]))
        friends.insert(userId == _pairedGuests[0] ? _pairedGuests[1] : _pairedGuests[0]);
    for (const uint64_t other : friends) {
        auto found = _players.find(other);
        if (found == _players.end() || found->second.online == 0) continue;
        Response update;
        // The record is built from the friend's side and copies the player's current online state,
        // so that state has to be set before this method is called.
        update.mutable_friend_list_update()->set_friend_list_type(FRIEND);
        *update.mutable_friend_list_update()->add_friends() = FriendRecord(other, userId);
        out.push_back({found->second.online, std::move(update)});
    }
}

void Lobby::FriendAdd(ConnectionId from, uint64_t friendId, Out& out) {
    const uint64_t self = _sessions.at(from).userId;
    Response response;
    response.mutable_friend_add()->set_friend_user_id(friendId);
    // Social demo players and user id 0 skip this branch and go through the ordinary check against
    // _players below.
    if (const auto* demo = DemoOf(friendId); demo && demo->kind != Demo::Social && self != 0) {
        // A demo player has no client to answer: a request of theirs is accepted here, and one sent to
        // them after a removal stays waiting.
        const auto standing = StandingOf(self, friendId);
        // Only two standings can change here. Rowan (9102), untouched, becomes Friend; Juniper
        // (9101), once removed, goes from Gone to AskedThem. Adding Juniper again after that
        // changes nothing and answers without success.
        const bool asksYou = standing == DemoStanding::AsGiven && demo->kind == Demo::AsksYou;
        const bool ask = standing == DemoStanding::Gone;
        response.mutable_friend_add()->set_success(asksYou || ask);
        if (asksYou || ask)
            _demoStandings[self][friendId] = asksYou ? DemoStanding::Friend : DemoStanding::AskedThem;
        out.push_back({from, response});
        if (asksYou || ask) {
            // Built after the new standing is stored, because FriendRecord reads it from there.
            Response update;
            update.mutable_friend_list_update()->set_friend_list_type(FRIEND);
            *update.mutable_friend_list_update()->add_friends() = FriendRecord(self, friendId);
            out.push_back({from, std::move(update)});
        }
        return;
    }
    const bool known = _players.contains(friendId) && friendId != self;
    response.mutable_friend_add()->set_success(known && !_friendships.contains(PairOf(self, friendId)));
    if (response.friend_add().success()) {
        // erase returns how many entries it removed, so more than zero means the other player had
        // already asked. Two players who ask each other thus become friends without a separate
        // accept.
        if (_friendRequests.erase({friendId, self}) > 0) {
            _friendships.insert(PairOf(self, friendId));  // accepting their request
        } else {
            _friendRequests.insert({self, friendId});
        }
    }
    out.push_back({from, response});
    // Comes after the sets are changed, since the records sent to both sides are read from them.
    // The response was pushed as a copy and can still be read here.
    if (response.friend_add().success()) TellFriendChange(self, friendId, out);
}

void Lobby::FriendRemove(ConnectionId from, uint64_t friendId, Out& out) {
    const uint64_t self = _sessions.at(from).userId;
    // The table itself is constant, so a removal is kept per player as Gone, which overrides the
    // given kind.
    if (const auto* demo = DemoOf(friendId); demo && demo->kind != Demo::Social && self != 0)
        _demoStandings[self][friendId] = DemoStanding::Gone;  // a friend removed, or a request refused
    // One call covers unfriending, withdrawing a request and refusing one. Erasing an entry that
    // is not there does nothing.
    _friendships.erase(PairOf(self, friendId));
    _friendRequests.erase({self, friendId});
    _friendRequests.erase({friendId, self});
    Response removed;
    removed.mutable_friend_remove()->set_friend_user_id(friendId);
    out.push_back({from, removed});
    if (auto other = _players.find(friendId); other != _players.end() && other->second.online != 0) {
        Response theirs;
        // The other client is given the remover's id, as that is the entry to drop from its own
        // list.
        theirs.mutable_friend_remove()->set_friend_user_id(self);
        out.push_back({other->second.online, theirs});
    }
}

void Lobby::FbCoinSend(ConnectionId from, uint64_t friendId) {
    auto& gifts = GiftsOf(_sessions.at(from).userId);
    // Sending just renews the sending time: no coins move and no answer is queued. An id without a
    // gift entry is ignored.
    if (auto it = gifts.find(friendId); it != gifts.end())
        it->second.sendSeconds = Now() + int64_t{_world.clockOffsetMinutes} * 60;
}

void Lobby::FbCoinRecv(ConnectionId from, uint64_t friendId, Out& out) {
    const uint64_t self = _sessions.at(from).userId;
    auto found = _players.find(self);
    if (found == _players.end()) return;  // not signed in
    Player& player = found->second;
    auto& gifts = GiftsOf(self);
    Response response;
    auto* answer = response.mutable_fb_coin_recv();
    auto it = gifts.find(friendId);
    // If any of the three conditions fails, success stays false and nothing changes, but the
    // answer still carries the current balance.
    if (it != gifts.end() && it->second.coinsWaiting > 0 && _collectedToday[self] < kFbDailyLimit) {
        player.account.coin += it->second.coinsWaiting;
        it->second.coinsWaiting = 0;
        // With the waiting coins at zero, a repeated request fails the check above and pays
        // nothing more.
        it->second.recvSeconds = Now() + int64_t{_world.clockOffsetMinutes} * 60;
        ++_collectedToday[self];
        answer->set_success(true);
    }
    answer->set_user_coin(static_cast<int32_t>(player.account.coin));
    out.push_back({from, std::move(response)});
}

void Lobby::FbCoinBatch(ConnectionId from, Out& out) {
    const uint64_t self = _sessions.at(from).userId;
    auto found = _players.find(self);
    if (found == _players.end()) return;  // not signed in
    Player& player = found->second;
    // Taken once, so that every gift handled by this batch carries the same time.
    const int64_t now = Now() + int64_t{_world.clockOffsetMinutes} * 60;
    int32_t total = 0;
    for (auto& [id, gift] : GiftsOf(self)) {
        // The limit is checked again for each friend: with four already collected today, one more
        // gift is paid and the rest keep their coins waiting.
        if (gift.coinsWaiting > 0 && _collectedToday[self] < kFbDailyLimit) {
            total += gift.coinsWaiting;
            gift.coinsWaiting = 0;
            gift.recvSeconds = now;
            ++_collectedToday[self];
        }
        // Sending does not depend on collecting or on the daily limit. A gift sent 23 hours ago
        // keeps its time; at 24 hours or more it counts as sent anew.
        if (now - gift.sendSeconds >= kDay) gift.sendSeconds = now;
    }
    player.account.coin += total;
    Response response;
    auto* batch = response.mutable_fb_coin_batch();
    batch->set_fb_coin_amount_total(total);
    batch->set_user_coin(static_cast<int32_t>(player.account.coin));
    Request::FriendListSetting social;
    social.set_friend_list_type(FACEBOOK);
    Response::FriendList list;
    // Filled after the loop, so the records in the answer show the emptied gifts and the new
    // times.
    AddGraphFriends(from, social, list);
    for (const auto& f : list.friends()) *batch->add_facebook_friends() = f;
    out.push_back({from, std::move(response)});
}

}  // namespace localstack
