// The local play stack, started as the real executable: guests sign in over the wire, meet in a room, see
// each other move and talk; what it refuses, what closes a connection, and its HTTP endpoints.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "tests/support/StackFixture.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

// A content folder laid out as the content tool writes it, with one file at a store path that needs
// percent-encoding.
void MakeContent(const fs::path& dir) {
    // The folder has to exist before the writes below, because an ofstream creates no directories
    // and would fail without a word.
    fs::create_directories(dir / "files");
    std::ofstream(dir / "files" / "manifest.bin", std::ios::binary) << "manifest bytes";
    // 70000 bytes is 0.07 megabytes, the size the set names below. The HTTP test checks both
    // numbers, so the three change together.
    std::ofstream(dir / "files" / "ui.bin", std::ios::binary) << std::string(70000, 'u');
    // One store path is listed with a leading slash and the other without; both are asked for in
    // the same form, /content/bundles/android/..., and must be found. The space in the second
    // becomes %20 in a request.
    std::ofstream(dir / "content-set.json") << R"({"sizeMegabytes": "0.07", "digest": "set-digest-1",
        "files": {"/bundles/android/android": "manifest.bin", "bundles/android/ui common": "ui.bin"}})";
}

// The content folder is filled and named before the stack starts, so the process finds a finished
// set. Each test then gets a stack of its own, with no guests left over from another test.
class LocalStack : public localstacktest::StackFixture {
protected:
    void SetUp() override {
        MakeContent(Folder());
        content = Folder().string();
        StartStack();
    }

    // A signed-in guest standing in the park.
    std::unique_ptr<WireClient> InPark(const std::string& token, uint64_t* userId = nullptr) {
        // Reads no further than the join answer. The pushes that follow a join, such as the
        // players and the furniture, are still on their way when the client is returned, so a test
        // that counts on the very next message must read past them first. The checks here are
        // EXPECTs because ASSERT works only in functions that return void.
        auto client = std::make_unique<WireClient>(stack->GamePort());
        EXPECT_TRUE(client->Connected());
        auto login = client->Login(token);
        EXPECT_TRUE(login && login->login().success());
        // Written only when a login answer came; otherwise the caller's variable keeps its
        // starting value.
        if (userId && login) *userId = login->login().user().user_id();
        auto joined = client->Join(RoomKey::ENV, 1);
        EXPECT_TRUE(joined && joined->join_room().success());
        return client;
    }
};

Request Walk(Direction walking, Direction vertical = STOP) {
    Request request;
    request.mutable_walk()->set_walking(walking);
    request.mutable_walk()->set_vertical(vertical);
    return request;
}

// The pong carries the same seconds back, so a test can tell its own pong from another. It also
// serves as a marker: whatever was sent to this client earlier is read before it.
Request Ping(int64_t seconds) {
    Request request;
    request.mutable_ping()->mutable_client_timestamp()->set_seconds(seconds);
    return request;
}

TEST_F(LocalStack, PrintsItsLoopbackAddressesOnOneLine) {
    // The base already ends in a slash, since the page names are joined straight onto it. The
    // newline in the expected text pins the terms address as the last thing on the line.
    const std::string base = stack->HttpBase();
    EXPECT_NE(stack->Line().find(" remote-settings=" + base + " content-store=" + base +
                                 "content/ probe=" + base + "probe privacy-policy=" + base +
                                 "privacy_policy.html terms=" + base + "terms_and_conditions.html\n"),
              std::string::npos)
        << stack->Line();
}

