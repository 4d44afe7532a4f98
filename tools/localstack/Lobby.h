#pragma once
// The game server stand-in's logic, apart from sockets: who is signed in, who stands in which room, and
// what each request makes the server say and to whom. One mutex guards the whole world, so connection
// threads may call it at once. FrameHandler turns one connection's raw bytes into requests for it.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/protocol.pb.h"
#include "tools/localstack/Accounts.h"
#include "tools/localstack/Framing.h"
#include "tools/localstack/World.h"

namespace localstack {

using ConnectionId = uint64_t;

struct Outgoing {
    ConnectionId to = 0;
    Response response;
};

using LogLine = std::function<void(const std::string&)>;

class Lobby {
public:
    // Without `accounts` the players are kept in memory for this run only; the lobby does not own them.
    Lobby(World world, std::string serverVersion, LogLine log, AccountBook* accounts = nullptr);

    ConnectionId Open();
    std::vector<Outgoing> Handle(ConnectionId from, const Request& request);
    // The connection is gone: the others in its room see the player leave.
    std::vector<Outgoing> Close(ConnectionId from);
    // Time passes: walking players move on until they stop or reach the room's edge; the free coins, the
    // doors that close by themselves, the monsters and the fallen players run their clocks.
    std::vector<Outgoing> Tick(double seconds);

    // Where the HTTP side serves, "http://127.0.0.1:PORT/": the social link's picture lies there.
    void SetHttpBase(std::string base);

    // Longest chat line relayed; longer ones are dropped.
    size_t MaxChatBytes = 512;

    // For the stand-in's crowd: the starter pieces its looks are drawn from, and a signed-in member dressed
    // in its look, as its room sees it from its next join on.
    const std::vector<Avatar>& StarterLooks() const { return _world.starter.avatars; }
    // The world's environment room `id` as its file gives it, for the crowd's walks; null when none.
    const EnvRoom* Environment(uint64_t id) const {
        const auto room = _world.rooms.find(id);
        return room == _world.rooms.end() ? nullptr : &room->second;
    }
    void Dress(ConnectionId member, const std::vector<Avatar>& looks);
    // How far above its highest walking row a home may be furnished, in room pixels.
    static constexpr int32_t HomeHeadroomPixels = 384;

private:
    struct RoomRef {
        RoomKey::RoomType type = RoomKey::ENV;
        uint64_t id = 0;
        auto operator<=>(const RoomRef&) const = default;
    };
    struct Player {
        Account account;  // as kept in the book
        User user;        // the record the wire shows, made from the account
        ConnectionId online = 0;
        bool nameChanged = false;
        bool linked = false;
        QuestLog::QuestLogState questState = QuestLog::NEW;
        std::set<uint64_t> claimedGifts;
        double reviveIn = 0;                     // > 0 while fallen
        std::map<uint64_t, int32_t> lootCounts;  // quest loot picked up, by loot id
        int32_t fertilizer = 0;
        // The tutorials this player finished, and the last step the client reported of each.
        bool basicTutorialDone = false;
        bool questTutorialDone = false;
        int32_t basicTutorialStep = 0;
        int32_t questTutorialStep = 0;
        // Coin drops and treasures the stand-in dropped for this player and not yet picked up, by loot or
        // treasure id: only these pay. Not kept across a restart.
        std::map<uint64_t, int32_t> coinDrops, treasureDrops;
        // The furniture bag, by bag id (the kind's id): how many are not placed. Filled at the first ask.
        std::map<uint64_t, int32_t> furnitureBag;
        bool furnitureBagFilled = false;
        // The crafting levels bought, by craft id, and how many quests were claimed.
        std::map<uint64_t, int32_t> craftLevels;
        int32_t questRound = 0;
    };
    // A monster standing in a room. Its position is in the wire's units: x as the room's pixels, y
    // growing upwards.
    struct LiveMob {
        EnvMob wire;
        size_t spawn = 0;        // its entry in the room's monsters
        bool reported = false;   // a client sends mob_attack for it: the stand-in's own attacks stop
        double playerHitIn = 0;  // user_attack while a player stands in reach
        double mobHitIn = 0;     // the pushed mob_attack, likewise
    };
    struct Respawn {
        size_t spawn = 0;
        double in = 0;
    };
    struct Closing {
        uint64_t pieceId = 0;
        double in = 0;
    };
    struct LiveRoom {
        RoomRef ref;
        std::string name;
        std::string ownerName;
        int32_t maxUsers = 0;
        const EnvRoom* env = nullptr;  // environments only
        Point spawn;
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        std::vector<RoomFurni> furniture;
        std::map<uint64_t, DoorTarget> doors;
        std::set<ConnectionId> occupants;
        uint64_t ownerId = 0;  // homes only
        std::vector<LiveMob> mobs;
        std::vector<Respawn> respawns;
        std::vector<Closing> closing;  // greenhouse doors standing open
        double mobUpdateIn = 0;
        bool locked = false;  // homes only
        // Homes only: the kind of home it was made as; none for a bought one, made as the ordinary home.
        const HomeTemplate* kind = nullptr;
    };
    struct Session {
        uint64_t userId = 0;
        std::optional<RoomRef> room;
        AvatarState state;
        double walkCarry = 0;  // the part of a pixel a walk has gone beyond its last whole pixel
        // The free-coin clock: counting down from idle_coin_start, then ready from idle_coin_end until
        // the reward is taken.
        double idleCoinIn = 0;
        bool idleCoinReady = false;
    };
    using Out = std::vector<Outgoing>;

