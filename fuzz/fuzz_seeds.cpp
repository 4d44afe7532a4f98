// Writes the fuzz targets' seed inputs: one ordinary message of every Response kind, for dispatch_fuzz as a
// framed stream (cut once in the middle) and for converter_fuzz as the choices that build it. dispatch_fuzz
// also gets every kind in one stream, which spans several frames of dispatch. client_fuzz gets every kind
// once, on the landing page and in the park by turns, and on both a login followed by a room's traffic; and
// the local play stack's own answers to a guest in the park who plays (rooms, a home and its furniture, the
// pots, fishing, crafting, the shops, the wardrobe, friends and chat, a fight and its drops, gifts and
// rewards, the tutorials), as the client would receive them, each after the client asked for it through the
// player's grammar (PlayerRequests.h), with taps on the first button shown where a player would tap; and
// the windows a player opens with taps on the header's, the menu's and the chat's controls by name
// (NamedButtons.h), each followed by the stand-in's answers to what the window asks for.
//     fuzz_seeds DISPATCH_DIR CONVERTER_DIR CLIENT_DIR
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/HomeModeEnumConverter.h"
#include "fuzz/NamedButtons.h"
#include "fuzz/PlayerRequests.h"
#include "fuzz/ResponseBuilder.h"
#include "fuzz/StartupServer.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "protocol/LengthPrefix.h"
#include "protocol/SameMessage.h"
#include "tools/localstack/Lobby.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// dispatch_fuzz's header: one cut point, half way.
constexpr uint8_t kCutInHalf[] = {1, 128};

// client_fuzz's input for `kinds` (indices into the payload oneof) on `page` (0 the landing page, 1 the
// park): the same choices in the same order as the target makes them, with three frames after each message
// and neither taps nor requests of the player's.
std::vector<uint8_t> ClientSteps(uint32_t page, const std::vector<int>& kinds) {
    fuzz::RecordedChoices recorded;
    recorded.Pick(2, page);
    for (const int kind : kinds) {
        fuzz::BuildResponse(recorded, kind);
        recorded.Pick(4, 1);  // frames after the message
        recorded.Pick(4, 0);  // taps
        recorded.Pick(2, 0);  // no request of the player's
    }
    return recorded.Recorded();
}

int KindIndex(std::string_view name) {
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    for (int i = 0; i < payload->field_count(); ++i)
        if (payload->field(i)->name() == name) return i;
    std::fprintf(stderr, "fuzz_seeds: no payload kind %.*s\n", static_cast<int>(name.size()), name.data());
    std::exit(1);
}

// The player's request as the client's sender of it (PlayerRequests.h) is asked to send it: the sender's
// name and its arguments in the order it reads them.
struct Sender {
    std::string kind;
    std::vector<fuzz::PlannedArgument> arguments;
};

// One thing the client meets in a play: an answer of the stand-in's, or its own request to the stand-in,
// which the seed makes the client send before the answers to it arrive.
struct Event {
    std::optional<Response> answer;
    std::optional<Sender> request;
    // Taps after what came before, each a tap's choice (NamedButtons.h): 0 the first control a tap would
    // reach (a tutorial's pointed button), or one named.
    std::vector<uint32_t> taps = {};
    // The named taps go in one step, up to three at a time, as taps on the controls of one window that
    // stays up (a dialogue's lines) can.
    bool together = false;
    // For a wait: the frames after its step's message, as the target's choice of them.
    uint32_t frames = 2;
};

Request Join(RoomKey::RoomType type, uint64_t id) {
    Request join;
    join.mutable_join_room()->mutable_room_key()->set_room_type(type);
    join.mutable_join_room()->mutable_room_key()->set_id(id);
    return join;
}

// A request as `fill` makes it.
template <class Fill>
Request Asking(Fill fill) {
    Request request;
    fill(request);
    return request;
}

// The join the client's sender makes, facing the way a recording leaves it (the enum's first value).
Request JoinFacing(RoomKey::RoomType type, uint64_t id) {
    Request join = Join(type, id);
    join.mutable_join_room()->set_src_direction(
        static_cast<Direction>(Direction_descriptor()->value(0)->number()));
    return join;
}

// The stand-in with a guest signed in as client_fuzz signs in and standing in the park, and a second guest
// in the park; a play asks the stand-in on their behalf and keeps what the first guest is sent. What the
// stand-in sends the guest before the play is left out: the client has had it.
class Guests {
public:
    // With `withLogin`, the play begins with the stand-in's own sign-in answer (a new guest's, who has
    // the tutorials before them when `tutorial`, or only the quest tutorial with `questOnly`).
    Guests(bool tutorial, bool withLogin, bool questOnly = false)
        : _lobby(StarterWorld(tutorial, questOnly), "1.0.0", [](const std::string&) {}) {
        _me = _lobby.Open();
        _other = _lobby.Open();
        Request login;
        login.mutable_login()->set_firebase_id_token("guest:fuzz");
        _keep = withLogin;
        Handle(_me, login);
        _keep = false;
        Handle(_me, Join(RoomKey::ENV, 1));
        login.mutable_login()->set_firebase_id_token("guest:fuzz-friend");
        Handle(_other, login);
        _keep = true;
        Handle(_other, Join(RoomKey::ENV, 1));
    }

    // The guest's request through the client's sender `kind`, which sends `request`.
    void Ask(std::string kind, std::vector<fuzz::PlannedArgument> arguments, const Request& request) {
        _events.push_back({std::nullopt, Sender{std::move(kind), std::move(arguments)}});
        Handle(_me, request);
    }
    // The player taps the first button the client shows, `count` times, a little time after each.
    void Tap(int count) {
        _events.push_back({std::nullopt, std::nullopt, std::vector<uint32_t>(static_cast<size_t>(count), 0)});
    }
    // The player taps the controls `names` (NamedButtons.h) in turn; what the last one asks of the stand-in,
    // `asked` (the windows it opens ask for their lists), is answered after the taps.
    void TapNamed(std::initializer_list<std::string_view> names, std::initializer_list<Request> asked = {}) {
        Named(names, asked, false);
    }
    // The same, with the taps packed into steps three at a time: taps on one window that stays up.
    void TapTogether(std::initializer_list<std::string_view> names,
                     std::initializer_list<Request> asked = {}) {
        Named(names, asked, true);
    }
    // A dialogue's `lines` lines read through with its fast-forward button: the first tap on a line
    // speeds its typing, the second, once it is typed, goes on to the next.
    void ReadLines(int lines) {
        const uint32_t fastForward = fuzz::NamedTap("buttonFastForward");
        _events.push_back({std::nullopt, std::nullopt,
                           std::vector<uint32_t>(2 * static_cast<size_t>(lines), fastForward), true});
    }
    void Named(std::initializer_list<std::string_view> names, std::initializer_list<Request> asked,
               bool together) {
        std::vector<uint32_t> taps;
        for (const std::string_view name : names) {
            const uint32_t choice = fuzz::NamedTap(name);
            if (choice == fuzz::kTapChoices) {
                std::fprintf(stderr, "fuzz_seeds: no control is named %.*s\n", static_cast<int>(name.size()),
                             name.data());
                std::exit(1);
            }
            taps.push_back(choice);
        }
        _events.push_back({std::nullopt, std::nullopt, std::move(taps), together});
        for (const Request& request : asked) Handle(_me, request);
    }
    // The player's hand on the world (PlayerRequests.h: a tap on a sprite, a touch), then what it asks of
    // the stand-in, `asked`, answered after it.
    void Act(std::string kind, std::vector<fuzz::PlannedArgument> arguments,
             std::initializer_list<Request> asked = {}) {
        _events.push_back({std::nullopt, Sender{std::move(kind), std::move(arguments)}});
        for (const Request& request : asked) Handle(_me, request);
    }
    // The player waits `steps` steps with nothing to do, for a page to load.
    void Idle(int steps) {
        for (; steps > 0; --steps) _events.push_back({std::nullopt, std::nullopt});
    }
    // The same, the longest a step's frames last (24), for what comes a second after a page settles.
    void IdleLong(int steps) {
        for (; steps > 0; --steps) _events.push_back({std::nullopt, std::nullopt, {}, false, 3});
    }
    // Leaves out the stand-in's answers so far that `drop` picks: a play that must fit one input leaves
    // out what the client can do without.
    void LeaveOut(const std::function<bool(const Response&)>& drop) {
        std::erase_if(_events, [&drop](const Event& event) { return event.answer && drop(*event.answer); });
    }
    // A request of the guest's that no sender of the player's grammar makes.
    void AskPlainly(const Request& request) { Handle(_me, request); }
    void OtherAsks(const Request& request) { Handle(_other, request); }

