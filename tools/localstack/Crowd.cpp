#include "tools/localstack/Crowd.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

namespace localstack {

namespace {

// How far from where it arrived a member walks, in room pixels.
constexpr int32_t kWanderPixels = 500;
// How close to its goal a walk ends: a tick moves a walker a few pixels past it at most.
constexpr int32_t kNearEnough = 24;
constexpr double kLineEveryMin = 5, kLineEveryMax = 20;
// Of the choices a member makes in a room with monsters, the share that goes to fight one, in percent.
constexpr int kFightShare = 60;
// How far from a monster a member stops to fight it, at most, either side.
constexpr int32_t kFightSpread = 20;
// An interval this short or shorter (or none) would have a member report every tick.
constexpr double kShortestAttack = 0.5;
// Room pixels between two members' feet, as the lobby keeps arrivals apart: neither the bodies nor the
// names above them cover each other.
constexpr int32_t kApart = 64;
constexpr int kSpotTries = 24;

}  // namespace

const std::vector<std::string>& Crowd::Lines() {
    static const std::vector<std::string> lines{"Hello!",
                                                "Nice day in the park.",
                                                "Anyone fishing later?",
                                                "Look at my new hat :)",
                                                "Where is the shop?",
                                                "brb",
                                                "The carrots are ripe!",
                                                "Who wants to visit my home?",
                                                "lol",
                                                "See you in the woods."};
    return lines;
}

std::vector<Avatar> Crowd::Looks(const std::vector<Avatar>& starter, uint32_t member) {
    // A fixed mix of the member's number, so that a look does not depend on the crowd's random stream.
    uint64_t bits = (member + 1) * 0x9E3779B97F4A7C15ull;
    bits = (bits ^ (bits >> 31)) * 0xBF58476D1CE4E5B9ull;
    bits ^= bits >> 29;
    std::map<Category::CategoryType, std::vector<const Avatar*>> byPart;
    for (const Avatar& piece : starter) byPart[piece.category().category_type()].push_back(&piece);
    std::vector<Avatar> looks;
    for (const auto& [part, pieces] : byPart) {
        const bool always = part == Category::SKIN || part == Category::EYE;
        const bool worn = always || (bits & 1) != 0;
        bits >>= 1;
        const size_t pick = bits % pieces.size();
        bits /= pieces.size();
        if (worn) looks.push_back(*pieces[pick]);
    }
    return looks;
}

Crowd::Crowd(Lobby& lobby, CrowdSetting setting, uint32_t seed)
    : _lobby(lobby), _setting(setting), _random(seed) {
    const EnvRoom* room = lobby.Environment(static_cast<uint64_t>(setting.room));
    const EnvRoom wide;
    _minX = (room ? room : &wide)->minX;
    _maxX = (room ? room : &wide)->maxX;
}

double Crowd::Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

std::vector<Outgoing> Crowd::Start() {
    std::vector<Outgoing> out;
    for (int32_t i = 0; i < _setting.players; ++i) {
        Member member;
        member.id = _lobby.Open();
        // Staggered, so that the crowd does not move and talk in step.
        member.nextStep = Between(0, 2);
        member.nextLine = Between(kLineEveryMin, kLineEveryMax);
        _byConnection[member.id] = _members.size();
        _members.push_back(member);
        Member& added = _members.back();
        Request login;
        login.mutable_login()->set_firebase_id_token("dev:crowd-" + std::to_string(i + 1));
        Send(added, login, out);
        _lobby.Dress(added.id, Looks(_lobby.StarterLooks(), static_cast<uint32_t>(i)));
        Request join;
        join.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV);
        join.mutable_join_room()->mutable_room_key()->set_id(_setting.room);
        Send(added, join, out);
    }
    return out;
}

