/*
 * Draws a beam between two transforms for a limited time. PlayShootAnimation creates a line piece
 * and a flare for each end, schedules their destruction and raises isShooting; while that flag
 * stands, Update places, turns and scrolls the pieces each frame. DestroyPieces is the common
 * clean-up before a new shot, after a lost piece or end, and on destruction.
 */
#include "characters/NPCMonsterSkilHelper.h"

#include <cmath>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/tween/Tweens.h"

namespace Characters {

void NPCMonsterSkilHelper::RegisterTemplateType() {
    engine::ComponentFactory::Register<NPCMonsterSkilHelper>(TemplateTypeName)
        .Field("beamLineTemplate", &NPCMonsterSkilHelper::beamLineTemplate)
        .Field("beamStartTemplate", &NPCMonsterSkilHelper::beamStartTemplate)
        .Field("beamEndTemplate", &NPCMonsterSkilHelper::beamEndTemplate)
        .Field("beamEndOffsetY", &NPCMonsterSkilHelper::beamEndOffsetY)
        .Field("textureScrollSpeed", &NPCMonsterSkilHelper::textureScrollSpeed)
        .Field("textureLengthScale", &NPCMonsterSkilHelper::textureLengthScale)
        .Field("beamTimeline", &NPCMonsterSkilHelper::beamTimeline);
}

void NPCMonsterSkilHelper::PlayShootAnimation(engine::Transform* src, engine::Transform* dir) {
    beamScrPosition = src;
    beamDirPosition = dir;
    PlayShootAnimation();
}

void NPCMonsterSkilHelper::PlayShootAnimation() {
    engine::Scene* world = scene();
    if (!world) return;
    // Pieces of a shot still showing are removed first, so a repeated call replaces the beam
    // instead of adding another.
    DestroyPieces();
    // Only a provisional spot: Update moves the pieces to the real ends, on the same depth of 10.
    const engine::Vector3 at{0, 0, 10};
    if (beamStartTemplate) beamStart = world->Instantiate(beamStartTemplate, at);
    if (beamEndTemplate) beamEnd = world->Instantiate(beamEndTemplate, at);
    if (beamLineTemplate) beam = world->Instantiate(beamLineTemplate, at);
    line = beam ? beam->GetComponent<engine::LineRenderer>() : nullptr;
    for (auto* piece : {beamStart.Get(), beamEnd.Get(), beam.Get()})
        if (piece) engine::Object::Destroy(piece, beamTimeline);
    isShooting = true;
    engine::Ref<NPCMonsterSkilHelper> self(this);
    engine::tween::DelayedCall(beamTimeline, [self] {
        // The reference is tested because the helper may be gone by the time the delay ends.
        if (self) self->isShooting = false;
    }).SetLink(this);
}

void NPCMonsterSkilHelper::Update() {
    if (!isShooting) return;
    // Every piece and both ends are required, so an unset template or a missing end cancels the
    // whole shot rather than drawing part of it.
    if (!beamStart || !beamEnd || !beam || !line || !beamScrPosition || !beamDirPosition) {
        DestroyPieces();
        isShooting = false;
        return;
    }
    const engine::Vector3 target = beamDirPosition->position();
    const engine::Vector3 source = beamScrPosition->position();
    // Only the target end is raised by beamEndOffsetY. Both ends share one depth, so the angle and
    // length below are purely two-dimensional.
    tdir = {target.x, target.y + beamEndOffsetY, 10};
    tSrc = {source.x, source.y, 10};
    line->SetPositionCount(2);
    line->SetPosition(0, tSrc);
    line->SetPosition(1, tdir);
    beamStart->transform()->SetPosition(tSrc);
    beamEnd->transform()->SetPosition(tdir);
    // Each flare looks along the beam towards the other end.
    const float degrees = std::atan2(tdir.y - tSrc.y, tdir.x - tSrc.x) * 180.0f / 3.14159265f;
    // With the source at (0, 0) and the target at (3, 3) the angle is 45 degrees: the start flare
    // turns to 45 and the end flare to 225, facing back.
    beamStart->transform()->SetRotationZ(degrees);
    beamEnd->transform()->SetRotationZ(degrees + 180.0f);
    const float dx = tdir.x - tSrc.x;
    const float dy = tdir.y - tSrc.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (engine::Material* material = line->material()) {
        // The texture repeats by length: a beam 6 long with a length scale of 2 shows 3 repeats. A
        // scale of zero or less gives one repeat and avoids the division.
        material->SetTextureScale(engine::properties::kMainTex,
                                  {textureLengthScale > 0 ? length / textureLengthScale : 1.0f, 1});
        engine::Vector2 offset = material->GetTextureOffset(engine::properties::kMainTex);
        // Scaling by the frame time keeps the scroll speed independent of the frame rate.
        offset.x -= engine::Time::deltaTime() * textureScrollSpeed;
        material->SetTextureOffset(engine::properties::kMainTex, offset);
    }
}

void NPCMonsterSkilHelper::DestroyPieces() {
    for (auto* piece : {beamStart.Get(), beamEnd.Get(), beam.Get()})
        if (piece) engine::Object::Destroy(piece);
    beamStart = nullptr;
    beamEnd = nullptr;
    beam = nullptr;
    line = nullptr;
}

void NPCMonsterSkilHelper::OnDestroy() {
    DestroyPieces();
}

}  // namespace Characters