    // The guest buys a home of the first kind in `colour` and is told its id; 1 when no answer tells it.
    uint64_t BuyHome(const std::string& colour) {
        Request buy;
        buy.mutable_create_home_buy()->set_create_home_id(1);
        buy.mutable_create_home_buy()->set_home_color(colour);
        Ask("home_buy", {1, true, colour}, buy);
        uint64_t home = 1;
        for (const Event& event : _events)
            if (event.answer && event.answer->has_create_home_buy() &&
                event.answer->create_home_buy().home_id())
                home = event.answer->create_home_buy().home_id();
        return home;
    }

    // The stand-in's clocks run `seconds` on with nobody asking, as a player who stands and watches.
    void Wait(double seconds) {
        for (; seconds > 0; seconds -= 1.5) Keep(_lobby.Tick(1.5));
    }

    // The first monster the guest was told of; 1 when none was.
    uint64_t FirstMob() const {
        for (const Event& event : _events)
            if (event.answer && event.answer->has_env_mob_add() &&
                event.answer->env_mob_add().env_mobs_size())
                return event.answer->env_mob_add().env_mobs(0).env_mob_id();
        return 1;
    }

    // The room piece of the last placement the guest was told of; 1 when there is none.
    uint64_t LastPlacedPiece() const {
        for (auto event = _events.rbegin(); event != _events.rend(); ++event)
            if (event->answer && event->answer->has_room_furni_add() &&
                event->answer->room_furni_add().room_furnis_size())
                return event->answer->room_furni_add().room_furnis(0).room_furni_id();
        return 1;
    }

    // The bag id of the first item in the last bag list the guest was sent; 1 when there is none.
    uint64_t FirstBagItem() const {
        for (auto event = _events.rbegin(); event != _events.rend(); ++event)
            if (event->answer && event->answer->has_bag_list() && event->answer->bag_list().bags_size())
                return event->answer->bag_list().bags(0).bag_id();
        return 1;
    }

    // The room piece of the kind `furni` the guest was last told of; 1 when there is none.
    uint64_t PieceOf(uint64_t furni) const {
        for (auto event = _events.rbegin(); event != _events.rend(); ++event)
            if (event->answer && event->answer->has_room_furni_add())
                for (const RoomFurni& piece : event->answer->room_furni_add().room_furnis())
                    if (piece.furni().furni_id() == furni) return piece.room_furni_id();
        return 1;
    }

    // The guest's aquarium: the home besides the first one in the last list of homes the stand-in sent
    // (the guest's own, before any is bought); 1 when there is none.
    uint64_t Aquarium() const {
        for (auto event = _events.rbegin(); event != _events.rend(); ++event)
            if (event->answer && event->answer->has_world_search() &&
                event->answer->world_search().room_type() == RoomKey::HOME)
                for (const RoomModel& home : event->answer->world_search().room_models())
                    if (home.room_key().id() != OwnHome()) return home.room_key().id();
        return 1;
    }

    uint64_t UserId() const { return _userId; }

    // The home every guest has from the start, furnished; 1 when the sign-in answer named none.
    uint64_t OwnHome() const { return _ownHome ? _ownHome : 1; }

    const std::vector<Event>& Events() const { return _events; }

private:
    static localstack::World StarterWorld(bool tutorial, bool questOnly) {
        localstack::World world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
        world.starter.tutorialDone = !tutorial;
        if (questOnly) world.starter.basicTutorialDone = true;
        return world;
    }

    void Keep(std::vector<localstack::Outgoing> out) {
        for (const auto& sent : out)
            if (sent.to == _me && sent.response.has_login()) {
                _ownHome = sent.response.login().user().plant_home_id();
                _userId = sent.response.login().user().user_id();
            }
        for (auto& sent : out)
            if (_keep && sent.to == _me) _events.push_back({std::move(sent.response), std::nullopt});
    }

    void Handle(localstack::ConnectionId from, const Request& request) {
        Keep(_lobby.Handle(from, request));
        Keep(_lobby.Tick(1.5));
    }

    localstack::Lobby _lobby;
    localstack::ConnectionId _me = 0, _other = 0;
    uint64_t _ownHome = 0, _userId = 1;
    bool _keep = false;
    std::vector<Event> _events;
};

struct Play {
    const char* name;
    std::function<void(Guests&)> steps;
    bool tutorial = false;
    bool withLogin = false;
    bool questOnly = false;
};

// The tutorials as a new guest plays them: the greenhouse's steps and its lit pots, the forest and its
// monster trail, then the park.
void PlayTutorials(Guests& g) {
    using Domain::Enums::TutorialEnv;
    g.Ask("join_tutorial", {TutorialEnv::GREENHOUSE_ENV}, JoinFacing(RoomKey::ENV_TUTORIAL, 3));
    g.Tap(6);
    // The lit pots the greenhouse's steps point at, one after the other.
    for (const uint32_t pot : {0u, 1u, 2u, 3u}) {
        g.Act("tap_sprite", {fuzz::WorldSprite::Pot, pot});
        g.Tap(2);
    }
    for (const int step : {1, 2, 3, 12, 31}) {
        Request r;
        auto* analytics = r.mutable_analytics();
        analytics->set_analytics_type(Request_Analytics_AnalyticsType_TUTORIAL_BASIC);
        analytics->set_analytics_item_id(static_cast<uint64_t>(step));
        g.Ask("tutorial_step", {step, false}, r);
    }
    g.Ask("join_tutorial", {TutorialEnv::FOREST_ENV_MOB}, JoinFacing(RoomKey::ENV_TUTORIAL, 11));
    g.Tap(6);
    Request r;
    r.mutable_tutorial_complete()->set_basic(true);
    g.Ask("basic_tutorial_complete", {}, r);
    r.Clear();
    r.mutable_tutorial_complete()->set_quest(true);
    g.Ask("quest_tutorial_complete", {}, r);
    g.Ask("join_env", {1}, JoinFacing(RoomKey::ENV, 1));
}

// The greenhouse tutorial as the signed-in new guest plays it, straight after the sign-in answer: the
// client asks for the greenhouse itself, so only the stand-in's answer to that join comes. Then the mayor's
// greeting read through, the lit pot tapped and its seed bought, the pot watered and sprayed (each a press
// held on its button), its growth waited out, the mayor again, the fertiliser and the sale on their lit
// copies and the sale's reward, the mayor once more and the menu's lit buttons, each through the control
// the step points at. Every step is the client's own: only the crafting window asks the stand-in.
void PlayGreenhouseSignedIn(Guests& g) {
    using fuzz::WorldSprite;
    // A press held a second on a cell of the screen's grid (PlayerRequests.h).
    const auto hold = [&g](uint32_t column, uint32_t row) {
        g.Act("touch", {column, row, 3u, false, 0u, 0u});
    };
    // What the walk can do without (the other guest's arrival in the park, the park's leave, the idle
    // coins' clock): the tutorial's pot steps need most of one input.
    g.LeaveOut([](const Response& r) { return r.has_user_add() || r.has_idle_coin_start(); });
    // The tutorial's greenhouse is the guest's own home (the sign-in answer's greenhouse), not a
    // tutorial room: a page of one runs the forest's quest tutorial while that is still to do.
    // The client asks for it a moment after the sign-in.
    g.IdleLong(1);
    g.AskPlainly(Join(RoomKey::HOME, g.OwnHome()));
    g.LeaveOut([](const Response& r) { return r.has_leave_room(); });
    // The mayor comes a second after the greenhouse's page.
    g.IdleLong(2);
    g.ReadLines(6);
    // The reveal plays, then the first pot lights.
    g.IdleLong(1);
    hold(7, 5);
    g.Act("tap_sprite", {WorldSprite::Pot, 0u});
    g.TapNamed({"buyCoinSeedButton"});
    // The pot window lights its watering button half a second after it opens, and a press held a second
    // fills the can. The spray is lit a second later (a press on the full can again would start that
    // second over): a held press clears the pest, the next finds none.
    g.IdleLong(1);
    hold(6, 2);
    for (int press = 0; press < 3; ++press) hold(8, 2);
    // The countdown and the growth that follows it, pressed on the pot's picture, which takes no taps.
    for (int wait = 0; wait < 6; ++wait) hold(7, 5);
    g.ReadLines(3);
    g.TapNamed({"buttonFertHighlight"});
    g.TapNamed({"confirmButton"});
    g.IdleLong(2);
    g.TapNamed({"buttonSellHighlight"});
    g.TapNamed({"confirmButton"});
    g.TapNamed({"_buttonClose"});
    g.ReadLines(4);
    g.TapTogether({"ButtonHighlighted", "ButtonHighlighted"},
                  {Asking([](Request& r) { r.mutable_craft_log(); })});
    g.TapTogether({"_buttonCrafting", "_buttonConfirm", "closeButton"},
                  {Asking([](Request& r) { r.mutable_craft_level_buy()->set_craft_level_id(1); })});
}

