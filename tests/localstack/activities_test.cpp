// The stand-in's greenhouse and wharf, in process on the shipped world with its clock stepped by the test:
// the pots a greenhouse join brings, what seeds, water, spray, fertiliser, sales, harvests and clearing do,
// the growth minute, and the fishing cycle from the bait to the rest, its rush and its refusals. The pots
// and the catch are also read through the client's own converters.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/Factory/PlantingFactory.h"
#include "tools/localstack/Lobby.h"
#include "tools/localstack/World.h"

namespace {

using namespace localstack;

// Drives an in-process Lobby as one signed-in player and checks both what it answers at once and
// what it pushes as time passes. A test builds a world, signs in, sends requests through Ask and
// steps the clock through Pass; both return just the responses addressed to that player, which
// Find then searches by payload. The lobby keeps pots, balances, doses and the fishing state
// between calls, so later expectations in a test build on its earlier requests. Time moves only
// through Pass, and pot pushes arrive only after GoHome has joined the greenhouse.
constexpr int32_t kEmptyPot = 4;
constexpr int32_t kDeadPot = 2;
constexpr int32_t kMysteryPot = 3;

// A negative amount keeps the shipped balance, so 0 remains usable as a real starting balance. The
// change is made in the JSON before World reads it, which sends the altered world through the same
// parsing as the shipped one.
World ShippedWorld(int32_t coin = -1, int32_t cash = -1) {
    std::ifstream file(QM_LOCALSTACK_WORLD);
    nlohmann::json root = nlohmann::json::parse(file);
    if (coin >= 0) root["starter"]["coin"] = coin;
    if (cash >= 0) root["starter"]["cash"] = cash;
    return World::FromJsonText(root.dump());
}

// Holds one lobby and one current player per test. Fixtures that need other balances or pots
// derive from it and hand their own world to the constructor.
class Activities : public ::testing::Test {
protected:
    // The default argument lets TEST_F construct the fixture without arguments, while derived
    // fixtures pass a prepared world. The lambda captures this, so the lobby must not outlive the
    // fixture's log.
    explicit Activities(World world = ShippedWorld())
        : lobby(std::move(world), "1.0", [this](const std::string& line) { log.push_back(line); }) {}

    // Opens a new connection and makes it the current player, so a second call would redirect all
    // later requests. Without a login answer it records a failure and returns an empty Response;
    // the test goes on with default values instead of stopping here.
    Response SignIn(const std::string& name = "guest:gardener") {
        player = lobby.Open();
        Request login;
        login.mutable_login()->set_firebase_id_token(name);
        const auto said = Send(login);
        for (const auto& r : said)
            if (r.has_login()) return r;
        ADD_FAILURE() << "no login answer";
        return {};
    }
    std::vector<Response> GoHome(uint64_t homeId) {
        Request join;
        join.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::HOME);
        join.mutable_join_room()->mutable_room_key()->set_id(homeId);
        return Send(join);
    }
    std::vector<Response> Send(const Request& request) { return Mine(lobby.Handle(player, request)); }
    // The lobby's output is addressed per connection, so whatever is meant for others is dropped
    // here. Order is kept, which lets tests check which answer comes first.
    std::vector<Response> Mine(const std::vector<Outgoing>& out) {
        std::vector<Response> mine;
        for (const auto& o : out)
            if (o.to == player) mine.push_back(o.response);
        return mine;
    }
    // Steps the stand-in's clock in tenths of a second and keeps the pots' and the fisherman's pushes that
    // reach the player.
    std::vector<Response> Pass(double seconds) {
        std::vector<Response> seen;
        // Adding 0.5 before the cast rounds to the nearest tick. Without it a product that lands
        // just under a whole number would lose one: 2.9 s must give 29 ticks, and 28.999 would be
        // cut to 28.
        for (int tick = 0; tick < static_cast<int>(seconds * 10 + 0.5); ++tick)
            for (auto& r : Mine(lobby.Tick(0.1)))
                if (r.has_pot_update() || r.has_fish_state_update() || r.has_fish_cast_update())
                    seen.push_back(std::move(r));
        return seen;
    }
    // Calling a mutable_ accessor is what selects the request's payload, so a lambda that only
    // calls one, without setting a field, already forms a complete request.
    template <typename Fill>
    std::vector<Response> Ask(Fill fill) {
        Request request;
        fill(request);
        return Send(request);
    }
    // Returns the first match as a pointer into the given vector, or null. The vector must outlive
    // the pointer, which is why callers keep the answers in a named variable before reading from
    // the result.
    static const Response* Find(const std::vector<Response>& said, Response::PayloadCase kind) {
        for (const auto& r : said)
            if (r.payload_case() == kind) return &r;
        return nullptr;
    }

