/*
 * Restarts the effect on every enable and runs a routine that returns the object to the pool.
 */
#include "foundation/ParticleSystemEffectBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routines/Routine.h"

namespace Utils {

namespace {

engine::Routine DespawnAfter(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::Seconds(seconds);
    // The object may have been destroyed during the wait; the reference then tests false and
    // nothing is despawned.
    if (object) engine::pool::Despawn(object.Get());
}

}  // namespace

void ParticleSystemEffectBehaviour::OnEnable() {
    if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
    if (_particleSystem) _particleSystem->Play();
    if (_destroyAfterSeconds > 0) StartRoutine(DespawnAfter(gameObject(), _destroyAfterSeconds));
}

}  // namespace Utils
