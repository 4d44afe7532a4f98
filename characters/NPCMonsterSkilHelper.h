#pragma once
// The laser beam of a monster's skill: a scrolling line from the monster's muzzle to the player, with a
// flare at each end, for one beam's lifetime.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/LineRenderer.h"

namespace Characters {

class NPCMonsterSkilHelper : public engine::Cloneable<NPCMonsterSkilHelper> {
public:
    static constexpr const char* TemplateTypeName = "NPCMonsterSkilHelper";
    static void RegisterTemplateType();

    void PlayShootAnimation();
    void PlayShootAnimation(engine::Transform* src, engine::Transform* dir);

    engine::Ref<engine::Transform> beamDirPosition;
    engine::Ref<engine::Transform> beamScrPosition;
    engine::Template beamLineTemplate;
    engine::Template beamStartTemplate;
    engine::Template beamEndTemplate;
    engine::Ref<engine::GameObject> beamStart;
    engine::Ref<engine::GameObject> beamEnd;
    engine::Ref<engine::GameObject> beam;
    engine::Ref<engine::LineRenderer> line;
    float beamEndOffsetY = 0.2f;
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;
    float beamTimeline = 1;
    bool isShooting = false;
    engine::Vector3 tdir{};
    engine::Vector3 tSrc{};

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void DestroyPieces();
};

}  // namespace Characters