    // Declared before the lobby because members are built in order and destroyed in reverse: the
    // lobby's log callback then has a live vector for the lobby's whole lifetime, its constructor
    // included.
    std::vector<std::string> log;
    Lobby lobby;
    ConnectionId player = 0;
};

TEST_F(Activities, TheGreenhouseJoinBringsGrowingDeadAndMysteryPotsAndTheDoses) {
    const Response login = SignIn();
    EXPECT_EQ(login.login().pot_fertilizer_minute(), 60);
    const auto said = GoHome(login.login().home_id());
    const Response* add = Find(said, Response::kPotAdd);
    ASSERT_TRUE(add);
    // Read as the client reads them: the empty pots are not sent, so their slots stay empty.
    const auto pots = PlantingFactory::ToListPotAdd(add->pot_add().pots());
    // Keyed by pot index, so the size check below counts distinct slots: the rack's six less the
    // empty pots 4 and 5 leaves four.
    std::map<int32_t, std::shared_ptr<PotModel>> byIndex;
    for (const auto& pot : pots) byIndex[pot->UniqueIDOfPot] = pot;
    EXPECT_EQ(byIndex.size(), 4u);
    EXPECT_FALSE(byIndex.contains(kEmptyPot));
    EXPECT_FALSE(byIndex.contains(5));
    // Must stay an ASSERT: operator[] on a missing index would insert a null pointer, and the
    // reads below would dereference it.
    ASSERT_TRUE(byIndex.contains(kDeadPot) && byIndex.contains(kMysteryPot));
    EXPECT_EQ(byIndex[kDeadPot]->PotStateEnum, PotStateEnum::DEAD);
    EXPECT_EQ(byIndex[kMysteryPot]->PotGrowLevel, 5);
    EXPECT_EQ(byIndex[kMysteryPot]->CurrentPlant->PlantRarityCategory, ::MYSTERY);
    EXPECT_EQ(byIndex[kMysteryPot]->PlantPathByLevel(), "Mystery_01");
    const Response* doses = Find(said, Response::kUserFertilizer);
    ASSERT_TRUE(doses);
    EXPECT_EQ(doses->user_fertilizer().user_fertilizer(), 3);
}

TEST_F(Activities, ASeedIsPricedBoughtAndPlantedOnlyInAnEmptyPot) {
    const Response login = SignIn();
    // The login balance is the baseline for the whole test. Expectations are written relative to
    // it, so they do not depend on the amount of coin in the shipped world.
    const int32_t coins = login.login().user_coin();
    auto price = Ask([](Request& r) { r.mutable_pot_seed_coin(); });
    ASSERT_EQ(price.size(), 1u);
    EXPECT_EQ(price[0].pot_seed_coin().coin_amount(), 50);

    auto bought = Ask([](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(kEmptyPot); });
    const Response* answer = Find(bought, Response::kPotSeedBuy);
    const Response* update = Find(bought, Response::kPotUpdate);
    // Two messages are needed: the answer carries the error and the balance, while the planted pot
    // itself comes in a separate pot update.
    ASSERT_TRUE(answer && update);
    EXPECT_EQ(answer->pot_seed_buy().error(), NONE);
    EXPECT_EQ(answer->pot_seed_buy().user_coin(), coins - 50);
    const auto planted = PlantingFactory::ToListPotAdd(update->pot_update().pots());
    ASSERT_EQ(planted.size(), 1u);
    EXPECT_EQ(planted[0]->UniqueIDOfPot, kEmptyPot);
    EXPECT_EQ(planted[0]->PotStateEnum, PotStateEnum::GROW);
    EXPECT_EQ(planted[0]->PotGrowLevel, 1);
    EXPECT_EQ(planted[0]->CurrentPlant->PlantPath, "Carrot");
    EXPECT_EQ(planted[0]->CurrentPlant->PlantRarityCategory, ::COMMON);

    // A planted pot, a pot past the rack's six and a negative index take nothing.
    for (int32_t index : {kEmptyPot, 0, 6, -1}) {
        SCOPED_TRACE(index);
        auto refused = Ask([index](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(index); });
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].pot_seed_buy().error(), UNEXPECTED);
        // The balance stays at one seed's price below the login amount through all four refusals,
        // so a refused purchase costs nothing. The single response also shows that no pot update
        // goes with it.
        EXPECT_EQ(refused[0].pot_seed_buy().user_coin(), coins - 50);
    }
}

