#pragma once
// The laser component of a monster's beam template: where the beam starts and where it points. The beam's
// own drawing comes with the monsters; until then playing it shows nothing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class NPCMonsterSkilHelper : public engine::Cloneable<NPCMonsterSkilHelper> {
public:
    engine::Ref<engine::Transform> beamScrPosition;
    engine::Ref<engine::Transform> beamDirPosition;

    virtual void PlayShootAnimation() {}
};
