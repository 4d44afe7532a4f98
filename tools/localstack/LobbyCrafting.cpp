// What the stand-in answers about crafting upgrades and the quest that earns their tokens. The crafting log
// lists every craft at its next level (or its top level once bought), and buying a level checks the order,
// the requirement and the tokens. The quest turns to REWARD with its last loot; END pays the reward and
// brings the next quest as NEW, whose reward goes round tokens, coins, an avatar item and furniture. The
// levels bought and the quest round are kept with the player in the book, beside the balances. A player
// fights with the sword's level (level 1 before any is bought) and the shield once bought: both travel in
// the player's combat record, named after the combat templates of the content.

#include <algorithm>
#include <cstdint>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

struct CraftLine {
    uint64_t id;
    const char* name;
    const char* description;
    Craft::CraftEffectType effect;
    Craft::CraftCategory category;
    double effectPerLevel;  // the level's effect is level x this
    uint64_t parentId = 0;  // a craft that must reach parentLevel first
    int32_t parentLevel = 0;
    const char* furniPath = nullptr;  // the level's template without its level; "crafting/" + name if none
};

constexpr int32_t kMaxLevel = 10;

// The greenhouse crafts, the fishing bag and three quest crafts, the shield needing the weapon at level 2.
const CraftLine kCrafts[] = {
    {1, "Pottery Potter", "Increase number of pots on the rack to {craftLevelEffect}", Craft::PLANT_POT,
     Craft::PLANT, 2},
    {2, "Quick Can", "Water {craftLevelEffect}% faster", Craft::PLANT_WATER_SPEED, Craft::PLANT, 0.1},
    {3, "Big Can", "Water lasts {craftLevelEffect}% longer", Craft::PLANT_WATER, Craft::PLANT, 0.1},
    {4, "Bug Spray", "{craftLevelEffect}% fewer pests", Craft::PLANT_PEST, Craft::PLANT, 0.05},
    {5, "Lucky Soil", "{craftLevelEffect}% more rare plants", Craft::PLANT_RARE, Craft::PLANT, 0.02},
    {6, "Fishing Bag", "Carry {craftLevelEffect} more fish", Craft::QUEST_HP_REGEN, Craft::FISH, 1},
    {7, "Sword Of Might", "Hit {craftLevelEffect} harder", Craft::QUEST_WEAPON, Craft::QUEST, 1, 0, 0,
     "Weapon_Combat"},
    {8, "Shield Of Bravery", "Block off {craftLevelEffect} of damage from attacks", Craft::QUEST_SHIELD,
     Craft::QUEST, 1, 7, 2, "Shield_Combat"},
    {9, "Hearty Stew", "{craftLevelEffect} more hit points", Craft::QUEST_HP, Craft::QUEST, 5},
};

// A level's id names its craft and its number.
uint64_t LevelId(uint64_t craftId, int32_t level) {
    return craftId * 100 + static_cast<uint64_t>(level);
}

const CraftLine* LineOf(uint64_t craftId) {
    for (const auto& line : kCrafts)
        if (line.id == craftId) return &line;
    return nullptr;
}

// The icon's picture in the placeholder content: "Craft_" and the name without its blanks.
std::string IconName(const CraftLine& line) {
    std::string name = "Craft_";
    for (const char* c = line.name; *c; ++c)
        if (*c != ' ') name += *c;
    return name;
}

CraftLevel LevelRecord(const CraftLine& line, int32_t level, bool owned) {
    CraftLevel record;
    record.set_craft_level_id(LevelId(line.id, level));
    record.set_craft_level(level);
    record.set_craft_level_thumbnail_path(IconName(line));
    record.set_craft_level_furni_path(line.furniPath ? std::string(line.furniPath)
                                                     : std::string("crafting/") + line.name);
    record.set_craft_level_effect(line.effectPerLevel * level);
    record.set_craft_level_token_amount(level);  // level N costs N tokens
    record.set_craft_log_buy(owned);
    record.set_level_max(kMaxLevel);
    auto* craft = record.mutable_craft();
    craft->set_craft_id(line.id);
    craft->set_craft_name(line.name);
    craft->set_craft_effect_type(line.effect);
    craft->set_craft_description(line.description);
    craft->set_craft_category(line.category);
    if (const CraftLine* parent = line.parentId ? LineOf(line.parentId) : nullptr) {
        // The requirement is the parent's level itself, as the buyable record of that level.
        CraftLevel required = LevelRecord(*parent, line.parentLevel, false);
        *craft->mutable_parent_craft_level() = std::move(required);
    }
    return record;
}

constexpr int32_t kQuestTokens = 3;
constexpr uint64_t kSwordCraft = 7;
constexpr uint64_t kShieldCraft = 8;

}  // namespace

