// What the stack plays beyond walking about: the free-coin clock, the quest and the gifts of the login, name
// changes, favourites, the greenhouse home and its door, the fights of the forest and the social link. The
// shipped world with its clocks made short, so every wait below waits for the push it checks.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;
using Duration = WireClient::Duration;

constexpr uint64_t kForest = 3;
constexpr int32_t kStarterCoin = 1500;
constexpr int32_t kStarterHp = 100;

class LocalPlay : public localstacktest::StackFixture {
protected:
    // `change` edits the shipped world before the stack reads it.
    void Start(const std::function<void(nlohmann::json&)>& change = {}) {
        StartStackOnShippedWorld(
            [&](nlohmann::json& world) {
                world["idleCoin"]["seconds"] = 2;
                // the town as a player who has done the tutorials sees it
                world["starter"]["tutorialDone"] = true;
                auto& combat = world["combat"];
                combat["updateSeconds"] = 0.3;
                combat["playerHitSeconds"] = 0.2;
                combat["mobHitSeconds"] = 0.3;
                combat["reviveSeconds"] = 0.5;
                combat["respawnSeconds"] = 0.5;
                if (change) change(world);
            },
            {"--tick-ms", "20"});
    }

    std::unique_ptr<WireClient> SignedIn(const std::string& token, Response* login = nullptr) {
        auto client = std::make_unique<WireClient>(stack->GamePort());
        auto answer = client->Login(token);
        EXPECT_TRUE(answer && answer->login().success());
        if (login && answer) *login = *answer;
        return client;
    }

    // Sends a ping and returns everything that came before its pong: what a request left unanswered
    // shows as nothing of its kind there.
    static std::vector<Response> UntilPong(WireClient& client, int64_t mark) {
        Request ping;
        ping.mutable_ping()->mutable_client_timestamp()->set_seconds(mark);
        client.Send(ping);
        std::vector<Response> before;
        while (auto next = client.Next()) {
            if (next->has_pong() && next->pong().client_timestamp().seconds() == mark) return before;
            before.push_back(*next);
        }
        ADD_FAILURE() << "no pong " << mark;
        return before;
    }
    static bool Holds(const std::vector<Response>& responses, Response::PayloadCase kind) {
        return std::any_of(responses.begin(), responses.end(),
                           [&](const Response& r) { return r.payload_case() == kind; });
    }
};

Request Claim(uint64_t gift) {
    Request request;
    request.mutable_gift_claim()->set_gift_id(gift);
    return request;
}

Request Rename(const std::string& name) {
    Request request;
    request.mutable_user_name_change()->set_user_name(name);
    return request;
}

