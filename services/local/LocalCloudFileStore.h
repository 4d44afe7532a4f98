#pragma once
// The content store address lookup of this machine: the configured content store address joined with the
// store path, each segment percent-encoded ("/Linux/ui/icons" on "http://host/content" gives
// "http://host/content/Linux/ui/icons"). With no address configured every lookup fails.
//
// A lookup completes one frame after the call at the soonest, so a caller that retries a failed lookup at
// once retries once a frame, never in a loop within one. Test switches make the next lookups fail, end
// cancelled, or complete after more frames or seconds. Main thread only.

#include <deque>
#include <string>
#include <vector>

#include "services/CloudFileStore.h"
#include "services/Configuration.h"
#include "services/Outcome.h"

namespace services {

class LocalCloudFileStore : public CloudFileStore {
public:
    struct Lookup {
        OutcomeKind Ending = OutcomeKind::Succeeded;
        int Frames = 1;      // completes on this frame after the call (1: the next)
        double Seconds = 0;  // and no sooner than this many real seconds after it
        std::string Message = "scripted failure";
    };

    explicit LocalCloudFileStore(const Configuration& config) : _base(config.ContentStore) {}

    engine::Task<std::string> GetDownloadUrl(std::string storePath,
                                             engine::CancellationToken cancel = {}) override;

    // The address of a store path, as a lookup gives it; empty when no address is configured.
    std::string AddressOf(std::string_view storePath) const;

    // Test switch: the next `count` lookups go so.
    void ScriptNext(Lookup lookup, int count = 1);
    // Every store path asked for, in order.
    const std::vector<std::string>& Lookups() const { return _lookups; }

private:
    std::string _base;
    std::deque<Lookup> _script;
    std::vector<std::string> _lookups;
};

}  // namespace services