// The forest's quest tutorial as a signed-in guest past the basic one plays it: the header's quest button
// from the landing page takes the guest to the guide's clearing. The mayor's lines and the reveal, the
// girl's icon over her head and her lines, the quest sheet closed; the walk on to the fight's clearing,
// the girl again, the monster fought and its loot picked up, the reward claimed.
void PlayForestTutorialSignedIn(Guests& g) {
    using fuzz::WorldSprite;
    g.LeaveOut([](const Response& r) { return r.has_user_add() || r.has_idle_coin_start(); });
    g.IdleLong(2);
    g.TapNamed({"LeftMenu/ButtonQuest"});
    g.IdleLong(1);
    g.AskPlainly(Join(RoomKey::ENV_TUTORIAL, 3));
    g.IdleLong(2);
    g.ReadLines(4);
    g.IdleLong(2);
    g.TapNamed({"HeadTop/ButtonQuest"});
    g.IdleLong(1);
    g.ReadLines(4);
    g.TapNamed({"_buttonClose"});
    // The avatar walks on by itself and the client asks for the next clearing as it gets there.
    g.IdleLong(4);
    g.AskPlainly(Join(RoomKey::ENV_TUTORIAL, 11));
    g.IdleLong(2);
    g.ReadLines(2);
    // The client's own monster comes and falls; its loot is picked up where it lies.
    g.IdleLong(4);
    g.Act("tap_sprite", {WorldSprite::Anything, 0u});
    g.IdleLong(2);
    g.ReadLines(1);
    g.TapNamed({"_buttonCollectReward"});
    g.TapNamed({"buttonClose"});
}