TEST_F(LocalPlay, LoginOffersAQuestACastGiftsAndFreeCoinsEveryCycle) {
    Start();
    Response login;
    auto client = SignedIn("guest:coins", &login);
    const auto& answer = login.login();
    EXPECT_EQ(answer.user_coin(), kStarterCoin);
    EXPECT_TRUE(answer.user_name_allow_change());
    ASSERT_TRUE(answer.has_quest_log());
    EXPECT_EQ(answer.quest_log().quest_log_state(), QuestLog::NEW);
    EXPECT_NE(answer.quest_log().quest().quest_id(), 0u);
    ASSERT_TRUE(answer.has_fish_cast());
    EXPECT_EQ(answer.fish_cast().fish_cast_state(), FishCast::NEW);
    ASSERT_EQ(answer.gifts_size(), 2);

    // The clock starts with the login; a reward asked for before its end is not answered.
    const auto start = client->NextOf(Response::kIdleCoinStart);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->idle_coin_start().seconds(), 2);
    Request reward;
    reward.mutable_idle_coin_reward();
    client->Send(reward);
    const auto early = UntilPong(*client, 1);
    EXPECT_FALSE(Holds(early, Response::kIdleCoinReward));
    if (!Holds(early, Response::kIdleCoinEnd)) {
        ASSERT_TRUE(client->NextOf(Response::kIdleCoinEnd));
    }

    int32_t balance = kStarterCoin;
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        if (cycle > 0) {
            ASSERT_TRUE(client->NextOf(Response::kIdleCoinEnd));
        }
        client->Send(reward);
        const auto paid = client->NextOf(Response::kIdleCoinReward);
        ASSERT_TRUE(paid);
        balance += 100;
        EXPECT_EQ(paid->idle_coin_reward().idle_coin_per_interval() + paid->idle_coin_reward().bonus(), 100);
        EXPECT_EQ(paid->idle_coin_reward().user_coin(), balance);
        const auto again = client->NextOf(Response::kIdleCoinStart);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->idle_coin_start().seconds(), 2);
    }

    // Gifts pay once; a gift claimed again or one that does not exist is no success.
    const uint64_t first = answer.gifts(0).gift_id();
    client->Send(Claim(first));
    const auto claimed = client->NextOf(Response::kGiftClaim);
    ASSERT_TRUE(claimed);
    EXPECT_TRUE(claimed->gift_claim().success());
    EXPECT_EQ(claimed->gift_claim().gift_id(), first);
    EXPECT_EQ(claimed->gift_claim().gift_coin(), 50);
    EXPECT_EQ(claimed->gift_claim().user_coin(), balance + 50);
    for (uint64_t gift : {first, uint64_t{777}}) {
        client->Send(Claim(gift));
        const auto refused = client->NextOf(Response::kGiftClaim);
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->gift_claim().success()) << gift;
        EXPECT_EQ(refused->gift_claim().user_coin(), balance + 50) << gift;
    }

    // The quest moves to the state asked for; a state that is none is not answered.
    Request change;
    change.mutable_quest_log_state_change()->set_quest_log_state(QuestLog::ONGOING);
    client->Send(change);
    const auto update = client->NextOf(Response::kQuestLogUpdate);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->quest_log_update().quest_log().quest_log_state(), QuestLog::ONGOING);
    EXPECT_EQ(update->quest_log_update().quest_log().quest().quest_id(),
              answer.quest_log().quest().quest_id());
    change.mutable_quest_log_state_change()->set_quest_log_state(static_cast<QuestLog::QuestLogState>(9));
    client->Send(change);
    EXPECT_FALSE(Holds(UntilPong(*client, 2), Response::kQuestLogUpdate));

    // Signing in again, the claimed gift is gone, the quest kept its state and the coins their sum.
    auto back = SignedIn("guest:coins", &login);
    ASSERT_EQ(login.login().gifts_size(), 1);
    EXPECT_NE(login.login().gifts(0).gift_id(), first);
    EXPECT_EQ(login.login().quest_log().quest_log_state(), QuestLog::ONGOING);
    EXPECT_EQ(login.login().user_coin(), balance + 50);
}

// The world file's clock offset moves the login's server time, so night can be seen at once; without it
// the stand-in tells its own clock.
TEST_F(LocalPlay, ClockOffsetShiftsTheLoginsServerTime) {
    for (int offset : {0, 30, -45}) {
        Start([offset](nlohmann::json& world) { world["clockOffsetMinutes"] = offset; });
        Response login;
        auto client = SignedIn("guest:clock" + std::to_string(offset + 100), &login);
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        EXPECT_NEAR(static_cast<double>(login.login().server_timestamp().seconds() - now), offset * 60.0, 5)
            << offset;
        client.reset();
        EXPECT_EQ(stack->Stop(), 0) << StackLog();
        stack.reset();
    }
}

