#pragma once
// One crafting furniture of a greenhouse as its page template places it: the upgrade it shows, whether it
// is ever refreshed, where it stands under the home editor's item root, and its template without a level.

#include <string>

#include "engine/core/Math.h"
#include "protocol/protocol.pb.h"

struct CraftingMappingData {
    ::Craft_CraftEffectType CraftEffectTypeMap = ::Craft::PLANT_WATER;
    // Always the default template, never refreshed.
    bool IsStaticObject = false;
    engine::Vector3 CraftingPosition;
    std::string CraftingTemplateDefaultPath;
};
