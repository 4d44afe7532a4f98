#pragma once
// What the crafting window shows: the upgrade lines of the greenhouse, the fishing wharf and the quests, each
// in the order the server listed them. The window and its tabs come with the crafting window.

#include <memory>
#include <utility>
#include <vector>

#include "net/Domain/Environment/Crafting.h"

class SubPageCraftingFurnitureViewModel {
public:
    using Levels = std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>>;

    SubPageCraftingFurnitureViewModel(Levels greenhouse, Levels fishing, Levels quest)
        : Greenhouse(std::move(greenhouse)), Fishing(std::move(fishing)), Quest(std::move(quest)) {}

    Levels Greenhouse;
    Levels Fishing;
    Levels Quest;
};