class PoorActivities : public Activities {
protected:
    // Each balance is one short: 49 coins against the 50 of a seed or of bait 1, and 4 cash
    // against the 5 of bait 2. Raising either by one would let a purchase through.
    PoorActivities() : Activities(ShippedWorld(49, 4)) {}
};

TEST_F(PoorActivities, ShortBalancesAreRefusedWithTheirCurrency) {
    SignIn();
    auto seed = Ask([](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(kEmptyPot); });
    ASSERT_EQ(seed.size(), 1u);
    EXPECT_EQ(seed[0].pot_seed_buy().error(), INSUFFICIENT_COIN);
    EXPECT_EQ(seed[0].pot_seed_buy().user_coin(), 49);
    // Pairs a bait id with the refusal it should meet: bait 1 is paid in coins, bait 2 in cash.
    // The trailing underscore is there because short is a keyword.
    for (const auto& short_ : {std::pair{1, INSUFFICIENT_COIN}, std::pair{2, INSUFFICIENT_CASH}}) {
        const uint64_t bait = short_.first;
        SCOPED_TRACE(bait);
        auto said = Ask([bait](Request& r) { r.mutable_fish_bait_buy()->set_bait_id(bait); });
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].fish_bait_buy().error(), short_.second);
        EXPECT_EQ(said[0].fish_bait_buy().fish_cast().fish_cast_state(), FishCast::NEW);
    }
    // Ten seconds reach past the window of about 3 to 8 s in which a paid cast bites, so silence
    // here means that no cast was started.
    EXPECT_TRUE(Pass(10).empty()) << "a refused bait still bit";
}

TEST_F(Activities, WaterAndSprayTendALivingPlantUpToItsLimits) {
    SignIn();
    std::vector<int32_t> water, pests;
    // No time passes inside the loop, so growth minutes cannot drain water or add pests between
    // the readings, and the numbers come from the tending alone.
    for (int i = 0; i < 4; ++i) {
        auto said = Ask([](Request& r) { r.mutable_pot_water()->set_pot_index(kMysteryPot); });
        ASSERT_EQ(said.size(), 1u);
        water.push_back(said[0].pot_water().pot().pot_water());
        said = Ask([](Request& r) { r.mutable_pot_pest()->set_pot_index(kMysteryPot); });
        ASSERT_EQ(said.size(), 1u);
        pests.push_back(said[0].pot_pest().pot().pot_pest());
    }
    // Each watering adds 1000 up to a cap of 10000: the readings go 8000, 9000, 10000, and the
    // fourth watering is still answered but changes nothing.
    EXPECT_EQ(water, (std::vector<int32_t>{8000, 9000, 10000, 10000}));
    // Each spray removes one pest and stops at 0. Further sprays are answered with 0 and never go
    // negative.
    EXPECT_EQ(pests, (std::vector<int32_t>{1, 0, 0, 0}));
    // A dead plant, an empty pot and an unknown index have no refusal form: nothing comes back.
    for (int32_t index : {kDeadPot, kEmptyPot, 99, -3}) {
        EXPECT_TRUE(Ask([index](Request& r) { r.mutable_pot_water()->set_pot_index(index); }).empty());
        EXPECT_TRUE(Ask([index](Request& r) { r.mutable_pot_pest()->set_pot_index(index); }).empty());
    }
}

