/*
 * Keeps accounts, a state text per player and one shared state text in a SQLite file. The
 * constructor opens it through Open, which checks the file and brings an older layout up to date;
 * a damaged or later file is moved aside and Open runs again to make a fresh one. After that the
 * methods run short-lived Statements on the one connection. Add and Keep group their work in a
 * transaction and roll it back on any exception, while Save is a single update that does nothing
 * while _held is set. SQLite errors reach the caller as std::runtime_error.
 */
#include "tools/localstack/AccountFile.h"

#include <sqlite3.h>

#include <ctime>
#include <stdexcept>
#include <system_error>

namespace localstack {

namespace fs = std::filesystem;

namespace {

// IF NOT EXISTS lets the same script fill a new file and add the missing tables to an older one.
// It never alters a table that exists, so a new column in accounts would need a step of its own in
// Open.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " user_id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE, name TEXT NOT NULL,"
    " gender INTEGER NOT NULL, looks BLOB NOT NULL, home_id INTEGER NOT NULL UNIQUE,"
    " coin INTEGER NOT NULL, cash INTEGER NOT NULL, craft_token INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS player_states (user_id INTEGER PRIMARY KEY, state TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS shared_state (name TEXT PRIMARY KEY, state TEXT NOT NULL);";
// The key of the single row used in shared_state; under another key, the state already stored
// would no longer be found.
constexpr const char* kSharedName = "lobby";
// The order is a contract: Read takes columns by position, Add binds its values in the same order,
// and Open probes for exactly these names.
constexpr const char* kColumns = "user_id, identity, name, gender, looks, home_id, coin, cash, craft_token";

// Extended result codes carry the primary code in their low byte: 267 & 0xFF is 11,
// SQLITE_CORRUPT. Codes such as busy or permission denied are not damage, so they do not get the
// file moved aside.
bool IsDamage(int rc) {
    return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB;
}

std::string TimeSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// One statement, finalized however the call ends.
class Statement {
public:
    // Keeps a failed prepare as a result code instead of throwing. Open uses that to probe for
    // tables through Prepared(); elsewhere the first Step throws it.
    Statement(sqlite3* db, const std::string& sql) : _db(db) {
        _rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepared() const { return _rc; }
    // Parameters count from 1, whereas the columns read by Int and Text count from 0.
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(_stmt, index, value);
        return *this;
    }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary string may be
        // passed. The explicit length keeps any zero bytes inside it.
        sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindBlob(int index, const std::string& bytes) {
        sqlite3_bind_blob(_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True for a row, false when done; throws on an error.
    bool Step() {
        if (_rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(_db));
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(sqlite3_errmsg(_db));
    }
    int64_t Int(int column) const { return sqlite3_column_int64(_stmt, column); }
    std::string Text(int column) const {
        // Reading as a blob serves both TEXT and BLOB columns. The pointer is null for NULL and
        // for an empty blob, and both become an empty string.
        const auto* text = sqlite3_column_blob(_stmt, column);
        return text ? std::string(static_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(_stmt, column)))
                    : std::string();
    }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
    int _rc = SQLITE_OK;
};

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before sqlite3_free releases it.
        std::string why = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw std::runtime_error(why);
    }
}

// The row must be one on which Step has just returned true, selected with kColumns.
Account Read(const Statement& row) {
    Account account;
    // SQLite integers are signed 64-bit; the casts here and in the binds carry an id there and
    // back unchanged.
    account.userId = static_cast<uint64_t>(row.Int(0));
    account.identity = row.Text(1);
    account.name = row.Text(2);
    const auto gender = static_cast<int>(row.Int(3));
    // A stored number that is no known gender falls back to MALE.
    account.gender = User::UserGender_IsValid(gender) ? static_cast<User::UserGender>(gender) : User::MALE;
    User looks;
    // Looks that no longer parse are no reason to lose the player: the starter look comes back.
    if (looks.ParseFromString(row.Text(4)))
        account.looks.assign(looks.avatars().begin(), looks.avatars().end());
    account.homeId = static_cast<uint64_t>(row.Int(5));
    account.coin = static_cast<int32_t>(row.Int(6));
    account.cash = static_cast<int32_t>(row.Int(7));
    account.craftToken = static_cast<int32_t>(row.Int(8));
    return account;
}

// The column holds a serialized User message with nothing but its avatars set, the form Read
// parses back.
std::string Looks(const Account& account) {
    User looks;
    for (const auto& piece : account.looks) *looks.add_avatars() = piece;
    return looks.SerializeAsString();
}

// Moves `file` and its journal out of the way; says where to, or why it could not.
std::string MoveAside(const fs::path& file, bool& gone) {
    const std::string base = file.string() + ".unreadable-" + TimeSuffix();
    std::string target = base;
    std::error_code ec;
    // The suffix is exact to the second, so a second move within it would meet the same name; it
    // then tries "-2", "-3" and so on up to "-99".
    for (int n = 2; fs::exists(target, ec) && n < 100; ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        gone = false;
        return "it could not be moved aside (" + ec.message() + ")";
    }
    gone = true;
    // A journal left behind would be played back into the fresh file.
    const fs::path journal = file.string() + "-journal";
    if (fs::exists(journal, ec)) {
        // SQLite finds a journal by its database's name, so it takes the new name too and stays
        // paired with the moved file. If that fails it is deleted.
        fs::rename(journal, target + "-journal", ec);
        if (ec) fs::remove(journal, ec);
    }
    return "moved it to " + target;
}

}  // namespace