    // The requests it answers, a row each (Lobby.cpp); none for a kind it refuses.
    struct Row;
    static const Row* RowOf(Request::PayloadCase kind);
    void Login(ConnectionId from, Session& session, const Request::Login& login, Out& out);
    void JoinRoom(ConnectionId from, Session& session, const Request::JoinRoom& join, Out& out);
    void Walk(Session& session, const Request::Walk& walk, Out& out);
    int32_t NextFloor(const LiveRoom& room, int32_t y, bool up) const;
    void Action(ConnectionId from, Session& session, uint64_t pieceId, Out& out);
    void Chat(Session& session, const std::string& line, Out& out);
    void WorldSearch(const Request& request, ConnectionId from, Out& out);
    void FriendList(ConnectionId from, const Request::FriendListSetting& setting, Out& out);
    void ShopList(ConnectionId from, const Request::ShopList& list, Out& out);
    void ShopBuy(ConnectionId from, Session& session, const Request::ShopBuy& buy, Out& out);
    // The avatar shop's purchases and the new-offer marks (LobbyShop.cpp); false: not an avatar offer.
    bool ShopBuyAvatar(ConnectionId from, Session& session, const Request::ShopBuy& buy, Out& out);
    // Either shop's purchase, with what was bought put in the bag (LobbyShop.cpp).
    void ShopBuyAndKeep(ConnectionId from, Session& session, const Request::ShopBuy& buy, Out& out);
    void ShopNewCategory(ConnectionId from, Out& out);
    void Refuse(ConnectionId from, const Request& request, Out& out, const char* why = "");
    void IdleCoinReward(ConnectionId from, Session& session, Out& out);
    void QuestLogStateChange(ConnectionId from, Session& session, int state, Out& out);
    void Favorite(ConnectionId from, Session& session, Out& out);
    void UserNameChange(ConnectionId from, Session& session, const std::string& name, Out& out);
    void FirebaseUserRecord(ConnectionId from, Session& session, Out& out);
    void GiftClaim(ConnectionId from, Session& session, uint64_t giftId, Out& out);
    void MobAttack(Session& session, const Request::MobAttack& attack, Out& out);
    // A boss's reported attack also tells the room which players stand in its reach (LobbyMonsters.cpp).
    void BossSlam(LiveRoom& room, const LiveMob& mob, Out& out);
    // The drops and the effect relay (LobbyLoot.cpp).
    void MobLoot(ConnectionId from, Session& session, uint64_t lootId, Out& out);
    void MobLootCoin(ConnectionId from, Session& session, const Request::MobLootCoin& coin, Out& out);
    void MobTreasure(ConnectionId from, Session& session, uint64_t treasureId, Out& out);
    void Debugger(ConnectionId from, Session& session, const Request::Debugger& debugger, Out& out);
    void CountQuestLoots(const Player& player, QuestLog& log) const;
    // The crafting upgrades (LobbyCrafting.cpp).
    void CraftLog(ConnectionId from, Session& session, Out& out);
    void CraftLevelBuy(ConnectionId from, Session& session, uint64_t levelId, Out& out);
    CraftLevel CraftRecordOf(const Player& player, uint64_t craftId) const;
    // The sword and the shield the player fights with, into its combat record.
    void Arm(Player& player) const;
    // The quest's cycle: the reward of the player's round, REWARD with the last loot, END paying it.
    void SetQuestReward(const Player& player, QuestLog& log) const;
    void QuestLootCounted(Player& player) const;
    void MoveQuest(Player& player, QuestLog::QuestLogState state, Response::QuestLogUpdate& update);