TEST_F(Activities, FertiliserAddsALevelPerDoseAndFailsOnPausedDeadOrWithoutDoses) {
    SignIn();
    // Returns an empty Response when nothing came back, so a missing answer fails the count check
    // without indexing an empty vector. EXPECT is used because gtest's ASSERT macros work only in
    // functions that return void.
    auto dose = [&](int32_t index) {
        auto said = Ask([index](Request& r) { r.mutable_pot_fertilizer()->set_pot_index(index); });
        EXPECT_EQ(said.size(), 1u);
        return said.empty() ? Response{} : said[0];
    };
    Response first = dose(kMysteryPot);
    EXPECT_TRUE(first.pot_fertilizer().success());
    EXPECT_EQ(first.pot_fertilizer().pot().grow_level(), 6);
    // One level is one growth minute and harvest waits for level 10, so a plant raised from 5 to 6
    // has 10 - 6 = 4 minutes left.
    EXPECT_EQ(first.pot_fertilizer().pot().pot_minute_left(), 4);
    EXPECT_EQ(first.pot_fertilizer().user_fertilizer(), 2);

    Response dead = dose(kDeadPot);
    EXPECT_FALSE(dead.pot_fertilizer().success());
    // A refused dose is not used up: the count stays at the 2 left by the first success.
    EXPECT_EQ(dead.pot_fertilizer().user_fertilizer(), 2);
    // Pot 1 holds 60 water: the first minute drains it and the plant pauses.
    Pass(60);
    Response paused = dose(1);
    EXPECT_FALSE(paused.pot_fertilizer().success());
    EXPECT_EQ(paused.pot_fertilizer().pot().pot_state(), Pot::PAUSE);

    // Both of these succeeding proves that the paused plant cost no dose either. From 3 doses, the
    // first success leaves 2, the two refusals leave 2, and these bring it to 0, so the next
    // request fails for want of doses.
    EXPECT_TRUE(dose(kMysteryPot).pot_fertilizer().success());
    EXPECT_TRUE(dose(kMysteryPot).pot_fertilizer().success());
    Response none = dose(kMysteryPot);
    EXPECT_FALSE(none.pot_fertilizer().success());
    EXPECT_EQ(none.pot_fertilizer().user_fertilizer(), 0);
    EXPECT_FALSE(dose(kEmptyPot).pot_fertilizer().success());
}

