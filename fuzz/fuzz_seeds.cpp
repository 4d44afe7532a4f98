// Writes the fuzz targets' seed inputs: one ordinary message of every Response kind, for dispatch_fuzz as a
// framed stream (cut once in the middle) and for converter_fuzz as the choices that build it. dispatch_fuzz
// also gets every kind in one stream, which spans several frames of dispatch. client_fuzz gets every kind
// once, on the landing page and in the park by turns, and on both a login followed by a room's traffic; and
// the local play stack's own answers to a guest in the park who plays (rooms, a home and its furniture, the
// pots, fishing, crafting, the shops, friends and chat, the tutorials), as the client would receive them.
//     fuzz_seeds DISPATCH_DIR CONVERTER_DIR CLIENT_DIR
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <functional>

#include "fuzz/ResponseBuilder.h"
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

// The stand-in's answers to a guest signed in as client_fuzz signs in and standing in the park, for a play
// given as the requests of the guest (`me`) and of a second guest in the park (`other`); each request may
// read the answers so far (a home's id). What the stand-in sends the guest before the play is left out:
// the client has had it.
struct Play {
    const char* name;
    std::function<void(const std::function<void(bool mine, Request)>& ask, const std::vector<Response>& so)>
        steps;
    bool tutorial = false;
};

Request Join(RoomKey::RoomType type, uint64_t id) {
    Request join;
    join.mutable_join_room()->mutable_room_key()->set_room_type(type);
    join.mutable_join_room()->mutable_room_key()->set_id(id);
    return join;
}

std::vector<Response> Answers(const Play& play) {
    localstack::World world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    world.starter.tutorialDone = !play.tutorial;
    localstack::Lobby lobby(std::move(world), "1.0.0", [](const std::string&) {});
    const localstack::ConnectionId me = lobby.Open(), other = lobby.Open();
    std::vector<Response> answers;
    bool keep = false;
    const auto handle = [&](localstack::ConnectionId from, const Request& request) {
        for (auto& out : lobby.Handle(from, request))
            if (keep && out.to == me) answers.push_back(std::move(out.response));
        for (auto& out : lobby.Tick(1.5))
            if (keep && out.to == me) answers.push_back(std::move(out.response));
    };
    Request login;
    login.mutable_login()->set_firebase_id_token("guest:fuzz");
    handle(me, login);
    handle(me, Join(RoomKey::ENV, 1));
    login.mutable_login()->set_firebase_id_token("guest:fuzz-friend");
    handle(other, login);
    keep = true;
    handle(other, Join(RoomKey::ENV, 1));
    play.steps([&](bool mine, Request request) { handle(mine ? me : other, request); }, answers);
    return answers;
}