    // The tutorial: its step reports are logged, its completions answered with the reward, and a
    // greenhouse pot left empty for the tutorial's first seed.
    void Analytics(const Session& session, const Request::Analytics& analytics);
    void TutorialComplete(ConnectionId from, Session& session, const Request::TutorialComplete& done,
                          Out& out);
    bool BasicTutorialDone(const Player& player) const;
    bool QuestTutorialDone(const Player& player) const;
    // The painting the furniture bag lists first while the basic tutorial runs; 0 otherwise.
    uint64_t TutorialPainting(const Player& player) const;
    void TutorialPot(const Player& owner, Pot& pot) const;
    // The home editor's answers (LobbyHomes.cpp).
    void FurnitureBag(ConnectionId from, Session& session, const Request& request, Out& out);
    void FurniEquip(ConnectionId from, Session& session, const Request::FurniEquip& equip, Out& out);
    void FurniMove(ConnectionId from, Session& session, const Request::FurniMove& move, Out& out);
    void FurniUnequip(ConnectionId from, Session& session, const Request::FurniUnequip& unequip, Out& out);
    void HomeSetting(ConnectionId from, Session& session, const Request::HomeSetting& setting, Out& out);
    // The home lists' searches and pins (LobbyHomeList.cpp).
    void HomeSearch(ConnectionId from, const Session& session, const Request::HomeSearch& search, Out& out);
    void HomePin(ConnectionId from, const Session& session, uint64_t homeId, Out& out);
    LiveRoom* OwnHome(const Session& session);
    Bag BagOf(uint64_t furniId, int32_t qty) const;
    bool FitsIn(const LiveRoom& room, const Furni& kind, int32_t x, int32_t y, int32_t z,
                uint64_t except) const;

    void StartIdleCoin(ConnectionId to, Session& session, Out& out) const;
    void TickIdleCoins(double seconds, Out& out);
    void TickRoom(LiveRoom& room, double seconds, Out& out);
    void TickFallen(double seconds, Out& out);
    void SpawnMob(LiveRoom& room, size_t spawn);
    // A player's hit points changed: the room hears it, and at 0 the player falls for a while.
    void Hurt(LiveRoom& room, Player& player, int32_t damage, Out& out);
    void CombatUpdate(const LiveRoom& room, const Player& player, Out& out) const;
    void JoinHome(ConnectionId from, const LiveRoom& room, Out& out) const;
    // The nearest player standing alive within `distance` room pixels of the monster, or none.
    struct Near {
        Player* player = nullptr;
        const Session* session = nullptr;
    };
    Near NearestTo(const LiveRoom& room, const EnvMob& mob, int32_t distance);
    QuestLog QuestOf(const Player& player) const;
    bool NameTaken(const std::string& name, uint64_t except) const;
    void LeaveRoom(ConnectionId from, Session& session, bool tellSelf, Out& out);
    void TellRoom(const LiveRoom& room, const Response& response, Out& out, ConnectionId except = 0) const;
    // The player of `account`, made or refreshed from what the book holds.
    Player& Take(const Account& account);
    // A free place near `spawn` on its row, a few body widths from everybody standing in `room`.
    Point FreeSpotNear(const LiveRoom& room, Point spawn, ConnectionId except) const;