TEST_F(LocalStack, NewGuestGetsStarterValuesTheClientReads) {
    WireClient client(stack->GamePort());
    const auto answer = client.Login("guest:first");
    ASSERT_TRUE(answer);
    const auto& login = answer->login();
    EXPECT_TRUE(login.success());
    EXPECT_EQ(login.error(), NONE);
    EXPECT_TRUE(login.user_avatar_created());
    EXPECT_TRUE(login.user_tutorial_basic());
    EXPECT_GT(login.user_coin(), 0);
    EXPECT_NE(login.home_id(), 0u);
    EXPECT_TRUE(login.has_server_timestamp());
    EXPECT_TRUE(login.system().has_featured_home_start_date() && login.system().has_featured_home_end_date());
    ASSERT_TRUE(login.has_user());
    EXPECT_TRUE(login.user().has_user_combat());
    // Without this check an empty avatar list would pass, as the loop below would then test
    // nothing.
    ASSERT_FALSE(login.user().avatars().empty());
    for (const auto& avatar : login.user().avatars())
        EXPECT_TRUE(avatar.has_category()) << avatar.avatar_name();

    // The same token is the same guest; another token is a new one with a home of its own.
    WireClient again(stack->GamePort());
    // The first connection is still open here, so the same id comes from the token and not from a
    // place freed by a disconnect.
    const auto second = again.Login("guest:first");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->login().user().user_id(), login.user().user_id());
    WireClient other(stack->GamePort());
    const auto third = other.Login("guest:second");
    ASSERT_TRUE(third);
    EXPECT_NE(third->login().user().user_id(), login.user().user_id());
    EXPECT_NE(third->login().home_id(), login.home_id());

    // The token is the guest's secret: the log names the user, never the token.
    const std::string log = StackLog();
    // Finding the user id first proves that the log already holds this login; only then does the
    // missing token on the next line mean anything.
    EXPECT_NE(log.find("user " + std::to_string(login.user().user_id())), std::string::npos) << log;
    EXPECT_EQ(log.find("guest:first"), std::string::npos) << log;
}

TEST_F(LocalStack, SigningInAgainTakesOnlyThatGuestOutOfItsRoom) {
    auto shared = InPark("guest:p");
    // Reads past the pushes of the join, so that the plain Next() below sees the first message
    // caused by the second login.
    ASSERT_TRUE(shared->NextOf(Response::kRoomFurniAdd));
    // Another guest on the same connection: the first one leaves the park.
    Request relogin;
    relogin.mutable_login()->set_firebase_id_token("guest:q");
    shared->Send(relogin);
    // Next and not NextOf, because the order counts: the old guest's leave must come before the
    // new guest's login answer.
    const auto first = shared->Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->payload_case(), Response::kLeaveRoom);
    ASSERT_TRUE(shared->NextOf(Response::kLogin));
    // The second guest needs a room to be in, or neither of the two checks below could show a
    // leave.
    ASSERT_TRUE(shared->Join(RoomKey::ENV, 1));
    // The first guest signing in elsewhere leaves the connection's present guest alone...
    WireClient elsewhere(stack->GamePort());
    ASSERT_TRUE(elsewhere.Login("guest:p"));
    // Login has waited for its answer, so a leave caused by it would reach this client ahead of
    // the pong. Reading up to the pong shows that none came.
    shared->Send(Ping(4));
    std::optional<Response> next;
    while ((next = shared->Next()) && next->payload_case() != Response::kPong) {
        EXPECT_NE(next->payload_case(), Response::kLeaveRoom);
    }
    // The loop also ends when nothing more arrives; this tells that apart from having reached the
    // pong.
    ASSERT_TRUE(next);
    // ...while the present guest signing in elsewhere takes it out of the park.
    WireClient third(stack->GamePort());
    ASSERT_TRUE(third.Login("guest:q"));
    EXPECT_TRUE(shared->NextOf(Response::kLeaveRoom));
}