TEST_F(LocalPlay, NameChangeRefusesTakenAndInvalidNamesAndAllowsOneChange) {
    Start();
    Response otherLogin;
    auto other = SignedIn("guest:other", &otherLogin);
    const std::string otherName = otherLogin.login().user().user_name();
    Response login;
    auto client = SignedIn("guest:renamer", &login);
    const uint64_t userId = login.login().user().user_id();
    ASSERT_TRUE(client->Join(RoomKey::ENV, 1));
    ASSERT_TRUE(other->Join(RoomKey::ENV, 1));

    struct Case {
        std::string name;
        Error error;
    };
    const Case refused[] = {
        {"Mira", NAME_TAKEN},     // a friend of the world file
        {"mIRA", NAME_TAKEN},     // in any case
        {otherName, NAME_TAKEN},  // another guest
        {"a<b", NAME_INVALID},    // markup
        {"Rowan>", NAME_INVALID},
        {"ab", NAME_INVALID},  // too short
        {std::string(21, 'x'), NAME_INVALID},
        {"Rowan \xF0\x9F\x8C\xB1 Ashgrove Lee", NAME_INVALID},  // 20 characters, 21 units
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        client->Send(Rename(c.name));
        const auto answer = client->NextOf(Response::kUserNameChange);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->user_name_change().success());
        EXPECT_EQ(answer->user_name_change().error(), c.error);
    }

    // Twenty units, one of them written in four bytes and counted as two, is long enough to pass.
    const std::string name = "Rowan \xF0\x9F\x8C\xB1 Ashgrove Le";
    client->Send(Rename(name));
    const auto done = client->NextOf(Response::kUserNameChange);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->user_name_change().success());
    EXPECT_EQ(done->user_name_change().user_name(), name);
    const auto seen = other->NextOf(Response::kUserUpdate);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->user_update().user().user_id(), userId);
    EXPECT_EQ(seen->user_update().user().user_name(), name);

    client->Send(Rename("Second Try"));
    const auto second = client->NextOf(Response::kUserNameChange);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->user_name_change().success());
    EXPECT_EQ(second->user_name_change().error(), CHANGE_USER_NAME);

    auto back = SignedIn("guest:renamer", &login);
    EXPECT_EQ(login.login().user().user_name(), name);
    EXPECT_FALSE(login.login().user_name_allow_change());
}

TEST_F(LocalPlay, HomeIsAGreenhouseOthersCanFavour) {
    Start();
    Response login;
    auto owner = SignedIn("guest:gardener", &login);
    const uint64_t homeId = login.login().home_id();
    const uint64_t ownerId = login.login().user().user_id();
    auto visitor = SignedIn("guest:visitor");

    for (auto* client : {owner.get(), visitor.get()}) {
        const auto joined = client->Join(RoomKey::HOME, homeId);
        ASSERT_TRUE(joined && joined->join_room().success());
        const auto setting = client->NextOf(Response::kHomeSetting);
        ASSERT_TRUE(setting);
        EXPECT_TRUE(setting->home_setting().success());
        const auto& home = setting->home_setting().home();
        EXPECT_EQ(home.home_id(), homeId);
        EXPECT_EQ(home.user().user_id(), ownerId);
        EXPECT_TRUE(home.user().has_user_combat());
        EXPECT_EQ(home.create_home_function(), CreateHome::PLANT);
        EXPECT_GT(home.max_x(), 0);
        // The furnished height: max_y its top edge, above min_y, its bottom edge (y grows downwards).
        EXPECT_GT(home.min_y(), home.max_y());
        const auto levels = client->NextOf(Response::kCraftLevelPlant);
        ASSERT_TRUE(levels);
        ASSERT_EQ(levels->craft_level_plant().craft_levels_size(), 3);
        const auto& pot = levels->craft_level_plant().craft_levels(0);
        EXPECT_EQ(pot.craft().craft_effect_type(), Craft::PLANT_POT);
        EXPECT_EQ(pot.craft_level_effect(), 6.0);
        const auto pots = client->NextOf(Response::kPotAdd);
        ASSERT_TRUE(pots);
        ASSERT_EQ(pots->pot_add().pots_size(), 4);
        for (const auto& planted : pots->pot_add().pots()) EXPECT_TRUE(planted.has_plant());
        ASSERT_TRUE(client->NextOf(Response::kRoomFurniAdd));
    }

    // The owner cannot favour the own home: no answer.
    Request favorite;
    favorite.mutable_favorite();
    owner->Send(favorite);
    EXPECT_FALSE(Holds(UntilPong(*owner, 1), Response::kFavorite));
    // The visitor's favourite toggles.
    for (const auto& [on, count] : {std::pair{true, 1}, std::pair{false, 0}}) {
        visitor->Send(favorite);
        const auto answer = visitor->NextOf(Response::kFavorite);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->favorite().on(), on);
        EXPECT_EQ(answer->favorite().count(), count);
    }
}

