// What the stand-in answers in the greenhouse and at the wharf. The greenhouse's pots start from the world
// file and are kept with the player: a seed costs coins and plants a carrot, water and pests are tended,
// fertiliser and the clock bring levels, a plant is sold or harvested for a furniture piece, a dead one is
// cleared. The fisherman's cycle: a bait is bought, the fish bites a few seconds later, the reel wins or
// loses, and the fisherman rests a minute (or is rushed with cash) before the next cast. Outcomes come from a
// seeded source, so a run of the stack plays the same way every time.

#include <algorithm>
#include <chrono>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

// Wall-clock seconds since the epoch, used for the times put into messages. The countdowns don't
// read it; they run on the seconds handed to TickActivities.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The greenhouse.
constexpr int32_t kSeedCoins = 50;
// A seed starts at level 1 and gains a level per watered minute, so it is full grown after nine
// minutes.
constexpr int32_t kMaxLevel = 10;
constexpr int32_t kFullWater = 10000;
constexpr int32_t kWaterPerPour = 1000;
// Fresh water of 5000 lasts ten minutes at this rate. An untended carrot is ripe at the ninth
// minute with 500 left and runs dry at the tenth.
constexpr int32_t kWaterDrainPerMinute = 500;
constexpr int32_t kFreshWater = 5000;
constexpr int32_t kPestEveryMinutes = 3;  // one more pest on each growing plant this often
constexpr int32_t kMaxPests = 5;
constexpr int32_t kSeedCoinReward = 20;
// Tokens a sale pays before the doubling: the stand-in's plants sell for coins only.
constexpr int32_t kSaleTokens = 0;
constexpr int32_t kStartingFertilizer = 3;
constexpr int32_t kFertilizerMinutes = 60;
constexpr int32_t kUnknownPotCount = 16;  // without a pot rack in the world, every slot holds a pot
// A harvest's furniture piece: the oak table for a common plant, the young oak for the others.
constexpr uint64_t kCommonHarvestFurni = 120;
constexpr uint64_t kOtherHarvestFurni = 124;

// The wharf.
constexpr int32_t kRushCash = 20;
constexpr int32_t kRestSeconds = 60;
constexpr int32_t kBiteMinSeconds = 3;
constexpr int32_t kBiteMaxSeconds = 8;
// Compared with a draw modulo 100, which gives 0 to 99, so the draws 0 to 69 win. It is unsigned
// like the draw itself.
constexpr uint64_t kWinPercent = 70;
// The clocks run on sums of tick lengths: a remainder this small counts as run out.
constexpr double kClockSlack = 1e-6;

// A bait on offer. The price is in whole units of the entry's currency, and the id is what a
// purchase is looked up by.
struct BaitEntry {
    uint64_t id;
    const char* name;
    const char* path;
    CurrencyType currency;
    int32_t price;
};
// Login announces this same table and FishBaitBuy charges from it, so a price changed here changes
// in both places. Ids must stay unique, since the lookup takes the first match.
constexpr BaitEntry kBaits[] = {
    {1, "Earthworm", "Bait_Worm", COIN, 50},
    {2, "Shrimp", "Bait_Shrimp", CASH, 5},
};

// A possible catch. The id is also the key under which an angler's catches of that kind are
// counted.
struct FishEntry {
    uint64_t id;
    const char* name;
    const char* path;
    RarityCategory category;
};
// A winning reel picks each entry with about equal chance, whatever its category: one win in four
// is the boot. Adding or reordering entries changes what a given random sequence yields.
constexpr FishEntry kFishes[] = {
    // The ids of the log book's demo fish, so that a catch counts in the book.
    {3, "Carp", "Fish_Carp", COMMON},
    {4, "Perch", "Fish_Perch", COMMON},
    {6, "Golden Koi", "Fish_Koi", RARE},
    {1, "Old Boot", "Fish_Boot", TRASH},
};