TEST_F(Activities, SalesPayAndHarvestsGiveAPieceMarkedFirstByTheLogCount) {
    const Response login = SignIn();
    const int32_t coins = login.login().user_coin();
    // A mystery plant sells at any level for double its price, as every plant that is not common does; the
    // answer names the plain price, and its pot is emptied.
    auto sold = Ask([](Request& r) {
        r.mutable_pot_harvest()->set_pot_index(kMysteryPot);
        r.mutable_pot_harvest()->set_sell(true);
    });
    const Response* sale = Find(sold, Response::kPotHarvest);
    ASSERT_TRUE(sale);
    EXPECT_TRUE(sale->pot_harvest().success());
    EXPECT_EQ(sale->pot_harvest().grow_coin_reward(), 150);
    EXPECT_EQ(sale->pot_harvest().user_coin(), coins + 300);
    // A sale pays coins and gives no piece, so the harvest part of the answer stays unset.
    EXPECT_EQ(sale->pot_harvest().harvest_case(), Response::PotHarvest::HARVEST_NOT_SET);
    const Response* emptied = Find(sold, Response::kPotRemove);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(emptied->pot_remove().pot_index(), kMysteryPot);

    // A harvest waits for level 10; two carrots brought there give the oak table, counted 1 then 2.
    auto early = Ask([](Request& r) { r.mutable_pot_harvest()->set_pot_index(0); });
    // Pot 0 holds a living plant below level 10. The lone response shows that a failed harvest
    // does not also remove the pot.
    ASSERT_EQ(early.size(), 1u);
    EXPECT_FALSE(early[0].pot_harvest().success());
    std::vector<int32_t> counts;
    for (int32_t index : {kEmptyPot, 5}) {
        Ask([index](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(index); });
        // A seed starts at level 1 and gains a level a minute, so nine minutes bring it to 10.
        // Watering after each minute keeps the pot far from the drained state that pauses a plant
        // and would leave it short of harvest.
        for (int minute = 0; minute < 9; ++minute) {
            Pass(60);
            Ask([index](Request& r) { r.mutable_pot_water()->set_pot_index(index); });
        }
        auto picked = Ask([index](Request& r) { r.mutable_pot_harvest()->set_pot_index(index); });
        const Response* harvest = Find(picked, Response::kPotHarvest);
        ASSERT_TRUE(harvest);
        // A failed harvest has no piece to read, so the test stops here before the checks on the
        // furniture and its count.
        ASSERT_TRUE(harvest->pot_harvest().success()) << "pot " << index;
        EXPECT_EQ(harvest->pot_harvest().furni().furni_id(), 120u);
        const auto read = PlantingFactory::ToPotHarvest(*harvest);
        EXPECT_TRUE(read.IsFurnitureReward);
        counts.push_back(read.PlantLogCount);
        EXPECT_TRUE(Find(picked, Response::kPotRemove));
    }
    // These counts start at 1 although the plant book already lists four carrots, so the number in
    // the harvest answer is not the book's total. A count of 1 marks the first piece.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2}));
    // The plant book counts both harvests of the carrot on top of the four a new player's book starts
    // with; the sale counts for nothing there.
    auto book = Ask([](Request& r) { r.mutable_log_book(); });
    ASSERT_EQ(book.size(), 1u);
    // Starts at -1 so that a book without the carrot fails visibly and cannot be mistaken for a
    // count of zero.
    int32_t carrots = -1;
    for (const auto& plant : book[0].log_book().plants())
        if (plant.plant_name() == "Carrot") carrots = plant.plant_log_count();
    EXPECT_EQ(carrots, 4 + 2);
    // Selling an emptied pot or a dead plant fails.
    for (int32_t index : {kMysteryPot, kDeadPot}) {
        auto said = Ask([index](Request& r) {
            r.mutable_pot_harvest()->set_pot_index(index);
            r.mutable_pot_harvest()->set_sell(true);
        });
        ASSERT_EQ(said.size(), 1u);
        EXPECT_FALSE(said[0].pot_harvest().success());
    }
}

// The greenhouse with its first pot's plant of one rarity, priced 150.
class SaleOf : public Activities {
public:
    // Takes the rarity as an argument, which TEST_F cannot supply, so that a plain TEST can build
    // one instance per case.
    explicit SaleOf(const std::string& category) : Activities(WorldWith(category)) {}
    // gtest's Test leaves TestBody pure virtual. The empty override makes the class concrete, so
    // it can be created as an ordinary local object.
    void TestBody() override {}
    using Activities::Ask;
    using Activities::Find;
    using Activities::SignIn;

private:
    // Static because its result is an argument to the base constructor and is needed before any
    // part of the object exists.
    static World WorldWith(const std::string& category) {
        std::ifstream file(QM_LOCALSTACK_WORLD);
        nlohmann::json root = nlohmann::json::parse(file);
        // The price is fixed here so that the expected amounts, 150 plain and 300 doubled, hold
        // whatever the shipped world charges for this plant.
        root["home"]["pots"][0]["coinReward"] = 150;
        root["home"]["pots"][0]["plant"]["category"] = category;
        return World::FromJsonText(root.dump());
    }
};