TEST_F(LocalPlay, GreenhouseDoorOpensAndClosesByItself) {
    Start();
    auto client = SignedIn("guest:door");
    ASSERT_TRUE(client->Join(RoomKey::ENV, 1));
    const auto pieces = client->NextOf(Response::kRoomFurniAdd);
    ASSERT_TRUE(pieces);
    uint64_t door = 0, open = 0;
    for (const auto& piece : pieces->room_furni_add().room_furnis()) {
        if (piece.furni().furni_action() != Furni::GREENHOUSE) continue;
        door = piece.room_furni_id();
        ASSERT_FALSE(piece.furni().furni_states().empty());
        EXPECT_EQ(piece.furni().furni_states(0).furni_state_type(), FurniState::OPEN);
        open = piece.furni().furni_states(0).furni_state_id();
    }
    ASSERT_NE(door, 0u);
    Request use;
    use.mutable_action()->set_room_furni_id(door);
    client->Send(use);
    const auto opened = client->NextOf(Response::kRoomFurniState);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->room_furni_state().room_furni().room_furni_id(), door);
    EXPECT_EQ(opened->room_furni_state().room_furni().furni_state_id(), open);
    const auto closed = client->NextOf(Response::kRoomFurniState);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->room_furni_state().room_furni().room_furni_id(), door);
    EXPECT_EQ(closed->room_furni_state().room_furni().furni_state_id(), 0u);
}

// The forest's first monster stands where a player arrives, so the fight starts with the join; the second
// stays out of reach.
void MonsterAtTheSpawn(nlohmann::json& world) {
    for (auto& room : world["rooms"])
        if (room["id"] == kForest) room["monsters"][0]["x"] = room["spawn"][0];
}