// One level takes one minute, so the levels missing are the minutes left: level 1 gives 9, level
// 10 gives 0. A level above the maximum also gives 0 instead of a negative time.
int32_t MinutesLeft(const Pot& pot) {
    return std::max(0, kMaxLevel - pot.grow_level());
}

// The minutes left and the plant's end follow the level.
void Settle(Pot& pot) {
    pot.set_pot_minute_left(MinutesLeft(pot));
    // Calling mutable_plant() on a pot without a plant would create an empty one and make
    // has_plant() true, hence the check. The end is counted from the present moment, so every
    // change of level needs a new call.
    if (pot.has_plant())
        pot.mutable_plant()->mutable_plant_end_date_time()->set_seconds(Now() +
                                                                        int64_t{pot.pot_minute_left()} * 60);
}

// Builds a growing carrot at level 1 with half the full water and no pests. It doesn't touch the
// garden; the caller stores the result.
Pot FreshCarrot(int32_t index) {
    Pot pot;
    pot.set_pot_index(index);
    pot.set_pot_state(Pot::GROW);
    pot.set_pot_water(kFreshWater);
    pot.set_grow_level(1);
    pot.set_grow_coin_reward(kSeedCoinReward);
    auto* plant = pot.mutable_plant();
    plant->set_plant_id(1);
    plant->set_plant_name("Carrot");
    plant->set_plant_path("Carrot");
    plant->set_plant_category(COMMON);
    // Must come after the level and the plant are set, as it reads both. Here it gives 9 minutes
    // left and an end 540 seconds from now.
    Settle(pot);
    return pot;
}

}  // namespace

// Looks through the world's craft levels for the first pot rack with an effect of at least 1. The
// effect is a floating-point number, capped at 16 and then cut to a whole one: 8.0 gives 8 pots,
// with indexes 0 to 7.
int32_t Lobby::PotCount() const {
    for (const auto& level : _world.home.craftLevels)
        if (level.craft().craft_effect_type() == Craft::PLANT_POT && level.craft_level_effect() >= 1)
            return static_cast<int32_t>(std::min(level.craft_level_effect(), 16.0));
    return kUnknownPotCount;
}

// The state is shared by all players, so one player's draw shifts what the next one gets. It must
// never be zero, because the shifts would then yield zero for ever. Each call changes the state,
// so the number and order of calls matter for a repeatable run.
uint64_t Lobby::NextActivityRandom() {
    // xorshift64: the same sequence on every run.
    _activityRandom ^= _activityRandom << 13;
    _activityRandom ^= _activityRandom >> 7;
    _activityRandom ^= _activityRandom << 17;
    return _activityRandom;
}

// Returns the player's garden and fills it from the world on first use. Later calls return the
// kept one untouched, so sold pots don't grow back and the starting doses are given once. The
// player must already be in _players, since at() throws otherwise.
Lobby::Garden& Lobby::GardenOf(const Player& player) {
    auto [it, fresh] = _gardens.try_emplace(player.user.user_id());
    if (fresh) {
        for (const auto& pot : _world.home.pots) {
            // A pot is in the map exactly when it holds a plant, living or dead. PotSeedBuy relies
            // on this to tell an empty slot.
            if (!pot.has_plant()) continue;
            // The reference is to the entry in the garden, not to the world's pot, so settling it
            // leaves the world as loaded.
            Pot& kept = it->second.pots[pot.pot_index()] = pot;
            if (kept.pot_state() != Pot::DEAD) Settle(kept);
        }
        // A few doses to start with, so that fertilising can be tried before a treasure brings one.
        _players.at(player.user.user_id()).fertilizer += kStartingFertilizer;
    }
    return it->second;
}

// Returns the user's fisherman, created on first use from the world's cast.
Lobby::Angler& Lobby::AnglerOf(uint64_t userId) {
    auto [it, fresh] = _anglers.try_emplace(userId);
    if (fresh) {
        it->second.cast = _world.quest.cast;
        // Whatever state the world's cast has, a new fisherman starts ready, because FishBaitBuy
        // refuses in any other state.
        it->second.cast.set_fish_cast_state(FishCast::NEW);
    }
    return it->second;
}

