/*
 * Builds log book entries and their result; a fresher record can replace an entry's old one.
 */
#include "net/Domain/Plants/PlantLog.h"

#include <utility>

namespace Domain::Plants {

// Ownership is read from the member because the argument has already been moved from; a null plant
// counts as not owned.
PlantLog::PlantLog(std::shared_ptr<PlantModel> plant, bool isNew)
    : Plant(std::move(plant)), IsNew(isNew), _isOwn(Plant && Plant->PlantLogCount > 0) {}

void PlantLog::UpdateToNew(std::shared_ptr<PlantModel> plant) {
    // Judges the outgoing record, so it must run before the move: an old count of 0 gives new, 3
    // does not.
    IsNew = !Plant || Plant->PlantLogCount <= 0;
    Plant = std::move(plant);
}

PlantLogResult::PlantLogResult(std::vector<std::shared_ptr<PlantLog>> plantLogs, uint64_t userOwnerId,
                               bool rewardCommon, bool rewardRare, bool rewardSeasonal)
    : RewardCommon(rewardCommon),
      RewardRare(rewardRare),
      RewardSeasonal(rewardSeasonal),
      UserOwnerID(userOwnerId),
      _plantLogs(std::move(plantLogs)) {}

}  // namespace Domain::Plants
