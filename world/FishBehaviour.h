#pragma once
// A fish of an aquarium home. For now it keeps its kind and the furniture it shows, which the taps in the
// home editor's fish mode read; swimming comes with the aquarium fish.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"

class FishBehaviour : public engine::Cloneable<FishBehaviour> {
public:
    // Only kind 0 may be moved in the editor.
    int32_t fishType = 0;
    std::shared_ptr<Domain::Environment::EnvironmentFurniture> tileBaseData;

    uint64_t RoomFurnitureId() const { return tileBaseData ? tileBaseData->RoomFurnitureId() : 0; }
};