const std::vector<Play>& Plays() {
    using Ask = std::function<void(bool, Request)>;
    using So = std::vector<Response>;
    static const std::vector<Play> plays = {
        {"rooms",
         [](const Ask& ask, const So&) {
             for (uint64_t id : {2, 3, 11, 4, 5}) ask(true, Join(RoomKey::ENV, id));
         }},
        {"chat_and_friends",
         [](const Ask& ask, const So&) {
             Request r;
             r.mutable_chat()->set_message("hello park");
             ask(false, r);
             r.Clear();
             r.mutable_friend_search()->set_term("guest");
             ask(true, r);
             r.Clear();
             r.mutable_friend_add()->set_friend_user_id(2);
             ask(true, r);
             ask(false, r);
             r.Clear();
             r.mutable_friend_list_setting()->set_friend_list_type(FRIEND);
             ask(true, r);
             r.Clear();
             r.mutable_pm_send()->set_pm_message("hi there");
             r.mutable_pm_send()->set_friend_user_id(1);
             ask(false, r);
             r.Clear();
             r.mutable_pm_list()->set_friend_user_id(2);
             ask(true, r);
             r.Clear();
             r.mutable_friend_remove()->set_friend_user_id(2);
             ask(true, r);
         }},
        {"shops",
         [](const Ask& ask, const So&) {
             Request r;
             for (AssetType type : {AVATAR, FURNI, FISH}) {
                 r.Clear();
                 r.mutable_shop_list()->set_asset_type(type);
                 ask(true, r);
             }
             r.Clear();
             r.mutable_shop_new_category();
             ask(true, r);
             for (uint64_t id : {1, 20, 3}) {
                 r.Clear();
                 r.mutable_shop_buy()->set_shop_id(id);
                 r.mutable_shop_buy()->set_transact_qty(1);
                 ask(true, r);
             }
             for (AssetType type : {AVATAR, FURNI, FISH}) {
                 r.Clear();
                 r.mutable_bag_list()->set_asset_type(type);
                 ask(true, r);
             }
         }},
        {"home_and_furniture",
         [](const Ask& ask, const So& so) {
             Request r;
             r.mutable_create_home_list();
             ask(true, r);
             r.Clear();
             r.mutable_create_home_buy()->set_create_home_id(1);
             r.mutable_create_home_buy()->set_home_color("FFCC88");
             ask(true, r);
             uint64_t home = 1;
             for (const auto& answer : so)
                 if (answer.has_create_home_buy() && answer.create_home_buy().home_id() != 0)
                     home = answer.create_home_buy().home_id();
             ask(true, Join(RoomKey::HOME, home));
             r.Clear();
             r.mutable_shop_buy()->set_shop_id(20);
             r.mutable_shop_buy()->set_transact_qty(1);
             ask(true, r);
             r.Clear();
             r.mutable_bag_list()->set_asset_type(FURNI);
             ask(true, r);
             r.Clear();
             auto* equip = r.mutable_furni_equip();
             equip->set_bag_id(1);
             equip->set_room_furni_x(200);
             equip->set_room_furni_y(0);
             equip->set_uuid("seed-1");
             ask(true, r);
             r.Clear();
             r.mutable_home_setting()->set_home_name("Seed home");
             r.mutable_home_setting()->set_home_lock(false);
             ask(true, r);
             r.Clear();
             r.mutable_home_search()->set_mode(Request_HomeSearch_Mode_USER);
             r.mutable_home_search()->set_user_id(1);
             ask(true, r);
             ask(false, Join(RoomKey::HOME, home));
         }},
        {"planting",
         [](const Ask& ask, const So& so) {
             Request r;
             r.mutable_create_home_buy()->set_create_home_id(1);
             ask(true, r);
             uint64_t home = 1;
             for (const auto& answer : so)
                 if (answer.has_create_home_buy() && answer.create_home_buy().home_id() != 0)
                     home = answer.create_home_buy().home_id();
             ask(true, Join(RoomKey::HOME, home));
             r.Clear();
             r.mutable_pot_seed_coin();
             ask(true, r);
             for (int pot : {0, 1}) {
                 r.Clear();
                 r.mutable_pot_seed_buy()->set_pot_index(pot);
                 ask(true, r);
                 r.Clear();
                 r.mutable_pot_water()->set_pot_index(pot);
                 ask(true, r);
                 r.Clear();
                 r.mutable_pot_pest()->set_pot_index(pot);
                 ask(true, r);
                 r.Clear();
                 r.mutable_pot_fertilizer()->set_pot_index(pot);
                 ask(true, r);
                 r.Clear();
                 r.mutable_pot_harvest()->set_pot_index(pot);
                 ask(true, r);
             }
         }},
        {"fishing",
         [](const Ask& ask, const So&) {
             ask(true, Join(RoomKey::ENV, 4));
             Request r;
             r.mutable_fish_bait_buy()->set_bait_id(1);
             ask(true, r);
             r.Clear();
             r.mutable_fish_cast_rush();
             ask(true, r);
             r.Clear();
             r.mutable_fish_reel();
             ask(true, r);
             r.Clear();
             r.mutable_log_book();
             ask(true, r);
         }},
        {"crafting",
         [](const Ask& ask, const So&) {
             Request r;
             r.mutable_craft_log();
             ask(true, r);
             r.Clear();
             r.mutable_craft_level_buy()->set_craft_level_id(1);
             ask(true, r);
             r.Clear();
             r.mutable_log_book();
             ask(true, r);
             r.Clear();
             r.mutable_idle_coin_reward();
             ask(true, r);
             r.Clear();
             r.mutable_quest_log_state_change()->set_quest_log_state(QuestLog_QuestLogState_ONGOING);
             ask(true, r);
         }},
        {"tutorial",
         [](const Ask& ask, const So&) {
             for (uint64_t id : {3, 1}) ask(true, Join(RoomKey::ENV_TUTORIAL, id));
             Request r;
             r.mutable_tutorial_complete()->set_basic(true);
             ask(true, r);
             ask(true, Join(RoomKey::ENV, 1));
         },
         true},
    };
    return plays;
}

// client_fuzz's input for `answers` in the park, twelve frames after each, cut into inputs of the most
// steps the target takes; false where an answer could not be encoded exactly (the seed is still written).
bool WriteAnswers(const std::filesystem::path& dir, const std::string& name,
                  const std::vector<Response>& answers) {
    constexpr size_t kSteps = 12;
    bool exact = true, written = true;
    for (size_t from = 0, part = 0; from < answers.size(); from += kSteps, ++part) {
        fuzz::RecordedChoices recorded;
        recorded.Pick(2, 1);
        for (size_t i = from; i < std::min(answers.size(), from + kSteps); ++i) {
            // Each answer alone must rebuild as itself, or the seed would play another message.
            fuzz::RecordedChoices alone;
            fuzz::EncodeResponse(answers[i], true, alone);
            fuzz::InputChoices replay(alone.Recorded());
            exact = protocol::SameMessage(fuzz::BuildResponse(replay).response, answers[i]) && exact;
            fuzz::EncodeResponse(answers[i], true, recorded);
            recorded.Pick(4, 2);  // frames after the message
            recorded.Pick(4, 0);  // taps
            recorded.Pick(2, 0);  // no request of the player's
        }
        written = Write(dir / (name + "-" + std::to_string(part)), recorded.Recorded()) && written;
    }
    if (!written) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the answers of %s\n", name.c_str());
        std::exit(1);
    }
    return exact;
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
    for (const Play& play : Plays()) {
        const std::vector<Response> answers = Answers(play);
        if (answers.empty()) {
            std::fprintf(stderr, "fuzz_seeds: the local play stack gave nothing for %s\n", play.name);
            return 1;
        }
        if (!WriteAnswers(clientDir, std::string("stand_in_") + play.name, answers))
            std::fprintf(stderr, "fuzz_seeds: %s: some answers are only nearly encoded\n", play.name);
    }
    return 0;
}
