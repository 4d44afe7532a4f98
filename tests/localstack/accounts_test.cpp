// The stack's accounts: who a login token names, and the accounts file that keeps a returning player the
// same player across a restart of the real stack process, with the client's own local identity making the
// tokens from its data folders.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/core/Scene.h"
#include "services/MainThread.h"
#include "services/local/LocalIdentity.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/StackProcess.h"
#include "tools/localstack/Accounts.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Base64Url(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (unsigned char c : bytes) {
        bits = (bits << 8) | c;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += kDigits[(bits >> count) & 63];
        }
    }
    if (count > 0) out += kDigits[(bits << (6 - count)) & 63];
    return out;
}

std::string WebToken(const std::string& claims) {
    return Base64Url(R"({"alg":"RS256","typ":"JWT"})") + "." + Base64Url(claims) + ".c2lnbmF0dXJl";
}

TEST(LocalStackTokens, NameWhoTheySay) {
    using Kind = localstack::SignIn::Kind;
    struct Case {
        std::string token;
        Kind kind;
        std::string identity;  // empty: checked to be a digest that does not quote the token
        std::string name;
        uint64_t wishedUserId;
    };
    const std::vector<Case> cases = {
        {"guest:0a1b2c", Kind::Guest, "guest:0a1b2c", "", 0},
        {"dev:alice", Kind::Development, "dev:alice", "alice", 0},
        {"dev:77", Kind::Development, "dev:77", "77", 77},
        {"dev:007", Kind::Development, "dev:007", "007", 0},
        {"dev:99999999999999999999", Kind::Development, "dev:99999999999999999999", "99999999999999999999",
         0},
        {WebToken(R"({"user_id":"u-42","sub":"other","name":"Ada Quill"})"), Kind::Development, "dev:u-42",
         "Ada Quill", 0},
        {WebToken(R"({"sub":"123","name":"  Bo\u0007b  "})"), Kind::Development, "dev:123", "Bob", 123},
        {WebToken(R"({"sub":"zoë"})"), Kind::Development, "dev:zoë", "zoë", 0},
        {WebToken(R"({"name":"nobody"})"), Kind::Unnamed, "", "", 0},
        {WebToken(R"([1,2])"), Kind::Unnamed, "", "", 0},
        {"a.b@c.d", Kind::Unnamed, "", "", 0},
        {"guest:", Kind::Unnamed, "", "", 0},
        {"plain-secret-token", Kind::Unnamed, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const auto signIn = localstack::ReadToken(c.token);
        ASSERT_TRUE(signIn);
        EXPECT_EQ(signIn->kind, c.kind);
        EXPECT_EQ(signIn->name, c.name);
        EXPECT_EQ(signIn->wishedUserId, c.wishedUserId);
        if (c.identity.empty()) {
            EXPECT_TRUE(signIn->identity.starts_with("token:")) << signIn->identity;
            EXPECT_EQ(signIn->identity.find(c.token), std::string::npos);
        } else {
            EXPECT_EQ(signIn->identity, c.identity);
        }
    }
    EXPECT_FALSE(localstack::ReadToken(""));
    // The same opaque token is the same player; another is another.
    EXPECT_EQ(localstack::ReadToken("tok-1")->identity, localstack::ReadToken("tok-1")->identity);
    EXPECT_NE(localstack::ReadToken("tok-1")->identity, localstack::ReadToken("tok-2")->identity);
    EXPECT_EQ(localstack::ShownName(std::string("x\xC3") + "\xA9\xFF" + std::string(30, 'y')),
              "x\xC3\xA9" + std::string(22, 'y'));
}

// The client's local identity on a data folder of its own, answering through a scene as in the client.
class Client {
public:
    explicit Client(const fs::path& data, std::string identityUser = "", std::string identityToken = "") {
        fs::create_directories(data);
        services::Configuration config;
        config.DataFolder = data;
        config.IdentityUser = std::move(identityUser);
        config.IdentityToken = std::move(identityToken);
        _identity.emplace(config);
    }

    // Signs in (as a guest, or through a provider as the development identity) and returns the token.
    std::string Token(bool guest) {
        std::optional<bool> signedIn;
        auto done = [&](const services::Outcome<services::IdentityUser>& o) { signedIn = o.IsSucceeded(); };
        if (guest) {
            _identity->SignInAnonymously(done);
        } else {
            _identity->SignInWithProvider(services::IdentityProvider::Facebook, {}, done);
        }
        if (!Wait([&] { return signedIn.has_value(); }) || !*signedIn) return {};
        std::optional<std::string> token;
        _identity->GetIdToken(false, [&](const services::Outcome<std::string>& o) {
            token = o.IsSucceeded() ? o.Value() : std::string();
        });
        Wait([&] { return token.has_value(); });
        return token.value_or(std::string());
    }

private:
    bool Wait(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) _scene.Step(1.0f / 60);
        return done();
    }

    engine::Scene _scene;
    std::optional<services::LocalIdentity> _identity;
};