    // What the accounts keep of each player and of what players share (LobbyState.cpp). A player's state
    // leaves out the clocks that run on by themselves, so an unchanged player is an unchanged text.
    std::string StateOf(const Player& player) const;
    void RestoreState(Player& player, const std::string& state);
    std::string SharedState() const;
    void RestoreShared(const std::string& state);
    // Keeps the players of `users` whose state changed, and the shared state when it changed, in one
    // change; false (and a log line) when the book could not keep it.
    bool Persist(const std::set<uint64_t>& users);
    // Reads the players of `users` and the shared state back from the book, after a change it refused.
    void Reload(const std::set<uint64_t>& users);
    std::map<uint64_t, std::string> _keptStates;  // by user id, as last kept
    std::string _keptShared;
    std::set<uint64_t> _touched;  // players whose state the clock changed, kept after the tick
    LiveRoom& MakeHome(const Player& player, const HomeTemplate& kind, uint64_t homeId);
    const HomeTemplate& KindOf(const LiveRoom& room) const { return room.kind ? *room.kind : _world.home; }
    // Every player's aquarium, when the world has one, takes an id of its own beside the first home's; the
    // bought homes' ids lie above these.
    static constexpr uint64_t kFishHomeIdOffset = 500000;
    static uint64_t FishHomeId(uint64_t homeId) { return homeId + kFishHomeIdOffset; }
    // Stands a piece of the world file in `room` under `pieceId`.
    void Place(LiveRoom& room, const Placement& piece, uint64_t pieceId) const;
    RoomModel ModelOf(const LiveRoom& room) const;
    // The room's floor and walls as collider outlines (LobbyRooms.cpp).
    static Response CollidersOf(const LiveRoom& room);
    std::optional<Point> PiecePosition(const LiveRoom& room, uint64_t pieceId) const;
    uint64_t HomePieceId(uint64_t homeId, uint64_t templateId) const { return homeId * 1000 + templateId; }

    // Private messages, the invite link and the referral reward set (LobbyChat.cpp).
    void PmSend(ConnectionId from, Session& session, const Request::PmSend& send, Out& out);
    void PmList(ConnectionId from, Session& session, const Request::PmList& list, Out& out);
    void ReferralLink(ConnectionId from, Session& session, Out& out);
    void ReferralReward(ConnectionId from, Out& out);
    // The first two guests of a run are each other's friends, so that two local clients can talk privately.
    void NoteGuest(uint64_t userId);
    void AddPairedGuest(ConnectionId from, const Request::FriendListSetting& setting,
                        Response::FriendList& list);
    // The friend graph past the paired guests: requests and friendships between players, the demo players
    // who stand as a friend, a request each way and social friends with coin gifts, the search, and the
    // social friends' coin gifts (LobbyFriends.cpp).
    struct SocialGift {
        int32_t coinsWaiting = 0;
        int64_t recvSeconds = 0;  // the last gift collected from them
        int64_t sendSeconds = 0;  // the last gift sent to them
    };
    void FriendLoginValues(Response::Login& answer) const;
    // Joining the friend room brings the player's game and social friend lists, as the server pushes them.
    void PushFriendLists(ConnectionId from, Out& out);
    void AddGraphFriends(ConnectionId from, const Request::FriendListSetting& setting,
                         Response::FriendList& list);
    void FriendSearch(ConnectionId from, const std::string& term, Out& out);
    void FriendAdd(ConnectionId from, uint64_t friendId, Out& out);
    void FriendRemove(ConnectionId from, uint64_t friendId, Out& out);
    void FbCoinSend(ConnectionId from, uint64_t friendId);
    void FbCoinRecv(ConnectionId from, uint64_t friendId, Out& out);
    void FbCoinBatch(ConnectionId from, Out& out);
    std::map<uint64_t, SocialGift>& GiftsOf(uint64_t userId);
    ::Friend FriendRecord(uint64_t self, uint64_t other) const;
    void TellFriendChange(uint64_t a, uint64_t b, Out& out);
    // A player coming or going shows as online or offline in the lists of friends who are signed in.
    void TellFriendsOnline(uint64_t userId, Out& out);
    // Where a demo player stands with one player, once that player accepted, refused or asked.
    enum class DemoStanding { AsGiven, Friend, AskedThem, Gone };
    DemoStanding StandingOf(uint64_t self, uint64_t demoId) const;
    std::map<uint64_t, std::map<uint64_t, DemoStanding>> _demoStandings;  // by player, then demo player
    std::set<std::pair<uint64_t, uint64_t>> _friendRequests;              // (asker, asked)
    std::set<std::pair<uint64_t, uint64_t>> _friendships;                 // smaller user id first
    std::map<uint64_t, std::map<uint64_t, SocialGift>> _socialGifts;      // by player, then social friend
    std::map<uint64_t, int32_t> _collectedToday;                          // social gifts a player collected

