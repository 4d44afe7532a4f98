/*
 * Answers address lookups by joining strings, with a delay and an ending that can be scripted.
 * Each call records its path, takes at most one scripted entry from the front of the queue, and
 * hands copies of everything to a coroutine that waits and then returns or throws.
 */
#include "services/local/LocalCloudFileStore.h"

#include "engine/core/Time.h"
#include "services/Url.h"

namespace services {

namespace {

// Takes everything it needs by value: the store may be replaced while a lookup waits.
engine::Task<std::string> RunLookup(std::string address, LocalCloudFileStore::Lookup lookup,
                                    engine::CancellationToken cancel) {
    double start = engine::Time::unscaledTime();
    // At least one frame passes even when a script asks for 0 or fewer.
    for (int frame = 0; frame < std::max(lookup.Frames, 1); ++frame) co_await engine::NextFrameAsync(cancel);
    if (lookup.Seconds > 0) {
        // Named before the await: g++ 12 destroys a lambda's copied captures twice inside one.
        std::function<bool()> late = [start, seconds = lookup.Seconds] {
            return engine::Time::unscaledTime() - start >= seconds;
        };
        co_await engine::WaitUntil(late, cancel);
    }
    // The ending is applied after the waits, so scripted failures take their time too. A missing
    // address is checked last, so a scripted ending wins over it.
    if (lookup.Ending == OutcomeKind::Cancelled) throw engine::OperationCanceledException();
    if (lookup.Ending == OutcomeKind::Failed) throw ServiceError(lookup.Message);
    if (address.empty()) throw ServiceError("The content store address is not configured (content-store)");
    co_return address;
}

}  // namespace

std::string LocalCloudFileStore::AddressOf(std::string_view storePath) const {
    if (_base.empty()) return {};
    std::string address = _base;
    while (!address.empty() && address.back() == '/') address.pop_back();
    size_t start = 0;
    // Empty segments are skipped, so leading, doubled and trailing slashes vanish. For "a/b" the
    // segments are 0 to 1 and 2 to 3; start then becomes 4, past the size of 3, and the loop ends.
    while (start <= storePath.size()) {
        size_t end = std::min(storePath.find('/', start), storePath.size());
        if (end > start) {
            address += '/';
            address += PercentEncode(storePath.substr(start, end - start));
        }
        start = end + 1;
    }
    return address;
}

engine::Task<std::string> LocalCloudFileStore::GetDownloadUrl(std::string storePath,
                                                              engine::CancellationToken cancel) {
    _lookups.push_back(storePath);
    // With no script left, the defaults apply: success on the next frame.
    Lookup lookup;
    if (!_script.empty()) {
        lookup = std::move(_script.front());
        _script.pop_front();
    }
    return RunLookup(AddressOf(storePath), std::move(lookup), std::move(cancel));
}

void LocalCloudFileStore::ScriptNext(Lookup lookup, int count) {
    for (int i = 0; i < count; ++i) _script.push_back(lookup);
}

}  // namespace services
