#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <ctime>
#include <system_error>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every value is a row; its SQLite storage class (INTEGER, REAL, TEXT) is its type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kHasSchema =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'settings'";
// How long one try at the lock to make the table waits before looking again whether someone else made it.
constexpr std::chrono::milliseconds kSchemaTry{50};

bool IsBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// Only these say the file itself is broken. Anything else (no descriptor left, a full disk, an I/O error)
// says nothing about the file, which the next run may well open.
bool IsDamage(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

std::optional<int> Fault(SettingsStore::FaultStage stage) {
    return SettingsStore::Faults ? SettingsStore::Faults(stage) : std::nullopt;
}

int Milliseconds(std::chrono::steady_clock::duration span) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, INT_MAX));
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* detail = sqlite3_errmsg(db);
        if (detail != nullptr && text != detail) {
            text += ": ";
            text += detail;
        }
    }
    return text;
}

// Each helper gives the SQLite result code and, on failure, fills `why`.
int Exec(sqlite3* db, const char* sql, std::string& why) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        why = error != nullptr ? error : sqlite3_errstr(rc);
    }
    sqlite3_free(error);
    return rc;
}

// The single text a one-row statement answers.
int SingleText(sqlite3* db, const char* sql, std::string& answer, std::string& why) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        why = Describe(db, rc);
        return rc;
    }
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        answer = text != nullptr ? text : "";
        rc = SQLITE_OK;
    } else {
        why = Describe(db, rc);
    }
    sqlite3_finalize(stmt);
    return rc;
}

// A random pause, so that two processes that collided do not collide again in step.
void Pause() {
    unsigned char jitter = 0;
    sqlite3_randomness(1, &jitter);
    sqlite3_sleep(1 + jitter % 8);
}

// SQLite answers some lock conflicts of an open at once, without its busy handler (the switch to WAL and
// the schema while another process creates the same store): those are retried here until `deadline`.
template <class Run>
int Patiently(sqlite3* db, Clock::time_point deadline, Run run) {
    for (;;) {
        sqlite3_busy_timeout(db, Milliseconds(deadline - Clock::now()));
        const int rc = run();
        if (!IsBusy(rc) || Clock::now() >= deadline) {
            return rc;
        }
        Pause();
    }
}

// A store another process has set up needs no write lock to open: looking is a read, which a writer
// committing back to back never holds up, while a try at its lock would lose nearly every race to it. So
// only a store without its table takes the lock, briefly each time, and looks again whenever it misses.
int MakeSchema(sqlite3* db, Clock::time_point deadline, std::string& why) {
    for (;;) {
        std::string count;
        int rc = Patiently(db, deadline, [&] { return SingleText(db, kHasSchema, count, why); });
        if (rc != SQLITE_OK || count != "0") {
            return rc;
        }
        sqlite3_busy_timeout(db,
                             Milliseconds(std::min<Clock::duration>(deadline - Clock::now(), kSchemaTry)));
        rc = Exec(db, "BEGIN IMMEDIATE", why);
        if (rc == SQLITE_OK) {
            rc = Exec(db, kSchema, why);
        }
        if (rc == SQLITE_OK) {
            rc = Exec(db, "COMMIT", why);
        }
        if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) {
            std::string ignored;
            Exec(db, "ROLLBACK", ignored);
        }
        if (!IsBusy(rc) || Clock::now() >= deadline) {
            return rc;
        }
        Pause();
    }
}

// A URI that opens `path` read-only without locks or side files; characters a URI gives meaning to are
// escaped.
std::string ImmutableUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || std::string_view("/._~-").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    return uri + "?immutable=1";
}

std::string TimeSuffix() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

void Rename(const fs::path& from, const fs::path& to, std::error_code& ec) {
    if (const auto code = Fault(SettingsStore::FaultStage::Rename)) {
        ec.assign(*code, std::generic_category());
    } else {
        fs::rename(from, to, ec);
    }
}

void Remove(const fs::path& path, std::error_code& ec) {
    if (const auto code = Fault(SettingsStore::FaultStage::Remove)) {
        ec.assign(*code, std::generic_category());
    } else {
        fs::remove(path, ec);
    }
}

struct Aside {
    bool gone = false;  // nothing of the old store is left where a fresh one would start
    std::string said;   // what became of it, for the report
};