const std::vector<Play>& Plays() {
    static const std::vector<Play> plays = {
        {"rooms",
         [](Guests& g) {
             for (uint64_t id : {2, 3, 11, 4, 5}) g.Ask("join_env", {id}, JoinFacing(RoomKey::ENV, id));
             g.Ask("join_friend_room", {}, [] {
                 Request r;
                 r.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::FRIEND);
                 return r;
             }());
             Request r;
             r.mutable_env_search();
             g.Ask("env_search", {}, r);
         }},
        {"chat_and_friends",
         [](Guests& g) {
             Request r;
             r.mutable_chat()->set_message("hello park");
             g.OtherAsks(r);
             r.Clear();
             r.mutable_chat()->set_message("hello you");
             g.Ask("chat", {"hello you"}, r);
             r.Clear();
             r.mutable_friend_search()->set_term("guest");
             g.Ask("friend_search", {"guest"}, r);
             r.Clear();
             r.mutable_friend_add()->set_friend_user_id(2);
             g.Ask("friend_add", {2}, r);
             g.OtherAsks(r);
             r.Clear();
             r.mutable_friend_list_setting()->set_friend_list_type(FRIEND);
             g.AskPlainly(r);
             r.Clear();
             r.mutable_pm_send()->set_pm_message("hi there");
             r.mutable_pm_send()->set_friend_user_id(1);
             g.OtherAsks(r);
             r.Clear();
             r.mutable_pm_list()->set_friend_user_id(2);
             g.Ask("pm_list", {2, 0}, r);
             r.Clear();
             r.mutable_pm_send()->set_pm_message("back to you");
             r.mutable_pm_send()->set_friend_user_id(2);
             g.Ask("pm_send", {2, "back to you"}, r);
             r.Clear();
             r.mutable_fb_coin_send()->set_fb_coin_recv_user_id(2);
             g.Ask("friend_coin_send", {2}, r);
             r.Clear();
             r.mutable_friend_remove()->set_friend_user_id(2);
             g.Ask("friend_remove", {2}, r);
         }},
        {"shops",
         [](Guests& g) {
             Request r;
             for (const auto collection :
                  {Domain::Enums::ShopCollectionType::SET, Domain::Enums::ShopCollectionType::CLOTH}) {
                 r.Clear();
                 r.mutable_shop_list()->set_category_id(static_cast<uint64_t>(collection));
                 r.mutable_shop_list()->set_asset_type(AVATAR);
                 g.Ask("shop_items", {collection}, r);
             }
             r.Clear();
             r.mutable_shop_list()->set_category_id(
                 static_cast<uint64_t>(Domain::Enums::ShopCollectionType::SEATING));
             r.mutable_shop_list()->set_asset_type(FURNI);
             g.Ask("furniture_shop_items", {Domain::Enums::ShopCollectionType::SEATING}, r);
             r.Clear();
             r.mutable_shop_list()->set_asset_type(FISH);
             g.AskPlainly(r);
             r.Clear();
             r.mutable_shop_new_category();
             g.Ask("shop_news", {}, r);
             for (uint64_t id : {1, 20, 3}) {
                 r.Clear();
                 r.mutable_shop_buy()->set_shop_id(id);
                 r.mutable_shop_buy()->set_transact_qty(1);
                 g.Ask("shop_buy", {id, 1}, r);
             }
             for (const auto& [kind, type] :
                  {std::pair{"avatar_bag", AVATAR}, {"furniture_bag", FURNI}, {"fish_bag", FISH}}) {
                 r.Clear();
                 r.mutable_bag_list()->set_asset_type(type);
                 g.Ask(kind, {}, r);
             }
         }},
        {"wardrobe_and_account",
         [](Guests& g) {
             Request r;
             r.mutable_shop_buy()->set_shop_id(1);
             r.mutable_shop_buy()->set_transact_qty(1);
             g.Ask("shop_buy", {1, 1}, r);
             r.Clear();
             r.mutable_bag_list()->set_asset_type(AVATAR);
             g.Ask("avatar_bag", {}, r);
             const uint64_t bag = g.FirstBagItem();
             r.Clear();
             r.mutable_avatar_equip()->set_bag_id(bag);
             g.Ask("equip", {bag}, r);
             r.Clear();
             r.mutable_avatar_unequip()->set_category_type(Category_CategoryType_TOP);
             g.Ask("unequip", {Domain::Enums::ItemType::Cloth}, r);
             r.Clear();
             r.mutable_bag_trash()->set_bag_id(bag);
             r.mutable_bag_trash()->set_bag_qty(1);
             g.Ask("trash_item", {bag, 1}, r);
             r.Clear();
             r.mutable_user_name_change()->set_user_name("Seed Guest");
             g.Ask("user_name", {"Seed Guest"}, r);
             r.Clear();
             r.mutable_create_avatar_set();
             g.Ask("avatar_sets", {}, r);
             r.Clear();
             r.mutable_version();
             g.Ask("server_version", {}, r);
             r.Clear();
             r.mutable_ping();
             g.Ask("ping", {}, r);
             r.Clear();
             r.mutable_referral_link()->set_source(static_cast<Request_ReferralLink_Source>(
                 Request_ReferralLink_Source_descriptor()->value(0)->number()));
             g.Ask("referral_link", {Request_ReferralLink_Source_descriptor()->value(0)->number()}, r);
         }},
        {"home_and_furniture",
         [](Guests& g) {
             Request r;
             r.mutable_create_home_list();
             g.Ask("home_kinds", {}, r);
             const uint64_t home = g.BuyHome("FFCC88");
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             r.Clear();
             r.mutable_shop_buy()->set_shop_id(20);
             r.mutable_shop_buy()->set_transact_qty(1);
             g.Ask("shop_buy", {20, 1}, r);
             r.Clear();
             r.mutable_bag_list()->set_asset_type(FURNI);
             g.Ask("furniture_bag", {}, r);
             r.Clear();
             auto* equip = r.mutable_furni_equip();
             equip->set_bag_id(g.FirstBagItem());
             equip->set_room_furni_x(200);
             equip->set_room_furni_y(0);
             equip->set_room_furni_z(0);
             equip->set_uuid("seed-1");
             g.Ask("furniture_equip", {g.FirstBagItem(), "seed-1", 0, 200, 0, false}, r);
             r.Clear();
             auto* setting = r.mutable_home_setting();
             setting->set_home_name("Seed home");
             setting->set_home_lock(false);
             g.Ask("home_setting", {"Seed home", 0, false, 0, 0}, r);
             r.Clear();
             r.mutable_home_search()->set_mode(Request_HomeSearch_Mode_USER);
             r.mutable_home_search()->set_user_id(1);
             g.Ask("home_search", {0, "", 1, Utils::HomeModeEnum::USER}, r);
             r.Clear();
             r.mutable_home_search()->set_mode(Request_HomeSearch_Mode_ACTIVE);
             g.Ask("home_search", {0, "", 0, Utils::HomeModeEnum::ACTIVE}, r);
             r.Clear();
             r.mutable_home_pin()->set_home_id(home);
             g.Ask("home_pin", {home}, r);
             g.OtherAsks(Join(RoomKey::HOME, home));
             r.Clear();
             r.mutable_home_kick()->set_user_id(2);
             g.Ask("home_kick", {2}, r);
             r.Clear();
             r.mutable_home_clear();
             g.Ask("home_clear", {}, r);
         }},
        {"furniture_moves",
         [](Guests& g) {
             const uint64_t home = g.BuyHome("88CCFF");
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             Request r;
             r.mutable_shop_buy()->set_shop_id(20);
             r.mutable_shop_buy()->set_transact_qty(2);
             g.Ask("shop_buy", {20, 2}, r);
             r.Clear();
             r.mutable_bag_list()->set_asset_type(FURNI);
             g.Ask("furniture_bag", {}, r);
             const uint64_t bag = g.FirstBagItem();
             for (const int x : {160, 320}) {
                 r.Clear();
                 auto* equip = r.mutable_furni_equip();
                 equip->set_bag_id(bag);
                 equip->set_room_furni_x(x);
                 equip->set_uuid("seed-" + std::to_string(x));
                 g.Ask("furniture_equip", {bag, "seed-" + std::to_string(x), 0, x, 0, false}, r);
             }
             const uint64_t piece = g.LastPlacedPiece();
             r.Clear();
             auto* move = r.mutable_furni_move();
             move->set_room_furni_id(piece);
             move->set_room_furni_x(240);
             move->set_room_furni_y(16);
             move->set_uuid("seed-move");
             g.Ask("furniture_move", {piece, "seed-move", 0, 240, 16, false}, r);
             r.Clear();
             r.mutable_action()->set_room_furni_id(piece);
             g.Ask("furniture_action", {piece}, r);
             g.Wait(6);
             r.Clear();
             r.mutable_furni_unequip()->set_room_furni_id(piece);
             r.mutable_furni_unequip()->set_uuid("seed-off");
             g.Ask("furniture_unequip", {piece, "seed-off"}, r);
             g.OtherAsks(Join(RoomKey::HOME, home));
             r.Clear();
             r.mutable_favorite();
             g.Ask("home_favourite", {}, r);
             r.Clear();
             r.mutable_home_delete();
             g.Ask("home_remove", {1}, r);
         }},
        {"fight_and_loot",
         [](Guests& g) {
             g.Ask("join_env", {3}, JoinFacing(RoomKey::ENV, 3));
             // Walking up to the monsters and standing there, so that the fight and its drops come.
             for (const auto& [kind, walking] : {std::pair{"move_right", RIGHT},
                                                 {"move_none", STOP},
                                                 {"move_left", LEFT},
                                                 {"move_none", STOP}}) {
                 Request r;
                 r.mutable_walk()->set_walking(walking);
                 g.Ask(kind, {}, r);
                 g.Wait(walking == STOP ? 15 : 4);
             }
             const uint64_t mob = g.FirstMob();
             Request r;
             r.mutable_mob_attack()->set_env_mob_id(mob);
             g.Ask("mob_attack", {mob, 1, 0, 0, 5}, r);
             r.Clear();
             r.mutable_mob_loot()->set_loot_id(4);
             g.Ask("loot", {4}, r);
             r.Clear();
             r.mutable_mob_loot_coin()->set_loot_id(315);
             r.mutable_mob_loot_coin()->set_uuid("seed-coin");
             g.Ask("loot_coin", {"seed-coin", 315}, r);
             r.Clear();
             r.mutable_mob_treasure()->set_treasure_id(901);
             g.Ask("treasure", {901}, r);
             g.Wait(12);
         }},
        {"gifts_and_rewards",
         [](Guests& g) {
             Request r;
             for (const uint64_t gift : {1, 2}) {
                 r.Clear();
                 r.mutable_gift_claim()->set_gift_id(gift);
                 g.Ask("gift_claim", {gift}, r);
                 g.Tap(1);
             }
             r.Clear();
             r.mutable_fb_coin_send()->set_fb_coin_recv_user_id(1);
             g.OtherAsks(r);
             r.Clear();
             r.mutable_fb_coin_recv()->set_fb_coin_send_user_id(2);
             g.Ask("friend_coin_receive", {2}, r);
             r.Clear();
             r.mutable_fb_coin_batch();
             g.Ask("friend_coin_batch", {}, r);
             r.Clear();
             r.mutable_referral_reward();
             g.Ask("referral_reward", {}, r);
             r.Clear();
             r.mutable_log_book_reward()->set_plant_category(
                 static_cast<RarityCategory>(RarityCategory_descriptor()->value(0)->number()));
             g.Ask("plant_category_reward", {RarityCategory_descriptor()->value(0)->number()}, r);
             r.Clear();
             r.mutable_firebase_user_record();
             g.Ask("user_record", {}, r);
             r.Clear();
             r.mutable_shop_list();
             g.Ask("shop_sets", {}, r);
         }},
        {"planting",
         [](Guests& g) {
             const uint64_t home = g.BuyHome("");
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             Request r;
             r.mutable_pot_seed_coin();
             g.Ask("pot_seed_coin", {}, r);
             for (int pot : {0, 1}) {
                 r.Clear();
                 r.mutable_pot_seed_buy()->set_pot_index(pot);
                 g.Ask("pot_seed_buy", {pot}, r);
                 r.Clear();
                 r.mutable_pot_water()->set_pot_index(pot);
                 g.Ask("pot_water", {pot}, r);
                 r.Clear();
                 r.mutable_pot_pest()->set_pot_index(pot);
                 g.Ask("pot_pest", {pot}, r);
                 r.Clear();
                 r.mutable_pot_fertilizer()->set_pot_index(pot);
                 g.Ask("pot_fertiliser", {pot}, r);
                 r.Clear();
                 r.mutable_pot_harvest()->set_pot_index(pot);
                 r.mutable_pot_harvest()->set_sell(pot == 1);
                 g.Ask("pot_harvest", {pot, pot == 1}, r);
                 r.Clear();
                 r.mutable_pot_remove_dead()->set_pot_index(pot);
                 g.Ask("pot_clear", {pot}, r);
             }
         }},
        {"fishing",
         [](Guests& g) {
             g.Ask("join_env", {4}, JoinFacing(RoomKey::ENV, 4));
             Request r;
             r.mutable_fish_bait_buy()->set_bait_id(1);
             g.Ask("fish_bait_buy", {1}, r);
             r.Clear();
             r.mutable_fish_cast_rush();
             g.Ask("fish_cast_rush", {}, r);
             r.Clear();
             r.mutable_fish_reel();
             g.Ask("fish_reel", {}, r);
             g.Tap(2);
             r.Clear();
             r.mutable_log_book();
             g.Ask("log_book", {Domain::Enums::FurnitureAction::FishLog}, r);
             r.Clear();
             r.mutable_log_book_reward()->set_fish_category(
                 static_cast<RarityCategory>(RarityCategory_descriptor()->value(0)->number()));
             g.Ask("fish_category_reward", {RarityCategory_descriptor()->value(0)->number()}, r);
         }},
        {"crafting",
         [](Guests& g) {
             Request r;
             r.mutable_craft_log();
             g.Ask("craft_log", {}, r);
             r.Clear();
             r.mutable_craft_level_buy()->set_craft_level_id(1);
             g.Ask("craft_buy", {1}, r);
             r.Clear();
             r.mutable_log_book();
             g.Ask("log_book", {Domain::Enums::FurnitureAction::PlantLog}, r);
             r.Clear();
             r.mutable_idle_coin_reward();
             g.Ask("idle_coin_reward", {}, r);
             r.Clear();
             r.mutable_quest_log_state_change()->set_quest_log_state(QuestLog_QuestLogState_ONGOING);
             g.Ask("quest_log_state", {QuestLog_QuestLogState_ONGOING}, r);
         }},
        // The windows a player opens with a tap, and the stand-in's answers to what they ask for.
        {"menu_log_book_and_crafting",
         [](Guests& g) {
             g.TapNamed({"ButtonMenu", "ButtonLogBook"}, {Asking([](Request& r) { r.mutable_log_book(); })});
             g.TapNamed({"Tabs/Tab1", "ButtonClose", "ButtonMenu", "ButtonCrafting"},
                        {Asking([](Request& r) { r.mutable_craft_log(); })});
             g.TapNamed({"Tabs/Tab1", "Tabs/Tab2", "_closeButton", "ButtonClose"});
         }},
        {"menu_avatar_and_shops",
         [](Guests& g) {
             g.TapNamed({"ButtonMenu", "ButtonAvatar"},
                        {Asking([](Request& r) { r.mutable_bag_list()->set_asset_type(AVATAR); })});
             g.TapNamed({"ButtonClose", "ButtonMenu", "ButtonGoShopping"},
                        {Asking([](Request& r) { r.mutable_shop_list(); })});
             g.TapNamed({"Tabs/Tab1"});
             g.TapNamed({"ButtonClose", "ButtonMenu", "ButtonFurnitureShop"}, {Asking([](Request& r) {
                            r.mutable_shop_list()->set_category_id(
                                static_cast<uint64_t>(Domain::Enums::ShopCollectionType::SEATING));
                            r.mutable_shop_list()->set_asset_type(FURNI);
                        })});
             // Its tabs past the newest: what each opens on first.
             using C = Domain::Enums::ShopCollectionType;
             for (const auto& [tab, collection] : {std::pair{"TabRow/Tab1", C::SEATING},
                                                   {"TabRow/Tab2", C::TREE},
                                                   {"TabRow/Tab3", C::ROOF}}) {
                 g.TapNamed({tab}, {Asking([collection = collection](Request& r) {
                                r.mutable_shop_list()->set_category_id(static_cast<uint64_t>(collection));
                                r.mutable_shop_list()->set_asset_type(FURNI);
                            })});
             }
             g.TapNamed({"TabRow/Tab0"}, {Asking([](Request& r) { r.mutable_shop_new_category(); })});
             g.TapNamed({"ButtonClose"});
         }},
        {"menu_profile_and_settings",
         [](Guests& g) {
             g.TapNamed({"ButtonMenu", "ButtonProfile", "ButtonGameSetting", "ToggleMusic", "ToggleSound",
                         "ToggleNotifications", "ButtonFacebookPicState", "PrimaryButton", "ButtonClose",
                         "ButtonClose"});
         }},
        // The settings page's links, each failing to open and telling the player so; the official page's
        // app link first, and its web page a second later when no app took it.
        {"settings_links",
         [](Guests& g) {
             g.TapNamed({"ButtonMenu", "ButtonProfile", "ButtonGameSetting"});
             for (const std::string_view link :
                  {"ButtonFaq", "ButtonCenter", "ButtonPolicy", "ButtonConditions"})
                 g.TapNamed({link, "PrimaryButton"});
             g.TapNamed({"ButtonFacebookOfficial"});
             g.IdleLong(3);
             g.TapNamed({"PrimaryButton", "ButtonClose"});
         }},
        // The profile's link to the social account the player is signed in to there, and its bonus.
        {"profile_social_link",
         [](Guests& g) {
             g.TapNamed({"ButtonMenu", "ButtonProfile", "ButtonFacebookLink"});
             g.IdleLong(2);
             g.AskPlainly(Asking([](Request& r) { r.mutable_firebase_user_record(); }));
             g.IdleLong(1);
             g.TapNamed({"PrimaryButton", "ButtonClose", "ButtonClose"});
         }},
        // The friends' social tab, then the invite window: the invite shared and sent by the social app.
        {"friends_invite",
         [](Guests& g) {
             const Request friends =
                 Asking([](Request& r) { r.mutable_friend_list_setting()->set_friend_list_type(FRIEND); });
             g.TapNamed({"ButtonMenu", "ButtonMessenger"}, {friends});
             g.TapNamed({"ButtonFacebookFriend"});
             g.IdleLong(2);
             g.TapNamed({"ButtonAllFriend", "ButtonInvite"});
             g.TapNamed(
                 {"ButtonMessengerInvite"}, {Asking([](Request& r) {
                     r.mutable_referral_link()->set_source(Request_ReferralLink_Source_FRIEND_LIST_MESSENGER);
                 })});
             g.TapNamed(
                 {"ButtonInvite"}, {Asking([](Request& r) {
                     r.mutable_referral_link()->set_source(Request_ReferralLink_Source_FRIEND_LIST_INVITE);
                 })});
             g.TapNamed({"ButtonClose", "ButtonClose"});
         }},
        {"menu_friends",
         [](Guests& g) {
             Request r;
             r.mutable_friend_add()->set_friend_user_id(2);
             g.AskPlainly(r);
             g.OtherAsks(r);
             g.TapNamed({"PrimaryButton", "ButtonMenu", "ButtonMessenger", "ButtonFacebookFriend",
                         "ButtonAllFriend", "ButtonAddFriend", "ButtonClose", "ButtonClose"});
         }},
        {"navigator_and_my_homes",
         [](Guests& g) {
             g.BuyHome("FFCC88");
             g.TapNamed({"ButtonNavigator"}, {Asking([](Request& r) { r.mutable_env_search(); })});
             g.TapNamed(
                 {"Tabs/Tab1"},
                 {Asking([](Request& r) { r.mutable_home_search()->set_mode(Request_HomeSearch::ACTIVE); })});
             g.TapNamed({"Tabs/Tab2"}, {Asking([](Request& r) {
                            r.mutable_home_search()->set_mode(Request_HomeSearch::USER);
                            r.mutable_home_search()->set_user_id(1);
                        })});
             g.TapNamed({"ButtonCreateHomeFromEmpty"},
                        {Asking([](Request& r) { r.mutable_create_home_list(); })});
             g.TapNamed({"ButtonClose", "ButtonClose"});
         }},
        {"home_furnish",
         [](Guests& g) {
             const uint64_t home = g.BuyHome("");
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             Request r;
             r.mutable_shop_buy()->set_shop_id(20);
             r.mutable_shop_buy()->set_transact_qty(1);
             g.AskPlainly(r);
             r.Clear();
             r.mutable_bag_list()->set_asset_type(FURNI);
             g.AskPlainly(r);
             r.Clear();
             auto* equip = r.mutable_furni_equip();
             equip->set_bag_id(g.FirstBagItem());
             equip->set_room_furni_x(200);
             equip->set_uuid("seed-edit");
             g.AskPlainly(r);
             g.Idle(2);
             g.TapNamed({"ButtonHouseEdit"},
                        {Asking([](Request& r) { r.mutable_bag_list()->set_asset_type(FURNI); })});
             g.TapNamed({"EditButtons/ButtonBag"},
                        {Asking([](Request& r) { r.mutable_bag_list()->set_asset_type(FURNI); })});
             g.TapNamed({"ButtonZoomIn", "ButtonZoomOut", "EditButtons/ButtonSettings", "ButtonClose",
                         "EditButtons/ButtonShop"},
                        {Asking([](Request& r) {
                            r.mutable_shop_list()->set_category_id(
                                static_cast<uint64_t>(Domain::Enums::ShopCollectionType::SEATING));
                            r.mutable_shop_list()->set_asset_type(FURNI);
                        })});
             g.TapNamed({"ButtonClose", "ButtonExitEdit", "ButtonHouseEdit"},
                        {Asking([](Request& r) { r.mutable_bag_list()->set_asset_type(FURNI); })});
         }},
        {"chat_taps",
         [](Guests& g) {
             g.TapNamed({"ButtonExpand", "ButtonEmoji", "EmojiIcon/Button"},
                        {Asking([](Request& r) { r.mutable_chat()->set_message(":emoji:"); })});
             g.TapNamed({"ButtonSnapshot"}, {Asking([](Request& r) {
                            r.mutable_referral_link()->set_source(Request_ReferralLink_Source_CAMERA);
                        })});
             g.TapNamed({"ButtonPrivateMessage", "ButtonClose", "ButtonShowShort", "ButtonShowFull"});
         }},
        {"quest_and_fishing_help",
         [](Guests& g) {
             g.TapNamed({"LeftMenu/ButtonQuest", "_buttonClose", "LeftMenu/ButtonFishing", "buttonClose",
                         "HeadTop/ButtonQuest", "buttonNext", "buttonNext"});
             g.TapNamed({"LeftMenu/ButtonFishing", "buttonGoNow"});
         }},
        // The player's hand on the world: taps on what the room shows, and walks.
        {"park_by_hand",
         [](Guests& g) {
             using fuzz::WorldSprite;
             // The park's pieces as the room lists them (a bench, a lamp, the door home, a ladder, the
             // greenhouse's door), each tap's use answered; the door home last, which takes the player away.
             for (const uint32_t i : {0u, 1u, 3u, 4u})
                 g.Act("tap_sprite", {WorldSprite::Furniture, i},
                       {Asking([i](Request& r) { r.mutable_action()->set_room_furni_id(1001 + i); })});
             for (const auto kind :
                  {WorldSprite::Avatar, WorldSprite::Townsman, WorldSprite::Gift, WorldSprite::Pressable})
                 for (const uint32_t i : {0u, 1u}) g.Act("tap_sprite", {kind, i});
             // Held on the left, then on the right, then dragged across: walks the stand-in hears of.
             g.Act("touch", {1, 4, 3, false},
                   {Asking([](Request& r) { r.mutable_walk()->set_walking(LEFT); }),
                    Asking([](Request& r) { r.mutable_walk()->set_walking(STOP); })});
             g.Act("touch", {14, 4, 3, false},
                   {Asking([](Request& r) { r.mutable_walk()->set_walking(RIGHT); }),
                    Asking([](Request& r) { r.mutable_walk()->set_walking(STOP); })});
             g.Act("touch", {3, 2, 2, true, 12, 6});
             g.Act("tap_sprite", {WorldSprite::Furniture, 2},
                   {Asking([](Request& r) { r.mutable_action()->set_room_furni_id(1003); })});
             g.Idle(2);
         }},
        {"home_by_hand",
         [](Guests& g) {
             using fuzz::WorldSprite;
             const uint64_t home = g.BuyHome("");
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             g.Idle(2);
             // The home's furniture and its pots, each tapped and what it opens tapped once.
             for (uint32_t i = 0; i < 8; ++i) {
                 g.Act("tap_sprite", {WorldSprite::Furniture, i});
                 g.Tap(1);
             }
             for (const uint32_t i : {0u, 1u, 2u}) g.Act("tap_sprite", {WorldSprite::Pressable, i});
             g.Act("touch", {2, 3, 3, false});
             g.Act("touch", {13, 3, 3, false});
         }},
        // The guest's own home, furnished from the start: its pieces and pots tapped, then the editor's
        // bag, zoom and settings, and a piece dragged in it.
        {"own_home_by_hand",
         [](Guests& g) {
             using fuzz::WorldSprite;
             const uint64_t home = g.OwnHome();
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             g.IdleLong(1);
             for (const uint32_t i : {0u, 1u, 2u, 3u}) {
                 g.Act("tap_sprite", {WorldSprite::Furniture, i});
                 g.Tap(1);
             }
             const Request bag = Asking([](Request& r) { r.mutable_bag_list()->set_asset_type(FURNI); });
             g.TapNamed({"ButtonHouseEdit"}, {bag});
             g.TapNamed({"EditButtons/ButtonBag"}, {bag});
             g.TapNamed({"ButtonClose"});
             g.Act("touch", {8, 5, 2, true, 11, 5});
             g.TapTogether({"ButtonZoomIn", "ButtonZoomOut"});
             g.TapNamed({"EditButtons/ButtonSettings"});
             g.TapNamed({"ButtonClose"});
             g.TapNamed({"ButtonExitEdit"});
         }},
        {"own_home_pieces",
         [](Guests& g) {
             using fuzz::WorldSprite;
             const uint64_t home = g.OwnHome();
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             g.IdleLong(6);
             for (const uint32_t i : {0u, 1u, 2u, 3u, 4u, 5u}) {
                 g.Act("tap_sprite", {WorldSprite::Furniture, i});
             }
         }},
        // The own home's pots by hand, past the chat log shrunk to its short line (the full log lies over
        // them): the dead pot cleared and sown again, a growing one fertilised, the grown mystery plant
        // harvested and its reward shown.
        {"pots_by_hand",
         [](Guests& g) {
             using fuzz::WorldSprite;
             const uint64_t home = g.OwnHome();
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             g.IdleLong(6);
             g.TapNamed({"ButtonShowShort"});
             const auto pot = [&g](uint32_t index) { g.Act("tap_sprite", {WorldSprite::Furniture, index}); };
             pot(2);
             g.TapNamed({"clearPotButton"},
                        {Asking([](Request& r) { r.mutable_pot_remove_dead()->set_pot_index(2); })});
             pot(2);
             g.TapNamed({"buyCoinSeedButton"},
                        {Asking([](Request& r) { r.mutable_pot_seed_coin(); }),
                         Asking([](Request& r) { r.mutable_pot_seed_buy()->set_pot_index(2); })});
             pot(1);
             g.TapNamed({"fertiliserButton"});
             g.TapNamed({"confirmButton"},
                        {Asking([](Request& r) { r.mutable_pot_fertilizer()->set_pot_index(1); })});
             g.TapNamed({"closeButton"});
             pot(3);
             g.TapNamed({"harvestButton"});
             g.TapNamed({"confirmButton"},
                        {Asking([](Request& r) { r.mutable_pot_harvest()->set_pot_index(3); })});
             g.IdleLong(2);
             g.TapTogether({"closeButton", "_buttonClose"});
         }},
        // The own home past the shrunk chat log: its workbench's crafting window, then its door out.
        {"own_home_bench_and_door",
         [](Guests& g) {
             using fuzz::WorldSprite;
             const uint64_t home = g.OwnHome();
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             g.IdleLong(6);
             g.TapNamed({"ButtonShowShort"});
             // The room's pieces as the page lists them: the pots' bottoms and tops, the three workbenches,
             // then the armchair, the lamp and the door.
             for (const uint32_t bench : {6u, 7u, 8u}) {
                 g.Act("tap_sprite", {WorldSprite::Furniture, bench},
                       {Asking([](Request& r) { r.mutable_craft_log(); })});
                 g.TapNamed({"_closeButton"});
             }
             for (const auto& [index, furni] : {std::pair{9u, 105u}, {10u, 106u}, {11u, 102u}}) {
                 const uint64_t piece = g.PieceOf(furni);
                 g.Act("tap_sprite", {WorldSprite::Furniture, index},
                       {Asking([piece](Request& r) { r.mutable_action()->set_room_furni_id(piece); })});
                 g.IdleLong(1);
             }
         }},
        // The home editor's bottom bar of the bag's pieces, each held until its detail window opens.
        {"edit_bar_held",
         [](Guests& g) {
             const uint64_t home = g.OwnHome();
             g.Ask("join_home", {home}, Join(RoomKey::HOME, home));
             g.IdleLong(6);
             g.TapNamed({"ButtonShowShort"});
             g.TapNamed({"ButtonHouseEdit"},
                        {Asking([](Request& r) { r.mutable_bag_list()->set_asset_type(FURNI); })});
             g.IdleLong(1);
             for (const uint32_t column : {1u, 3u, 5u, 7u}) {
                 g.Act("touch", {column, 0u, 3u, false, 0u, 0u});
                 g.TapNamed({"ButtonClose"});
             }
         }},
        // The own aquarium, whose fish swim their legs across the tank.
        {"aquarium",
         [](Guests& g) {
             const uint64_t user = g.UserId();
             g.TapNamed({"ButtonNavigator"}, {Asking([](Request& r) { r.mutable_env_search(); })});
             g.TapNamed({"Tabs/Tab2"}, {Asking([user](Request& r) {
                            r.mutable_home_search()->set_mode(Request_HomeSearch::USER);
                            r.mutable_home_search()->set_user_id(user);
                        })});
             g.TapNamed({"ButtonClose"});
             const uint64_t tank = g.Aquarium();
             g.Ask("join_home", {tank}, Join(RoomKey::HOME, tank));
             g.IdleLong(8);
             g.TapNamed({"ButtonShowShort"});
             for (const uint32_t i : {0u, 1u, 2u}) g.Act("tap_sprite", {fuzz::WorldSprite::Anything, i});
             g.IdleLong(4);
         }},
        {"fight_by_hand",
         [](Guests& g) {
             using fuzz::WorldSprite;
             g.Ask("join_env", {3}, JoinFacing(RoomKey::ENV, 3));
             g.Idle(1);
             // Walking into the monsters on either side and standing among them until they fight.
             for (const uint32_t column : {2u, 2u, 13u, 13u}) {
                 g.Act("touch", {column, 4, 3, false},
                       {Asking([column](Request& r) {
                            r.mutable_walk()->set_walking(column < 8 ? LEFT : RIGHT);
                        }),
                        Asking([](Request& r) { r.mutable_walk()->set_walking(STOP); })});
                 g.Wait(6);
             }
             g.Act("tap_sprite", {WorldSprite::Anything, 0});
             g.Act("tap_sprite", {WorldSprite::Anything, 3});
             g.Wait(12);
         }},
        {"tutorial", PlayTutorials, true},
        // The same after the stand-in's sign-in answer, which tells the client the tutorials are still to do.
        {"tutorial_signed_in", PlayTutorials, true, true},
        {"greenhouse_signed_in", PlayGreenhouseSignedIn, true, true},
        {"forest_tutorial_signed_in", PlayForestTutorialSignedIn, true, true, true},
        // The fisherman on the wharf, through his icon: his greeting, a bait bought and the line cast, the
        // catch reeled in once the stand-in's clock has run, and the fish book.
        {"fishing_by_hand",
         [](Guests& g) {
             g.Ask("join_env", {4}, JoinFacing(RoomKey::ENV, 4));
             g.IdleLong(1);
             g.TapNamed({"HeadTop/ButtonQuest"});
             g.ReadLines(3);
             g.TapNamed({"BaitRow0/buttonBuy"});
             g.TapNamed({"buttonBeginFishing"},
                        {Asking([](Request& r) { r.mutable_fish_bait_buy()->set_bait_id(1); })});
             g.Wait(30);
             g.TapNamed({"reelItInButton"}, {Asking([](Request& r) { r.mutable_fish_reel(); })});
             g.TapTogether({"PrimaryButton", "buttonClose"});
             g.TapNamed({"HeadTop/ButtonQuest"});
             g.TapNamed({"buttonFishBookLog"}, {Asking([](Request& r) { r.mutable_log_book(); })});
             g.TapNamed({"ButtonClose"});
         }},
        // A friend from the friends' list: the friend's profile, the private chat there and an emoji sent in
        // it, and the friend removed.
        {"friends_by_hand",
         [](Guests& g) {
             Request r;
             r.mutable_friend_add()->set_friend_user_id(1);
             g.OtherAsks(r);
             r.Clear();
             r.mutable_pm_send()->set_pm_message("hello friend");
             r.mutable_pm_send()->set_friend_user_id(1);
             g.OtherAsks(r);
             const Request friends =
                 Asking([](Request& r) { r.mutable_friend_list_setting()->set_friend_list_type(FRIEND); });
             g.AskPlainly(friends);
             g.TapNamed({"ButtonMenu", "ButtonMessenger"}, {friends});
             g.IdleLong(1);
             g.TapNamed({"ButtonShowProfile"});
             g.TapNamed({"ButtonChat"},
                        {Asking([](Request& r) { r.mutable_pm_list()->set_friend_user_id(2); })});
             g.TapTogether({"ButtonEmoji", "EmojiIcon/Button"}, {Asking([](Request& r) {
                               r.mutable_pm_send()->set_pm_message(":emoji:");
                               r.mutable_pm_send()->set_friend_user_id(2);
                           })});
             g.TapNamed({"ButtonClose"});
             g.TapNamed({"ButtonRemove"},
                        {Asking([](Request& r) { r.mutable_friend_remove()->set_friend_user_id(2); })});
             g.TapTogether({"PrimaryButton", "ButtonClose", "ButtonClose"});
         }},
    };
    return plays;
}