TEST(ActivitySales, EveryPlantThatIsNotCommonSellsForDouble) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"COMMON", 150}, {"RARE", 300}, {"MYSTERY", 300}, {"SEASONAL", 300}, {"TRASH", 300}};
    for (const auto& [category, paid] : cases) {
        SCOPED_TRACE(category);
        // Selling empties the pot, so each rarity needs its own lobby. Building the fixture by
        // hand does not run gtest's SetUp, which is fine as long as all preparation stays in the
        // constructor.
        SaleOf probe(category);
        const Response login = probe.SignIn();
        auto sold = probe.Ask([](Request& r) {
            r.mutable_pot_harvest()->set_pot_index(0);
            r.mutable_pot_harvest()->set_sell(true);
        });
        const Response* sale = SaleOf::Find(sold, Response::kPotHarvest);
        ASSERT_TRUE(sale);
        EXPECT_TRUE(sale->pot_harvest().success());
        // The plain amounts in the answer, the paid ones in the balances.
        EXPECT_EQ(sale->pot_harvest().grow_coin_reward(), 150);
        // The doubling shows only in the balance: a RARE plant still reports 150 above, while the
        // player gains 300.
        EXPECT_EQ(sale->pot_harvest().user_coin(), login.login().user_coin() + paid);
        EXPECT_EQ(sale->pot_harvest().grow_token_reward(), 0);
        EXPECT_EQ(sale->pot_harvest().user_craft_token(), login.login().user_craft_token());
    }
}

TEST_F(Activities, ADeadPlantIsClearedOnce) {
    SignIn();
    auto cleared = Ask([](Request& r) { r.mutable_pot_remove_dead()->set_pot_index(kDeadPot); });
    // The order matters to the checks below: first the answer to the request, then the removal
    // that empties the slot.
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[0].pot_remove_dead().pot_index(), kDeadPot);
    EXPECT_EQ(cleared[1].pot_remove().pot_index(), kDeadPot);
    // The pot is empty by now, so a repeat meets silence, as does the living plant in pot 0 on the
    // next line. Clearing cannot be used to discard a plant that still lives.
    EXPECT_TRUE(Ask([](Request& r) { r.mutable_pot_remove_dead()->set_pot_index(kDeadPot); }).empty());
    EXPECT_TRUE(Ask([](Request& r) { r.mutable_pot_remove_dead()->set_pot_index(0); }).empty());
}

TEST_F(Activities, PlantsGrowEveryMinuteDrainWaterGatherPestsAndArePushedOnlyInTheGreenhouse) {
    const Response login = SignIn();
    Ask([](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(kEmptyPot); });
    // Away from the greenhouse the minute passes unseen.
    EXPECT_TRUE(Find(Pass(60), Response::kPotUpdate) == nullptr);
    // Pushes begin with this join, but growth did not wait for it: the carrot has already lived
    // one minute, which is why the first level seen is 3 and not 2.
    GoHome(login.login().home_id());
    std::vector<int32_t> levels, water, pests;
    for (int minute = 0; minute < 3; ++minute) {
        const auto seen = Pass(60);
        const Response* update = Find(seen, Response::kPotUpdate);
        ASSERT_TRUE(update) << "minute " << minute;
        for (const auto& pot : update->pot_update().pots()) {
            // The update carries other pots as well, so only the carrot planted above is followed.
            if (pot.pot_index() != kEmptyPot) continue;
            levels.push_back(pot.grow_level());
            water.push_back(pot.pot_water());
            pests.push_back(pot.pot_pest());
        }
    }
    // Bought at level 1 with 5000 water; the first minute was the one away.
    EXPECT_EQ(levels, (std::vector<int32_t>{3, 4, 5}));
    // Water falls by 500 a minute: the unseen minute leaves 4500, and the three watched ones leave
    // 4000, 3500 and 3000.
    EXPECT_EQ(water, (std::vector<int32_t>{4000, 3500, 3000}));
    // The first pest shows after the plant's third minute, the second one watched, and the fourth
    // minute adds none.
    EXPECT_EQ(pests, (std::vector<int32_t>{0, 1, 1}));
}

