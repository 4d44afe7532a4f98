#pragma once
// A placed object of a room (furniture, a greenhouse pot, a crafting station). For now this holds the
// greenhouse pot table, whose length is also the number of pot slots every room join makes, and the least
// of what the world page asks of its objects; taps, sorting and the looks come with the world objects.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Plants/PotModel.h"

class WorldObject : public engine::Cloneable<WorldObject> {
public:
    using FurniturePtr = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;

    // The room furniture id the object shows.
    uint64_t _objectId = 0;
    // The crafting upgrade a crafting furniture shows, and its level (none without one).
    ::Craft_CraftEffectType CraftingEffectTypeDefault = ::Craft::PLANT_WATER;
    std::shared_ptr<Domain::Environment::CraftingLevelData> CraftingLevelData;
    // The pot's index (0 to 15).
    int32_t _potIndex = 0;

    void UpdateCraftingState(::Craft_CraftEffectType effectType,
                             std::shared_ptr<Domain::Environment::CraftingLevelData> level) {
        CraftingLevelData = std::move(level);
        CraftingEffectTypeDefault = effectType;
    }
    // No model: hidden. A placeholder pot past the usable ones: hidden; below them it becomes empty.
    void UpdatePotStateBy(const std::shared_ptr<::PotModel>& potModel, int32_t totalPotCount) {
        if (!potModel) {
            gameObject()->SetActive(false);
            return;
        }
        _potIndex = potModel->UniqueIDOfPot;
        if (potModel->PotStateEnum == ::PotStateEnum::UNABLE) {
            if (_potIndex >= totalPotCount) {
                gameObject()->SetActive(false);
                return;
            }
            potModel->PotStateEnum = ::PotStateEnum::NONE;
        }
        gameObject()->SetActive(true);
    }
    void PlayFlashAnimation() { ++FlashPlays; }
    void PlayOpenAnimation() { ++OpenPlays; }
    void PlayCloseAnimation() { ++ClosePlays; }
    void PlayShowLightAnimation(const FurniturePtr& /*furniture*/, bool /*isInitState*/) { ++LightPlays; }
    int FlashPlays = 0, OpenPlays = 0, ClosePlays = 0, LightPlays = 0;

    // Local positions of the greenhouse pots in world units; the index is the pot index.
    static constexpr std::array<engine::Vector2, 16> POT_POSITIONS{{
        {0.83f, 0.6f},
        {1.12f, 0.6f},
        {1.4f, 0.6f},
        {1.69f, 0.6f},  //
        {0.83f, 0.16f},
        {1.12f, 0.16f},
        {1.4f, 0.16f},
        {1.69f, 0.16f},  //
        {2.56f, 0.6f},
        {2.85f, 0.6f},
        {3.16f, 0.6f},
        {3.45f, 0.6f},  //
        {2.56f, 0.16f},
        {2.85f, 0.16f},
        {3.16f, 0.16f},
        {3.45f, 0.16f},
    }};

    // The bottom rack holds pots 0 to 3 and 8 to 11.
    static constexpr bool IsOnBottomRack(int32_t positionPot) {
        return (positionPot >= 0 && positionPot <= 3) || (positionPot >= 8 && positionPot <= 11);
    }
};