// Fills in the bait list, the prices and the fisherman's present state for a player logging in.
void Lobby::ActivityLoginValues(Player& player, Response::Login& answer) {
    for (const auto& entry : kBaits) {
        Bait* bait = answer.add_baits();
        bait->set_bait_id(entry.id);
        bait->set_bait_name(entry.name);
        bait->set_bait_path(entry.path);
        bait->set_bait_currency_type(entry.currency);
        bait->set_bait_currency_amount(entry.price);
    }
    answer.set_fish_cast_rush_cash(kRushCash);
    answer.set_pot_fertilizer_minute(kFertilizerMinutes);
    Angler& angler = AnglerOf(player.user.user_id());
    answer.set_fish_count(angler.fishCount);
    // During a rest this time holds the moment the rest ends, set by FishReel, and must be left
    // alone. In the other states it is brought up to now.
    if (angler.cast.fish_cast_state() != FishCast::END)
        angler.cast.mutable_fish_cast_date_time()->set_seconds(Now());
    *answer.mutable_fish_cast() = angler.cast;
    // A bite that came while the player was away is lost: the cast comes back ongoing and bites again.
    if (angler.cast.fish_cast_state() == FishCast::ONGOING && angler.biting) {
        // Clearing the flag lets TickActivities count down again and send a new bite after 3
        // seconds. With the flag left set, it would skip this cast and the client would never hear
        // of the bite.
        angler.biting = false;
        angler.biteIn = kBiteMinSeconds;
    }
}

// Sends the owner's pots to whoever enters, and the fertiliser count to the owner alone. Being
// const it looks the garden up without creating it, so the pots are sent only if GardenOf has run
// for this owner before.
void Lobby::GreenhouseJoin(ConnectionId from, const Player& owner, Out& out) const {
    auto garden = _gardens.find(owner.user.user_id());
    if (garden != _gardens.end() && !garden->second.pots.empty()) {
        Response pots;
        for (const auto& [index, pot] : garden->second.pots) {
            Pot* added = pots.mutable_pot_add()->add_pots();
            *added = pot;
            // Works on the copy inside the message, so the kept pot is not altered by it.
            TutorialPot(owner, *added);
        }
        out.push_back({from, std::move(pots)});
    }
    if (owner.online == from) {
        Response doses;
        doses.mutable_user_fertilizer()->set_user_fertilizer(owner.fertilizer);
        out.push_back({from, std::move(doses)});
    }
}

void Lobby::PotSeedCoin(ConnectionId from, Out& out) {
    Response response;
    response.mutable_pot_seed_coin()->set_coin_amount(kSeedCoins);
    out.push_back({from, std::move(response)});
}

// Checks the slot and the coins, charges, saves, and only then plants. Success sends two messages:
// the new balance, then the planted pot.
void Lobby::PotSeedBuy(ConnectionId from, Session& session, int32_t index, Out& out) {
    Player& player = _players.at(session.userId);
    Garden& garden = GardenOf(player);
    Response response;
    auto* answer = response.mutable_pot_seed_buy();
    // Moves the response away, so each call must end the function. It reads the balance when
    // called, which is why a failed save gives the coins back first.
    auto refuse = [&](Error error, const std::string& why) {
        _log("user " + std::to_string(session.userId) + " got no seed for pot " + std::to_string(index) +
             ": " + why);
        answer->set_error(error);
        answer->set_user_coin(player.account.coin);
        out.push_back({from, std::move(response)});
    };
    if (index < 0 || index >= PotCount()) return refuse(UNEXPECTED, "no such pot");
    // A dead plant counts as well: it has to be cleared by PotRemoveDead before the slot takes a
    // new seed.
    if (garden.pots.contains(index)) return refuse(UNEXPECTED, "the pot is not empty");
    if (player.account.coin < kSeedCoins) return refuse(INSUFFICIENT_COIN, "too few coins");
    player.account.coin -= kSeedCoins;
    // Nothing is planted until the charge is saved. If the save throws, the coins return and the
    // pot is still empty.
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        player.account.coin += kSeedCoins;
        return refuse(UNEXPECTED, std::string("the accounts cannot be kept (") + error.what() + ")");
    }
    const Pot& planted = garden.pots[index] = FreshCarrot(index);
    answer->set_user_coin(player.account.coin);
    out.push_back({from, std::move(response)});
    Response update;
    *update.mutable_pot_update()->add_pots() = planted;
    out.push_back({from, std::move(update)});
}

