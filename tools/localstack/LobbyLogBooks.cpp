// What the stand-in answers for the log books: the demo fish and plants with the player's counts and the
// groups already claimed, and one reward per complete group (an avatar item, a furniture piece or a set by
// group), after which the group stands claimed in the next book. A new player starts with the trash fish
// and the common plants all found, so a group can be claimed at once.

#include <chrono>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

struct DemoEntry {
    uint64_t id;
    const char* name;
    const char* path;
    RarityCategory category;
    int32_t startCount;  // what a new player has already caught or grown
};

constexpr DemoEntry kFish[] = {
    {1, "Old Boot", "Fish_Boot", TRASH, 1}, {2, "Tin Can", "Fish_Carp", TRASH, 2},
    {3, "Carp", "Fish_Carp", COMMON, 3},    {4, "Perch", "Fish_Perch", COMMON, 0},
    {5, "Bream", "Fish_Carp", COMMON, 0},   {6, "Golden Koi", "Fish_Koi", RARE, 0},
    {7, "Moon Eel", "Fish_Carp", RARE, 0},
};

constexpr DemoEntry kPlants[] = {
    {1, "Carrot", "Carrot", COMMON, 4},       {2, "Turnip", "Carrot", COMMON, 1},
    {6, "Pumpkin", "Carrot", COMMON, 2},      {4, "Moon Lily", "Carrot", RARE, 0},
    {5, "Frost Rose", "Carrot", SEASONAL, 0},
};

// The seasonal plant ends this long after the run starts.
constexpr int64_t kSeasonalSeconds = 60 * 60 * 60;  // two and a half days
constexpr uint64_t kBookSetId = 9001;

template <size_t N>
bool Complete(const DemoEntry (&entries)[N], const std::map<uint64_t, int32_t>& counts,
              RarityCategory category) {
    for (const auto& entry : entries) {
        if (entry.category != category) continue;
        auto found = counts.find(entry.id);
        if (found == counts.end() || found->second <= 0) return false;
    }
    return true;
}

}  // namespace

Lobby::LogBookState& Lobby::LogBookOf(uint64_t userId) {
    auto [it, made] = _logBooks.try_emplace(userId);
    if (made) {
        for (const auto& fish : kFish) it->second.fishCounts[fish.id] = fish.startCount;
        for (const auto& plant : kPlants) it->second.plantCounts[plant.id] = plant.startCount;
        it->second.seasonalEnd = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count() +
                                 kSeasonalSeconds;
    }
    return it->second;
}

void Lobby::CountFishCatch(uint64_t userId, uint64_t fishId) {
    ++LogBookOf(userId).fishCounts[fishId];
}

void Lobby::CountPlantHarvest(uint64_t userId, uint64_t plantId) {
    ++LogBookOf(userId).plantCounts[plantId];
}

void Lobby::LogBook(ConnectionId from, Session& session, Out& out) {
    const LogBookState& book = LogBookOf(session.userId);
    Response response;
    auto* answer = response.mutable_log_book();
    answer->set_user_id(session.userId);
    for (const auto& entry : kFish) {
        auto* fish = answer->add_fishes();
        fish->set_fish_id(entry.id);
        fish->set_fish_name(entry.name);
        fish->set_fish_path(entry.path);
        fish->set_fish_category(entry.category);
        fish->set_fish_log_count(book.fishCounts.at(entry.id));
    }
    for (const auto& entry : kPlants) {
        auto* plant = answer->add_plants();
        plant->set_plant_id(entry.id);
        plant->set_plant_name(entry.name);
        plant->set_plant_path(entry.path);
        plant->set_plant_category(entry.category);
        plant->set_plant_log_count(book.plantCounts.at(entry.id));
        if (entry.category == SEASONAL) plant->mutable_plant_end_date_time()->set_seconds(book.seasonalEnd);
    }
    for (int category : book.fishClaimed) answer->add_fish_rewards(static_cast<RarityCategory>(category));
    for (int category : book.plantClaimed) answer->add_plant_rewards(static_cast<RarityCategory>(category));
    out.push_back({from, std::move(response)});
}

void Lobby::LogBookReward(ConnectionId from, Session& session, const Request::LogBookReward& claim,
                          Out& out) {
    LogBookState& book = LogBookOf(session.userId);
    const bool plant = claim.has_plant_category();
    const RarityCategory category = plant ? claim.plant_category() : claim.fish_category();
    auto& claimed = plant ? book.plantClaimed : book.fishClaimed;
    const bool complete =
        plant ? Complete(kPlants, book.plantCounts, category) : Complete(kFish, book.fishCounts, category);
    Response response;
    auto* reward = response.mutable_log_book_reward();
    // Only the groups that have a reward: trash, common and rare fish; common, rare and seasonal plants.
    const bool known = plant ? (category == COMMON || category == RARE || category == SEASONAL)
                             : (category == TRASH || category == COMMON || category == RARE);
    if (!known || !complete || claimed.count(category) > 0) {
        _log("no log-book reward for user " + std::to_string(session.userId) + ": group " +
             std::to_string(category) + (complete ? " already claimed" : " not complete"));
        out.push_back({from, std::move(response)});
        return;
    }
    claimed.insert(category);
    Player& player = _players.at(session.userId);
    const bool giveFurniture = plant ? category == SEASONAL : category == TRASH;
    const bool giveSet = category == RARE;
    if (giveFurniture && !_world.furni.empty()) {
        const Furni& piece = _world.furni.begin()->second;
        *reward->mutable_furni() = piece;
        ++player.furnitureBag[piece.furni_id()];
    } else if (giveSet) {
        auto* set = reward->mutable_set_of_avatar();
        set->mutable_set()->set_set_id(kBookSetId);
        set->mutable_set()->set_set_name(plant ? "Gardener set" : "Angler set");
        set->mutable_set()->set_set_description("For completing a rare collection");
        for (const auto& piece : _world.starter.avatars) *set->add_avatars() = piece;
    } else {
        // The starter's first piece that is not a skin: the content has its picture.
        for (const auto& piece : _world.starter.avatars) {
            if (piece.category().category_type() == Category::SKIN) continue;
            *reward->mutable_avatar() = piece;
            break;
        }
    }
    out.push_back({from, std::move(response)});
}

}  // namespace localstack