// A pong: a message that asks nothing of the client, for a step that only carries a request or a wait.
Response Pause() {
    Response pong;
    pong.mutable_pong();
    return pong;
}

// client_fuzz's input for a play's events in the park, twelve frames after each answer, and the player's
// requests in the steps before their answers (a join's answer a step later still, once its delay has
// passed), cut into inputs of the most steps the target takes and never between a request and its answer;
// false where an answer could not be encoded exactly (the seed is still written). Each input starts in the
// park, so one that goes on after a join of an earlier input first makes that join again (the request, the
// delay and the answer): a home's furniture and pots are then met in the home.
bool WritePlay(const std::filesystem::path& dir, const std::string& name, const std::vector<Event>& events) {
    struct Step {
        Response message;
        std::optional<Sender> request;
        std::vector<uint32_t> taps = {};
        uint32_t frames = 2;
    };
    // What a step of the target takes at most.
    constexpr uint32_t kTaps = 3;
    std::vector<Step> steps;
    // The last join made before each step: its request's sender and step, then the step of its answer.
    struct Joined {
        Sender request;
        size_t asked = 0, answer = 0;
    };
    std::optional<std::pair<Sender, size_t>> joining;
    std::vector<std::optional<Joined>> joinedBefore;
    std::optional<Joined> joined;
    const auto add = [&](Step step) {
        joinedBefore.push_back(joined);
        if (joining && step.message.has_join_room()) {
            joined = Joined{joining->first, joining->second, steps.size()};
            joining.reset();
        }
        steps.push_back(std::move(step));
    };
    for (const Event& event : events) {
        if (event.answer) {
            add({*event.answer, std::nullopt});
            // A drop falls from its monster most of a second later: the input goes on that long.
            if (event.answer->has_mob_drop()) {
                steps.back().frames = 3;
                add({Pause(), std::nullopt, {}, 3});
            }
            continue;
        }
        if (!event.request) {
            if (event.taps.empty()) add({Pause(), std::nullopt, {}, event.frames});
            for (size_t t = 0; t < event.taps.size(); ++t) {
                const uint32_t tap = event.taps[t];
                // A step's taps come before its request, so taps after a request go to a step of their own.
                // A named tap waits a step of its own, so that the window the tap before opened is up.
                if (steps.empty() || steps.back().request || steps.back().taps.size() == kTaps ||
                    (tap != 0 && !steps.back().taps.empty() && (t == 0 || !event.together)))
                    add({Pause(), std::nullopt});
                steps.back().taps.push_back(tap);
            }
            continue;
        }
        if (steps.empty() || steps.back().request) add({Pause(), std::nullopt});
        steps.back().request = event.request;
        if (event.request->kind.starts_with("join_")) {
            joining = {*event.request, steps.size() - 1};
            add({Pause(), std::nullopt});
        }
    }
    constexpr auto kSteps = static_cast<size_t>(fuzz::kMaxSteps);
    constexpr int kLoadSteps = 1;
    constexpr size_t kSentWithJoin = 4, kPlacedAgain = 2;
    const Step idle{Pause(), std::nullopt};
    bool exact = true, written = true;
    for (size_t from = 0, part = 0; from < steps.size(); ++part) {
        std::vector<const Step*> input;
        std::vector<Step> again;
        if (const auto& join = joinedBefore[from]; join && from > 0) {
            again.push_back({Pause(), join->request});
            // What came between the request and its answer: the delay, and the leave of the room before,
            // which clears what a page waits for (a home's first furniture) so that it waits again.
            for (size_t i = join->asked + 1; i < join->answer; ++i)
                again.push_back({steps[i].message, std::nullopt, {}, steps[i].frames});
            // The join's answer and what the stand-in sent with it (the room's players, its furniture and
            // monsters, a home's settings and pots), without the player's requests and taps that came with
            // them in the play.
            size_t i = join->answer;
            for (; i < from && i <= join->answer + kSentWithJoin && !steps[i].message.has_pong(); ++i)
                again.push_back({steps[i].message, std::nullopt});
            // And the furniture placed and the monsters come since: a home's page waits for its first
            // furniture before it opens its controls, and a fight's drops fall from a monster the page holds.
            for (size_t placed = 0; i < from && placed < kPlacedAgain; ++i)
                if (steps[i].message.has_room_furni_add() || steps[i].message.has_env_mob_add()) {
                    again.push_back({steps[i].message, std::nullopt});
                    ++placed;
                }
            // The room's page loads before the play goes on in it.
            for (int i = 0; i < kLoadSteps; ++i) again.push_back(idle);
            for (const Step& step : again) input.push_back(&step);
        }
        size_t to = std::min(steps.size(), from + std::max<size_t>(kSteps - input.size(), 1));
        // Nor between a join's delay and its answer, nor between a request and an answer to it (a request
        // that only a pause follows, a tap on the world, is answered by nothing).
        const auto answered = [&steps](size_t i) {
            return steps[i].request &&
                   (!steps[i + 1].message.has_pong() || steps[i].request->kind.starts_with("join_"));
        };
        while (
            to < steps.size() && to - 1 > from &&
            (answered(to - 1) || steps[to].message.has_join_room() || steps[to - 1].message.has_mob_drop()))
            --to;
        for (size_t i = from; i < to; ++i) input.push_back(&steps[i]);
        fuzz::RecordedChoices recorded;
        recorded.Pick(2, 1);
        for (const Step* step : input) {
            // Each answer alone must rebuild as itself, or the seed would play another message.
            fuzz::RecordedChoices alone;
            fuzz::EncodeResponse(step->message, true, alone);
            fuzz::InputChoices replay(alone.Recorded());
            exact = protocol::SameMessage(fuzz::BuildResponse(replay).response, step->message) && exact;
            fuzz::EncodeResponse(step->message, true, recorded);
            recorded.Pick(4, step->frames);  // frames after the message
            recorded.Pick(kTaps + 1, static_cast<uint32_t>(step->taps.size()));
            for (const uint32_t tap : step->taps) {
                recorded.Pick(fuzz::kTapChoices, tap);
                recorded.Pick(4, 3);  // frames after the tap
            }
            recorded.Pick(2, step->request ? 1 : 0);
            if (!step->request) continue;
            if (!fuzz::RecordPlayerRequest(recorded, step->request->kind, step->request->arguments)) {
                std::fprintf(stderr,
                             "fuzz_seeds: no request of the player's is named %s or takes those values\n",
                             step->request->kind.c_str());
                std::exit(1);
            }
            recorded.Pick(4, 3);  // frames after the request
        }
        written = Write(dir / (name + "-" + std::to_string(part)), recorded.Recorded()) && written;
        from = to;
    }
    if (!written) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the answers of %s\n", name.c_str());
        std::exit(1);
    }
    return exact;
}

