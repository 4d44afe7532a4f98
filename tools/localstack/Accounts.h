#pragma once
// The stand-in's accounts: who a login token names, and the book that keeps each player's id, name, look
// and balances, and beside them each player's state and what players share, as the lobby writes them. The
// book in memory forgets everything when the stack stops; AccountFile keeps it on disk.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/protocol.pb.h"

namespace localstack {

struct Account {
    uint64_t userId = 0;
    // What the token names, as the book keys it: "guest:ID", "dev:USER" or "token:" + a digest.
    std::string identity;
    std::string name;
    User::UserGender gender = User::MALE;
    std::vector<Avatar> looks;  // worn pieces, skin first
    uint64_t homeId = 0;
    int32_t coin = 0, cash = 0, craftToken = 0;
};

// Who a login token says the player is. The client's local identity sends "guest:ID" for a guest and, for
// its development identity, "dev:USER" or the configured token; a configured token that is a JSON web
// token names its user (`user_id` or `sub`) and name (`name`), unchecked: this is a local stand-in.
struct SignIn {
    enum class Kind { Guest, Development, Unnamed };
    Kind kind = Kind::Guest;
    std::string identity;
    std::string name;           // empty: the stack names the player
    uint64_t wishedUserId = 0;  // a development user that is a plain number keeps it as its id when free
};

// None for an empty token. Never keeps or returns the text of a token that names nobody.
std::optional<SignIn> ReadToken(const std::string& token);

// A name a client can show: no control characters, at most 24 characters.
std::string ShownName(const std::string& text);

// What one request or one tick of the clock changed, kept all at once or not at all.
struct Change {
    std::vector<Account> accounts;           // balances, name and look of accounts already there
    std::map<uint64_t, std::string> states;  // each player's state, by user id
    std::optional<std::string> shared;       // what the players share: friends, pins, favourites
    bool Empty() const { return accounts.empty() && states.empty() && !shared; }
};

class AccountBook {
public:
    virtual ~AccountBook() = default;
    // The account of `identity`; none when there is none. Throws std::runtime_error when the book cannot
    // be read.
    virtual std::optional<Account> Find(const std::string& identity) = 0;
    // Keeps `account` as a new one: its user id when that is nonzero and free, else a fresh one, and a
    // fresh home; an empty name becomes `namePrefix` and the id. Returns what was kept; throws
    // std::runtime_error when it cannot be kept.
    virtual Account Add(Account account, const std::string& namePrefix) = 0;
    // Keeps the balances, name and look of an account already there; throws when it cannot. While held,
    // a book that keeps changes together may leave the account to the next Keep, which carries it too.
    virtual void Save(const Account& account) = 0;
    virtual void Hold(bool /*held*/) {}
    // Keeps everything of `change` in one transaction; throws std::runtime_error, keeping none of it.
    virtual void Keep(const Change& change) = 0;
    // A player's kept state, and the shared state; none when nothing is kept. Throw when unreadable.
    virtual std::optional<std::string> StateOf(uint64_t userId) = 0;
    virtual std::optional<std::string> SharedState() = 0;
    // Every account kept, by user id; throws when the book cannot be read.
    virtual std::vector<Account> All() = 0;
};

class MemoryAccountBook : public AccountBook {
public:
    static constexpr uint64_t kFirstUserId = 1001;
    static constexpr uint64_t kFirstHomeId = 5001;

    std::optional<Account> Find(const std::string& identity) override;
    Account Add(Account account, const std::string& namePrefix) override;
    void Save(const Account& account) override;
    void Keep(const Change& change) override;
    std::optional<std::string> StateOf(uint64_t userId) override;
    std::optional<std::string> SharedState() override;
    std::vector<Account> All() override;

private:
    std::map<std::string, Account> _byIdentity;
    std::map<uint64_t, std::string> _states;
    std::optional<std::string> _shared;
    uint64_t _nextUserId = kFirstUserId;
    uint64_t _nextHomeId = kFirstHomeId;
};

}  // namespace localstack