TEST_F(LocalPlay, ForestMonstersFightFallDropLootAndComeBack) {
    Start([](nlohmann::json& world) {
        MonsterAtTheSpawn(world);
        world["combat"]["mobHitDamage"] = 60;  // two hits fell the player
    });
    Response login;
    auto client = SignedIn("guest:fighter", &login);
    const uint64_t userId = login.login().user().user_id();
    const auto joined = client->Join(RoomKey::ENV, kForest);
    ASSERT_TRUE(joined && joined->join_room().success());
    const auto added = client->NextOf(Response::kEnvMobAdd);
    ASSERT_TRUE(added);
    ASSERT_EQ(added->env_mob_add().env_mobs_size(), 2);
    const EnvMob near = added->env_mob_add().env_mobs(0);
    const EnvMob far = added->env_mob_add().env_mobs(1);
    EXPECT_EQ(near.env_mob_y(), -960);  // monsters' y grows upwards
    EXPECT_TRUE(near.has_mob());
    EXPECT_EQ(near.hp(), near.mob().mob_hp());

    // Fight to the end: the player hits 2 at a time, the monster 60; the player falls, comes back full,
    // and fights on until the monster falls. The first update names the player as the near monster's
    // target and nobody as the far one's.
    std::vector<int32_t> monsterHp, playerHp, combatHp;
    bool fell = false, revived = false, updated = false;
    std::optional<Response> removed;
    while (!removed) {
        auto next = client->Next();
        ASSERT_TRUE(next) << "the fight stopped";
        switch (next->payload_case()) {
            case Response::kEnvMobUpdate:
                if (updated) break;
                updated = true;
                ASSERT_EQ(next->env_mob_update().env_mobs_size(), 2);
                for (const auto& mob : next->env_mob_update().env_mobs())
                    EXPECT_EQ(mob.aggro_user_id(),
                              mob.env_mob_id() == near.env_mob_id() ? int64_t(userId) : 0);
                break;
            case Response::kUserAttack:
                EXPECT_EQ(next->user_attack().user_id(), userId);
                EXPECT_EQ(next->user_attack().env_mob_id(), near.env_mob_id());
                monsterHp.push_back(next->user_attack().hp());
                break;
            case Response::kMobAttack:
                EXPECT_EQ(next->mob_attack().user_id(), userId);
                EXPECT_EQ(next->mob_attack().request_mob_attack().env_mob_id(), near.env_mob_id());
                playerHp.push_back(next->mob_attack().hp());
                break;
            case Response::kUserCombatUpdate: {
                const auto& combat = next->user_combat_update().user_combat();
                EXPECT_EQ(next->user_combat_update().user_id(), userId);
                combatHp.push_back(combat.hp());
                if (combat.hp() == 0) {
                    EXPECT_GT(combat.dead_timestamp(), 0);
                    fell = true;
                } else if (fell && combat.hp() == kStarterHp) {
                    EXPECT_EQ(combat.dead_timestamp(), 0);
                    revived = true;
                }
                break;
            }
            case Response::kEnvMobRemove:
                removed = next;
                break;
            default:
                break;
        }
    }
    EXPECT_EQ(removed->env_mob_remove().env_mob_id(), near.env_mob_id());
    EXPECT_EQ(removed->env_mob_remove().reason(), Response::EnvMobRemove::KILL);
    std::vector<int32_t> expected;
    for (int32_t hp = near.hp() - 2; hp >= 0; hp -= 2) expected.push_back(hp);
    EXPECT_EQ(monsterHp, expected);
    ASSERT_GE(playerHp.size(), 2u);
    EXPECT_EQ(playerHp[0], 40);
    EXPECT_EQ(playerHp[1], 0);
    EXPECT_TRUE(updated);
    EXPECT_TRUE(fell);
    EXPECT_TRUE(revived);
    // Every attack on the player is followed by the player's combat record.
    EXPECT_GE(combatHp.size(), playerHp.size());

    const auto drop = client->NextOf(Response::kMobDrop);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->mob_drop().env_mob_id(), near.env_mob_id());
    ASSERT_EQ(drop->mob_drop().loots_size(), 2);
    EXPECT_NE(drop->mob_drop().loots(0).loot_id(), 315u);
    EXPECT_EQ(drop->mob_drop().loots(1).loot_id(), 315u);
    EXPECT_EQ(drop->mob_drop().treasure().treasure_type(), Treasure::FERTILIZER);

    const auto respawned = client->NextOf(Response::kEnvMobAdd);
    ASSERT_TRUE(respawned);
    ASSERT_EQ(respawned->env_mob_add().env_mobs_size(), 1);
    const auto& fresh = respawned->env_mob_add().env_mobs(0);
    EXPECT_NE(fresh.env_mob_id(), near.env_mob_id());
    EXPECT_NE(fresh.env_mob_id(), far.env_mob_id());
    EXPECT_EQ(fresh.hp(), near.mob().mob_hp());
    EXPECT_EQ(fresh.env_mob_x(), near.env_mob_x());
}

