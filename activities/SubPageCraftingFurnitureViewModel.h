#pragma once
// What the crafting window shows: the upgrade lines of the greenhouse, the fishing wharf and the quests,
// each sorted by its order key (equal keys keep the server's order) and locked or unlocked by the levels
// of its own group.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "net/Domain/Environment/Crafting.h"

class SubPageCraftingFurnitureViewModel {
public:
    using Levels = std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>>;

    SubPageCraftingFurnitureViewModel(Levels greenhouse, Levels fishing, Levels quest)
        : Greenhouse(Prepared(std::move(greenhouse))),
          Fishing(Prepared(std::move(fishing))),
          Quest(Prepared(std::move(quest))) {}

    // The list of one group; NONE has none.
    const Levels& Of(Domain::Environment::CraftingFurnitureTypeEnum group) const {
        static const Levels none;
        switch (group) {
            case Domain::Environment::CraftingFurnitureTypeEnum::GREENHOUSE:
                return Greenhouse;
            case Domain::Environment::CraftingFurnitureTypeEnum::FISHING:
                return Fishing;
            case Domain::Environment::CraftingFurnitureTypeEnum::QUEST:
                return Quest;
            default:
                return none;
        }
    }

    Levels Greenhouse;
    Levels Fishing;
    Levels Quest;

private:
    static Levels Prepared(Levels levels) {
        // Records the server sent without their craft sort last and take no part in the locks.
        std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
            const int ka = a && a->CraftingData() ? a->CraftingData()->OrderIndex() : INT32_MAX;
            const int kb = b && b->CraftingData() ? b->CraftingData()->OrderIndex() : INT32_MAX;
            return ka < kb;
        });
        for (const auto& level : levels)
            if (level) level->UpdateLockToOther(levels);
        return levels;
    }
};
