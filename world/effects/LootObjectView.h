#pragma once
// A loot drop lying in a forest room. For now it keeps the id it is collected by; the spawn, the pick-up
// and the coin effect come with the loot drops.

#include <string>

#include "engine/core/Component.h"

class LootObjectView : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "LootObjectView";
    // Makes the component known to loot templates; once at start-up.
    static void RegisterTemplateType();

    std::string UniqueIdOfObject;
};