TEST_F(LocalPlay, AReportedMonsterAttackIsAnsweredToTheRoomAndStopsThePushedOnes) {
    Start([](nlohmann::json& world) {
        MonsterAtTheSpawn(world);
        world["mobs"][0]["hp"] = 30;  // it lasts three seconds: time enough to report it on a busy machine
    });
    Response login;
    auto client = SignedIn("guest:reporter", &login);
    const uint64_t userId = login.login().user().user_id();
    auto watcher = SignedIn("guest:watcher");
    ASSERT_TRUE(client->Join(RoomKey::ENV, kForest));
    const auto added = client->NextOf(Response::kEnvMobAdd);
    ASSERT_TRUE(added);
    const uint64_t mobId = added->env_mob_add().env_mobs(0).env_mob_id();
    // The watcher walks in from the east and stands by the forest's right edge, out of every reach.
    Request east;
    east.mutable_join_room()->mutable_room_key()->set_id(kForest);
    east.mutable_join_room()->set_src_direction(LEFT);
    watcher->Send(east);
    ASSERT_TRUE(watcher->NextOf(Response::kJoinRoom));

    Request report;
    report.mutable_mob_attack()->set_env_mob_id(mobId);
    report.mutable_mob_attack()->set_mob_attack_x(-1);
    report.mutable_mob_attack()->set_mob_attack_y(-1);
    report.mutable_mob_attack()->set_mob_attack_facing(LEFT);
    client->Send(report);
    // The echo reaches the whole room, carrying the report whole.
    for (auto* peer : {client.get(), watcher.get()}) {
        std::optional<Response> echo;
        while ((echo = peer->NextOf(Response::kMobAttack)) &&
               echo->mob_attack().request_mob_attack().mob_attack_x() != -1) {
        }
        ASSERT_TRUE(echo);
        EXPECT_EQ(echo->mob_attack().user_id(), userId);
        EXPECT_EQ(echo->mob_attack().request_mob_attack().env_mob_id(), mobId);
        EXPECT_EQ(echo->mob_attack().request_mob_attack().mob_attack_facing(), LEFT);
        EXPECT_LT(echo->mob_attack().hp(), kStarterHp);
    }
    // From the echo on, the stand-in pushes no attack of that monster until it falls.
    std::optional<Response> next;
    while ((next = client->Next()) && !next->has_env_mob_remove()) {
        if (next->has_mob_attack()) {
            EXPECT_NE(next->mob_attack().request_mob_attack().env_mob_id(), mobId)
                << "pushed after the report";
        }
    }
    ASSERT_TRUE(next);
    EXPECT_EQ(next->env_mob_remove().env_mob_id(), mobId);

    // A report of a monster that is not in the room is not answered.
    report.mutable_mob_attack()->set_env_mob_id(99999);
    client->Send(report);
    for (const auto& r : UntilPong(*client, 1)) {
        if (r.has_mob_attack()) {
            EXPECT_NE(r.mob_attack().request_mob_attack().env_mob_id(), 99999u);
        }
    }
}

TEST_F(LocalPlay, LinksPayOnceAndLaterWindowsGetEmptyLists) {
    Start();
    auto client = SignedIn("guest:linker");
    Request link;
    link.mutable_firebase_user_record();
    client->Send(link);
    const auto first = client->NextOf(Response::kFirebaseUserRecord);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->firebase_user_record().user_coin(), kStarterCoin + 500);
    EXPECT_FALSE(first->firebase_user_record().user_facebook_uid().empty());
    const std::string picture = first->firebase_user_record().facebook_picture_url();
    ASSERT_TRUE(picture.starts_with(stack->HttpBase())) << picture;
    client->Send(link);
    const auto second = client->NextOf(Response::kFirebaseUserRecord);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->firebase_user_record().user_coin(), 0);

    httplib::Client http("127.0.0.1", stack->HttpPort());
    const auto image = http.Get("/" + picture.substr(stack->HttpBase().size()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status, 200);
    EXPECT_TRUE(image->body.starts_with("\x89PNG"));
    const auto news = http.Get("/news");
    ASSERT_TRUE(news);
    EXPECT_EQ(news->status, 200);
    EXPECT_TRUE(news->get_header_value("Content-Type").starts_with("text/html"));

    Request book;
    book.mutable_log_book();
    client->Send(book);
    const auto books = client->NextOf(Response::kLogBook);
    ASSERT_TRUE(books);
    // The log book holds the demo fish and plants; the crafting list its crafts.
    EXPECT_FALSE(books->log_book().fishes().empty() || books->log_book().plants().empty());
    Request crafting;
    crafting.mutable_craft_log();
    client->Send(crafting);
    const auto levels = client->NextOf(Response::kCraftLog);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->craft_log().craft_levels_size(), 9)
        << "five greenhouse crafts, the bag and three quest ones";
    for (AssetType type : {AVATAR, FURNI}) {
        Request bag;
        bag.mutable_bag_list()->set_asset_type(type);
        client->Send(bag);
        const auto bags = client->NextOf(Response::kBagList);
        ASSERT_TRUE(bags);
        EXPECT_EQ(bags->bag_list().asset_type(), type);
        // The furniture bag is the home editor's, the avatar bag the wardrobe's; the stand-in fills both.
        EXPECT_FALSE(bags->bag_list().bags().empty());
    }
}

}  // namespace
