#pragma once
// Key-value stored settings (integers, floats, texts) kept in one SQLite file of the data folder.
// Every set is its own committed transaction, so a value survives the process being killed right after it.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    static constexpr std::string_view FileName = "settings.sqlite";

    // How long opening (and the last commit at closing) waits out another process's lock; a lock that
    // outlasts it leaves the store on memory.
    static inline std::chrono::milliseconds OpenWait{2000};
    // How long a write may hold the caller while another process holds the lock.
    static inline std::chrono::milliseconds WriteWait{100};

    enum class FaultStage { Open, Rename, Remove };
    // Tests only: a stage fails with the code given (Open: SQLite code, SQLITE_READONLY = read-only; errno).
    static inline std::function<std::optional<int>(FaultStage)> Faults;

    // Opens the store of `folder` (made when absent). A file SQLite finds damaged (corrupt, not a database,
    // failing its quick check) is renamed aside (suffix ".corrupt-<time>"), or removed when it cannot be
    // renamed, and a fresh store is started. Any other failure (no descriptor left, a full disk, a lock that
    // outlasts OpenWait) leaves the file as it is and runs on memory for this run. Either way one line goes
    // through engine::LogError. A read-only file is read but not written: changes stay in memory. In a folder
    // that cannot be written, where SQLite cannot make the log's side files, the main file alone is read.
    explicit SettingsStore(const std::filesystem::path& folder);
    // A store in memory only: nothing outlives the process.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key stored with another type reads as absent and gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // A change that cannot be committed within WriteWait (another process holds the lock, the file is
    // read-only) is kept in memory and reads back; it is retried with the next write and when the store
    // closes, and reported once.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes are committed as they happen; this only folds the write-ahead log into the main file.
    void Save();

    // False when the store fell back to memory (or was made so), or its file is read-only.
    bool IsPersistent() const { return _persistent; }
    // The file the store reads; empty when it lives in memory.
    const std::filesystem::path& FilePath() const { return _filePath; }

    // The process-wide store the game reads. Until OpenDefault is called it is a store in memory, and the
    // first write to it reports once that nothing will be kept. Main thread only.
    static SettingsStore& Default();
    static void OpenDefault(const std::filesystem::path& folder);
    static void CloseDefault();

private:
    struct Statements;
    // A stored value; its SQLite storage class is its type, monostate for a type this store never writes.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    // A change not yet committed; no value means the key was deleted.
    struct Change {
        std::string key;
        std::optional<Value> value;
    };

    // Opens `path` (or memory for an empty path), `immutable`: read-only, taking no locks and making no side
    // files; on failure gives the SQLite code, fills `why` and leaves nothing open.
    int TryOpen(const std::string& path, std::string& why, bool immutable = false);
    void Close();
    void OpenInMemory();
    // What `key` holds: a pending change first, then the file.
    std::optional<Value> Find(std::string_view key) const;
    void Record(std::string_view key, std::optional<Value> value, std::string_view what);
    // Commits every pending change in one transaction, in their order; on failure they stay pending and
    // `result` (when given) gets the SQLite code.
    bool CommitPending(std::string_view what, int* result = nullptr);
    void WarnIfVolatile();

    mutable std::mutex _mutex;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statements> _stmts;
    std::filesystem::path _filePath;
    bool _persistent = false;
    bool _writable = false;
    // A DeleteAll not yet committed; it comes before every change in _pending.
    bool _pendingClear = false;
    std::vector<Change> _pending;
    bool _reportedPending = false;
    bool _warnedVolatile = false;
    bool _isDefaultFallback = false;
};

}  // namespace engine