AccountFile::AccountFile(const fs::path& folder, std::function<void(const std::string&)> log)
    : _path(folder / FileName) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot make the state folder " + folder.string() + ": " + ec.message());
    std::string why, news;
    bool later = false;
    int rc = Open(why, news, later);
    // `later` has to be tested as well, since Open returns SQLITE_OK with it. Other errors, such
    // as a locked file, fall through to the last branch and leave the file where it is.
    if (IsDamage(rc) || later) {
        bool gone = false;
        const std::string aside = MoveAside(_path, gone);
        const std::string what = later ? "of a later layout (" + why + ")" : "unreadable (" + why + ")";
        // Without a free path there is nothing to start afresh on, so construction fails and the
        // old file stays in place.
        if (!gone)
            throw std::runtime_error("the accounts file " + _path.string() + " is " + what + " and " + aside);
        std::string again, unused;
        // The path is now empty, so this call creates the file. There is one retry: a second
        // failure is thrown, not moved aside again.
        rc = Open(again, unused, later);
        if (rc != SQLITE_OK || later)
            throw std::runtime_error("a fresh accounts file " + _path.string() + ": " + again);
        if (log)
            log("the accounts file " + _path.string() + " was " + what + "; " + aside +
                " and started with no accounts");
    } else if (rc == SQLITE_OK && !news.empty()) {
        if (log) log("the accounts file " + _path.string() + " " + news);
    } else if (rc != SQLITE_OK) {
        throw std::runtime_error("cannot open the accounts file " + _path.string() + ": " + why);
    }
}

AccountFile::~AccountFile() {
    Close();
}

// Open's failure paths get here while their Statements are still in scope; plain sqlite3_close
// would refuse with SQLITE_BUSY and leave the connection open. Closing null does nothing, so
// repeated calls are fine.
void AccountFile::Close() {
    sqlite3_close_v2(_db);  // statements still open finalize later
    _db = nullptr;
}