    World _world;
    std::string _serverVersion;
    LogLine _log;
    std::mutex _mutex;
    MemoryAccountBook _memory;
    AccountBook* _accounts;
    ConnectionId _nextConnection = 1;
    std::map<uint64_t, Player> _players;
    std::map<ConnectionId, Session> _sessions;
    std::map<RoomRef, LiveRoom> _rooms;
    std::map<uint64_t, std::set<uint64_t>> _favorites;  // home id to the players who favour it
    uint64_t _nextMobId = 1;
    uint64_t _nextRoomFurniId = 900000;  // furniture placed by the editor, above every template's ids
    std::string _httpBase;
    // Private messages, kept for this run only, oldest first, by the pair of players (smaller user id first).
    std::map<std::pair<uint64_t, uint64_t>, std::vector<Pm>> _conversations;
    std::vector<uint64_t> _pairedGuests;
    std::map<uint64_t, uint64_t> _pins;  // player to the one home they pinned (0: none)

public:
    // One piece of a player's avatar bag: the piece, how many are held and what trashing one pays.
    struct WardrobePiece {
        Avatar avatar;
        int32_t qty = 0;
        int32_t trashCoin = 0;
        bool trashAllow = true;
    };

private:
    // The avatar and furniture bags' answers (LobbyBag.cpp).
    void BagList(ConnectionId from, Session& session, const Request& request, Out& out);
    void AvatarEquip(ConnectionId from, Session& session, const Request::AvatarEquip& equip, Out& out);
    void AvatarUnequip(ConnectionId from, Session& session, const Request::AvatarUnequip& unequip, Out& out);
    void BagTrash(ConnectionId from, Session& session, const Request::BagTrash& trash, Out& out);
    void RelayLook(const Session& session, const Player& player, Out& out);
    // Filled with the starter's pieces and a few more at the first ask; by user id.
    std::map<uint64_t, WardrobePiece>& Wardrobe(const Player& player);
    std::map<uint64_t, std::map<uint64_t, WardrobePiece>> _wardrobes;