TEST_F(LocalStack, JoinAnswersWithTheRoomItsPlayersAndFurniture) {
    WireClient client(stack->GamePort());
    ASSERT_TRUE(client.Login("guest:joiner"));
    const auto joined = client.Join(RoomKey::ENV, 1);
    ASSERT_TRUE(joined);
    const auto& model = joined->join_room().room_model();
    EXPECT_TRUE(joined->join_room().success());
    EXPECT_EQ(model.room_key().room_type(), RoomKey::ENV);
    EXPECT_EQ(model.room_key().id(), 1u);
    EXPECT_EQ(model.room_name(), "Korvan Central Park");
    EXPECT_EQ(model.count(), 1);
    // Room 3 lies to the left and room 2 to the right; the walk west further down uses the 3.
    EXPECT_EQ(model.room_id_left(), 3u);
    EXPECT_EQ(model.room_id_right(), 2u);

    const auto present = client.NextOf(Response::kUserAdd);
    ASSERT_TRUE(present);
    ASSERT_EQ(present->user_add().users_size(), 1);
    // Users and avatar states are parallel lists: the same index means the same player.
    EXPECT_EQ(present->user_add().avatar_states(0).user_id(), present->user_add().users(0).user_id());
    const auto pieces = client.NextOf(Response::kRoomFurniAdd);
    ASSERT_TRUE(pieces);
    // A set drops repeats, so the comparison below asks for each of the five actions at least once
    // and for no other, however many pieces the park holds.
    std::set<int> kinds;
    for (const auto& piece : pieces->room_furni_add().room_furnis()) {
        EXPECT_TRUE(piece.furni().has_category());
        kinds.insert(piece.furni().furni_action());
    }
    EXPECT_EQ(kinds,
              (std::set<int>{Furni::SIT, Furni::TELEPORT, Furni::STATE, Furni::CLIMB, Furni::GREENHOUSE}));

    // The friend room after login is answered with the player's own key; walking off the left edge lands
    // on the neighbour's right side.
    const auto friendRoom = client.Join(RoomKey::FRIEND, 0);
    // Id 0 was asked for, and the key that comes back holds the player's user id in its place.
    ASSERT_TRUE(friendRoom);
    EXPECT_TRUE(friendRoom->join_room().success());
    EXPECT_EQ(friendRoom->join_room().room_model().room_key().room_type(), RoomKey::FRIEND);
    EXPECT_EQ(friendRoom->join_room().room_model().room_key().id(), present->user_add().users(0).user_id());
    // LEFT is the edge the player walks off, not the side he arrives on. That is why the x checked
    // at the end is the new room's right spawn.
    Request west;
    west.mutable_join_room()->mutable_room_key()->set_id(3);
    west.mutable_join_room()->set_src_direction(LEFT);
    client.Send(west);
    ASSERT_TRUE(client.NextOf(Response::kLeaveRoom));
    const auto woods = client.NextOf(Response::kJoinRoom);
    ASSERT_TRUE(woods && woods->join_room().success());
    const auto arrival = client.NextOf(Response::kUserAdd);
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->user_add().avatar_states(0).position_x(),
              woods->join_room().room_model().spawn_right_x());
}

TEST_F(LocalStack, TwoGuestsInOneRoomSeeEachOtherMoveAndChat) {
    uint64_t aliceId = 0, bobId = 0;
    auto alice = InPark("guest:alice", &aliceId);
    // Alice's own arrival is also a user-add. Reading on to the furniture puts it behind her, so
    // the next one she gets is Bob's.
    ASSERT_TRUE(alice->NextOf(Response::kRoomFurniAdd));
    auto bob = InPark("guest:bob", &bobId);

    const auto bobSees = bob->NextOf(Response::kUserAdd);
    ASSERT_TRUE(bobSees);
    // The newcomer is told of everyone in the room, himself included, while those already there
    // are told only of him: two users for Bob, one for Alice.
    EXPECT_EQ(bobSees->user_add().users_size(), 2);
    const auto aliceSees = alice->NextOf(Response::kUserAdd);
    ASSERT_TRUE(aliceSees);
    ASSERT_EQ(aliceSees->user_add().users_size(), 1);
    EXPECT_EQ(aliceSees->user_add().users(0).user_id(), bobId);
    int32_t startX = 0;
    // Picked out by id, so the test does not depend on the order in which the players are listed.
    for (const auto& state : bobSees->user_add().avatar_states())
        if (state.user_id() == aliceId) startX = state.position_x();

    alice->Send(Walk(RIGHT));
    const auto moved = bob->NextOf(Response::kAvatarStateUpdate);
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->avatar_state_update().avatar_states_size(), 1);
    const auto& state = moved->avatar_state_update().avatar_states(0);
    EXPECT_EQ(state.user_id(), aliceId);
    EXPECT_EQ(state.walking(), RIGHT);
    EXPECT_EQ(state.facing(), RIGHT);
    EXPECT_GE(state.position_x(), startX);  // a tick may have moved it on already
    // Time moves a walker on; a direction that is no direction stands the avatar still where it got to.
    Request odd = Walk(STOP);
    odd.mutable_walk()->set_walking(static_cast<Direction>(7));
    alice->Send(odd);
    std::optional<Response> stood;
    // Updates sent while she still walks may come before the one that stands her still. Each of
    // those must show her past the start, as the first step was read above.
    while ((stood = bob->NextOf(Response::kAvatarStateUpdate)) &&
           stood->avatar_state_update().avatar_states(0).walking() != STOP) {
        EXPECT_GT(stood->avatar_state_update().avatar_states(0).position_x(), startX);
    }
    ASSERT_TRUE(stood);
    // Equality is allowed here, because the odd direction may arrive before a tick has moved her.
    EXPECT_GE(stood->avatar_state_update().avatar_states(0).position_x(), startX);

    Request chat;
    chat.mutable_chat()->set_message("hello from alice");
    alice->Send(chat);
    const auto heard = bob->NextOf(Response::kChat);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->chat().user_id(), aliceId);
    EXPECT_EQ(heard->chat().message(), "hello from alice");
    // The speaker gets her own line back as well, under the same user id the others see.
    const auto echo = alice->NextOf(Response::kChat);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->chat().user_id(), aliceId);

    // No leave request is sent: dropping the client is all that takes Alice out, and Bob must
    // still be told.
    alice.reset();
    const auto gone = bob->NextOf(Response::kUserRemove);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->user_remove().user_id(), aliceId);
}