void Lobby::PotWater(ConnectionId from, Session& session, int32_t index, Out& out) {
    Garden& garden = GardenOf(_players.at(session.userId));
    auto pot = garden.pots.find(index);
    // The answer has no refusal form: a pot that is not there, or dead, is not answered.
    if (pot == garden.pots.end() || pot->second.pot_state() == Pot::DEAD) {
        _log("user " + std::to_string(session.userId) + " watered pot " + std::to_string(index) +
             ", which holds no living plant");
        return;
    }
    Pot& watered = pot->second;
    // A negative level counts as dry, and the result stops at full: 9500 plus a pour gives 10000,
    // not 10500.
    watered.set_pot_water(std::min(kFullWater, std::max(0, watered.pot_water()) + kWaterPerPour));
    // A dry plant resumes at the level it had. One pour gives it 1000: the next minute leaves 500
    // and adds a level, the one after leaves 0 and pauses it again.
    if (watered.pot_state() == Pot::PAUSE) watered.set_pot_state(Pot::GROW);
    Response response;
    *response.mutable_pot_water()->mutable_pot() = watered;
    out.push_back({from, std::move(response)});
}

void Lobby::PotPest(ConnectionId from, Session& session, int32_t index, Out& out) {
    Garden& garden = GardenOf(_players.at(session.userId));
    auto pot = garden.pots.find(index);
    if (pot == garden.pots.end() || pot->second.pot_state() == Pot::DEAD) {
        _log("user " + std::to_string(session.userId) + " sprayed pot " + std::to_string(index) +
             ", which holds no living plant");
        return;
    }
    Pot& sprayed = pot->second;
    // One spray takes away one pest. A plant without pests stays at zero and is still answered.
    sprayed.set_pot_pest(std::max(0, sprayed.pot_pest() - 1));
    Response response;
    *response.mutable_pot_pest()->mutable_pot() = sprayed;
    out.push_back({from, std::move(response)});
}

void Lobby::PotFertilizer(ConnectionId from, Session& session, int32_t index, Out& out) {
    Player& player = _players.at(session.userId);
    Garden& garden = GardenOf(player);
    Response response;
    auto* answer = response.mutable_pot_fertilizer();
    // Set before the checks so that a refusal carries the count too; a successful dose overwrites
    // it below.
    answer->set_user_fertilizer(player.fertilizer);
    auto pot = garden.pots.find(index);
    // A dose is spent only on a plant that is growing and not yet ripe. A paused one has to be
    // watered first.
    if (pot == garden.pots.end() || pot->second.pot_state() != Pot::GROW ||
        pot->second.grow_level() >= kMaxLevel || player.fertilizer <= 0) {
        answer->set_success(false);
        if (pot != garden.pots.end()) *answer->mutable_pot() = pot->second;
        out.push_back({from, std::move(response)});
        return;
    }
    Pot& dosed = pot->second;
    dosed.set_grow_level(dosed.grow_level() + 1);
    // The level has moved, so the time left must follow: a dose from level 4 to 5 cuts it from 6
    // minutes to 5.
    Settle(dosed);
    --player.fertilizer;
    answer->set_success(true);
    *answer->mutable_pot() = dosed;
    answer->set_user_fertilizer(player.fertilizer);
    out.push_back({from, std::move(response)});
}