    // The greenhouse pots and the fishing cycle, by user id (LobbyActivities.cpp).
    struct Garden {
        std::map<int32_t, Pot> pots;         // the planted pots by index; an empty pot is absent
        std::map<uint64_t, Plant> harvests;  // by plant id, with its count
        double minuteIn = 60;                // to the next minute of growth
        int32_t minutes = 0;                 // minutes grown, which bring a pest now and then
    };
    struct Angler {
        FishCast cast;
        double biteIn = 0;                    // while ONGOING and not yet biting: the REEL push comes then
        bool biting = false;                  // REEL pushed, the reel is awaited
        double restIn = 0;                    // while END: the NEW push comes then
        std::map<uint64_t, int32_t> catches;  // by fish id
        int32_t fishCount = 0;
    };
    Garden& GardenOf(const Player& player);
    Angler& AnglerOf(uint64_t userId);
    void ActivityLoginValues(Player& player, Response::Login& answer);
    // The owner's pots and doses, as the greenhouse's join brings them.
    void GreenhouseJoin(ConnectionId from, const Player& owner, Out& out) const;
    void PotSeedCoin(ConnectionId from, Out& out);
    void PotSeedBuy(ConnectionId from, Session& session, int32_t index, Out& out);
    void PotWater(ConnectionId from, Session& session, int32_t index, Out& out);
    void PotPest(ConnectionId from, Session& session, int32_t index, Out& out);
    void PotFertilizer(ConnectionId from, Session& session, int32_t index, Out& out);
    void PotHarvest(ConnectionId from, Session& session, const Request::PotHarvest& harvest, Out& out);
    void PotRemoveDead(ConnectionId from, Session& session, int32_t index, Out& out);
    void FishBaitBuy(ConnectionId from, Session& session, uint64_t baitId, Out& out);
    void FishReel(ConnectionId from, Session& session, Out& out);
    void FishCastRush(ConnectionId from, Session& session, Out& out);
    void TickActivities(double seconds, Out& out);
    int32_t PotCount() const;
    uint64_t NextActivityRandom();
    std::map<uint64_t, Garden> _gardens;
    std::map<uint64_t, Angler> _anglers;
    uint64_t _activityRandom = 0x41D0F15Eull;

public:
    // The log books (LobbyLogBooks.cpp): a catch or a harvest counts towards the player's book.
    void CountFishCatch(uint64_t userId, uint64_t fishId);
    void CountPlantHarvest(uint64_t userId, uint64_t plantId);

private:
    struct LogBookState {
        std::map<uint64_t, int32_t> fishCounts, plantCounts;  // by fish or plant id
        std::set<int> fishClaimed, plantClaimed;              // rarity categories
        int64_t seasonalEnd = 0;                              // seconds since 1970
    };
    LogBookState& LogBookOf(uint64_t userId);
    void LogBook(ConnectionId from, Session& session, Out& out);
    void LogBookReward(ConnectionId from, Session& session, const Request::LogBookReward& claim, Out& out);
    std::map<uint64_t, LogBookState> _logBooks;  // by user id
    // The home offers and purchases, and clearing, deleting and kicking out of a home (LobbyHomeList.cpp).
    void CreateHomeList(ConnectionId from, Out& out) const;
    void CreateHomeBuy(ConnectionId from, Session& session, const Request::CreateHomeBuy& buy, Out& out);
    void HomeClear(ConnectionId from, Session& session, const Request& request, Out& out);
    void HomeDelete(ConnectionId from, Session& session, const Request& request, Out& out);
    void HomeKick(Session& session, uint64_t userId, Out& out);
    // The furniture of a home back into its owner's bag, as the room sees it go; the bags it changed.
    std::vector<Bag> TakeBackFurniture(LiveRoom& home, Player& owner, Out& out);
    // A colour home's picked colour, six hexadecimal digits; empty for any other home.
    std::string HomeColourOf(uint64_t homeId) const;
    std::map<uint64_t, std::string> _homeColours;  // by home id
    uint64_t _nextBoughtHomeId = 700000;           // bought homes, above the accounts' own homes
    // The starter avatars of new players (LobbyStarter.cpp).
    bool AvatarCreated(const Account& account) const;
    void CreateAvatarSet(ConnectionId from, Out& out);
    void CreateAvatar(ConnectionId from, Session& session, const Request::CreateAvatar& create, Out& out);
};

// One connection's bytes in, the lobby's answers out. After a bad prefix or an oversized frame it reports
// that the connection must close and reads nothing more.
class FrameHandler {
public:
    FrameHandler(Lobby& lobby, ConnectionId id, LogLine log, size_t maxFrameBytes = kMaxFrameBytes)
        : _lobby(lobby), _id(id), _log(std::move(log)), _reader(maxFrameBytes) {}

    struct Result {
        std::vector<Outgoing> outgoing;
        bool close = false;
    };
    Result Feed(std::string_view bytes);
    ConnectionId Id() const { return _id; }
    // Bytes of a frame not yet whole.
    size_t Buffered() const { return _reader.Buffered(); }

private:
    Lobby& _lobby;
    ConnectionId _id;
    LogLine _log;
    FrameReader _reader;
};

}  // namespace localstack
