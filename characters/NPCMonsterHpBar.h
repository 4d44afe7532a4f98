#pragma once
// The hit-point display a monster template asks for by carrying this component: a world canvas over the
// monster with the level label, the bar with its fill and number, and the floating damage numbers. Content
// templates cannot hold interface widgets, so the display is built here, with the view kit, and handed to
// the monster's controller when it wakes.

#include <string_view>

#include "engine/core/Component.h"

namespace Characters {

class NPCMonsterController;

class NPCMonsterHpBar : public engine::Cloneable<NPCMonsterHpBar> {
public:
    static constexpr std::string_view TemplateTypeName = "NPCMonsterHpBar";
    static void RegisterTemplateType();

    // Height of the display's centre above the monster's feet, in world units.
    float height = 0.5f;

    // Builds the display once and fills whichever of the controller's display fields its template left
    // empty; the monster's animation controller gets the bar to show and hide.
    void Fill(NPCMonsterController& controller);

private:
    bool _built = false;
};

}  // namespace Characters
