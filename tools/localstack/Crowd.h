#pragma once
// Players of the stand-in's own that fill a room, so that a client can be tried and measured in a busy
// one. Each signs in and joins like a client, through the lobby's own requests, then walks between
// points near where it arrived, changes floors now and then and says a line every few seconds. In a room
// with monsters it also fights: members walk up to a monster and stand in its reach, and one that the
// monster has turned on reports the monster's attacks as a client does. To the real clients in the room
// they are players like any other, each dressed its own way; what the lobby tells the crowd itself is
// read for its own position, the room's monsters and its hit points, and dropped. No two members stand
// on one spot: each walk goes to a place no other member stands at or is walking to, and a member that
// finds another on its spot (after a floor change, or a walk that ended short) steps aside.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/localstack/Lobby.h"

namespace localstack {

class Crowd {
public:
    Crowd(Lobby& lobby, CrowdSetting setting, uint32_t seed = 1);

    // Signs the crowd in and into its room. What comes back is for the real clients.
    std::vector<Outgoing> Start();
    // Time passes for every member: walks start and stop, floors change, lines are said. `lobbyTick` is
    // what the lobby's own tick just said: the crowd reads its members' moves there, and hands on the rest
    // with its own.
    std::vector<Outgoing> Tick(double seconds, std::vector<Outgoing> lobbyTick);

    size_t Size() const { return _members.size(); }

    // Lines a member says, one picked at random each time.
    static const std::vector<std::string>& Lines();
    // What member `member` (from 0) wears, drawn from the world file's starter pieces and the same at every
    // run: always the skin and the eyes, each other part worn or left off, and of a part the starter
    // offers several of, one of them.
    static std::vector<Avatar> Looks(const std::vector<Avatar>& starter, uint32_t member);

private:
    struct Member {
        ConnectionId id = 0;
        uint64_t userId = 0;
        bool placed = false;  // its first position has been heard
        int32_t homeX = 0, x = 0, y = 0;
        int32_t targetX = 0;
        Direction walking = STOP;
        double nextStep = 0;    // seconds until it picks what to do next
        double nextLine = 0;    // seconds until its next line
        bool toFight = false;   // the walk goes to a monster
        bool fallen = false;    // its hit points are at 0 until it revives
        uint64_t turnedOn = 0;  // the monster whose aggro is on it (0: none)
        double attackIn = 0;    // seconds until it reports that monster's next attack
    };
    // A monster of the crowd's room as the lobby last told it, in the wire's units (y growing upwards).
    struct Foe {
        int32_t x = 0, y = 0;
        int32_t reach = 0;         // its attack radius
        double attackSeconds = 2;  // its attack interval
    };

    // Keeps what is addressed to the crowd (reading each member's own position) and hands on the rest.
    std::vector<Outgoing> Hear(std::vector<Outgoing> messages);
    void Send(Member& member, const Request& request, std::vector<Outgoing>& out);
    void Decide(Member& member, std::vector<Outgoing>& out);
    // Walks to a monster of the room, or up or down towards its floor; false when there is none.
    bool SeekFoe(Member& member, std::vector<Outgoing>& out);
    void ReportAttack(Member& member, std::vector<Outgoing>& out);
    void HearMonsters(Member& member, const Response& response);
    double Between(double low, double high);
    // Whether no other member stands near `x` on row `y`, or walks there.
    bool Free(const Member& member, int32_t x, int32_t y) const;
    // The free place on `member`'s row nearest `wanted` within [low, high] (and the room), out from it
    // right and left in turn; none when that stretch of the row is full.
    std::optional<int32_t> FreeSpot(const Member& member, int32_t wanted, int32_t low, int32_t high) const;
    // Starts a walk to `x`; false when `member` is there already.
    bool WalkTo(Member& member, int32_t x, std::vector<Outgoing>& out);

    Lobby& _lobby;
    CrowdSetting _setting;
    int32_t _minX = 0, _maxX = 0;  // the room's walkable width
    std::mt19937 _random;
    std::vector<Member> _members;
    std::map<ConnectionId, size_t> _byConnection;
    std::map<uint64_t, Foe> _foes;  // by env_mob_id
};

}  // namespace localstack