TEST_F(Activities, TheFishingCycleBitesReelsRestsAndComesBack) {
    const Response login = SignIn("guest:angler");
    ASSERT_EQ(login.login().baits_size(), 2);
    EXPECT_EQ(login.login().baits(0).bait_currency_type(), COIN);
    EXPECT_EQ(login.login().baits(1).bait_currency_type(), CASH);
    EXPECT_EQ(login.login().fish_cast_rush_cash(), 20);
    EXPECT_EQ(login.login().fish_cast().fish_cast_state(), FishCast::NEW);
    EXPECT_EQ(login.login().fish_cast().fish_cast_count(), 0);
    int32_t coins = login.login().user_coin();

    // Reads the fish book into a map from fish id to count. It is called before and after the
    // casts so that the difference can be compared with the catch.
    auto bookCounts = [&] {
        std::map<uint64_t, int32_t> listed;
        auto book = Ask([](Request& r) { r.mutable_log_book(); });
        EXPECT_EQ(book.size(), 1u);
        if (!book.empty())
            for (const auto& fish : book[0].log_book().fishes())
                listed[fish.fish_id()] = fish.fish_log_count();
        return listed;
    };
    const auto before = bookCounts();

    std::set<Response::FishStateUpdate::FishState> outcomes;
    std::map<uint64_t, int32_t> caught;
    for (int cast = 1; cast <= 8; ++cast) {
        SCOPED_TRACE(cast);
        auto bought = Ask([](Request& r) { r.mutable_fish_bait_buy()->set_bait_id(1); });
        ASSERT_EQ(bought.size(), 1u);
        const auto& buy = bought[0].fish_bait_buy();
        ASSERT_EQ(buy.error(), NONE);
        // The running balance is kept by hand, so a bait charged twice, or a charge for the
        // refused second bait, would show at the next cast.
        coins -= 50;
        EXPECT_EQ(buy.currency_post_balance(), coins);
        EXPECT_EQ(buy.fish_cast().fish_cast_state(), FishCast::ONGOING);
        EXPECT_EQ(buy.fish_cast().fish_cast_count(), cast);
        // A second bait while the fisherman is out is refused.
        auto busy = Ask([](Request& r) { r.mutable_fish_bait_buy()->set_bait_id(1); });
        ASSERT_EQ(busy.size(), 1u);
        EXPECT_EQ(busy[0].fish_bait_buy().error(), UNEXPECTED);

        EXPECT_TRUE(Pass(2.9).empty()) << "bit before 3 s";
        double waited = 2.9;
        bool bit = false;
        // Steps one tick at a time so that the reel goes out right after the bite. The bound lies
        // half a tick past 8 s to absorb rounding in the repeated additions of 0.1; the last step
        // starts near 8.0 s and ends near 8.1 s.
        while (!bit && waited < 8.05) {
            const auto seen = Pass(0.1);
            waited += 0.1;
            const Response* reel = Find(seen, Response::kFishStateUpdate);
            bit = reel && reel->fish_state_update().fish_state() == Response::FishStateUpdate::REEL;
        }
        ASSERT_TRUE(bit) << "no bite within 8 s";

        auto reeled = Ask([](Request& r) { r.mutable_fish_reel(); });
        // One reel brings two messages in a fixed order: the outcome at index 0, the start of the
        // rest at index 1.
        ASSERT_EQ(reeled.size(), 2u);
        const auto& result = reeled[0].fish_state_update();
        outcomes.insert(result.fish_state());
        if (result.fish_state() == Response::FishStateUpdate::WIN) {
            // The increment comes before the comparison, so the first catch of a fish must report
            // 1, the second 2, and so on for each fish separately.
            EXPECT_EQ(result.fish().fish_log_count(), ++caught[result.fish().fish_id()]);
            EXPECT_FALSE(result.fish().fish_path().empty());
        } else {
            EXPECT_EQ(result.fish_state(), Response::FishStateUpdate::LOSE);
        }
        const auto& rest = reeled[1].fish_cast_update().fish_cast();
        EXPECT_EQ(rest.fish_cast_state(), FishCast::END);
        // The date is compared with the login time plus 60 s in all eight rounds, although Pass
        // has by then stepped through several minutes. It therefore cannot follow the stepped
        // clock, and the casts together must finish within the 5 s of tolerance.
        EXPECT_NEAR(static_cast<double>(rest.fish_cast_date_time().seconds() -
                                        login.login().server_timestamp().seconds()),
                    60.0, 5.0);
        EXPECT_TRUE(Ask([](Request& r) { r.mutable_fish_reel(); }).empty()) << "a second reel was answered";

        // The two steps bracket the 60 s rest: nothing at 59.8 s, and a single push by 60.1 s that
        // sets the fisherman back to NEW.
        EXPECT_TRUE(Pass(59.8).empty());
        const auto back = Pass(0.3);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].fish_cast_update().fish_cast().fish_cast_state(), FishCast::NEW);
    }
    // Every outcome was checked above to be WIN or LOSE, so a size of 2 means that both occurred.
    EXPECT_EQ(outcomes.size(), 2u) << "eight casts never both won and lost";
    // The fish book counts each fish caught.
    auto after = bookCounts();
    // Using at() on the first reading requires the book to list a fish before it is caught; a
    // missing one would throw.
    for (const auto& [id, count] : caught) EXPECT_EQ(after[id] - before.at(id), count) << "fish " << id;
}

