/*
 * Keeps a list of live particles and moves it forward in steps. Update passes the frame's delta to
 * Simulate, which ages and moves the existing particles, then emits for the time window that
 * passed, and finally checks whether the system has finished. Play and Stop only set the flags and
 * clock that Simulate reads, apart from the optional clearing. EmitQuads changes nothing and draws
 * the list as the last step left it.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// A cycle much shorter than a frame would otherwise spin through thousands of cycles in one step.
constexpr int kMaxCyclesPerStep = 16;

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Restarts the clock when emission has ended but old particles are still alive, and those
// particles stay.
void ParticleSystem::Play() {
    if (_playing && _emitting) return;
    _playing = _emitting = true;
    _time = 0;
    _emissionCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = _emitting = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && _particles.size() < static_cast<size_t>(std::max(0, maxParticles)); ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    if (_particles.size() >= static_cast<size_t>(std::max(0, maxParticles))) return;
    Particle p;
    p.lifetime = Random::Range(startLifetime.min, startLifetime.max);
    // Also rejects NaN. EmitQuads divides by the lifetime, so no particle may be stored without a
    // positive one.
    if (!(p.lifetime > 0)) return;
    p.size = Random::Range(startSize.min, startSize.max);
    const float angle = Random::Range(-coneAngle, coneAngle) * math::Deg2Rad;
    Vector3 direction(-std::sin(angle), std::cos(angle), 0);
    p.position = Vector3(Random::insideUnitCircle() * radius);
    // In world space the object's rotation and position are applied once, at birth, so moving the
    // object later leaves the particle behind. Local particles are transformed when drawn.
    if (simulationSpace == SimulationSpace::World) {
        const float turn = transform()->rotationZ() * math::Deg2Rad;
        const float c = std::cos(turn), s = std::sin(turn);
        direction = {direction.x * c - direction.y * s, direction.x * s + direction.y * c, 0};
        p.position += transform()->position();
    }
    p.velocity = direction * Random::Range(startSpeed.min, startSpeed.max);
    _particles.push_back(p);
}

// The fraction of a particle not yet due is carried over: at 10 a second and steps of 0.016, the
// seventh step reaches 1.12, emits one and keeps 0.12. Particles refused by the limit are dropped,
// not owed.
void ParticleSystem::EmitOver(float from, float to) {
    _emissionCarry += std::max(0.0f, rateOverTime) * (to - from);
    const float due = std::floor(_emissionCarry);
    _emissionCarry -= due;
    Emit(static_cast<int>(std::min(due, static_cast<float>(std::max(0, maxParticles)))));
    for (const Burst& burst : bursts) {
        // The end is excluded, so a burst on the border between two windows fires once, and one at
        // or past the duration never does.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = std::max(0.0f, seconds);
    const Vector3 pull(0, -kGravity * gravityModifier * dt, 0);
    // Runs before emission, so new particles begin at age 0 and are first moved in the next step.
    std::erase_if(_particles, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime) return true;
        p.velocity += pull;
        p.position += p.velocity * dt;
        return false;
    });

    if (_emitting) {
        const float cycle = duration > 0 ? duration : 0;
        float from = _time;
        float to = _time + dt;
        if (loop && cycle > 0) {
            // Each cycle's end is its own window. With a duration of 5, a step of 0.3 from 4.9
            // emits over 4.9 to 5, then 0 to 0.2. Whole cycles beyond the limit are skipped by the
            // fmod.
            for (int i = 0; i < kMaxCyclesPerStep && to >= cycle; ++i) {
                EmitOver(from, cycle);
                from = 0;
                to -= cycle;
            }
            to = std::fmod(to, cycle);
            EmitOver(from, to);
            _time = to;
        } else {
            _time = std::min(to, cycle);
            EmitOver(from, _time);
            if (to >= cycle) _emitting = false;
        }
    }
    // Has to follow emission, because the last window may still have added particles.
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::EmitQuads(DrawList& list) const {
    const Texture2D* texture = nullptr;
    Rect source;
    float heightPerWidth = 1;
    if (sprite) {
        texture = engine::IsAlive(sprite.get()) ? sprite->texture() : nullptr;
        if (!texture) return;  // a picture that is gone draws nothing, as a sprite renderer's does
        source = sprite->packingRect();
        if (sprite->rect().width > 0) heightPerWidth = sprite->rect().height / sprite->rect().width;
    }
    const Material* material = sharedMaterial().get();
    for (const Particle& p : _particles) {
        // Only the centre is transformed, so the object's rotation and scale do not turn or resize
        // the quad.
        const Vector3 centre =
            simulationSpace == SimulationSpace::Local ? transform()->TransformPoint(p.position) : p.position;
        const float hw = p.size / 2, hh = p.size * heightPerWidth / 2;
        DrawQuad quad;
        quad.texture = texture;
        quad.source = source;
        quad.corners = {centre + Vector3(-hw, -hh, 0), centre + Vector3(hw, -hh, 0),
                        centre + Vector3(hw, hh, 0), centre + Vector3(-hw, hh, 0)};
        quad.color = Color::Lerp(startColor, endColor, p.age / p.lifetime);
        quad.material = material;
        list.push_back(quad);
    }
}

}  // namespace engine
