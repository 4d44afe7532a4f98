#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"

namespace engine {

using physics_detail::Bounds2D;
using physics_detail::Contact2D;
using physics_detail::Dot;
using physics_detail::Shape2D;

namespace {

Ref<PhysicsWorld2D> g_world;

// Instance ids count down from -1 as objects are made, so this counts up in creation order.
int64_t CreationOrder(const Object* o) {
    return -static_cast<int64_t>(o->GetInstanceID());
}

bool InLayerMask(int layer, int mask) {
    if (mask == Physics2D::AllLayers) return true;
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

// One listed collider as this step sees it.
struct Entry {
    Collider2D* collider = nullptr;
    Rigidbody2D* body = nullptr;
    int motion = -1;  // index into the step's moving bodies, or -1
    const Object* owner = nullptr;
    // The collider's kept shapes, or for a body the solver may move, a copy it shifts.
    const std::vector<Shape2D>* shapes = nullptr;
    std::vector<Shape2D> moved;
    Bounds2D bounds;
    int64_t order = 0;
};

// A body the solver may move this step, with the shapes that move with it.
struct Motion {
    Rigidbody2D* body = nullptr;
    Vector2 shift;
    std::vector<size_t> entries;
};

bool IsDynamic(const Rigidbody2D* b) {
    return b && b->bodyType == BodyType2D::Dynamic;
}

// Something in the pair moves, so the contact needs solving: an awake dynamic body, or a kinematic one
// that carries velocity into a dynamic body.
bool InMotion(const Rigidbody2D* b) {
    if (!b || b->IsSleeping() || b->bodyType == BodyType2D::Static) return false;
    return b->bodyType == BodyType2D::Dynamic || !(b->velocity() == Vector2{});
}

// Grows whenever a world's touching pairs are replaced or a collider leaves one: a step's reports look
// their pairs up again only after it moved.
std::uint64_t g_touchingChanges = 0;

// Four corners that are the bounds' four corners in outline order, finite and within a range where an edge's
// length squares without overflow or underflow, so the edge normals Collide works out are exactly the unit
// axes.
bool IsBox(const Shape2D& s) {
    if (s.kind != Shape2D::Kind::Polygon || s.vertices.size() != 4) return false;
    constexpr float kFar = 1e18f, kThin = 1e-18f;
    const Bounds2D& b = s.bounds;
    if (!(b.max.x - b.min.x >= kThin) || !(b.max.y - b.min.y >= kThin)) return false;
    if (!(std::abs(b.min.x) <= kFar && std::abs(b.max.x) <= kFar && std::abs(b.min.y) <= kFar &&
          std::abs(b.max.y) <= kFar))
        return false;
    unsigned corners = 0;
    for (Vector2 v : s.vertices) {
        const bool left = v.x == b.min.x, right = v.x == b.max.x;
        const bool low = v.y == b.min.y, high = v.y == b.max.y;
        if (!(left || right) || !(low || high)) return false;
        corners |= 1u << ((right ? 1 : 0) + (high ? 2 : 0));
    }
    if (corners != 0xF) return false;
    for (size_t i = 0; i < 4; ++i) {  // round the outline, not across it
        const Vector2 from = s.vertices[i], to = s.vertices[(i + 1) % 4];
        if (from.x != to.x && from.y != to.y) return false;
    }
    return true;
}

// Whether Collide finds a contact. Two upright boxes (a crowd's trigger rectangles) overlap exactly when
// their bounds do with room to spare, which is what Collide's axes find for them.
bool Overlap(const Shape2D& a, const Shape2D& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    if (IsBox(a) && IsBox(b)) {
        return a.bounds.min.x < b.bounds.max.x && b.bounds.min.x < a.bounds.max.x &&
               a.bounds.min.y < b.bounds.max.y && b.bounds.min.y < a.bounds.max.y;
    }
    return physics_detail::Collide(a, b).has_value();
}

template <class Listener>
std::vector<std::pair<Ref<Component>, Listener*>> ListenersOf(const Collider2D& collider) {
    std::vector<std::pair<Ref<Component>, Listener*>> found;
    // Every touching pair asks this each fixed step: the kept cast, not a real one per component (that
    // compared type names and was most of a crowded room's physics).
    auto collect = [&](const GameObject* object) {
        object->ForEachComponent<Component>([&found](Component* c) {
            if (auto* l = ComponentCast<Listener>(c); l && c->isActiveAndEnabled()) found.emplace_back(c, l);
        });
    };
    collect(collider.gameObject());
    if (Rigidbody2D* body = collider.attachedRigidbody();
        body && body->gameObject() != collider.gameObject()) {
        collect(body->gameObject());
    }
    return found;
}

template <class Call>
void Tell(Ref<Component>& who, Call call, const char* what) {
    if (!who) return;
    try {
        call();
    } catch (const std::exception& e) {
        LogError(std::string(what) + " of " + who->gameObject()->Name() + " failed: " + e.what());
    } catch (...) {
        LogError(std::string(what) + " of " + who->gameObject()->Name() + " failed");
    }
}

}  // namespace

PhysicsWorld2D* PhysicsWorld2D::Of(Scene* scene, bool create) {
    if (!scene) return nullptr;
    if (g_world && g_world->scene() == scene) return g_world.Get();
    g_world = scene->FindObjectOfType<PhysicsWorld2D>();
    if (g_world || !create || scene->IsTearingDown()) return g_world.Get();
    GameObject* object = scene->CreateObject("Physics2D");
    object->persistent = true;
    g_world = object->AddComponent<PhysicsWorld2D>();
    return g_world.Get();
}

void PhysicsWorld2D::OnEnable() {
    StartRoutine(StepEachFixedStep());
}

Routine PhysicsWorld2D::StepEachFixedStep() {
    for (;;) {
        co_await FixedStep();
        try {
            Simulate(scene()->time().fixedDeltaTime);
        } catch (const std::exception& e) {
            LogError(std::string("Physics step failed: ") + e.what());
        }
    }
}

void PhysicsWorld2D::Add(Collider2D* collider) {
    if (Lists(collider)) return;
    collider->_link.world = this;
    _colliders.emplace_back(collider);
}

void PhysicsWorld2D::Remove(Collider2D* collider) {
    collider->_link.world = nullptr;
    ++g_touchingChanges;  // a step's reports under way look their pairs up again
    std::erase_if(_colliders, [collider](const Ref<Collider2D>& c) { return !c || c.Get() == collider; });
    if (_pressed == collider) _pressed.Reset();
    std::vector<TriggerPair> ended;
    std::erase_if(_touching, [&](const TriggerPair& p) {
        if (p.first != collider && p.second != collider) return false;
        ended.push_back(p);
        return true;
    });
    if (scene() && scene()->IsTearingDown()) return;
    for (const auto& pair : ended) Report(pair, Contact::Exit);
}

void PhysicsWorld2D::Add(Rigidbody2D* body) {
    if (body->_link.world == this) return;
    body->_link.world = this;
    _bodies.emplace_back(body);
}

void PhysicsWorld2D::Remove(Rigidbody2D* body) {
    body->_link.world = nullptr;
    std::erase_if(_bodies, [body](const Ref<Rigidbody2D>& b) { return !b || b.Get() == body; });
}

bool PhysicsWorld2D::Lists(const Collider2D* collider) const {
    return collider && collider->_link.world == this;
}

void PhysicsWorld2D::Simulate(float dt) {
    if (!(dt > 0)) return;
    const std::uint64_t before = g_touchingChanges;

    // 1. Velocities and moves.
    auto bodies = _bodies;
    for (auto& ref : bodies) {
        Rigidbody2D* b = ref.Get();
        if (!b || !b->isActiveAndEnabled() || b->bodyType == BodyType2D::Static || b->IsSleeping()) continue;
        if (b->bodyType == BodyType2D::Dynamic) {
            b->_velocity += (settings.gravity * b->gravityScale + b->_force * b->InverseMass()) * dt;
            if (b->drag > 0) b->_velocity = b->_velocity / (1 + b->drag * dt);
        }
        b->_force = {};
        if (b->_velocity == Vector2{}) continue;
        Vector3 p = b->transform()->position();
        b->transform()->SetPosition({p.x + b->_velocity.x * dt, p.y + b->_velocity.y * dt, p.z});
    }

    // 2. Every listed collider where it now stands.
    std::vector<Entry> entries;
    std::vector<Motion> motions;
    entries.reserve(_colliders.size());
    // No game code runs while the entries are made, so the list cannot change under this walk.
    for (const Ref<Collider2D>& ref : _colliders) {
        Collider2D* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Entry e;
        e.collider = c;
        e.body = c->attachedRigidbody();
        e.owner = e.body ? static_cast<const Object*>(e.body) : c->gameObject();
        // Kept by the collider while it stands still: a room's walls and floors are not worked out again.
        const std::vector<Shape2D>& kept = c->KeptWorldShapes();
        if (kept.empty()) continue;
        e.bounds = c->KeptWorldBounds();
        e.order = CreationOrder(c);
        if (IsDynamic(e.body)) {
            e.moved = kept;
            auto it = std::find_if(motions.begin(), motions.end(),
                                   [&](const Motion& m) { return m.body == e.body; });
            if (it == motions.end()) it = motions.insert(motions.end(), Motion{e.body, {}, {}});
            e.motion = static_cast<int>(it - motions.begin());
            it->entries.push_back(entries.size());
        }
        entries.push_back(std::move(e));
    }
    for (Entry& e : entries) e.shapes = e.motion >= 0 ? &e.moved : &e.collider->KeptWorldShapes();

    // 3. Pairs whose bounds meet, swept along x, then put in creation order.
    std::vector<size_t> byLeft(entries.size());
    for (size_t i = 0; i < byLeft.size(); ++i) byLeft[i] = i;
    std::sort(byLeft.begin(), byLeft.end(),
              [&](size_t a, size_t b) { return entries[a].bounds.min.x < entries[b].bounds.min.x; });
    std::vector<std::pair<size_t, size_t>> solids;
    // Trigger pairs with their key, so that putting them in order reads no entry.
    struct Candidate {
        int64_t firstOrder, secondOrder;
        size_t first, second;
    };
    std::vector<Candidate> triggers;
    for (size_t i = 0; i < byLeft.size(); ++i) {
        const Entry& a = entries[byLeft[i]];
        for (size_t j = i + 1; j < byLeft.size() && entries[byLeft[j]].bounds.min.x <= a.bounds.max.x; ++j) {
            const Entry& b = entries[byLeft[j]];
            if (a.owner == b.owner || !a.bounds.Overlaps(b.bounds)) continue;
            if (IsLayerCollisionIgnored(a.collider->layer(), b.collider->layer())) continue;
            auto pair = a.order < b.order ? std::pair{byLeft[i], byLeft[j]} : std::pair{byLeft[j], byLeft[i]};
            if (a.collider->isTrigger || b.collider->isTrigger) {
                triggers.push_back(
                    {entries[pair.first].order, entries[pair.second].order, pair.first, pair.second});
            } else if ((IsDynamic(a.body) || IsDynamic(b.body)) && (InMotion(a.body) || InMotion(b.body))) {
                solids.push_back(pair);
            }
        }
    }
    auto byOrder = [&](const std::pair<size_t, size_t>& x, const std::pair<size_t, size_t>& y) {
        return std::tie(entries[x.first].order, entries[x.second].order) <
               std::tie(entries[y.first].order, entries[y.second].order);
    };
    std::sort(solids.begin(), solids.end(), byOrder);

    // 4. Solid contacts: stop the approach, rub off sliding, push apart.
    auto resolve = [&](Entry& a, Entry& b, const Contact2D& contact) {
        float invA = IsDynamic(a.body) ? a.body->InverseMass() : 0;
        float invB = IsDynamic(b.body) ? b.body->InverseMass() : 0;
        float invSum = invA + invB;
        if (invSum <= 0) return;
        Vector2 n = contact.normal;
        Vector2 vA = a.body ? a.body->_velocity : Vector2{};
        Vector2 vB = b.body ? b.body->_velocity : Vector2{};
        float approach = Dot(vB - vA, n);
        if (approach < 0) {
            float bounce = std::max(a.collider->bounciness, b.collider->bounciness);
            float j = -(1 + bounce) * approach / invSum;
            vA -= n * (j * invA);
            vB += n * (j * invB);
            Vector2 rel = vB - vA;
            Vector2 slide = rel - n * Dot(rel, n);
            float slideSpeed = slide.Magnitude();
            if (slideSpeed > 0) {
                float mu = std::sqrt(std::max(0.0f, a.collider->friction * b.collider->friction));
                float jt = std::min(slideSpeed / invSum, mu * j);
                Vector2 along = slide / slideSpeed;
                vA += along * (jt * invA);
                vB -= along * (jt * invB);
            }
        }
        auto move = [&](Entry& e, Vector2 v, Vector2 shift) {
            if (e.motion < 0) return;
            Motion& m = motions[static_cast<size_t>(e.motion)];
            m.body->_velocity = v;
            if (m.body->IsSleeping()) m.body->WakeUp();
            m.shift += shift;
            for (size_t k : m.entries) {
                for (auto& s : entries[k].moved) s.Translate(shift);
            }
        };
        float push = contact.depth / invSum;
        move(a, vA, n * (-push * invA));
        move(b, vB, n * (push * invB));
    };
    for (int pass = 0; pass < std::max(1, settings.solverIterations); ++pass) {
        for (auto [i, j] : solids) {
            for (size_t si = 0; si < entries[i].shapes->size(); ++si) {
                for (size_t sj = 0; sj < entries[j].shapes->size(); ++sj) {
                    const Shape2D& sa = (*entries[i].shapes)[si];
                    const Shape2D& sb = (*entries[j].shapes)[sj];
                    if (!sa.bounds.Overlaps(sb.bounds)) continue;
                    if (auto contact = physics_detail::Collide(sa, sb))
                        resolve(entries[i], entries[j], *contact);
                }
            }
        }
    }
    for (const Motion& m : motions) {
        if (m.shift == Vector2{}) continue;
        Vector3 p = m.body->transform()->position();
        m.body->transform()->SetPosition({p.x + m.shift.x, p.y + m.shift.y, p.z});
    }

    // 5. Sleep.
    for (auto& ref : bodies) {
        Rigidbody2D* b = ref.Get();
        if (!b || !IsDynamic(b) || b->IsSleeping() || !b->isActiveAndEnabled()) continue;
        if (Dot(b->_velocity, b->_velocity) >= settings.sleepSpeed * settings.sleepSpeed) {
            b->_slowFor = 0;
        } else if ((b->_slowFor += dt) >= settings.timeToSleep) {
            b->Sleep();
        }
    }

    // 6. Trigger contacts, merged with last step's in creation order. A crowd keeps thousands of pairs
    // touching step after step: those carry over with the references they hold, and only the pairs that
    // start touching make new ones.
    std::erase_if(triggers, [&](const Candidate& t) {
        for (const auto& sa : *entries[t.first].shapes) {
            for (const auto& sb : *entries[t.second].shapes) {
                if (Overlap(sa, sb)) return false;
            }
        }
        return true;
    });
    std::sort(triggers.begin(), triggers.end(), [](const Candidate& x, const Candidate& y) {
        return std::tie(x.firstOrder, x.secondOrder) < std::tie(y.firstOrder, y.secondOrder);
    });
    auto key = [](const TriggerPair& p) { return std::pair{p.firstOrder, p.secondOrder}; };
    std::vector<TriggerPair> now, ended;
    now.reserve(triggers.size());
    // Each report names its pair by its place in `now` or in `ended`, and by its key.
    struct Due {
        Contact contact;
        size_t index;
        std::pair<int64_t, int64_t> key;
    };
    std::vector<Due> reports;
    reports.reserve(triggers.size() + _touching.size());
    size_t o = 0, n = 0;
    while (o < _touching.size() || n < triggers.size()) {
        const std::pair<int64_t, int64_t> next =
            n < triggers.size() ? std::pair{triggers[n].firstOrder, triggers[n].secondOrder}
                                : std::pair<int64_t, int64_t>{};
        if (n == triggers.size() || (o < _touching.size() && key(_touching[o]) < next)) {
            reports.push_back({Contact::Exit, ended.size(), key(_touching[o])});
            ended.push_back(std::move(_touching[o++]));
        } else if (o == _touching.size() || next < key(_touching[o])) {
            const Candidate& t = triggers[n++];
            reports.push_back({Contact::Enter, now.size(), next});
            now.push_back(
                {entries[t.first].collider, entries[t.second].collider, t.firstOrder, t.secondOrder});
        } else {
            ++n;
            reports.push_back({Contact::Stay, now.size(), next});
            now.push_back(std::move(_touching[o++]));
        }
    }
    _touching = std::move(now);
    const bool clean = g_touchingChanges == before;
    const std::uint64_t changes = ++g_touchingChanges;
    for (const Due& due : reports) {
        if (due.contact == Contact::Exit) {
            Report(ended[due.index], due.contact);
            continue;
        }
        if (clean && g_touchingChanges == changes) {
            // Nothing was taken out since: the pair is where it was put, its colliders still listed.
            Report(_touching[due.index], due.contact);
            continue;
        }
        // A listener earlier in this pass may have ended the contact already. _touching stays ordered by
        // key (removals keep the order), so the pair is found by halving.
        const auto at = std::lower_bound(
            _touching.begin(), _touching.end(), due.key,
            [&](const TriggerPair& p, const std::pair<int64_t, int64_t>& k) { return key(p) < k; });
        if (at == _touching.end() || key(*at) != due.key || !Lists(at->first.Get()) ||
            !Lists(at->second.Get()))
            continue;
        Report(*at, due.contact);
    }
}

void PhysicsWorld2D::Report(const TriggerPair& pair, Contact contact) {
    Ref<Collider2D> a = pair.first, b = pair.second;
    if (!a || !b) return;
    auto tell = [contact](Ref<Collider2D>& self, Ref<Collider2D>& other) {
        if (!self || !other) return;
        // From the collider's kept list: a crowd's touching pairs ask for the same few each step. The
        // calls may change the scene, so each listener is held by a reference that sees it go.
        auto call = [&](Ref<Component>& who, TriggerListener2D* listener) {
            Collider2D& with = *other;
            Tell(
                who,
                [&, l = listener] {
                    switch (contact) {
                        case Contact::Enter:
                            l->OnTriggerEnter(with);
                            break;
                        case Contact::Stay:
                            l->OnTriggerStay(with);
                            break;
                        case Contact::Exit:
                            l->OnTriggerExit(with);
                            break;
                    }
                },
                "Trigger contact");
        };
        const auto& kept = self->TriggerListeners();
        if (kept.size() == 1) {
            // Most colliders have one listener or none: no list to copy.
            Ref<Component> who(kept[0].first);
            call(who, kept[0].second);
            return;
        }
        std::vector<std::pair<Ref<Component>, TriggerListener2D*>> listeners;
        for (auto [c, l] : kept) listeners.emplace_back(c, l);
        for (auto& [who, listener] : listeners) {
            if (!other) return;
            call(who, listener);
        }
    };
    tell(a, b);
    tell(b, a);
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int layerMask) const {
    struct Hit {
        Collider2D* collider;
        float z;
        int64_t order;
    };
    std::vector<Hit> hits;
    for (const auto& ref : _colliders) {
        Collider2D* c = ref.Get();
        if (!c || !c->isActiveAndEnabled() || !InLayerMask(c->layer(), layerMask)) continue;
        if (c->OverlapPoint(point)) hits.push_back({c, c->transform()->position().z, CreationOrder(c)});
    }
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return std::tie(a.z, a.order) < std::tie(b.z, b.order); });
    std::vector<Collider2D*> found;
    found.reserve(hits.size());
    for (const Hit& h : hits) found.push_back(h.collider);
    return found;
}

