#pragma once
// The plant log book: every plant with whether the owner has harvested it, and which category rewards are
// claimed.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/Domain/Plants/PotModel.h"

namespace Domain::Plants {

class PlantLog {
public:
    // Owned when the plant has been harvested at least once.
    PlantLog(std::shared_ptr<PlantModel> plant, bool isNew);

    // Marks the entry new when the plant had not been harvested before, then takes the newer record; IsOwn
    // stays as it was made.
    void UpdateToNew(std::shared_ptr<PlantModel> plant);

    bool IsOwn() const { return _isOwn; }

    std::shared_ptr<PlantModel> Plant;
    bool IsNew;

private:
    bool _isOwn;
};

class PlantLogResult {
public:
    PlantLogResult(std::vector<std::shared_ptr<PlantLog>> plantLogs, uint64_t userOwnerId, bool rewardCommon,
                   bool rewardRare, bool rewardSeasonal);

    const std::vector<std::shared_ptr<PlantLog>>& PlantLogs() const { return _plantLogs; }

    void SetRewardCommonTo(bool claimed) { RewardCommon = claimed; }
    void SetRewardRareTo(bool claimed) { RewardRare = claimed; }
    void SetRewardSeasonalTo(bool claimed) { RewardSeasonal = claimed; }

    // Whether each category's reward is claimed.
    bool RewardCommon;
    bool RewardRare;
    bool RewardSeasonal;
    // Whose book it is.
    uint64_t UserOwnerID;

private:
    std::vector<std::shared_ptr<PlantLog>> _plantLogs;
};

}  // namespace Domain::Plants