// Returns a SQLite result code. `why` is filled on failure, `news` after an upgrade that kept
// accounts. A file of a later layout gives SQLITE_OK with `later` set and the connection closed,
// so callers must look at `later` before they take the code for success.
int AccountFile::Open(std::string& why, std::string& news, bool& later) {
    Close();
    later = false;
    news.clear();
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // `text` is a copy because Close invalidates the message SQLite returned. Closing here also
    // matters because the destructor does not run when the constructor throws.
    auto fail = [&](int code, std::string text) {
        why = std::move(text);
        Close();
        return code;
    };
    // A failed open usually still yields a handle, which has to be closed; it is null when SQLite
    // could not allocate one.
    if (rc != SQLITE_OK) return fail(rc, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
    // Another stack on the same folder may be writing for a moment.
    sqlite3_busy_timeout(_db, 5000);
    std::string check;
    {
        // sqlite3_open_v2 does not read the contents yet, so a file that is no database shows up
        // here. A sound file answers with the single row "ok"; otherwise the first row names a
        // problem. No row leaves `check` empty, which counts as damage too.
        Statement quick(_db, "PRAGMA quick_check");
        rc = quick.Prepared();
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(_db));
        try {
            if (quick.Step()) check = quick.Text(0);
        } catch (const std::exception& error) {
            return fail(sqlite3_errcode(_db), error.what());
        }
    }
    if (check != "ok") return fail(SQLITE_CORRUPT, "its check says: " + check.substr(0, 120));
    int64_t version = 0;
    bool accountsThere = false;
    try {
        // user_version is 0 in a file that never set it, so a new file and an old one can look
        // alike here; whether an accounts table exists tells them apart.
        Statement read(_db, "PRAGMA user_version");
        if (read.Step()) version = read.Int(0);
        Statement table(_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'accounts'");
        accountsThere = table.Step();
    } catch (const std::exception& error) {
        return fail(sqlite3_errcode(_db), error.what());
    }
    // Decided before anything is written, so a file from a later layout is moved aside unchanged.
    if (version > SchemaVersion) {
        later = true;
        return fail(SQLITE_OK, "layout " + std::to_string(version) + ", this stack writes " +
                                   std::to_string(SchemaVersion));
    }
    // A table of the same name laid out otherwise is somebody else's file, moved aside untouched.
    auto accountsOfThisStack = [&] {
        // Preparing fails if the table or any named column is missing, so the query never has to
        // run. Column types and extra columns are not compared.
        Statement probe(_db, std::string("SELECT ") + kColumns + " FROM accounts LIMIT 0");
        return probe.Prepared() == SQLITE_OK;
    };
    if (accountsThere && !accountsOfThisStack())
        return fail(SQLITE_CORRUPT, std::string("no accounts table of this stack: ") + sqlite3_errmsg(_db));
    // Made, or brought up from the accounts-only layout, in one transaction with its version.
    const bool upgrade = version < SchemaVersion;
    if (upgrade) {
        const std::string make = std::string("BEGIN IMMEDIATE;") + kSchema +
                                 "PRAGMA user_version = " + std::to_string(SchemaVersion) + ";COMMIT;";
        // The version is set inside the transaction, so a run cut short leaves the old version and
        // the next Open repeats the work. If another process made the tables meanwhile, IF NOT
        // EXISTS lets this run pass over them.
        if (sqlite3_exec(_db, make.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Code and message are read before ROLLBACK, which would replace them.
            const int code = sqlite3_errcode(_db);
            std::string text = sqlite3_errmsg(_db);
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(code, text);
        }
    }
    // Asked again because the first probe is skipped when there was no accounts table. A file that
    // claims the current version but lacks the table ends here and is treated as damaged.
    if (!accountsOfThisStack())
        return fail(SQLITE_CORRUPT, std::string("no accounts table of this stack: ") + sqlite3_errmsg(_db));
    Statement states(_db, "SELECT user_id, state FROM player_states LIMIT 0");
    Statement shared(_db, "SELECT name, state FROM shared_state LIMIT 0");
    if (states.Prepared() != SQLITE_OK || shared.Prepared() != SQLITE_OK)
        return fail(SQLITE_CORRUPT, std::string("no state tables of this stack: ") + sqlite3_errmsg(_db));
    // A newly created file gives no news. Version 0 with accounts present is reported as layout 1.
    if (upgrade && accountsThere)
        news = "was of layout " + std::to_string(version == 0 ? 1 : version) + "; brought up to layout " +
               std::to_string(SchemaVersion) + ", its accounts kept, what players have kept from now on";
    return SQLITE_OK;
}

std::optional<Account> AccountFile::Find(const std::string& identity) {
    // identity is UNIQUE, so there is at most one row. Add also calls this inside its transaction.
    Statement find(_db, std::string("SELECT ") + kColumns + " FROM accounts WHERE identity = ?");
    find.Bind(1, identity);
    if (!find.Step()) return std::nullopt;
    return Read(find);
}

Account AccountFile::Add(Account account, const std::string& namePrefix) {
    // One writer at a time: the ids are chosen and taken in the same transaction.
    Exec(_db, "BEGIN IMMEDIATE");
    try {
        // A known identity gets its stored account back and the one passed in is ignored. The
        // transaction still has to be ended before returning.
        if (auto known = Find(account.identity)) {
            Exec(_db, "COMMIT");
            return *known;
        }
        // A requested user id is kept if it is non-zero and not taken; home_id is always assigned
        // below, whatever the caller set.
        bool free = account.userId != 0;
        if (free) {
            Statement taken(_db, "SELECT 1 FROM accounts WHERE user_id = ?");
            taken.Bind(1, static_cast<int64_t>(account.userId));
            free = !taken.Step();
        }
        // max() over an empty table is NULL, which coalesce turns into 0; the first ids then come
        // from the kFirst constants. With a highest user_id of 5000 the next is 5001, unless
        // kFirstUserId is greater.
        Statement highest(_db, "SELECT coalesce(max(user_id), 0), coalesce(max(home_id), 0) FROM accounts");
        highest.Step();
        if (!free)
            account.userId = std::max<uint64_t>(static_cast<uint64_t>(highest.Int(0)) + 1,
                                                MemoryAccountBook::kFirstUserId);
        account.homeId =
            std::max<uint64_t>(static_cast<uint64_t>(highest.Int(1)) + 1, MemoryAccountBook::kFirstHomeId);
        // Has to follow the choice of id, since the default name contains it.
        if (account.name.empty()) account.name = namePrefix + std::to_string(account.userId);
        Statement insert(
            _db, std::string("INSERT INTO accounts (") + kColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.Bind(1, static_cast<int64_t>(account.userId))
            .Bind(2, account.identity)
            .Bind(3, account.name)
            .Bind(4, static_cast<int64_t>(account.gender))
            .BindBlob(5, Looks(account))
            .Bind(6, static_cast<int64_t>(account.homeId))
            .Bind(7, account.coin)
            .Bind(8, account.cash)
            .Bind(9, account.craftToken);
        insert.Step();
        Exec(_db, "COMMIT");
    } catch (...) {
        // Called directly and not through Exec, so a failing rollback cannot throw and hide the
        // original error.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return account;
}

void AccountFile::Save(const Account& account) {
    // Held: the Keep that ends the request writes the account with everything else it changed.
    if (_held) return;
    // identity and home_id are left out and so stay as Add set them. An unknown user_id matches no
    // row and raises no error.
    Statement update(
        _db,
        "UPDATE accounts SET name = ?, gender = ?, looks = ?, coin = ?, cash = ?, craft_token = ?"
        " WHERE user_id = ?");
    update.Bind(1, account.name)
        .Bind(2, static_cast<int64_t>(account.gender))
        .BindBlob(3, Looks(account))
        .Bind(4, account.coin)
        .Bind(5, account.cash)
        .Bind(6, account.craftToken)
        .Bind(7, static_cast<int64_t>(account.userId));
    update.Step();
}

void AccountFile::Keep(const Change& change) {
    if (change.Empty()) return;
    // Stands outside the try: if the write lock is not obtained within the busy timeout, this
    // throws with no transaction to roll back. Once it succeeds, accounts, states and shared state
    // are stored together or not at all.
    Exec(_db, "BEGIN IMMEDIATE");
    try {
        for (const auto& account : change.accounts) {
            // The same columns as in Save; a column added to one has to be added to the other, or
            // what is stored depends on the path taken.
            Statement update(
                _db,
                "UPDATE accounts SET name = ?, gender = ?, looks = ?, coin = ?, cash = ?, craft_token = ?"
                " WHERE user_id = ?");
            update.Bind(1, account.name)
                .Bind(2, static_cast<int64_t>(account.gender))
                .BindBlob(3, Looks(account))
                .Bind(4, account.coin)
                .Bind(5, account.cash)
                .Bind(6, account.craftToken)
                .Bind(7, static_cast<int64_t>(account.userId));
            update.Step();
        }
        for (const auto& [userId, state] : change.states) {
            // Inserts the player's first state or replaces the whole earlier text; nothing is
            // merged.
            Statement put(_db, "INSERT OR REPLACE INTO player_states (user_id, state) VALUES (?, ?)");
            put.Bind(1, static_cast<int64_t>(userId)).Bind(2, state);
            put.Step();
        }
        // When the change carries no shared state, the stored row stays as it is.
        if (change.shared) {
            Statement put(_db, "INSERT OR REPLACE INTO shared_state (name, state) VALUES (?, ?)");
            put.Bind(1, std::string(kSharedName)).Bind(2, *change.shared);
            put.Step();
        }
        Exec(_db, "COMMIT");
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// nullopt means nothing was ever kept for this player, which differs from a kept state that is
// empty.
std::optional<std::string> AccountFile::StateOf(uint64_t userId) {
    Statement find(_db, "SELECT state FROM player_states WHERE user_id = ?");
    find.Bind(1, static_cast<int64_t>(userId));
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

std::vector<Account> AccountFile::All() {
    std::vector<Account> all;
    Statement every(_db, std::string("SELECT ") + kColumns + " FROM accounts ORDER BY user_id");
    while (every.Step()) all.push_back(Read(every));
    return all;
}

// Gives nullopt until a Keep has stored a shared state.
std::optional<std::string> AccountFile::SharedState() {
    Statement find(_db, "SELECT state FROM shared_state WHERE name = ?");
    find.Bind(1, std::string(kSharedName));
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

}  // namespace localstack
