#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Every value is a row; its SQLite storage class (INTEGER, REAL, TEXT) is its type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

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

// The single text a one-row pragma answers.
int PragmaText(sqlite3* db, const char* sql, std::string& answer, std::string& why) {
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

std::string TimeSuffix() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// Moves the settings file and its write-ahead files out of the way; gives the new name of the main file,
// or empty when nothing could be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string base = file.string() + ".corrupt-" + TimeSuffix();
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) && n < 100; ++n) {
        target = base + "-" + std::to_string(n);
    }
    auto fault = [](SettingsStore::FaultStage stage, std::error_code& ec) {
        const auto code = SettingsStore::Faults ? SettingsStore::Faults(stage) : std::nullopt;
        if (code) ec.assign(*code, std::generic_category());
        return code.has_value();
    };
    if (!fault(SettingsStore::FaultStage::Rename, ec)) fs::rename(file, target, ec);
    if (ec) {
        // Not even renamable: removing is the only way to a working store.
        if (!fault(SettingsStore::FaultStage::Remove, ec)) fs::remove_all(file, ec);
        target.clear();
    }
    for (const char* extra : {"-wal", "-shm"}) {
        const fs::path side = file.string() + extra;
        if (!fs::exists(side, ec)) {
            continue;
        }
        if (!target.empty()) {
            fs::rename(side, target + extra, ec);
        }
        if (target.empty() || ec) {
            fs::remove(side, ec);
        }
    }
    return target;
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
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / FileName;

    std::string why;
    const int rc = TryOpen(file.string(), why);
    if (rc == SQLITE_OK) {
        _filePath = file;
        return;
    }
    // A store that another process holds locked is not broken: keep its file and carry on in memory.
    std::string report;
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
        report = "Stored settings " + file.string() + " are locked (" + why + "); using memory for this run";
    } else {
        report = "Stored settings " + file.string() + " could not be opened (" + why + ")";
        if (std::filesystem::exists(file, ec)) {
            const std::filesystem::path aside = MoveAside(file);
            report += aside.empty() ? "; removed it" : "; moved it to " + aside.string();
        }
        std::string again;
        if (TryOpen(file.string(), again) == SQLITE_OK) {
            _filePath = file;
            report += " and started a fresh store";
        } else {
            report += "; a fresh store failed too (" + again + "), using memory for this run";
        }
    }
    if (_db == nullptr) {
        OpenInMemory();
    }
    LogError(report);
}

SettingsStore::~SettingsStore() {
    Close();
}

int SettingsStore::TryOpen(const std::string& path, std::string& why) {
    const bool inMemory = path.empty();
    auto fault = !inMemory && Faults ? Faults(FaultStage::Open) : std::nullopt;
    const bool readOnly = fault == SQLITE_READONLY;
    if (readOnly) fault.reset();
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_FULLMUTEX;
    int rc = fault ? *fault : sqlite3_open_v2(inMemory ? ":memory:" : path.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        why = Describe(_db, rc);
    } else {
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, static_cast<int>(SettingsStore::OpenWait.count()));
        std::string answer;
        rc = PragmaText(_db, "PRAGMA quick_check", answer, why);
        if (rc == SQLITE_OK && answer != "ok") {
            rc = SQLITE_CORRUPT;
            // The report is one line: the check's first finding is enough to say why.
            answer = answer.substr(0, std::min(answer.find('\n'), size_t{200}));
            why = "integrity check: " + answer;
        }
    }
    if (rc == SQLITE_OK && !inMemory) {
        std::string mode;
        rc = PragmaText(_db, "PRAGMA journal_mode=WAL", mode, why);
        if (rc == SQLITE_OK && mode != "wal") {
            rc = SQLITE_ERROR;
            why = "journal mode " + mode + " instead of wal";
        }
        // FULL syncs the log at every commit, so a write also survives a power cut, not only a kill.
        if (rc == SQLITE_OK) {
            rc = Exec(_db, "PRAGMA synchronous=FULL", why);
        }
    }
    if (rc == SQLITE_OK) {
        rc = Exec(_db, kSchema, why);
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
            rc = sqlite3_prepare_v3(_db, text, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
            if (rc != SQLITE_OK) {
                why = Describe(_db, rc);
                break;
            }
        }
    }
    if (rc != SQLITE_OK) {
        Close();
    }
    return rc;
}