void Lobby::SetQuestReward(const Player& player, QuestLog& log) const {
    log.set_quest_log_id(log.quest_log_id() + static_cast<uint64_t>(player.questRound));
    switch (player.questRound % 4) {
        case 0:
            log.set_token(kQuestTokens);
            break;
        case 1:
            // The world's own coins, or a few when it names none.
            log.set_coin(log.coin() > 0 ? log.coin() : 100);
            break;
        case 2:
            if (!_world.starter.avatars.empty()) {
                *log.mutable_avatar() = _world.starter.avatars.back();
            } else {
                log.mutable_avatar()->set_avatar_name("Quest Hat");
            }
            log.mutable_avatar()->set_avatar_description("A keepsake of the forest quest");
            break;
        default:
            log.mutable_furni()->set_furni_id(1);
            log.mutable_furni()->set_furni_name("Forest Lantern");
            log.mutable_furni()->set_furni_description("It glows like the woods at dusk");
            break;
    }
}

void Lobby::QuestLootCounted(Player& player) const {
    if (player.questState != QuestLog::ONGOING) return;
    const auto& loots = _world.quest.log.quest().loots();
    const bool all = std::all_of(loots.begin(), loots.end(), [&](const Loot& loot) {
        auto counted = player.lootCounts.find(loot.loot_id());
        return counted != player.lootCounts.end() && counted->second >= loot.quest_loot_count();
    });
    if (all) player.questState = QuestLog::REWARD;
}

void Lobby::MoveQuest(Player& player, QuestLog::QuestLogState state, Response::QuestLogUpdate& update) {
    if (state != QuestLog::END || player.questState != QuestLog::REWARD) {
        player.questState = state;
        return;
    }
    QuestLog claimed = _world.quest.log;
    SetQuestReward(player, claimed);
    const Account before = player.account;
    if (claimed.has_token()) player.account.craftToken += claimed.token();
    if (claimed.has_coin()) player.account.coin += claimed.coin();
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        player.account = before;
        _log("kept the quest of user " + std::to_string(player.account.userId) +
             " at REWARD: the accounts cannot be kept (" + error.what() + ")");
        return;
    }
    ++player.questRound;
    player.lootCounts.clear();
    player.questState = QuestLog::NEW;
    update.set_user_craft_token(player.account.craftToken);
    update.set_user_coin(player.account.coin);
}

void Lobby::Arm(Player& player) const {
    auto* combat = player.user.mutable_user_combat();
    combat->clear_active_craft_levels();
    const auto owned = [&](uint64_t craftId) {
        auto found = player.craftLevels.find(craftId);
        return found == player.craftLevels.end() ? 0 : found->second;
    };
    *combat->add_active_craft_levels() =
        LevelRecord(*LineOf(kSwordCraft), std::max(1, owned(kSwordCraft)), true);
    if (owned(kShieldCraft) > 0)
        *combat->add_active_craft_levels() = LevelRecord(*LineOf(kShieldCraft), owned(kShieldCraft), true);
}

CraftLevel Lobby::CraftRecordOf(const Player& player, uint64_t craftId) const {
    const CraftLine& line = *LineOf(craftId);
    auto owned = player.craftLevels.find(craftId);
    const int32_t level = owned == player.craftLevels.end() ? 0 : owned->second;
    return level >= kMaxLevel ? LevelRecord(line, kMaxLevel, true) : LevelRecord(line, level + 1, false);
}

void Lobby::CraftLog(ConnectionId from, Session& session, Out& out) {
    const Player& player = _players.at(session.userId);
    Response response;
    auto* log = response.mutable_craft_log();
    for (const auto& line : kCrafts) *log->add_craft_levels() = CraftRecordOf(player, line.id);
    out.push_back({from, std::move(response)});
}

void Lobby::CraftLevelBuy(ConnectionId from, Session& session, uint64_t levelId, Out& out) {
    Player& player = _players.at(session.userId);
    Response response;
    auto* answer = response.mutable_craft_level_buy();
    const auto refuse = [&](const std::string& why) {
        _log("user " + std::to_string(session.userId) + " could not buy craft level " +
             std::to_string(levelId) + ": " + why);
        answer->set_success(false);
        answer->set_error(INSUFFICIENT_CRAFT_TOKEN);
        answer->set_user_craft_token(player.account.craftToken);
        out.push_back({from, std::move(response)});
    };
    const CraftLine* line = LineOf(levelId / 100);
    if (!line) return refuse("no such craft");
    const auto level = static_cast<int32_t>(levelId % 100);
    const int32_t owned = player.craftLevels.contains(line->id) ? player.craftLevels.at(line->id) : 0;
    if (level != owned + 1 || level > kMaxLevel) return refuse("not the next level");
    if (line->parentId) {
        const int32_t parentOwned =
            player.craftLevels.contains(line->parentId) ? player.craftLevels.at(line->parentId) : 0;
        if (parentOwned < line->parentLevel) return refuse("its requirement is not met");
    }
    const int32_t price = level;
    if (player.account.craftToken < price) return refuse("not enough tokens");
    player.account.craftToken -= price;
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        player.account.craftToken += price;
        return refuse(std::string("the accounts cannot be kept (") + error.what() + ")");
    }
    player.craftLevels[line->id] = level;
    Arm(player);
    answer->set_success(true);
    answer->set_user_craft_token(player.account.craftToken);
    *answer->mutable_craft_level() = CraftRecordOf(player, line->id);
    out.push_back({from, std::move(response)});
}

}  // namespace localstack