// Ends a living plant in one of two ways. A sale is possible at any level and pays coins; a
// harvest needs the full level, adds to the log and may bring a furniture piece. Either way the
// slot is emptied at the end.
void Lobby::PotHarvest(ConnectionId from, Session& session, const Request::PotHarvest& harvest, Out& out) {
    Player& player = _players.at(session.userId);
    Garden& garden = GardenOf(player);
    const int32_t index = harvest.pot_index();
    Response response;
    auto* answer = response.mutable_pot_harvest();
    answer->set_user_coin(player.account.coin);
    answer->set_user_craft_token(player.account.craftToken);
    auto pot = garden.pots.find(index);
    const bool living = pot != garden.pots.end() && pot->second.pot_state() != Pot::DEAD;
    // The order of the tests matters: the pot is read only once it is known to exist.
    if (!living || (!harvest.sell() && pot->second.grow_level() < kMaxLevel)) {
        _log("user " + std::to_string(session.userId) + " could not " +
             (harvest.sell() ? "sell" : "harvest") + " pot " + std::to_string(index));
        answer->set_success(false);
        out.push_back({from, std::move(response)});
        return;
    }
    // A copy, because the answer gets its own log count and the kept pot is erased below.
    Pot picked = pot->second;
    const bool alien = picked.plant().plant_category() != COMMON;
    if (harvest.sell()) {
        // Every plant that is not common, a mystery plant too, sells for double, coins and tokens alike;
        // the answer names the plain amounts, which the client doubles where it shows them.
        const int64_t times = alien ? 2 : 1;
        // A negative reward pays nothing instead of taking coins. A reward of 20 pays 20 for a
        // common plant and 40 for any other.
        const int32_t price = std::max(0, picked.grow_coin_reward());
        const int64_t paid = int64_t{price} * times;
        const int64_t tokens = int64_t{kSaleTokens} * times;
        // The old balances are kept because the new ones may be capped at the largest 32-bit
        // value. Subtracting the payment after a failed save could then end below the starting
        // balance.
        const int32_t before = player.account.coin, tokensBefore = player.account.craftToken;
        player.account.coin = static_cast<int32_t>(std::min<int64_t>(int64_t{before} + paid, INT32_MAX));
        player.account.craftToken =
            static_cast<int32_t>(std::min<int64_t>(int64_t{tokensBefore} + tokens, INT32_MAX));
        try {
            _accounts->Save(player.account);
        } catch (const std::exception& error) {
            player.account.coin = before;
            player.account.craftToken = tokensBefore;
            _log("kept back a sale of user " + std::to_string(session.userId) +
                 ": the accounts cannot be kept (" + error.what() + ")");
            answer->set_success(false);
            answer->set_user_coin(before);
            out.push_back({from, std::move(response)});
            return;
        }
        answer->set_grow_coin_reward(price);
        answer->set_user_coin(player.account.coin);
        answer->set_grow_token_reward(kSaleTokens);
        answer->set_user_craft_token(player.account.craftToken);
        // A sale doesn't add to the log; the answer just reports how many of this plant were
        // harvested before, zero if none.
        auto known = garden.harvests.find(picked.plant().plant_id());
        picked.mutable_plant()->set_plant_log_count(
            known == garden.harvests.end() ? 0 : known->second.plant_log_count());
    } else {
        Plant& logged = garden.harvests[picked.plant().plant_id()];
        // Read before the entry is overwritten, since the picked plant brings a log count of its
        // own. A first harvest finds a new, empty entry and gives 1.
        const int32_t count = logged.plant_log_count() + 1;
        logged = picked.plant();
        logged.clear_plant_end_date_time();
        logged.set_plant_log_count(count);
        picked.mutable_plant()->set_plant_log_count(count);
        CountPlantHarvest(session.userId, picked.plant().plant_id());
        const uint64_t furniId = alien ? kOtherHarvestFurni : kCommonHarvestFurni;
        // If the world doesn't have the piece, the harvest still succeeds and the answer simply
        // names none.
        if (auto kind = _world.furni.find(furniId); kind != _world.furni.end()) {
            *answer->mutable_furni() = kind->second;
            if (player.furnitureBagFilled) ++player.furnitureBag[furniId];
        }
    }
    answer->set_success(true);
    *answer->mutable_pot() = picked;
    out.push_back({from, std::move(response)});
    // Done last because the iterator is invalid afterwards. From here on the slot can be planted
    // again.
    garden.pots.erase(pot);
    Response emptied;
    emptied.mutable_pot_remove()->set_pot_index(index);
    out.push_back({from, std::move(emptied)});
}

