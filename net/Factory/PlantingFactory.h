#pragma once
// Pots, their plants, harvests and the plant log book.

#include <memory>
#include <vector>

#include "net/Domain/Plants/PlantLog.h"
#include "net/Domain/Plants/PotModel.h"
#include "protocol/protocol.pb.h"

class PlantingFactory {
public:
    // Every pot of the repeated field, in wire order.
    static std::vector<std::shared_ptr<PotModel>> ToListPotAdd(
        const google::protobuf::RepeatedPtrField<::Pot>& pots);
    // None for none.
    static std::shared_ptr<PotModel> ToPotModel(const ::Pot* pot);
    // Never none: no plant gives an empty COMMON plant whose end time is one second after 1970.
    static std::shared_ptr<PlantModel> ToPlantModel(const ::Plant* plant);
    // GROW, PAUSE and DEAD keep their numbers; anything else is NONE.
    static ::PotStateEnum ConvertToPotStateEnum(::Pot_PotState state);
    // A pot_harvest answer; it converts without a pot too.
    static PotHarvest ToPotHarvest(const Response& response);
    // The plant book of a log_book payload: every plant in wire order and the claimed COMMON and RARE
    // rewards; seasonal rewards are not read.
    static std::shared_ptr<Domain::Plants::PlantLogResult> ToPlantLogsResult(const Response& response);
};