// client_fuzz's inputs on the start-up road: the operators' answer `shape`, then steps of the stand-in's
// answers (dropped by the client until it has connected) and taps (NamedButtons.h; a number below the named
// ones counts among the controls shown), each step's frames as the target's choice of them.
struct StartupStep {
    std::optional<Response> message;
    std::vector<uint32_t> taps = {};
    uint32_t frames = 2;
};

std::vector<uint8_t> StartupInput(const fuzz::StartupShape& shape, const std::vector<StartupStep>& steps) {
    fuzz::RecordedChoices recorded;
    recorded.Pick(3, 2);
    fuzz::PickStartupShape(recorded, shape);
    for (const StartupStep& step : steps) {
        fuzz::EncodeResponse(step.message ? *step.message : Pause(), true, recorded);
        recorded.Pick(4, step.frames);
        recorded.Pick(4, static_cast<uint32_t>(step.taps.size()));
        for (const uint32_t tap : step.taps) {
            recorded.Pick(fuzz::kTapChoices, tap);
            recorded.Pick(4, 2);  // frames after the tap
        }
        recorded.Pick(2, 0);
    }
    return recorded.Recorded();
}

// The stand-in's answer to a guest's first login: one who has played the tutorials, or a new one.
Response StandInLogin(bool tutorialDone) {
    localstack::World world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    world.starter.tutorialDone = tutorialDone;
    localstack::Lobby lobby(std::move(world), "1.0.0", [](const std::string&) {});
    const localstack::ConnectionId me = lobby.Open();
    Request login;
    login.mutable_login()->set_firebase_id_token("guest:fuzz");
    for (const auto& message : lobby.Handle(me, login))
        if (message.to == me && message.response.has_login()) return message.response;
    std::fprintf(stderr, "fuzz_seeds: the local play stack gave no login answer\n");
    std::exit(1);
}