TEST_F(LocalStack, FurnitureActsByKindAndDoorsLeadHome) {
    uint64_t userId = 0;
    auto client = InPark("guest:mover", &userId);
    const auto pieces = client->NextOf(Response::kRoomFurniAdd);
    ASSERT_TRUE(pieces);
    // Only sends. Each kind of piece answers with a different message, so the caller reads the one
    // it expects.
    auto use = [&](uint64_t piece) {
        Request request;
        request.mutable_action()->set_room_furni_id(piece);
        client->Send(request);
    };

    use(1001);  // the bench
    const auto sat = client->NextOf(Response::kAvatarStateUpdate);
    ASSERT_TRUE(sat);
    EXPECT_EQ(sat->avatar_state_update().avatar_states(0).pose(), AvatarState::SIT);
    EXPECT_EQ(sat->avatar_state_update().avatar_states(0).room_furni_id(), 1001u);
    EXPECT_EQ(sat->avatar_state_update().avatar_states(0).action_id(), 1011u);

    // Used straight from the bench: the climbing pose replaces the sitting one with no request to
    // stand up in between.
    use(1004);  // the ladder
    const auto climbing = client->NextOf(Response::kAvatarStateUpdate);
    ASSERT_TRUE(climbing);
    EXPECT_EQ(climbing->avatar_state_update().avatar_states(0).pose(), AvatarState::CLIMB);

    use(1002);  // the lamp goes on, then off
    const auto on = client->NextOf(Response::kRoomFurniState);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->room_furni_state().room_furni().furni_state_id(), 1031u);
    // The same request again switches back: state 1031 while on, 0 once off.
    use(1002);
    const auto off = client->NextOf(Response::kRoomFurniState);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->room_furni_state().room_furni().furni_state_id(), 0u);

    // A piece that is not in the room does nothing; the next answer is the pong.
    use(999999);
    client->Send(Ping(5));
    // Next takes whatever comes first, so even a refusal for the unknown piece would fail the
    // check below.
    const auto next = client->Next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->payload_case(), Response::kPong);
    EXPECT_EQ(next->pong().client_timestamp().seconds(), 5);

    use(1003);  // the door to the player's home
    const auto teleport = client->NextOf(Response::kTeleport);
    ASSERT_TRUE(teleport);
    EXPECT_EQ(teleport->teleport().dest_room_key().room_type(), RoomKey::HOME);
    EXPECT_EQ(teleport->teleport().src_room_furni_id(), 1003u);
    // The teleport answer only names the destination. The client goes there with a join of its
    // own, which carries the key it was given and the door it came through.
    Request through;
    *through.mutable_join_room()->mutable_room_key() = teleport->teleport().dest_room_key();
    through.mutable_join_room()->set_src_room_furni_id(1003);
    client->Send(through);
    const auto home = client->NextOf(Response::kJoinRoom);
    ASSERT_TRUE(home && home->join_room().success());
    EXPECT_EQ(home->join_room().room_model().room_key().room_type(), RoomKey::HOME);
    EXPECT_FALSE(home->join_room().room_model().user_name().empty());
    const auto inside = client->NextOf(Response::kUserAdd);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->user_add().avatar_states(0).position_x(), 64);  // at the home's own door
}

