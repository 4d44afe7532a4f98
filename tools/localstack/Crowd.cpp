#include "tools/localstack/Crowd.h"

#include <algorithm>
#include <utility>

namespace localstack {

namespace {

// How far from where it arrived a member walks, in room pixels.
constexpr int32_t kWanderPixels = 500;
// How close to its goal a walk ends: a tick moves a walker a few pixels past it at most.
constexpr int32_t kNearEnough = 24;
constexpr double kLineEveryMin = 5, kLineEveryMax = 20;

}  // namespace

const std::vector<std::string>& Crowd::Lines() {
    static const std::vector<std::string> lines{
        "Hello!",          "Nice day in the park.", "Anyone fishing later?", "Look at my new hat :)",
        "Where is the shop?", "brb",               "The carrots are ripe!", "Who wants to visit my home?",
        "lol",             "See you in the woods."};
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
    : _lobby(lobby), _setting(setting), _random(seed) {}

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
        if (member.nextLine <= 0) {
            member.nextLine = Between(kLineEveryMin, kLineEveryMax);
            Request chat;
            chat.mutable_chat()->set_message(
                Lines()[std::uniform_int_distribution<size_t>(0, Lines().size() - 1)(_random)]);
            Send(member, chat, out);
        }
        if (member.walking != STOP) {
            const bool there = member.walking == RIGHT ? member.x >= member.targetX - kNearEnough
                                                       : member.x <= member.targetX + kNearEnough;
            // A walk that the room's edge stopped short ends when its time is up.
            if (there || member.nextStep <= 0) {
                Request stop;
                stop.mutable_walk()->set_walking(STOP);
                Send(member, stop, out);
                member.walking = STOP;
                member.nextStep = Between(1, 4);
            }
            continue;
        }
        if (member.nextStep <= 0) Decide(member, out);
    }
    return out;
}

void Crowd::Decide(Member& member, std::vector<Outgoing>& out) {
    Request walk;
    if (std::uniform_int_distribution<int>(0, 99)(_random) < 15) {
        // Up or down a floor, standing still.
        walk.mutable_walk()->set_walking(STOP);
        walk.mutable_walk()->set_vertical(std::uniform_int_distribution<int>(0, 1)(_random) ? UP : DOWN);
        Send(member, walk, out);
        member.nextStep = Between(1, 3);
        return;
    }
    member.targetX = member.homeX + std::uniform_int_distribution<int32_t>(-kWanderPixels, kWanderPixels)(_random);
    if (std::abs(member.targetX - member.x) <= kNearEnough) {
        member.nextStep = Between(0.5, 2);
        return;
    }
    member.walking = member.targetX > member.x ? RIGHT : LEFT;
    walk.mutable_walk()->set_walking(member.walking);
    Send(member, walk, out);
    // The longest a walk may take before it is given up.
    member.nextStep = 20;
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
        if (response.has_login() && response.login().success()) member.userId = response.login().user().user_id();
        // Its own state comes with the room's people at the join, then with every move.
        const auto& states = response.has_user_add() ? response.user_add().avatar_states()
                                                     : response.avatar_state_update().avatar_states();
        for (const AvatarState& state : states) {
            if (state.user_id() != member.userId) continue;
            member.x = state.position_x();
            if (!member.placed) {
                member.placed = true;
                member.homeX = member.x;
            }
        }
    }
    return others;
}

}  // namespace localstack