// Moves the damaged file and its write-ahead files out of the way, or removes what cannot be moved.
Aside MoveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + TimeSuffix();
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) && n < 100; ++n) {
        target = base + "-" + std::to_string(n);
    }
    Aside aside;
    Rename(file, target, ec);
    if (!ec) {
        aside.said = "moved it to " + target;
    } else {
        const std::string renameWhy = ec.message();
        Remove(file, ec);
        if (ec) {
            aside.said = "it could neither be moved aside (" + renameWhy + ") nor removed (" + ec.message() +
                         ") and stays as it is";
            return aside;
        }
        aside.said = "it could not be moved aside (" + renameWhy + "), so removed it";
        target.clear();
    }
    aside.gone = true;
    // A write-ahead log left behind would be replayed into the fresh store.
    for (const char* extra : {"-wal", "-shm"}) {
        const fs::path side = file.string() + extra;
        if (!fs::exists(side, ec)) {
            continue;
        }
        if (!target.empty()) {
            Rename(side, target + extra, ec);
        }
        if (target.empty() || ec) {
            Remove(side, ec);
        }
        if (ec) {
            aside.gone = false;
            aside.said += "; " + side.string() + " stays (" + ec.message() + ")";
        }
    }
    return aside;
}

}  // namespace

struct SettingsStore::Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* stmt : {select, upsert, remove, removeAll}) {
            sqlite3_finalize(stmt);
        }
    }
};

SettingsStore::SettingsStore() {
    OpenInMemory();
}

SettingsStore::SettingsStore(const std::filesystem::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / FileName;

    std::string why;
    const int rc = TryOpen(file.string(), why);
    if (rc == SQLITE_OK) {
        _filePath = file;
        _persistent = _writable;
        if (!_writable) {
            LogError("Stored settings " + file.string() +
                     " are read-only; changes are kept in memory for this run");
        }
        return;
    }
    // A store in a folder we cannot write: reading through its log needs side files (-shm, -wal) that cannot
    // be made there. Opened immutable, SQLite reads the main file alone, which is whole once the last writer
    // closed it.
    std::string report;
    if ((rc & 0xff) == SQLITE_READONLY && fs::exists(file, ec)) {
        std::string again;
        if (TryOpen(file.string(), again, true) == SQLITE_OK) {
            _filePath = file;
            LogError("Stored settings " + file.string() + " are in a folder that cannot be written (" + why +
                     "); read the file as it stands, changes are kept in memory for this run");
            return;
        }
    }
    if (IsBusy(rc)) {
        report = "Stored settings " + file.string() + " are locked (" + why + "); left the file as it is";
    } else if (!IsDamage(rc)) {
        report =
            "Stored settings " + file.string() + " could not be opened (" + why + "); left the file as it is";
    } else {
        report = "Stored settings " + file.string() + " are damaged (" + why + ")";
        bool gone = true;
        if (fs::exists(file, ec)) {
            const Aside aside = MoveAside(file);
            gone = aside.gone;
            report += "; " + aside.said;
        }
        if (gone) {
            std::string again;
            if (TryOpen(file.string(), again) == SQLITE_OK) {
                _filePath = file;
                _persistent = _writable;
                report += " and started a fresh store";
            } else {
                report += "; a fresh store failed too (" + again + ")";
            }
        }
    }
    if (_db == nullptr) {
        OpenInMemory();
        report += "; using memory for this run";
    }
    LogError(report);
}

SettingsStore::~SettingsStore() {
    // One last try, so that a change held up by another process's lock is not lost once the lock is gone. A
    // process committing back to back can keep winning the lock from the busy handler, so this waits as the
    // open does, looking again after a random pause whenever the handler gave up early.
    bool committed = !_writable || (!_pendingClear && _pending.empty());
    const Clock::time_point deadline = Clock::now() + OpenWait;
    _reportedPending = true;  // the closing has its own report
    while (!committed) {
        sqlite3_busy_timeout(_db, Milliseconds(deadline - Clock::now()));
        int rc = SQLITE_OK;
        committed = CommitPending("the changes kept in memory", &rc);
        if (committed || !IsBusy(rc) || Clock::now() >= deadline) {
            break;
        }
        Pause();
    }
    if (!committed) {
        LogError("Stored settings: " + std::to_string(_pending.size() + (_pendingClear ? 1 : 0)) +
                 " change(s) kept in memory could not be committed before closing and are lost");
    }
    Close();
}