Collider2D* PhysicsWorld2D::PointerDown(Vector2 worldPoint) {
    _pressed.Reset();
    for (Collider2D* c : OverlapPointAll(worldPoint, Physics2D::AllLayers)) {
        auto listeners = ListenersOf<PressListener2D>(*c);
        if (listeners.empty()) continue;
        _pressed = c;
        Ref<Collider2D> pressed(c);
        for (auto& [who, listener] : listeners)
            Tell(
                who, [l = listener] { l->OnPressed(); }, "Press");
        return pressed.Get();
    }
    return nullptr;
}

void PhysicsWorld2D::PointerUp(Vector2 worldPoint) {
    Ref<Collider2D> pressed = std::exchange(_pressed, Ref<Collider2D>());
    Collider2D* c = pressed.Get();
    if (!Lists(c) || !c->isActiveAndEnabled() || !c->OverlapPoint(worldPoint)) return;
    for (auto& [who, listener] : ListenersOf<PressListener2D>(*c)) {
        Tell(
            who, [l = listener] { l->OnReleasedOver(); }, "Release");
    }
}

void PhysicsWorld2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
    auto set = [ignore](uint32_t& row, int bit) { row = ignore ? row | (1u << bit) : row & ~(1u << bit); };
    set(_ignoredLayers[static_cast<size_t>(layerA)], layerB);
    set(_ignoredLayers[static_cast<size_t>(layerB)], layerA);
}

bool PhysicsWorld2D::IsLayerCollisionIgnored(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
    return (_ignoredLayers[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

namespace {
PhysicsWorld2D& CurrentWorld() {
    PhysicsWorld2D* world = PhysicsWorld2D::Of(Scene::Current(), true);
    if (!world) throw std::logic_error("2D physics needs a running scene");
    return *world;
}
}  // namespace

Physics2DSettings& Physics2D::settings() {
    return CurrentWorld().settings;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Of(Scene::Current(), false);
    return world ? world->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::PointerDown(Vector2 worldPoint) {
    PhysicsWorld2D* world = PhysicsWorld2D::Of(Scene::Current(), false);
    return world ? world->PointerDown(worldPoint) : nullptr;
}

void Physics2D::PointerUp(Vector2 worldPoint) {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Of(Scene::Current(), false)) world->PointerUp(worldPoint);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CurrentWorld().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld2D* world = PhysicsWorld2D::Of(Scene::Current(), false);
    return world && world->IsLayerCollisionIgnored(layerA, layerB);
}

}  // namespace engine
