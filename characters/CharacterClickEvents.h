#pragma once
// Turns short taps on characters into their reactions: a player's profile button, the fisherman's
// consumable-slot window, and in the home editor's fish mode the fish to move. What lies under the finger
// is told by the tags of the colliders there.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Characters {

enum class ClickTargetEnum : int32_t { NPC = 0, Player = 1, OtherPlayer = 2, Mob = 3, NONE = 4 };

class CharacterClickEvents : public engine::Cloneable<CharacterClickEvents> {
public:
    static constexpr const char* TemplateTypeName = "CharacterClickEvents";
    static void RegisterTemplateType();

    // A press counts as a tap only when released within this time.
    static constexpr float TapSeconds = 0.2f;

    engine::GameObject* ObjectOfClicked() const { return _objectOfClicked.Get(); }
    bool IsClickedDown() const { return _isClickedDown; }
    ClickTargetEnum CurrentTargetEnum() const { return _currentTargetEnum; }

    CharacterClickEvents() = default;
    CharacterClickEvents(const CharacterClickEvents& other) : Cloneable(other) {}

protected:
    void Update() override;

private:
    void PressInPlay();
    void ReleaseInPlay();
    void PressInFishMode();
    void ReleaseInFishMode();
    void Take(engine::GameObject* object, ClickTargetEnum target);
    void Clear();
    engine::Routine EndPressAfter();

    engine::Ref<engine::GameObject> _objectOfClicked;
    bool _isClickedDown = false;
    engine::RoutineHandle _routineMouseDown;
    ClickTargetEnum _currentTargetEnum = ClickTargetEnum::NPC;
};

}  // namespace Characters