bool WriteStartupSeeds(const std::filesystem::path& dir) {
    const uint32_t yes = fuzz::NamedTap("ButtonYes");
    // The title page's guest sign-in and tap to start, among its controls as the target counts them.
    constexpr uint32_t kTitleGuest = 13, kTitleStart = 0;
    const StartupStep wait{std::nullopt, {}, 3};
    // Consent, the guest sign-in and its confirmation, tap to start, and the login's answer.
    const auto signIn = [&](bool tutorialDone) {
        return std::vector<StartupStep>{{std::nullopt, {yes}},
                                        wait,
                                        {std::nullopt, {kTitleGuest}},
                                        {std::nullopt, {yes}},
                                        wait,
                                        wait,
                                        wait,
                                        {std::nullopt, {kTitleStart}},
                                        wait,
                                        {StandInLogin(tutorialDone), {}, 3},
                                        wait,
                                        wait,
                                        wait};
    };
    const struct {
        const char* name;
        fuzz::StartupShape shape;
        std::vector<StartupStep> steps;
    } seeds[] = {
        {"startup_sign_in", {}, signIn(true)},
        {"startup_new_guest", {}, signIn(false)},
        {"startup_confirm_download", {.size = 1}, {{std::nullopt, {0}}, wait, wait, {std::nullopt, {yes}}}},
        {"startup_update",
         {.version = 1, .forced = 1},
         {{std::nullopt, {yes}}, wait, wait, {std::nullopt, {0}}, wait}},
        {"startup_no_settings", {.failure = 1}, {{std::nullopt, {0}}, wait, wait}},
        {"startup_probe_down", {.probeDown = 1}, signIn(true)},
        {"startup_server_down", {.state = 1}, {{std::nullopt, {yes}}, wait, {std::nullopt, {0}}, wait}},
    };
    for (const auto& seed : seeds)
        if (!Write(dir / seed.name, StartupInput(seed.shape, seed.steps))) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DISPATCH_DIR CONVERTER_DIR CLIENT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dispatchDir = argv[1], converterDir = argv[2], clientDir = argv[3];
    std::filesystem::create_directories(dispatchDir);
    std::filesystem::create_directories(converterDir);
    std::filesystem::create_directories(clientDir);

    std::vector<uint8_t> everyKind(std::begin(kCutInHalf), std::end(kCutInHalf));
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    for (int i = 0; i < payload->field_count(); ++i) {
        const std::string name = payload->field(i)->name();
        fuzz::RecordedChoices recorded;
        const fuzz::BuiltResponse built = fuzz::BuildResponse(recorded, i);
        // The recording must rebuild the same message, or the seed would not be the message it names.
        fuzz::InputChoices replay(recorded.Recorded());
        const fuzz::BuiltResponse rebuilt = fuzz::BuildResponse(replay);
        if (!protocol::SameMessage(rebuilt.response, built.response) ||
            rebuilt.withWorld != built.withWorld ||
            built.response.payload_case() != payload->field(i)->number()) {
            std::fprintf(stderr, "fuzz_seeds: the recorded choices for %s build another message\n",
                         name.c_str());
            return 1;
        }
        const std::string body = built.response.SerializeAsString();
        std::vector<uint8_t> frame;
        protocol::AppendLengthPrefix(static_cast<uint32_t>(body.size()), frame);
        frame.insert(frame.end(), body.begin(), body.end());
        everyKind.insert(everyKind.end(), frame.begin(), frame.end());
        frame.insert(frame.begin(), std::begin(kCutInHalf), std::end(kCutInHalf));
        if (!Write(dispatchDir / name, frame) || !Write(converterDir / name, recorded.Recorded()) ||
            !Write(clientDir / name, ClientSteps(static_cast<uint32_t>(i % 2), {i}))) {
            std::fprintf(stderr, "fuzz_seeds: cannot write the seeds of %s\n", name.c_str());
            return 1;
        }
    }
    if (!Write(dispatchDir / "every_kind", everyKind)) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the stream of every kind\n");
        return 1;
    }
    std::vector<int> roomTraffic;
    for (const char* kind :
         {"login", "join_room", "user_add", "avatar_state_update", "chat", "room_furni_add", "env_mob_add",
          "room_furni_state", "user_remove", "leave_room"})
        roomTraffic.push_back(KindIndex(kind));
    for (uint32_t page : {0u, 1u}) {
        const std::string name = page == 0 ? "room_traffic_from_landing" : "room_traffic_in_park";
        if (!Write(clientDir / name, ClientSteps(page, roomTraffic))) {
            std::fprintf(stderr, "fuzz_seeds: cannot write the room traffic\n");
            return 1;
        }
    }
    if (!WriteStartupSeeds(clientDir)) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the start-up road's seeds\n");
        return 1;
    }
    for (const Play& play : Plays()) {
        Guests guests(play.tutorial, play.withLogin, play.questOnly);
        play.steps(guests);
        const auto& events = guests.Events();
        if (std::none_of(events.begin(), events.end(), [](const Event& e) { return e.answer.has_value(); })) {
            std::fprintf(stderr, "fuzz_seeds: the local play stack gave nothing for %s\n", play.name);
            return 1;
        }
        if (!WritePlay(clientDir, std::string("stand_in_") + play.name, events))
            std::fprintf(stderr, "fuzz_seeds: %s: some answers are only nearly encoded\n", play.name);
    }
    return 0;
}