std::vector<Outgoing> Crowd::Tick(double seconds, std::vector<Outgoing> lobbyTick) {
    std::vector<Outgoing> out = Hear(std::move(lobbyTick));
    for (Member& member : _members) {
        member.nextStep -= seconds;
        member.nextLine -= seconds;
        member.attackIn -= seconds;
        if (member.nextLine <= 0) {
            member.nextLine = Between(kLineEveryMin, kLineEveryMax);
            Request chat;
            chat.mutable_chat()->set_message(
                Lines()[std::uniform_int_distribution<size_t>(0, Lines().size() - 1)(_random)]);
            Send(member, chat, out);
        }
        if (member.fallen) {
            // A fallen player lies where it fell until it revives.
            if (member.walking != STOP) {
                Request stop;
                stop.mutable_walk()->set_walking(STOP);
                Send(member, stop, out);
                member.walking = STOP;
                member.toFight = false;
            }
            member.nextStep = std::max(member.nextStep, 1.0);
            continue;
        }
        if (member.turnedOn != 0) ReportAttack(member, out);
        if (member.walking != STOP) {
            const bool there = member.walking == RIGHT ? member.x >= member.targetX - kNearEnough
                                                       : member.x <= member.targetX + kNearEnough;
            // A walk that the room's edge stopped short ends when its time is up.
            if (there || member.nextStep <= 0) {
                Request stop;
                stop.mutable_walk()->set_walking(STOP);
                Send(member, stop, out);
                member.walking = STOP;
                // At a monster it stays long enough to land several hits.
                member.nextStep = member.toFight ? Between(6, 12) : Between(1, 4);
                member.toFight = false;
            }
            continue;
        }
        if (member.placed && !Free(member, member.x, member.y)) {
            const auto aside = FreeSpot(member, member.x, _minX, _maxX);
            if (aside && WalkTo(member, *aside, out)) continue;
        }
        if (member.nextStep <= 0) Decide(member, out);
    }
    return out;
}

bool Crowd::Free(const Member& member, int32_t x, int32_t y) const {
    for (const Member& other : _members) {
        if (&other == &member || !other.placed) continue;
        const int32_t at = other.walking != STOP ? other.targetX : other.x;
        if (std::abs(other.y - y) < kApart && std::abs(at - x) < kApart) return false;
    }
    return true;
}

std::optional<int32_t> Crowd::FreeSpot(const Member& member, int32_t wanted, int32_t low,
                                       int32_t high) const {
    low = std::max(low, _minX);
    high = std::min(high, _maxX);
    if (low > high) return std::nullopt;
    wanted = std::clamp(wanted, low, high);
    for (int i = 0; i < kSpotTries; ++i) {
        const int32_t step = (i + 1) / 2 * (i % 2 == 1 ? 1 : -1);
        const int64_t x = int64_t{wanted} + int64_t{step} * kApart;
        if (x < low || x > high) continue;
        if (Free(member, static_cast<int32_t>(x), member.y)) return static_cast<int32_t>(x);
    }
    return std::nullopt;
}

bool Crowd::WalkTo(Member& member, int32_t x, std::vector<Outgoing>& out) {
    member.targetX = x;
    if (std::abs(member.targetX - member.x) <= kNearEnough) return false;
    member.walking = member.targetX > member.x ? RIGHT : LEFT;
    Request walk;
    walk.mutable_walk()->set_walking(member.walking);
    Send(member, walk, out);
    // The longest a walk may take before it is given up.
    member.nextStep = 20;
    return true;
}

void Crowd::Decide(Member& member, std::vector<Outgoing>& out) {
    if (!_foes.empty() && std::uniform_int_distribution<int>(0, 99)(_random) < kFightShare &&
        SeekFoe(member, out))
        return;
    Request walk;
    if (std::uniform_int_distribution<int>(0, 99)(_random) < 15) {
        // Up or down a floor, standing still.
        walk.mutable_walk()->set_walking(STOP);
        walk.mutable_walk()->set_vertical(std::uniform_int_distribution<int>(0, 1)(_random) ? UP : DOWN);
        Send(member, walk, out);
        member.nextStep = Between(1, 3);
        return;
    }
    const int32_t wanted =
        member.homeX + std::uniform_int_distribution<int32_t>(-kWanderPixels, kWanderPixels)(_random);
    auto spot = FreeSpot(member, wanted, member.homeX - kWanderPixels, member.homeX + kWanderPixels);
    if (!spot) spot = FreeSpot(member, wanted, _minX, _maxX);
    if (!spot || !WalkTo(member, *spot, out)) member.nextStep = Between(0.5, 2);
}