struct Seen {
    uint64_t userId = 0, homeId = 0;
    std::string name;
    int32_t coin = 0;
};

std::optional<Seen> LogIn(WireClient& wire, const std::string& token) {
    const auto answer = wire.Login(token);
    if (!answer || !answer->login().success()) return std::nullopt;
    const auto& login = answer->login();
    return Seen{login.user().user_id(), login.home_id(), login.user().user_name(), login.user_coin()};
}

class LocalStackAccounts : public ::testing::Test {
protected:
    std::unique_ptr<StackProcess> Start() {
        auto stack = std::make_unique<StackProcess>(
            std::vector<std::string>{"--content", "/nonexistent/quillmoor-content", "--state",
                                     State().string()},
            (temp.Path() / ("stack-" + std::to_string(++runs) + ".log")).string());
        EXPECT_TRUE(stack->Started()) << stack->Line();
        return stack;
    }
    std::string Log() const { return Contents(temp.Path() / ("stack-" + std::to_string(runs) + ".log")); }
    fs::path State() const { return temp.Path() / "state"; }

    testing_support::TempFolder temp;
    int runs = 0;
};

TEST_F(LocalStackAccounts, AReturningPlayerIsTheSamePlayerAfterARestart) {
    const fs::path guestData = temp.Path() / "guest";
    const std::string jwt = WebToken(R"({"user_id":"bob","name":"Bob Builder"})");
    const std::string opaque = "opaque-secret-4711";
    Seen guest, alice, bob, numbered, unnamed;
    {
        auto stack = Start();
        ASSERT_TRUE(stack->Started());
        WireClient wire(stack->GamePort());
        const std::string token = Client(guestData).Token(true);
        ASSERT_FALSE(token.empty());
        auto seen = LogIn(wire, token);
        ASSERT_TRUE(seen);
        guest = *seen;
        EXPECT_TRUE(guest.name.starts_with("Guest")) << guest.name;
        // The guest spends: the balance after a restart is what was left.
        Request buy;
        buy.mutable_shop_buy()->set_shop_id(2);
        buy.mutable_shop_buy()->set_transact_qty(1);
        wire.Send(buy);
        const auto bought = wire.NextOf(Response::kShopBuy);
        ASSERT_TRUE(bought && bought->shop_buy().success());
        guest.coin = bought->shop_buy().currency_post_balance();

        // Development identities sign in as their user and name, not as guests.
        WireClient other(stack->GamePort());
        seen = LogIn(other, Client(temp.Path() / "alice", "alice").Token(false));
        ASSERT_TRUE(seen);
        alice = *seen;
        EXPECT_EQ(alice.name, "alice");
        seen = LogIn(other, Client(temp.Path() / "bob", "bob", jwt).Token(false));
        ASSERT_TRUE(seen);
        bob = *seen;
        EXPECT_EQ(bob.name, "Bob Builder");
        seen = LogIn(other, Client(temp.Path() / "n", "4242").Token(false));
        ASSERT_TRUE(seen);
        numbered = *seen;
        EXPECT_EQ(numbered.userId, 4242u);
        EXPECT_EQ(numbered.name, "4242");
        seen = LogIn(other, opaque);
        ASSERT_TRUE(seen);
        unnamed = *seen;
        EXPECT_TRUE(unnamed.name.starts_with("Player")) << unnamed.name;
        const std::string log = Log();
        EXPECT_NE(log.find("new development identity alice (user " + std::to_string(alice.userId)),
                  std::string::npos)
            << log;
        for (const std::string& secret : {opaque, jwt, token}) EXPECT_EQ(log.find(secret), std::string::npos);
        EXPECT_EQ(stack->Stop(), 0);
    }
    for (const std::string& secret : {opaque, jwt})
        EXPECT_EQ(Contents(State() / "accounts.sqlite").find(secret), std::string::npos);

    auto stack = Start();
    ASSERT_TRUE(stack->Started());
    WireClient wire(stack->GamePort());
    // A new client on the same guest data folder: the same player, with what it had left.
    const auto again = LogIn(wire, Client(guestData).Token(true));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->userId, guest.userId);
    EXPECT_EQ(again->name, guest.name);
    EXPECT_EQ(again->homeId, guest.homeId);
    EXPECT_EQ(again->coin, guest.coin);
    for (const auto& [token, before] : std::vector<std::pair<std::string, Seen>>{
             {"dev:alice", alice}, {jwt, bob}, {"dev:4242", numbered}, {opaque, unnamed}}) {
        WireClient returning(stack->GamePort());
        const auto seen = LogIn(returning, token);
        ASSERT_TRUE(seen) << before.name;
        EXPECT_EQ(seen->userId, before.userId) << before.name;
        EXPECT_EQ(seen->name, before.name);
        EXPECT_EQ(seen->homeId, before.homeId) << before.name;
    }
    // A newcomer takes an id and a home nobody had.
    WireClient newcomer(stack->GamePort());
    const auto fresh = LogIn(newcomer, Client(temp.Path() / "newcomer").Token(true));
    ASSERT_TRUE(fresh);
    for (const Seen& earlier : {guest, alice, bob, numbered, unnamed}) {
        EXPECT_NE(fresh->userId, earlier.userId);
        EXPECT_NE(fresh->homeId, earlier.homeId);
    }
    // The returning guest's home is there to walk into.
    const auto home = wire.Join(RoomKey::HOME, guest.homeId);
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->join_room().success());
    EXPECT_EQ(home->join_room().room_model().user_name(), guest.name);
}