void SettingsStore::Close() {
    _stmts.reset();
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

void SettingsStore::OpenInMemory() {
    _filePath.clear();
    std::string why;
    if (TryOpen({}, why) != SQLITE_OK) {
        // Only an out-of-memory can get here; reads then give defaults and writes report themselves.
        LogError("Stored settings could not be made even in memory: " + why);
    }
}

namespace {

// Binds `key` to ?1 and steps once; resets the statement for its next use whatever happened.
class Step {
public:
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

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    if (!_stmts) {
        return defaultValue;
    }
    Step step(_stmts->select, key);
    if (step.Run() != SQLITE_ROW || sqlite3_column_type(step.Statement(), 0) != SQLITE_INTEGER) {
        return defaultValue;
    }
    const sqlite3_int64 value = sqlite3_column_int64(step.Statement(), 0);
    // Anything outside int was not written by us; treat it as absent rather than wrap it.
    return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    if (!_stmts) {
        return defaultValue;
    }
    Step step(_stmts->select, key);
    if (step.Run() != SQLITE_ROW || sqlite3_column_type(step.Statement(), 0) != SQLITE_FLOAT) {
        return defaultValue;
    }
    return static_cast<float>(sqlite3_column_double(step.Statement(), 0));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    if (!_stmts) {
        return std::string(defaultValue);
    }
    Step step(_stmts->select, key);
    if (step.Run() != SQLITE_ROW || sqlite3_column_type(step.Statement(), 0) != SQLITE_TEXT) {
        return std::string(defaultValue);
    }
    const auto* text = sqlite3_column_text(step.Statement(), 0);
    const int size = sqlite3_column_bytes(step.Statement(), 0);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                           : std::string();
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    if (!_stmts) {
        return false;
    }
    Step step(_stmts->select, key);
    return step.Run() == SQLITE_ROW;
}

template <class Bind>
void SettingsStore::Write(sqlite3_stmt* stmt, std::string_view what, std::string_view key, Bind bind) {
    if (!_stmts) {
        ReportWriteError(what, key);
        return;
    }
    if (!IsPersistent() && _isDefaultFallback && !_warnedVolatile) {
        _warnedVolatile = true;
        LogError("Stored settings were written before the data folder was opened; nothing will be kept");
    }
    Step step(stmt, key);
    bind(stmt);
    // Outside a transaction each statement commits on its own.
    if (step.Run() != SQLITE_DONE) {
        ReportWriteError(what, key);
    }
}

void SettingsStore::ReportWriteError(std::string_view what, std::string_view key) const {
    const std::string why = _db != nullptr ? sqlite3_errmsg(_db) : "the store is not open";
    LogError("Stored settings: " + std::string(what) + " \"" + std::string(key) + "\" failed: " + why);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(_mutex);
    Write(_stmts ? _stmts->upsert : nullptr, "set", key,
          [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(_mutex);
    Write(_stmts ? _stmts->upsert : nullptr, "set", key,
          [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, static_cast<double>(value)); });
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(_mutex);
    Write(_stmts ? _stmts->upsert : nullptr, "set", key, [value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    Write(_stmts ? _stmts->remove : nullptr, "delete", key, [](sqlite3_stmt*) {});
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    if (!_stmts) {
        ReportWriteError("delete all", "");
        return;
    }
    sqlite3_stmt* stmt = _stmts->removeAll;
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        ReportWriteError("delete all", "");
    }
    sqlite3_reset(stmt);
}

void SettingsStore::Save() {
    std::lock_guard lock(_mutex);
    if (_db != nullptr && IsPersistent()) {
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