TEST_F(LocalStack, RefusesWhatItDoesNotServe) {
    WireClient client(stack->GamePort());
    // Before login even a join is refused, and the connection stays open.
    const auto early = client.Join(RoomKey::ENV, 1);
    // Refused still means answered: the client gets a join answer that says no, and the login on
    // the same connection then works.
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->join_room().success());
    ASSERT_TRUE(client.Login("guest:refused"));
    // The loop below reads with Next, so this push has to be out of the way or the first case
    // would take it for its answer.
    ASSERT_TRUE(client.NextOf(Response::kIdleCoinStart));  // pushed right after the login answer

    struct Case {
        const char* name;
        Request request;
        Response::PayloadCase answer;
        Error error;
    };
    std::vector<Case> cases;
    // Each case fills a fresh request, and naming a payload is enough to select it, so "unknown
    // kind" needs no fields set.
    auto add = [&](const char* name, auto fill, Response::PayloadCase answer, Error error) {
        Request request;
        fill(request);
        cases.push_back({name, std::move(request), answer, error});
    };
    add(
        "unknown kind", [](Request& r) { r.mutable_ad_redeem(); }, Response::kAdRedeem, UNEXPECTED);
    add(
        "unknown room", [](Request& r) { r.mutable_join_room()->mutable_room_key()->set_id(99); },
        Response::kJoinRoom, ROOM_NOT_FOUND);
    // Only the room type is set, which leaves the id at 0, a home that nobody has.
    add(
        "home zero",
        [](Request& r) { r.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::HOME); },
        Response::kJoinRoom, ROOM_NOT_FOUND);
    add(
        "unknown tutorial room",
        [](Request& r) {
            r.mutable_join_room()->mutable_room_key()->set_room_type(RoomKey::ENV_TUTORIAL);
            r.mutable_join_room()->mutable_room_key()->set_id(99);
        },
        Response::kJoinRoom, ROOM_NOT_FOUND);
    add(
        "unknown shop entry", [](Request& r) { r.mutable_shop_buy()->set_shop_id(77); }, Response::kShopBuy,
        UNEXPECTED);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client.Send(c.request);
        // Exactly one message per refusal is expected: a second one would be read as the next
        // case's answer and fail there.
        const auto answer = client.Next();
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->payload_case(), c.answer);
        // In generated protobuf code a payload case has the number of its field, so the expected
        // case also finds the payload's descriptor. Reflection then lets one loop check answers of
        // different types.
        const auto* field = Response::descriptor()->FindFieldByNumber(c.answer);
        const auto& payload = answer->GetReflection()->GetMessage(*answer, field);
        // Null when the answer type has no such field; the check is then skipped, and the payload
        // case and any error field decide.
        const auto* success = payload.GetDescriptor()->FindFieldByName("success");
        if (success) {
            EXPECT_FALSE(payload.GetReflection()->GetBool(payload, success));
        }
        // An answer without an error field says no through `success` alone.
        if (const auto* error = payload.GetDescriptor()->FindFieldByName("error")) {
            EXPECT_EQ(payload.GetReflection()->GetEnumValue(payload, error), c.error);
        }
    }
}