TEST_F(LocalStackAccounts, AnUnreadableFileIsMovedAsideWithOneLine) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"not a database", [](const fs::path& file) { std::ofstream(file) << std::string(3000, 'x'); }},
        {"somebody else's table",
         [](const fs::path& file) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE accounts (who TEXT)", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(State());
        fs::create_directories(State());
        const fs::path file = State() / "accounts.sqlite";
        c.spoil(file);
        const std::string spoiled = Contents(file);
        {
            auto stack = Start();
            ASSERT_TRUE(stack->Started()) << Log();
            WireClient wire(stack->GamePort());
            ASSERT_TRUE(LogIn(wire, "guest:after-the-move"));
            EXPECT_EQ(stack->Stop(), 0);
        }
        const std::string log = Log();
        std::istringstream lines(log);
        int said = 0;
        for (std::string line; std::getline(lines, line);)
            said += line.find("unreadable") != std::string::npos;
        EXPECT_EQ(said, 1) << log;
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(State()))
            if (entry.path().filename().string().starts_with("accounts.sqlite.unreadable-"))
                aside.push_back(entry);
        ASSERT_EQ(aside.size(), 1u) << log;
        EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;
        EXPECT_EQ(Contents(aside[0]), spoiled);

        // The fresh file keeps the player who came after.
        auto stack = Start();
        WireClient wire(stack->GamePort());
        const auto first = LogIn(wire, "guest:after-the-move");
        ASSERT_TRUE(first);
        EXPECT_EQ(first->userId, localstack::MemoryAccountBook::kFirstUserId);
        EXPECT_EQ(Log().find("unreadable"), std::string::npos);
    }
}

TEST_F(LocalStackAccounts, AStateFolderThatCannotBeOneStopsTheStart) {
    std::ofstream(State()) << "a file where the folder should be";
    StackProcess stack({"--state", State().string()}, (temp.Path() / "refused.log").string());
    EXPECT_FALSE(stack.Started());
    EXPECT_EQ(stack.Stop(), 1);
    EXPECT_NE(Contents(temp.Path() / "refused.log").find(State().string()), std::string::npos);
}

}  // namespace
