#pragma once
// Key-value stored settings (integers, floats, texts) kept in one SQLite file of the data folder.
// Every set is its own committed transaction, so a value survives the process being killed right after it.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    static constexpr std::string_view FileName = "settings.sqlite";

    // How long opening waits out another process's lock; a lock that outlasts it leaves the store on memory.
    static inline std::chrono::milliseconds OpenWait{2000};
    // How long a write may hold the caller while another process holds the lock.
    static inline std::chrono::milliseconds WriteWait{100};

    enum class FaultStage { Open, Rename, Remove };
    // Test seam: a code it gives fails that stage (SQLite code at Open, SQLITE_READONLY = write-protected;
    // errno else).
    static inline std::function<std::optional<int>(FaultStage)> Faults;

    // Opens the store of `folder` (made when absent). A file that cannot be opened or fails its integrity
    // check is renamed aside (suffix ".corrupt-<time>") and a fresh store is started, with one line through
    // engine::LogError; when even that fails the store lives in memory for this run.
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

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes are committed as they happen; this only folds the write-ahead log into the main file.
    void Save();

    // False when the store fell back to memory (or was made so).
    bool IsPersistent() const { return !_filePath.empty(); }
    const std::filesystem::path& FilePath() const { return _filePath; }

    // The process-wide store the game reads. Until OpenDefault is called it is a store in memory, and the
    // first write to it reports once that nothing will be kept. Main thread only.
    static SettingsStore& Default();
    static void OpenDefault(const std::filesystem::path& folder);
    static void CloseDefault();

private:
    struct Statements;

    // Opens `path` (or memory for an empty path); on failure gives the SQLite code, fills `why` and leaves
    // nothing open.
    int TryOpen(const std::string& path, std::string& why);
    void Close();
    void OpenInMemory();
    // Runs one statement of `_stmts` with `key` bound first; `bind` binds the rest.
    template <class Bind>
    void Write(sqlite3_stmt* stmt, std::string_view what, std::string_view key, Bind bind);
    void ReportWriteError(std::string_view what, std::string_view key) const;

    mutable std::mutex _mutex;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statements> _stmts;
    std::filesystem::path _filePath;
    bool _warnedVolatile = false;
    bool _isDefaultFallback = false;
};

}  // namespace engine
