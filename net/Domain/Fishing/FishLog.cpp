/*
 * Builds fish log entries and the result that lists them; an entry's own flag is settled at
 * construction, while its new flag is worked out again on update.
 */
#include "net/Domain/Fishing/FishLog.h"

#include <utility>

namespace Domain::Fishing {

// Reads the count from the Fish member, since the parameter has been moved from.
FishLog::FishLog(::Fish fish, bool isNew)
    : Fish(std::move(fish)), IsNew(isNew), _isOwn(Fish.fish_log_count() > 0) {}

void FishLog::UpdateToNew(const ::Fish& fish) {
    // Must precede the assignment below, so that the count is the old record's.
    IsNew = Fish.fish_log_count() <= 0;
    Fish = fish;
}

FishLogResult::FishLogResult(std::vector<std::shared_ptr<FishLog>> fishLogs, uint64_t userOwnerId,
                             bool rewardTrash, bool rewardCommon, bool rewardRare)
    : RewardTrash(rewardTrash),
      RewardCommon(rewardCommon),
      RewardRare(rewardRare),
      UserOwnerID(userOwnerId),
      _fishLogs(std::move(fishLogs)) {}

}  // namespace Domain::Fishing
