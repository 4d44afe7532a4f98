#pragma once
// The object pool: instances of a template are handed out, given back and handed out again instead of being
// made and destroyed each time (views of list rows, floating numbers, effects, loot). A handed-out instance
// is placed like a fresh one (the template's rotation, scale and active switch, the position asked for) and
// enabled last, so its enable hooks run, each time, with it in place. A returned one is disabled (its
// disable hooks run) and kept, inactive, under a hidden persistent root object named "ObjectPool".
// Instances of one template are those made from it or from a copy of it (Template::Identity). Main thread
// only, in the current scene.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine::pool {

// Under `parent` (nullptr: a root object) at the template's local position, or at `localPosition`.
GameObject* Spawn(const Template& templ, Transform* parent);
GameObject* Spawn(const Template& templ, Transform* parent, Vector3 localPosition);
// At a world position, under `parent` or as a root object.
GameObject* Spawn(const Template& templ, Vector3 worldPosition, Transform* parent = nullptr);

// Gives the object back, now or after `delay` seconds of scaled time. A later spawn of the same object
// cancels a delayed give-back still pending from before. An object the pool did not hand out is destroyed
// instead; one already given back is left alone.
void Despawn(GameObject* object, float delay = 0);
// Gives back every child of `parent`, the last child first.
void DespawnChildren(Transform* parent);

// Handed out by the pool and not given back.
bool IsSpawned(const GameObject* object);
// How many instances of the template wait in the pool.
int IdleCount(const Template& templ);

}  // namespace engine::pool
