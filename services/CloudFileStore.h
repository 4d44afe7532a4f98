#pragma once
// The cloud file store that serves the content bundles: turns a store path ("/Linux/ui/icons") into the
// address to download it from.

#include <string>

#include "engine/routines/Task.h"

namespace services {

class CloudFileStore {
public:
    virtual ~CloudFileStore() = default;

    // Completes on the main thread, from the frame loop, with an absolute address; fails with
    // services::ServiceError, or ends cancelled (engine::OperationCanceledException) by `cancel` or by the
    // store. Never completes inside the call.
    virtual engine::Task<std::string> GetDownloadUrl(std::string storePath,
                                                     engine::CancellationToken cancel = {}) = 0;
};

}  // namespace services