TEST_F(LocalStack, BadFramesCloseOnlyTheirConnection) {
    auto bystander = InPark("guest:bystander");
    struct Case {
        const char* name;
        std::string bytes;
        bool closes;
    };
    // A prefix holds seven bits a byte, lowest first, and a set top bit means that more follow. So
    // 81 80 80 02 is 1 + (2 << 21) = 4194305, one over 4 MiB. Five bytes carry 35 bits, which is
    // how FF FF FF FF 7F passes 32. The lengths are given by hand because a string built from the
    // literal alone would end at the zero byte of the empty frame.
    const std::vector<Case> cases = {
        {"over 4 MiB announced", std::string("\x81\x80\x80\x02", 4), true},  // 4 MiB + 1
        {"prefix past five bytes", std::string(6, '\xFF'), true},
        {"prefix past 32 bits", std::string("\xFF\xFF\xFF\xFF\x7F", 5), true},
        {"a body that is no request", std::string("\x03\xFF\xFF\xFF", 4), false},
        {"an empty frame", std::string("\x00", 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new connection, since some of them end with theirs closed.
        WireClient peer(stack->GamePort());
        peer.SendRaw(c.bytes);
        if (c.closes) {
            EXPECT_TRUE(peer.ClosedByPeer());
        } else {
            // The pong shows that the unusable frame was consumed to its exact end; one byte more
            // or less and this ping would not be read as a frame.
            peer.Send(Ping(9));
            const auto pong = peer.NextOf(Response::kPong);
            ASSERT_TRUE(pong);
            EXPECT_EQ(pong->pong().client_timestamp().seconds(), 9);
        }
        // Asked after each case, so a failure names the frame that disturbed the other connection.
        bystander->Send(Ping(1));
        EXPECT_TRUE(bystander->NextOf(Response::kPong));
    }
    // A frame exactly at the cap is read whole, found to be no request, and skipped.
    WireClient big(stack->GamePort());
    // 80 80 80 02 is 2 << 21 = 4194304, exactly 4 * 1024 * 1024 and one less than the refused
    // length above: the cap itself is still allowed.
    std::string frame("\x80\x80\x80\x02", 4);
    frame += std::string(4 * 1024 * 1024, '\xFF');
    big.SendRaw(frame);
    big.Send(Ping(3));
    // The wait is set to ten seconds because the whole 4 MiB body has to go through before the
    // ping is reached.
    EXPECT_TRUE(big.NextOf(Response::kPong, std::chrono::milliseconds(10000)));
}

TEST_F(LocalStack, ServesVersionContentAndProbeOverHttp) {
    httplib::Client http("127.0.0.1", stack->HttpPort());
    const auto version = http.Get("/version?platform=android");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);
    const auto json = nlohmann::json::parse(version->body);
    EXPECT_EQ(json["version"], QM_CLIENT_VERSION);
    // The two bundle members carry values from content-set.json: the hash member holds the size in
    // megabytes, as text, and the crc member holds the digest.
    EXPECT_EQ(json["assetBundleHash"], "0.07");
    EXPECT_EQ(json["assetBundleCrc"], "set-digest-1");
    EXPECT_EQ(json["forceUpdate"], "0");
    // Only the type is pinned for these two: they must be there as strings, whatever they say.
    for (const char* member : {"state", "serverMsg"}) EXPECT_TRUE(json[member].is_string()) << member;

    const auto probe = http.Get("/probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 200);
    // The consent window's two pages.
    for (const char* page : {"/privacy_policy.html", "/terms_and_conditions.html"}) {
        const auto answer = http.Get(page);
        ASSERT_TRUE(answer) << page;
        EXPECT_EQ(answer->status, 200) << page;
        // Compares the start only, so a charset after the type is accepted.
        EXPECT_TRUE(answer->get_header_value("Content-Type").starts_with("text/html")) << page;
        EXPECT_NE(answer->body.find("</html>"), std::string::npos) << page;
    }

    // Store paths are asked for with each segment percent-encoded, as the client's file store builds them.
    const auto manifest = http.Get("/content/bundles/android/android");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->status, 200);
    EXPECT_EQ(manifest->body, "manifest bytes");
    // The stack must decode %20 to a space before it looks the path up, as the set lists it with a
    // plain space.
    const auto bundle = http.Get("/content/bundles/android/ui%20common");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 200);
    EXPECT_EQ(bundle->body.size(), 70000u);
    EXPECT_EQ(bundle->get_header_value("Content-Length"), "70000");
    // The second path names a file that does exist, one level above the served files, so its 404
    // cannot come from the file being absent.
    for (const char* missing : {"/content/bundles/android/none", "/content/../content-set.json"}) {
        const auto answer = http.Get(missing);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 404) << missing;
    }
}

// Uses no fixture, because the stack has to start with a content folder that does not exist. It
// must come up all the same, report size "0" and answer 404 for a bundle, so that play without
// content is possible.
TEST(LocalStackWithoutContent, AnswersContentWith404AndSizeZero) {
    StackProcess stack({"--content", "/nonexistent/quillmoor-content"});
    ASSERT_TRUE(stack.Started());
    httplib::Client http("127.0.0.1", stack.HttpPort());
    const auto version = http.Get("/version?platform=android");
    ASSERT_TRUE(version);
    EXPECT_EQ(nlohmann::json::parse(version->body)["assetBundleHash"], "0");
    const auto bundle = http.Get("/content/bundles/android/android");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 404);
    // Stopped by hand, after the last request, to check the result of the shutdown too.
    EXPECT_EQ(stack.Stop(), 0);
}

}  // namespace