// Clears a dead plant without payment, and leaves a living one alone. Erasing the entry is what
// makes the slot free for a new seed.
void Lobby::PotRemoveDead(ConnectionId from, Session& session, int32_t index, Out& out) {
    Garden& garden = GardenOf(_players.at(session.userId));
    auto pot = garden.pots.find(index);
    if (pot == garden.pots.end() || pot->second.pot_state() != Pot::DEAD) {
        _log("user " + std::to_string(session.userId) + " cleared pot " + std::to_string(index) +
             ", which holds no dead plant");
        return;
    }
    garden.pots.erase(pot);
    Response response;
    response.mutable_pot_remove_dead()->set_pot_index(index);
    out.push_back({from, std::move(response)});
    Response emptied;
    emptied.mutable_pot_remove()->set_pot_index(index);
    out.push_back({from, std::move(emptied)});
}

// Sells a bait and starts the cast in one step. The choice of bait decides the currency and the
// price; it is not kept, so it has no bearing on the bite or the catch.
void Lobby::FishBaitBuy(ConnectionId from, Session& session, uint64_t baitId, Out& out) {
    Player& player = _players.at(session.userId);
    Angler& angler = AnglerOf(session.userId);
    Response response;
    auto* answer = response.mutable_fish_bait_buy();
    const auto* bait = std::find_if(std::begin(kBaits), std::end(kBaits),
                                    [&](const BaitEntry& entry) { return entry.id == baitId; });
    // Each refusal carries the current cast, so the client can fall back to the true state. It
    // moves the response away, so the caller must return at once.
    auto refuse = [&](Error error, const std::string& why) {
        _log("user " + std::to_string(session.userId) + " got no bait " + std::to_string(baitId) + ": " +
             why);
        answer->set_error(error);
        *answer->mutable_fish_cast() = angler.cast;
        out.push_back({from, std::move(response)});
    };
    if (bait == std::end(kBaits)) return refuse(UNEXPECTED, "no such bait");
    if (angler.cast.fish_cast_state() != FishCast::NEW) return refuse(UNEXPECTED, "the fisherman is busy");
    // A reference into the account, so that the check, the charge and the refund below work alike
    // for coins and cash.
    int32_t& balance = bait->currency == CASH ? player.account.cash : player.account.coin;
    answer->set_currency_type(bait->currency);
    answer->set_currency_post_balance(balance);
    if (balance < bait->price)
        return refuse(bait->currency == CASH ? INSUFFICIENT_CASH : INSUFFICIENT_COIN, "too little to pay");
    balance -= bait->price;
    // The cast starts only after the charge is saved; a failed save refunds the price and leaves
    // the fisherman ready.
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        balance += bait->price;
        answer->set_currency_post_balance(balance);
        return refuse(UNEXPECTED, std::string("the accounts cannot be kept (") + error.what() + ")");
    }
    angler.cast.set_fish_cast_state(FishCast::ONGOING);
    angler.cast.set_fish_cast_count(angler.cast.fish_cast_count() + 1);
    angler.cast.mutable_fish_cast_date_time()->set_seconds(Now());
    angler.biting = false;
    // Both ends are included: the remainder by 6 is 0 to 5, so the wait is 3 to 8 seconds. A draw
    // of 17 leaves 5 and gives 8 seconds.
    angler.biteIn =
        static_cast<double>(kBiteMinSeconds + NextActivityRandom() % (kBiteMaxSeconds - kBiteMinSeconds + 1));
    answer->set_currency_post_balance(balance);
    *answer->mutable_fish_cast() = angler.cast;
    out.push_back({from, std::move(response)});
}

