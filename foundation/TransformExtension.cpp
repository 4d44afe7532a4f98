/*
 * Both calls empty a container and do nothing for a null transform.
 */
#include "foundation/TransformExtension.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

void TransformExtension::DestroyChildren(engine::Transform* transform) {
    if (!transform) return;
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(transform->GetChild(i)->gameObject());
    }
}

void TransformExtension::DespawnChildren(engine::Transform* transform) {
    if (transform) engine::pool::DespawnChildren(transform);
}
