#pragma once
// A pooled effect: each time its object is enabled (taken from the object pool) it plays its particle
// system and, when _destroyAfterSeconds > 0, gives the object back to the pool that many seconds later.
// The timer belongs to this component, so an effect given back early and taken again starts a new one.

#include "engine/core/Component.h"
#include "engine/graphics/ParticleSystem.h"

namespace Utils {

class ParticleSystemEffectBehaviour : public engine::Cloneable<ParticleSystemEffectBehaviour> {
public:
    ParticleSystemEffectBehaviour() = default;
    // A copy finds the particle system of its own object rather than playing the original's.
    ParticleSystemEffectBehaviour(const ParticleSystemEffectBehaviour& other)
        : Cloneable(other), _destroyAfterSeconds(other._destroyAfterSeconds) {}

    float _destroyAfterSeconds = 1;
    // The one on the same object when not set.
    engine::Ref<engine::ParticleSystem> _particleSystem;

protected:
    void OnEnable() override;
};

}  // namespace Utils
