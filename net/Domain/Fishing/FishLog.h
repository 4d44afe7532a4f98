#pragma once
// The fish log book: every fish with whether the owner has caught it, and which category rewards are
// claimed.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/protocol.pb.h"

namespace Domain::Fishing {

class FishLog {
public:
    // Owned when the fish has been caught at least once.
    FishLog(::Fish fish, bool isNew);

    // Marks the entry new when the fish had not been caught before, then takes the newer record; IsOwn
    // stays as it was made.
    void UpdateToNew(const ::Fish& fish);

    bool IsOwn() const { return _isOwn; }

    ::Fish Fish;
    bool IsNew;

private:
    bool _isOwn;
};

class FishLogResult {
public:
    FishLogResult(std::vector<std::shared_ptr<FishLog>> fishLogs, uint64_t userOwnerId, bool rewardTrash,
                  bool rewardCommon, bool rewardRare);

    const std::vector<std::shared_ptr<FishLog>>& FishLogs() const { return _fishLogs; }

    // A fish caught since the book was read, at the end of the list.
    void AppendFishLog(std::shared_ptr<FishLog> log) { _fishLogs.push_back(std::move(log)); }

    void SetRewardTrashTo(bool claimed) { RewardTrash = claimed; }
    void SetRewardCommonTo(bool claimed) { RewardCommon = claimed; }
    void SetRewardRareTo(bool claimed) { RewardRare = claimed; }

    // Whether each category's reward is claimed.
    bool RewardTrash;
    bool RewardCommon;
    bool RewardRare;
    // Whose book it is.
    uint64_t UserOwnerID;

private:
    std::vector<std::shared_ptr<FishLog>> _fishLogs;
};

}  // namespace Domain::Fishing
