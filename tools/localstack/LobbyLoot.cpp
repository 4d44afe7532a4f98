// What the stand-in answers when a player picks up a fallen monster's drops, and the effect relay the
// critical hits use: the loot counts towards the quest, the coin loot pays a fixed amount, a treasure gives
// a dose of fertiliser; coins and treasures only as dropped, once each, for the player who felled the
// monster.

#include <algorithm>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {
// What one coin drop pays.
constexpr int32_t kLootCoinAmount = 5;
// Longest effect text relayed, as long as the client reads.
constexpr size_t kMaxDebuggerBytes = 1024;
}  // namespace

void Lobby::CountQuestLoots(const Player& player, QuestLog& log) const {
    for (auto& loot : *log.mutable_quest()->mutable_loots()) {
        auto counted = player.lootCounts.find(loot.loot_id());
        loot.set_quest_log_loot_count(counted == player.lootCounts.end() ? 0 : counted->second);
    }
}

void Lobby::MobLoot(ConnectionId from, Session& session, uint64_t lootId, Out& out) {
    Player& player = _players.at(session.userId);
    const auto& wanted = _world.quest.log.quest().loots();
    auto quested = std::find_if(wanted.begin(), wanted.end(),
                                [&](const Loot& loot) { return loot.loot_id() == lootId; });
    if (quested != wanted.end()) {
        int32_t& count = player.lootCounts[lootId];
        // Beyond what the quest asks for, a pickup adds nothing.
        const int32_t target = quested->quest_loot_count();
        if (target <= 0 || count < target) ++count;
        QuestLootCounted(player);
    } else {
        _log("user " + std::to_string(session.userId) + " picked up loot " + std::to_string(lootId) +
             ", which no quest asks for");
    }
    Response response;
    auto* update = response.mutable_quest_log_update();
    *update->mutable_quest_log() = QuestOf(player);
    update->set_loot_id(lootId);
    out.push_back({from, std::move(response)});
}

namespace {

// Takes one of the drops of `id` waiting for the player; false when none waits. Neither answer has a
// refusal form: a pickup of nothing dropped is logged and not answered.
bool TakeDrop(std::map<uint64_t, int32_t>& waiting, uint64_t id) {
    auto found = waiting.find(id);
    if (found == waiting.end() || found->second <= 0) return false;
    if (--found->second == 0) waiting.erase(found);
    return true;
}

}  // namespace

void Lobby::MobLootCoin(ConnectionId from, Session& session, const Request::MobLootCoin& coin, Out& out) {
    Player& player = _players.at(session.userId);
    if (!TakeDrop(player.coinDrops, coin.loot_id())) {
        _log("user " + std::to_string(session.userId) + " picked up coin loot " +
             std::to_string(coin.loot_id()) + ", which was not dropped for it");
        return;
    }
    player.account.coin += kLootCoinAmount;
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        player.account.coin -= kLootCoinAmount;
        _log("kept back the loot coins of user " + std::to_string(session.userId) +
             ": the accounts cannot be kept (" + error.what() + ")");
        return;
    }
    Response response;
    auto* answer = response.mutable_mob_loot_coin();
    answer->set_uuid(coin.uuid());
    answer->set_coin_amount(kLootCoinAmount);
    answer->set_user_coin(player.account.coin);
    out.push_back({from, std::move(response)});
}

void Lobby::MobTreasure(ConnectionId from, Session& session, uint64_t treasureId, Out& out) {
    Player& player = _players.at(session.userId);
    if (!TakeDrop(player.treasureDrops, treasureId)) {
        _log("user " + std::to_string(session.userId) + " picked up treasure " + std::to_string(treasureId) +
             ", which was not dropped for it");
        return;
    }
    ++player.fertilizer;
    Response response;
    response.mutable_user_fertilizer()->set_user_fertilizer(player.fertilizer);
    out.push_back({from, std::move(response)});
}

void Lobby::Debugger(ConnectionId from, Session& session, const Request::Debugger& debugger, Out& out) {
    if (debugger.data().size() > kMaxDebuggerBytes) {
        _log("dropped an effect text of " + std::to_string(debugger.data().size()) + " bytes from user " +
             std::to_string(session.userId));
        return;
    }
    Response response;
    response.mutable_debugger()->set_data(debugger.data());
    if (debugger.broadcast() && session.room) {
        TellRoom(_rooms.at(*session.room), response, out);
        return;
    }
    out.push_back({from, std::move(response)});
}

}  // namespace localstack