// Ends a running cast with a win or a loss and puts the fisherman to rest in both cases. The
// result goes out first, then the resting cast.
void Lobby::FishReel(ConnectionId from, Session& session, Out& out) {
    Angler& angler = AnglerOf(session.userId);
    if (angler.cast.fish_cast_state() != FishCast::ONGOING) {
        _log("user " + std::to_string(session.userId) + " reeled in without a cast");
        return;
    }
    Response response;
    auto* answer = response.mutable_fish_state_update();
    // Reeling before the bite scares the fish away.
    if (angler.biting && NextActivityRandom() % 100 < kWinPercent) {
        // This is the second draw of a win. A loss after a bite uses one draw, and reeling before
        // the bite uses none, as the flag is tested first.
        const FishEntry& entry = kFishes[NextActivityRandom() % std::size(kFishes)];
        auto* fish = answer->mutable_fish();
        fish->set_fish_id(entry.id);
        fish->set_fish_name(entry.name);
        fish->set_fish_path(entry.path);
        fish->set_fish_category(entry.category);
        // Raised before it is sent, so the count includes this catch; the first of a kind reports
        // 1.
        fish->set_fish_log_count(++angler.catches[entry.id]);
        CountFishCatch(session.userId, entry.id);
        ++angler.fishCount;
        answer->set_fish_state(Response::FishStateUpdate::WIN);
    } else {
        answer->set_fish_state(Response::FishStateUpdate::LOSE);
    }
    answer->set_user_fish_count(angler.fishCount);
    out.push_back({from, std::move(response)});
    angler.biting = false;
    angler.biteIn = 0;
    // The rest is kept twice: this countdown decides when it ends, while the time in the cast
    // below tells the client when to expect it.
    angler.restIn = kRestSeconds;
    angler.cast.set_fish_cast_state(FishCast::END);
    angler.cast.mutable_fish_cast_date_time()->set_seconds(Now() + kRestSeconds);
    Response rest;
    *rest.mutable_fish_cast_update()->mutable_fish_cast() = angler.cast;
    out.push_back({from, std::move(rest)});
}

// Ends a rest early for cash. Every outcome is answered with the current cast and cash, a refusal
// included.
void Lobby::FishCastRush(ConnectionId from, Session& session, Out& out) {
    Player& player = _players.at(session.userId);
    Angler& angler = AnglerOf(session.userId);
    Response response;
    auto* answer = response.mutable_fish_cast_rush();
    answer->set_user_cash(player.account.cash);
    if (angler.cast.fish_cast_state() != FishCast::END) {
        answer->set_error(UNEXPECTED);
    } else if (player.account.cash < kRushCash) {
        answer->set_error(INSUFFICIENT_CASH);
    } else {
        player.account.cash -= kRushCash;
        try {
            // The save comes first in the block: if it throws, the rest has not been touched and
            // only the cash has to be put back.
            _accounts->Save(player.account);
            angler.restIn = 0;
            // Leaving the resting state also stops the countdown in TickActivities, so no second
            // message about the end of this rest follows.
            angler.cast.set_fish_cast_state(FishCast::NEW);
            angler.cast.mutable_fish_cast_date_time()->set_seconds(Now());
        } catch (const std::exception& error) {
            player.account.cash += kRushCash;
            _log("kept back a rush of user " + std::to_string(session.userId) +
                 ": the accounts cannot be kept (" + error.what() + ")");
            answer->set_error(UNEXPECTED);
        }
        answer->set_user_cash(player.account.cash);
    }
    *answer->mutable_fish_cast() = angler.cast;
    out.push_back({from, std::move(response)});
}