TEST_F(Activities, AReelBeforeTheBiteLosesAndTheRestIsRushedForCash) {
    const Response login = SignIn("guest:hasty");
    const int32_t cash = login.login().user_cash();
    ASSERT_GE(cash, 20);
    // No rush while nobody rests.
    auto early = Ask([](Request& r) { r.mutable_fish_cast_rush(); });
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].fish_cast_rush().error(), UNEXPECTED);
    EXPECT_EQ(early[0].fish_cast_rush().user_cash(), cash);

    auto bought = Ask([](Request& r) { r.mutable_fish_bait_buy()->set_bait_id(2); });
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].fish_bait_buy().currency_type(), CASH);
    EXPECT_EQ(bought[0].fish_bait_buy().currency_post_balance(), cash - 5);
    // No time has passed since the bait, so this reel comes before the bite. It is still answered
    // with the outcome and the rest, unlike a reel sent when no cast is out.
    auto reeled = Ask([](Request& r) { r.mutable_fish_reel(); });
    ASSERT_EQ(reeled.size(), 2u);
    EXPECT_EQ(reeled[0].fish_state_update().fish_state(), Response::FishStateUpdate::LOSE);
    // Ten seconds cover the whole bite window yet end well inside the 60 s rest, so neither a bite
    // nor the end of the rest may be pushed.
    EXPECT_TRUE(Pass(10).empty()) << "the lost cast still bit";

    auto rushed = Ask([](Request& r) { r.mutable_fish_cast_rush(); });
    ASSERT_EQ(rushed.size(), 1u);
    EXPECT_EQ(rushed[0].fish_cast_rush().error(), NONE);
    // The bait took 5 and the rush 20, so the balance is 25 below the login amount.
    EXPECT_EQ(rushed[0].fish_cast_rush().user_cash(), cash - 25);
    EXPECT_EQ(rushed[0].fish_cast_rush().fish_cast().fish_cast_state(), FishCast::NEW);
    // Together with the ten seconds above, this passes the moment the rest would have ended, so a
    // timer left running after the rush would show up as a push.
    EXPECT_TRUE(Pass(61).empty()) << "a rushed rest still ended by itself";
}

class BrokeAngler : public Activities {
protected:
    // 100 coins pay for bait 1 at 50, so a cast can start, while 4 cash fall short of the 20 a
    // rush costs.
    BrokeAngler() : Activities(ShippedWorld(100, 4)) {}
};

TEST_F(BrokeAngler, ARushWithTooLittleCashKeepsTheRest) {
    SignIn("guest:broke");
    auto bought = Ask([](Request& r) { r.mutable_fish_bait_buy()->set_bait_id(1); });
    ASSERT_EQ(bought[0].fish_bait_buy().error(), NONE);
    // Reeling at once loses the cast and begins the rest, which is the state a rush needs. Without
    // it the refusal would be UNEXPECTED and not about cash.
    Ask([](Request& r) { r.mutable_fish_reel(); });
    auto rushed = Ask([](Request& r) { r.mutable_fish_cast_rush(); });
    ASSERT_EQ(rushed.size(), 1u);
    EXPECT_EQ(rushed[0].fish_cast_rush().error(), INSUFFICIENT_CASH);
    EXPECT_EQ(rushed[0].fish_cast_rush().user_cash(), 4);
    // The refusal reports the cast as it stands, still END, so the rest goes on and the 4 cash are
    // untouched.
    EXPECT_EQ(rushed[0].fish_cast_rush().fish_cast().fish_cast_state(), FishCast::END);
}

}  // namespace