bool Crowd::SeekFoe(Member& member, std::vector<Outgoing>& out) {
    if (_foes.empty()) return false;
    auto foe = _foes.begin();
    std::advance(foe, std::uniform_int_distribution<size_t>(0, _foes.size() - 1)(_random));
    // Monsters stand on the avatars' rows with y turned over.
    const int32_t row = -foe->second.y;
    Request walk;
    if (row != member.y) {
        walk.mutable_walk()->set_walking(STOP);
        walk.mutable_walk()->set_vertical(row < member.y ? UP : DOWN);
        Send(member, walk, out);
        member.nextStep = Between(1, 2);
        return true;
    }
    // The free place nearest the monster, in its reach when one is left there.
    const int32_t wanted =
        foe->second.x + std::uniform_int_distribution<int32_t>(-kFightSpread, kFightSpread)(_random);
    const int32_t reach = std::max(foe->second.reach, kApart);
    auto spot = FreeSpot(member, wanted, foe->second.x - reach, foe->second.x + reach);
    if (!spot) spot = FreeSpot(member, wanted, _minX, _maxX);
    if (spot && WalkTo(member, *spot, out))
        member.toFight = true;
    else
        member.nextStep = Between(6, 12);
    return true;
}

void Crowd::ReportAttack(Member& member, std::vector<Outgoing>& out) {
    const auto foe = _foes.find(member.turnedOn);
    if (foe == _foes.end()) {
        member.turnedOn = 0;
        return;
    }
    // A monster attacks whom it can reach, as the client plays it; the report says where it stood.
    if (std::abs(member.x - foe->second.x) > foe->second.reach + kNearEnough || member.attackIn > 0) return;
    member.attackIn = foe->second.attackSeconds;
    Request request;
    auto* attack = request.mutable_mob_attack();
    attack->set_env_mob_id(foe->first);
    attack->set_mob_attack_x(foe->second.x);
    attack->set_mob_attack_y(foe->second.y);
    attack->set_mob_attack_facing(member.x < foe->second.x ? LEFT : RIGHT);
    Send(member, request, out);
}

void Crowd::HearMonsters(Member& member, const Response& response) {
    auto keep = [this](const EnvMob& mob) {
        Foe& foe = _foes[mob.env_mob_id()];
        foe.x = mob.env_mob_x();
        foe.y = mob.env_mob_y();
        foe.reach = std::max(0, mob.mob().mob_attack_radius());
        foe.attackSeconds = std::max(kShortestAttack, mob.mob().mob_attack_interval() / 1000.0);
    };
    for (const EnvMob& mob : response.env_mob_add().env_mobs()) keep(mob);
    for (const EnvMob& mob : response.env_mob_update().env_mobs()) {
        keep(mob);
        const bool onMe =
            mob.aggro_user_id() > 0 && static_cast<uint64_t>(mob.aggro_user_id()) == member.userId;
        if (onMe && member.turnedOn != mob.env_mob_id()) {
            member.turnedOn = mob.env_mob_id();
            member.attackIn = 0;
        } else if (!onMe && member.turnedOn == mob.env_mob_id()) {
            member.turnedOn = 0;
        }
    }
    if (response.has_env_mob_remove()) {
        _foes.erase(response.env_mob_remove().env_mob_id());
        if (member.turnedOn == response.env_mob_remove().env_mob_id()) member.turnedOn = 0;
    }
    if (response.has_user_combat_update() && response.user_combat_update().user_id() == member.userId)
        member.fallen = response.user_combat_update().user_combat().hp() <= 0;
}

void Crowd::Send(Member& member, const Request& request, std::vector<Outgoing>& out) {
    for (auto& message : Hear(_lobby.Handle(member.id, request))) out.push_back(std::move(message));
}

std::vector<Outgoing> Crowd::Hear(std::vector<Outgoing> messages) {
    std::vector<Outgoing> others;
    for (auto& message : messages) {
        const auto found = _byConnection.find(message.to);
        if (found == _byConnection.end()) {
            others.push_back(std::move(message));
            continue;
        }
        Member& member = _members[found->second];
        const Response& response = message.response;
        if (response.has_login() && response.login().success())
            member.userId = response.login().user().user_id();
        // Its own state comes with the room's people at the join, then with every move.
        const auto& states = response.has_user_add() ? response.user_add().avatar_states()
                                                     : response.avatar_state_update().avatar_states();
        for (const AvatarState& state : states) {
            if (state.user_id() != member.userId) continue;
            member.x = state.position_x();
            member.y = state.position_y();
            if (!member.placed) {
                member.placed = true;
                member.homeX = member.x;
            }
        }
        HearMonsters(member, response);
    }
    return others;
}

}  // namespace localstack
