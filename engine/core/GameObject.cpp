#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
std::uint64_t g_structure = 1;
// The update passes, none of which a placement overrides.
constexpr unsigned char kEveryPass =
    1u << Scene::kFixedPass | 1u << Scene::kUpdatePass | 1u << Scene::kLatePass;
}  // namespace

std::uint64_t GameObject::structureVersion() {
    return g_structure;
}
void GameObject::StructureChanged() {
    ++g_structure;
}

void GameObject::TreeChanged() {
    ++g_structure;
    for (GameObject* o = this; o; o = o->_parent) o->_treeStamp = g_structure;
}

GameObject::GameObject(Scene* scene, std::string name) : _scene(scene) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    // A placement has no hooks of its own: it waits for no Start and joins no update pass, so waking its
    // object queues nothing for it.
    transform->_awoken = true;
    transform->_started = true;
    transform->_quiet = kEveryPass;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, so nothing below is left pointing at a freed parent.
    _children.clear();
    _components.clear();
}

bool GameObject::activeInHierarchy() const {
    // Every change it follows from (a switch, a parent, a template build) grows the structure version.
    if (_activeVersion == g_structure) return _activeCached;
    bool active = true;
    for (const GameObject* o = this; o && active; o = o->_parent) active = o->_activeSelf && !o->_building;
    _activeCached = active;
    _activeVersion = g_structure;
    return active;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The switch changes nothing above: one walk up serves the state before and after it.
    const bool above = !_building && (!_parent || _parent->activeInHierarchy());
    const bool was = above && _activeSelf;
    _activeSelf = active;
    TreeChanged();
    const bool now = above && active;
    _activeCached = now;
    _activeVersion = g_structure;
    if (!was && now) Activate();
    if (was && !now) Deactivate();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    TreeChanged();
    if (!activeInHierarchy()) return;
    _scene->MarkFindable();
    raw->RunAwake();
    if (raw->_enabled && !raw->_enabledCalled && !raw->_destroyed) raw->RunEnable();
}

void GameObject::Activate() {
    _scene->MarkFindable();
    Ref<GameObject> self(this);
    // Hooks may add components or children; indices keep the walk valid.
    for (size_t i = 0; i < _components.size() && self && activeInHierarchy(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        if (!c->_awoken) c->RunAwake();
        if (self && c->_enabled && !c->_enabledCalled && !c->_destroyed) c->RunEnable();
    }
    for (size_t i = 0; i < _children.size() && self && activeInHierarchy(); ++i) {
        GameObject* child = _children[i].get();
        if (!child->_activeSelf) continue;
        // This object is active as of now, so the child is unless it is being built: known without its
        // walk to the root, which each object of a woken tree made again.
        child->_activeCached = !child->_building;
        child->_activeVersion = g_structure;
        child->Activate();
    }
}

void GameObject::Deactivate() {
    Ref<GameObject> self(this);
    for (size_t i = 0; i < _components.size() && self; ++i) {
        Component* c = _components[i].get();
        if (c->_enabledCalled) c->RunDisable();
    }
    for (size_t i = 0; i < _children.size() && self; ++i) {
        GameObject* child = _children[i].get();
        if (child->_activeSelf) child->Deactivate();
    }
}

void GameObject::RunDestroyHooks() {
    _destroying = true;
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RunDestroy();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyHooks();
}

void GameObject::MarkTreeDead() {
    for (auto& c : _components) c->MarkDead();
    for (auto& child : _children) child->MarkTreeDead();
    MarkDead();
}

void GameObject::DetachComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](auto& c) { return c.get() == component; });
    if (it == _components.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    TreeChanged();
    owned->MarkDead();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<GameObject> GameObject::Release() {
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& o) { return o.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    TreeChanged();  // stamps the old parent's line
    _parent = nullptr;
    StructureChanged();
    return owned;
}

RectTransform* GameObject::MakeRect() {
    if (auto* rect = dynamic_cast<RectTransform*>(_transform)) return rect;
    auto rect = std::make_unique<RectTransform>();
    rect->_gameObject = this;
    rect->_awoken = true;
    rect->_started = true;
    rect->_quiet = kEveryPass;
    Vector3 local = _transform->localPosition();
    rect->SetLocalScale(_transform->localScale());
    rect->SetLocalRotationZ(_transform->localRotationZ());
    RectTransform* raw = rect.get();
    std::unique_ptr<Component> old = std::move(_components[0]);
    _components[0] = std::move(rect);
    _transform = raw;
    raw->SetLocalPosition(local);
    old->MarkDead();
    TreeChanged();
    // What below measured against the old placement measures again against the rectangle.
    for (auto& child : _children) child->transform()->Invalidate();
    return raw;
}

void GameObject::NotifyParentChanged() {
    Ref<GameObject> self(this);
    for (size_t i = 0; i < _components.size() && self; ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        try {
            c->OnTransformParentChanged();
        } catch (const std::exception& e) {
            LogError("OnTransformParentChanged of " + Name() + " failed: " + e.what());
        }
    }
    for (size_t i = 0; i < _children.size() && self; ++i) _children[i]->NotifyParentChanged();
}

void GameObject::OnDestroyRequested(float delay) {
    if (delay <= 0) _destroying = true;
    _scene->QueueDestroy(this, delay);
}

void GameObject::OnDestroyImmediate() {
    _scene->DestroyNow(this);
}

}  // namespace engine
