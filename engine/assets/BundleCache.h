#pragma once
// Bundle downloads and the bundle cache on disk, keyed by (name, content hash), in a folder of the data
// folder.
//
// A cached request for (name, hash) uses the cached archive when there is one and it still hashes to its
// key; otherwise it downloads the archive to "<file>.part", checks its hash and that it would open, and only
// then renames it into the cache. An archive that fails either check is never opened and never kept, also
// when it was already in the cache (it is removed, and downloaded again). Every archive is hashed again when
// it is opened, so the cache key always checks what it names. A download is opened from the bundle its
// check parsed on the worker, from the bytes hashed there, so its manifest is parsed once.
//
// The uncached request serves the platform manifest bundle, fetched before any hash is known: it is read into
// memory and opened with the archive's own checks only, and never stored.
//
// Requests run on the main thread; the transfer runs on the HTTP client's workers. Two requests for the same
// key at once would share one ".part" file, which the bundle manager's own bookkeeping rules out.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/ContentHash.h"
#include "engine/http/Http.h"

namespace engine {

class ContentBundle;

class BundleRequest : public std::enable_shared_from_this<BundleRequest> {
public:
    // The whole transfer of one bundle.
    static inline std::chrono::milliseconds timeout{300000};

    // An uncached GET of the archive at `url`, opened from memory.
    static std::shared_ptr<BundleRequest> Get(HttpClient& http, std::string url);

    const std::string& url() const { return _url; }
    bool isDone() const { return _done; }
    // The opened bundle once done; none when the request failed.
    const std::shared_ptr<ContentBundle>& bundle() const { return _bundle; }
    // Why it failed; empty on success.
    const std::string& error() const { return _error; }
    // The transfer's outcome; Success without any transfer when the cache served it.
    HttpOutcome outcome() const { return _outcome; }
    // True when the cache served the bundle without a transfer.
    bool fromCache() const { return _fromCache; }
    HttpProgress progress() const { return _transfer ? _transfer.Progress() : HttpProgress{}; }

    // Stops a transfer that is still running; the request then counts as done with an error.
    void Cancel();
    // For routines: resumes once the request is done.
    Wait UntilDone() const;

private:
    friend class BundleCache;
    explicit BundleRequest(std::string url) : _url(std::move(url)) {}
    void Finish(std::shared_ptr<ContentBundle> bundle, std::string error);

    std::string _url;
    HttpHandle _transfer;
    std::shared_ptr<ContentBundle> _bundle;
    std::string _error;
    HttpOutcome _outcome = HttpOutcome::InProgress;
    bool _fromCache = false;
    bool _done = false;
};

class BundleCache {
public:
    // The cache's folder inside the data folder.
    static constexpr std::string_view FolderName = "bundles";

    // Works in `folder` (made when needed).
    explicit BundleCache(std::filesystem::path folder) : _folder(std::move(folder)) {}
    // The cache in the data folder.
    static BundleCache InDataFolder(const std::filesystem::path& dataFolder) {
        return BundleCache(dataFolder / FolderName);
    }

    const std::filesystem::path& folder() const { return _folder; }
    // Where the archive of (name, hash) is kept; the name is escaped, so no name can leave the folder.
    std::filesystem::path PathOf(std::string_view name, const Hash128& hash) const;
    bool IsCached(std::string_view name, const Hash128& hash) const;

    // Opens the cached archive of (name, hash) when it is there and still hashes to its key; a file that does
    // not is removed. None, with the reason, otherwise.
    std::shared_ptr<ContentBundle> OpenCached(std::string_view name, const Hash128& hash,
                                              std::string* error = nullptr) const;

    // The cached request: the cached archive, or a checked download of `url` into the cache.
    std::shared_ptr<BundleRequest> Request(HttpClient& http, std::string url, std::string name,
                                           Hash128 hash) const;

    // Removes every cached archive (and any leftover ".part" file); false when something stayed.
    bool ClearCache() const;

private:
    std::filesystem::path _folder;
};

}  // namespace engine
