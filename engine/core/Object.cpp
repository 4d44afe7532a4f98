#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int32_t> g_nextInstanceId{-1};
}

Object::Object() : _instanceId(g_nextInstanceId.fetch_sub(1)), _liveness(std::make_shared<detail::Liveness>()) {}

Object::Object(const Object& other)
    : _name(other._name),
      _instanceId(g_nextInstanceId.fetch_sub(1)),
      _liveness(std::make_shared<detail::Liveness>()) {}

Object::~Object() { _liveness->alive = false; }

void Object::Destroy(Object* object, float delay) {
    if (object && object->IsAlive()) object->OnDestroyRequested(delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object && object->IsAlive()) object->OnDestroyImmediate();
}

void Object::OnDestroyRequested(float) { MarkDead(); }
void Object::OnDestroyImmediate() { MarkDead(); }

}  // namespace engine
