#include "engine/assets/BundleCache.h"

#include <mutex>
#include <system_error>
#include <vector>

#include "engine/assets/ContentBundle.h"

namespace engine {
namespace {

std::string Escape(std::string_view name) {
    if (name.empty()) return "%";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

std::filesystem::path PartOf(const std::filesystem::path& file) {
    std::filesystem::path part = file;
    part += ".part";
    return part;
}

void Remove(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

enum class Opened { Bundle, HashFailed, OpenFailed };

// Reads the archive, checks it against its key and opens it from the very bytes that were checked.
Opened OpenVerified(const std::filesystem::path& file, const Hash128& hash,
                    std::shared_ptr<ContentBundle>& bundle, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!ContentBundle::ReadArchiveFile(file, bytes, &error)) {
        Remove(file);
        return Opened::HashFailed;
    }
    if (Hash128::Of(bytes) != hash) {
        error = "the archive does not match its hash " + hash.ToString();
        Remove(file);
        return Opened::HashFailed;
    }
    bundle = ContentBundle::Open(std::move(bytes), &error);
    return bundle ? Opened::Bundle : Opened::OpenFailed;
}

std::string TransferError(const HttpResult& result) {
    return std::string(ToString(result.outcome)) + ": " + result.error;
}

}  // namespace

void BundleRequest::Finish(std::shared_ptr<ContentBundle> bundle, std::string error) {
    _bundle = std::move(bundle);
    _error = std::move(error);
    _done = true;
}

void BundleRequest::Cancel() {
    if (_done) return;
    _transfer.Cancel();
    Finish(nullptr, "cancelled");
}

Wait BundleRequest::UntilDone() const {
    return Until([self = shared_from_this()] { return self->_done; });
}

std::shared_ptr<BundleRequest> BundleRequest::Get(HttpClient& http, std::string url) {
    std::shared_ptr<BundleRequest> request(new BundleRequest(url));
    HttpRequest get(std::move(url));
    get.timeout = timeout;
    get.maxBytes = ContentBundle::Limits::maxArchiveBytes;
    std::weak_ptr<BundleRequest> weak = request;
    request->_transfer = http.Send(std::move(get), [weak](const HttpResult& result) {
        auto self = weak.lock();
        if (!self || self->_done) return;
        self->_outcome = result.outcome;
        if (result.outcome != HttpOutcome::Success) return self->Finish(nullptr, TransferError(result));
        std::string error;
        auto bundle =
            ContentBundle::Open(std::vector<std::uint8_t>(result.body.begin(), result.body.end()), &error);
        self->Finish(std::move(bundle), error);
    });
    return request;
}

std::filesystem::path BundleCache::PathOf(std::string_view name, const Hash128& hash) const {
    return _folder / Escape(name) / hash.ToString();
}

bool BundleCache::IsCached(std::string_view name, const Hash128& hash) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name, hash), ec);
}

std::shared_ptr<ContentBundle> BundleCache::OpenCached(std::string_view name, const Hash128& hash,
                                                       std::string* error) const {
    std::shared_ptr<ContentBundle> bundle;
    std::string why;
    if (!IsCached(name, hash)) {
        why = "bundle \"" + std::string(name) + "\" " + hash.ToString() + " is not cached";
    } else {
        OpenVerified(PathOf(name, hash), hash, bundle, why);
    }
    if (error) *error = why;
    return bundle;
}

std::shared_ptr<BundleRequest> BundleCache::Request(HttpClient& http, std::string url, std::string name,
                                                    Hash128 hash) const {
    std::shared_ptr<BundleRequest> request(new BundleRequest(url));
    const std::filesystem::path file = PathOf(name, hash);
    if (IsCached(name, hash)) {
        std::shared_ptr<ContentBundle> bundle;
        std::string error;
        switch (OpenVerified(file, hash, bundle, error)) {
            case Opened::Bundle:
                request->_fromCache = true;
                request->_outcome = HttpOutcome::Success;
                request->Finish(std::move(bundle), "");
                return request;
            case Opened::OpenFailed:
                // The bytes are the ones the hash names (a bundle of that name may already be open, say), so
                // a new copy would fail the same way.
                request->_outcome = HttpOutcome::DataProcessingError;
                request->Finish(nullptr, error);
                return request;
            case Opened::HashFailed:
                break;  // removed; fetch a good copy
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    HttpRequest get(std::move(url));
    get.timeout = BundleRequest::timeout;
    get.maxBytes = ContentBundle::Limits::maxArchiveBytes;
    // The worker's check parses the archive, and the bundle it made is opened as it is: the manifest is
    // the bulk of the cost, and was read twice when the main thread opened the renamed file anew. The
    // worker puts it in the slot before the transfer completes; the completion, run on the main thread
    // after that, takes it out, and from then on only the main thread touches it.
    struct Slot {
        std::mutex mutex;
        ContentBundle::Checked checked;
    };
    auto slot = std::make_shared<Slot>();
    get.file = HttpFileTarget(file, hash.ToString(), [slot, hash](const std::filesystem::path& part) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!ContentBundle::ReadArchiveFile(part, bytes, &error)) return "not a usable bundle: " + error;
        // Hashed once more, as every open is, from the very bytes that are parsed.
        const bool matches = Hash128::Of(bytes) == hash;
        auto checked = ContentBundle::CheckArchive(std::move(bytes), &error);
        if (!checked) return "not a usable bundle: " + error;
        // Bytes that do not match are left for the open below to refuse, as it refuses a damaged cache.
        if (matches) {
            const std::lock_guard lock(slot->mutex);
            slot->checked = std::move(checked);
        }
        return std::string();
    });
    std::weak_ptr<BundleRequest> weak = request;
    request->_transfer = http.Send(std::move(get), [weak, file, hash, slot](const HttpResult& result) {
        auto self = weak.lock();
        if (!self || self->_done) return;
        self->_outcome = result.outcome;
        if (result.outcome != HttpOutcome::Success) {
            Remove(PartOf(file));
            return self->Finish(nullptr, TransferError(result));
        }
        ContentBundle::Checked checked;
        {
            const std::lock_guard lock(slot->mutex);
            checked = std::move(slot->checked);
        }
        std::shared_ptr<ContentBundle> bundle;
        std::string error;
        if (checked) {
            bundle = ContentBundle::Open(std::move(checked), &error);
            if (!bundle) self->_outcome = HttpOutcome::DataProcessingError;
        } else if (OpenVerified(file, hash, bundle, error) != Opened::Bundle) {
            self->_outcome = HttpOutcome::DataProcessingError;
        }
        self->Finish(std::move(bundle), error);
    });
    return request;
}

bool BundleCache::ClearCache() const {
    std::error_code ec;
    if (!std::filesystem::exists(_folder, ec)) return true;
    bool cleared = true;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        if (removeError) cleared = false;
    }
    return cleared && !ec;
}

}  // namespace engine