int SettingsStore::TryOpen(const std::string& path, std::string& why, bool immutable) {
    const bool inMemory = path.empty();
    const auto fault = inMemory ? std::nullopt : Fault(FaultStage::Open);
    // A write-protected file opens read-only; the seam asks SQLite for just that.
    const bool readOnly = fault == SQLITE_READONLY || immutable;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_FULLMUTEX | (immutable ? SQLITE_OPEN_URI : 0);
    const std::string name = inMemory ? ":memory:" : immutable ? ImmutableUri(path) : path;
    int rc = fault && !readOnly ? *fault : sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        why = Describe(_db, rc);
        Close();
        return rc;
    }
    sqlite3_extended_result_codes(_db, 1);
    _writable = sqlite3_db_readonly(_db, "main") == 0;
    const Clock::time_point deadline = Clock::now() + OpenWait;

    std::string answer;
    rc = Patiently(_db, deadline, [&] { return SingleText(_db, "PRAGMA quick_check", answer, why); });
    if (rc == SQLITE_OK && answer != "ok") {
        rc = SQLITE_CORRUPT;
        // The report is one line: the check's first finding is enough to say why.
        answer = answer.substr(0, std::min(answer.find('\n'), size_t{200}));
        why = "integrity check: " + answer;
    }
    if (rc == SQLITE_OK && !inMemory && _writable) {
        std::string mode;
        rc = Patiently(_db, deadline, [&] { return SingleText(_db, "PRAGMA journal_mode=WAL", mode, why); });
        if (rc == SQLITE_OK && mode != "wal") {
            rc = SQLITE_ERROR;
            why = "journal mode " + mode + " instead of wal";
        }
        // FULL syncs the log at every commit, so a write also survives a power cut, not only a kill.
        if (rc == SQLITE_OK) {
            rc = Exec(_db, "PRAGMA synchronous=FULL", why);
        }
    }
    if (rc == SQLITE_OK && _writable) {
        rc = MakeSchema(_db, deadline, why);
    }
    if (rc == SQLITE_OK) {
        _stmts = std::make_unique<Statements>();
        const std::pair<sqlite3_stmt**, const char*> sql[] = {
            {&_stmts->select, "SELECT value FROM settings WHERE key = ?1"},
            {&_stmts->upsert,
             "INSERT INTO settings (key, value) VALUES (?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
            {&_stmts->remove, "DELETE FROM settings WHERE key = ?1"},
            {&_stmts->removeAll, "DELETE FROM settings"},
        };
        for (const auto& [slot, text] : sql) {
            rc = Patiently(_db, deadline, [&, slot = slot, text = text] {
                return sqlite3_prepare_v3(_db, text, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
            });
            if (rc != SQLITE_OK) {
                why = Describe(_db, rc);
                break;
            }
        }
    }
    if (rc != SQLITE_OK) {
        Close();
        return rc;
    }
    sqlite3_busy_timeout(_db, Milliseconds(WriteWait));
    return rc;
}

void SettingsStore::Close() {
    _stmts.reset();
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
    _writable = false;
}

void SettingsStore::OpenInMemory() {
    _filePath.clear();
    _persistent = false;
    std::string why;
    if (TryOpen({}, why) != SQLITE_OK) {
        // Only an out-of-memory can get here; changes then live in the pending list alone.
        LogError("Stored settings could not be made even in memory: " + why);
    }
}

namespace {

// Binds `key` to ?1 and steps once; resets the statement for its next use whatever happened.
class Step {
public:
    explicit Step(sqlite3_stmt* stmt) : _stmt(stmt) {}
    Step(sqlite3_stmt* stmt, std::string_view key) : _stmt(stmt) {
        sqlite3_bind_text(_stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }
    ~Step() {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    int Run() { return sqlite3_step(_stmt); }
    sqlite3_stmt* Statement() const { return _stmt; }

private:
    sqlite3_stmt* _stmt;
};

}  // namespace

std::optional<SettingsStore::Value> SettingsStore::Find(std::string_view key) const {
    const auto change =
        std::find_if(_pending.begin(), _pending.end(), [key](const Change& c) { return c.key == key; });
    if (change != _pending.end()) {
        return change->value;
    }
    if (_pendingClear || !_stmts) {
        return std::nullopt;
    }
    Step step(_stmts->select, key);
    if (step.Run() != SQLITE_ROW) {
        return std::nullopt;
    }
    sqlite3_stmt* stmt = step.Statement();
    std::optional<Value> found(std::in_place);
    switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_INTEGER:
            found->emplace<std::int64_t>(sqlite3_column_int64(stmt, 0));
            break;
        case SQLITE_FLOAT:
            found->emplace<double>(sqlite3_column_double(stmt, 0));
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            found->emplace<std::string>(text != nullptr ? text : "",
                                        static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
            break;
        }
        default:
            break;
    }
    return found;
}

namespace {
// The value of `found` when it has type T.
template <class T, class V>
const T* As(const std::optional<V>& found) {
    return found ? std::get_if<T>(&*found) : nullptr;
}
}  // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto found = Find(key);
    const std::int64_t* value = As<std::int64_t>(found);
    // Anything outside int was not written by us; treat it as absent rather than wrap it.
    return value == nullptr || *value < INT_MIN || *value > INT_MAX ? defaultValue : static_cast<int>(*value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto found = Find(key);
    const double* value = As<double>(found);
    return value != nullptr ? static_cast<float>(*value) : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    auto found = Find(key);
    std::string* value = found ? std::get_if<std::string>(&*found) : nullptr;
    return value != nullptr ? std::move(*value) : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return Find(key).has_value();
}

void SettingsStore::WarnIfVolatile() {
    if (!_persistent && _isDefaultFallback && !_warnedVolatile) {
        _warnedVolatile = true;
        LogError("Stored settings were written before the data folder was opened; nothing will be kept");
    }
}

void SettingsStore::Record(std::string_view key, std::optional<Value> value, std::string_view what) {
    WarnIfVolatile();
    // An earlier change of the key, committed or not, is superseded by this one.
    std::erase_if(_pending, [key](const Change& c) { return c.key == key; });
    _pending.push_back({std::string(key), std::move(value)});
    CommitPending(std::string(what) + " \"" + std::string(key) + "\"");
}

bool SettingsStore::CommitPending(std::string_view what, int* result) {
    if (!_pendingClear && _pending.empty()) {
        return true;
    }
    if (!_writable || !_stmts) {
        return false;  // reported when the store opened
    }
    std::string why;
    int rc = Exec(_db, "BEGIN IMMEDIATE", why);
    auto run = [this, &rc, &why](sqlite3_stmt* stmt, const Change* change) {
        if (rc != SQLITE_OK) {
            return;
        }
        Step step = change != nullptr ? Step(stmt, change->key) : Step(stmt);
        if (change != nullptr && change->value) {
            std::visit(
                [stmt](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::int64_t>) {
                        sqlite3_bind_int64(stmt, 2, v);
                    } else if constexpr (std::is_same_v<T, double>) {
                        sqlite3_bind_double(stmt, 2, v);
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        sqlite3_bind_text(stmt, 2, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                    }
                },
                *change->value);
        }
        rc = step.Run();
        if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        } else {
            why = Describe(_db, rc);
        }
    };
    if (_pendingClear) {
        run(_stmts->removeAll, nullptr);
    }
    for (const Change& change : _pending) {
        run(change.value ? _stmts->upsert : _stmts->remove, &change);
    }
    if (rc == SQLITE_OK) {
        rc = Exec(_db, "COMMIT", why);
    }
    if (rc == SQLITE_OK) {
        _pending.clear();
        _pendingClear = false;
        _reportedPending = false;
        return true;
    }
    if (result != nullptr) {
        *result = rc;
    }
    if (sqlite3_get_autocommit(_db) == 0) {
        std::string ignored;
        Exec(_db, "ROLLBACK", ignored);
    }
    if (!_reportedPending) {
        _reportedPending = true;
        LogError("Stored settings: " + std::string(what) + " could not be committed (" + why +
                 "); kept in memory and retried with the next write");
    }
    return false;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(_mutex);
    Record(key, Value(std::int64_t{value}), "set");
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(_mutex);
    Record(key, Value(static_cast<double>(value)), "set");
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(_mutex);
    Record(key, Value(std::string(value)), "set");
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    Record(key, std::nullopt, "delete");
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    WarnIfVolatile();
    _pending.clear();
    _pendingClear = true;
    CommitPending("delete all");
}

void SettingsStore::Save() {
    std::lock_guard lock(_mutex);
    if (_db != nullptr && _persistent) {
        // Passive: never waits on a reader; what it cannot fold now waits for the next save.
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

namespace {
std::unique_ptr<SettingsStore> g_default;
}

SettingsStore& SettingsStore::Default() {
    if (!g_default) {
        g_default = std::make_unique<SettingsStore>();
        g_default->_isDefaultFallback = true;
    }
    return *g_default;
}

void SettingsStore::OpenDefault(const std::filesystem::path& folder) {
    g_default.reset();
    g_default = std::make_unique<SettingsStore>(folder);
}

void SettingsStore::CloseDefault() {
    g_default.reset();
}

}  // namespace engine