// Advances every garden and fisherman by the given seconds, also for players who are offline;
// being online decides only who is told, and when a bite may come.
void Lobby::TickActivities(double seconds, Out& out) {
    // Who stands where: the pushes go to a player online, the pots' only to one standing in the greenhouse.
    auto onlineOf = [&](uint64_t userId) -> ConnectionId {
        auto player = _players.find(userId);
        return player == _players.end() ? 0 : player->second.online;
    };
    for (auto& [userId, garden] : _gardens) {
        garden.minuteIn -= seconds;
        Response update;
        // A long tick may cover several minutes, and each is played in turn. With 10 seconds to
        // go, a tick of 130 leaves -120, so three minutes run and the next is 60 seconds away.
        // Adding 60 instead of setting it keeps the remainder.
        while (garden.minuteIn <= kClockSlack) {
            garden.minuteIn += 60;
            ++garden.minutes;
            _touched.insert(userId);
            for (auto& [index, pot] : garden.pots) {
                // Paused and dead plants are skipped, so they neither lose water nor gain levels
                // or pests.
                if (pot.pot_state() != Pot::GROW) continue;
                // Water is drained before growth, so the minute that empties the pot pauses the
                // plant and brings no level.
                pot.set_pot_water(std::max(0, pot.pot_water() - kWaterDrainPerMinute));
                if (pot.pot_water() == 0) {
                    pot.set_pot_state(Pot::PAUSE);
                } else if (pot.grow_level() < kMaxLevel) {
                    pot.set_grow_level(pot.grow_level() + 1);
                    // Minutes are counted for the garden, not from planting, so a new seed may get
                    // its first pest after one minute. A ripe plant gets no more pests, though it
                    // still drinks.
                    if (garden.minutes % kPestEveryMinutes == 0)
                        pot.set_pot_pest(std::min(kMaxPests, pot.pot_pest() + 1));
                }
                Settle(pot);
            }
            // Emptied each time, so that after several minutes the message holds each pot once, in
            // its latest state. Touching the field also marks that a minute has passed, which the
            // check after the loop reads.
            update.mutable_pot_update()->clear_pots();
            for (const auto& [index, pot] : garden.pots) *update.mutable_pot_update()->add_pots() = pot;
        }
        if (!update.has_pot_update() || update.pot_update().pots().empty()) continue;
        const ConnectionId to = onlineOf(userId);
        auto session = _sessions.find(to);
        if (to == 0 || session == _sessions.end() || !session->second.room) continue;
        const auto& player = _players.at(userId);
        // The room must be the player's own home; being online in another room is not enough.
        if (*session->second.room == RoomRef{RoomKey::HOME, player.account.homeId})
            out.push_back({to, std::move(update)});
    }
    for (auto& [userId, angler] : _anglers) {
        const ConnectionId to = onlineOf(userId);
        if (angler.cast.fish_cast_state() == FishCast::ONGOING && !angler.biting) {
            angler.biteIn -= seconds;
            // For an offline player the wait may run out, but the bite is held back. It then comes
            // on the first tick that finds the player online.
            if (angler.biteIn > kClockSlack || to == 0) continue;
            // Stops this countdown, so the bite is announced once. It then waits for FishReel
            // without a time limit.
            angler.biting = true;
            Response bite;
            bite.mutable_fish_state_update()->set_fish_state(Response::FishStateUpdate::REEL);
            bite.mutable_fish_state_update()->set_user_fish_count(angler.fishCount);
            out.push_back({to, std::move(bite)});
        } else if (angler.cast.fish_cast_state() == FishCast::END) {
            // The rest runs on while the player is away, unlike the bite.
            angler.restIn -= seconds;
            if (angler.restIn > kClockSlack) continue;
            angler.restIn = 0;
            angler.cast.set_fish_cast_state(FishCast::NEW);
            angler.cast.mutable_fish_cast_date_time()->set_seconds(Now());
            _touched.insert(userId);
            // The state is changed before this check, so a player who was offline finds the
            // fisherman ready at the next login.
            if (to == 0) continue;
            Response ready;
            *ready.mutable_fish_cast_update()->mutable_fish_cast() = angler.cast;
            out.push_back({to, std::move(ready)});
        }
    }
}

}  // namespace localstack
