/*
 * Runs the frame of a scene and owns its root objects. Step advances the clocks, then runs starts,
 * fixed steps, updates, waiting routines and callbacks, late updates, draw hooks and end-of-frame
 * routines, and carries out the queued destroys last. Hooks can change the scene while it runs, so
 * passes go over gathered Refs and the wait lists are moved aside before they are run. New objects
 * are placed in the tree first and activated afterwards, and a template's tree is built completely
 * before its hooks run.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Log.h"
#include "engine/routines/Routine.h"

namespace engine {
namespace {
// Each new scene makes itself current and remembers the one before, which it puts back when it is
// destroyed.
Scene* g_current = nullptr;
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
constexpr double kFixedStepSlack =
    1e-7;  // time and fixed time add the same floats; this only absorbs rounding

void CopyPlacement(const Transform& from, GameObject& to) {
    if (auto* rect = dynamic_cast<const RectTransform*>(&from)) {
        // MakeRect comes first because it replaces the target's placement; scale and rotation
        // below are then set on the transform that stays.
        RectTransform* copy = to.MakeRect();
        copy->anchorMin = rect->anchorMin;
        copy->anchorMax = rect->anchorMax;
        copy->pivot = rect->pivot;
        copy->sizeDelta = rect->sizeDelta;
        copy->anchoredPosition = rect->anchoredPosition;
    } else {
        to.transform()->SetLocalPosition(from.localPosition());
    }
    to.transform()->SetLocalScale(from.localScale());
    to.transform()->SetLocalRotationZ(from.localRotationZ());
}

// Copies one object and, by recursion, everything below it. The target must already exist in a
// scene, since the children are created through it.
void CopyInto(const GameObject& from, GameObject& to) {
    to.tag = from.tag;
    to.layer = from.layer;
    to.SetActive(from.activeSelf());
    CopyPlacement(*from.transform(), to);
    for (Component* c : from.GetComponents<Component>()) {
        // The target has a transform of its own, already filled in by CopyPlacement.
        if (c == from.transform()) continue;
        // A component whose Clone returns null is left out of the copy.
        if (auto clone = c->Clone()) to.AddComponent(std::move(clone));
    }
    for (auto& child : from.children()) {
        // Children are created in the order of the original, so siblings keep their order.
        GameObject* copy = to.scene()->CreateObject(child->Name(), to.transform());
        CopyInto(*child, *copy);
    }
}

}  // namespace

Template Template::CopyOf(const GameObject& original) {
    // Holds a Ref and not a snapshot: the original is read at each build, so changes made to it
    // after CopyOf show up in later copies. If it has been destroyed by then, the build adds
    // nothing and the result is a bare object with the name taken here.
    Ref<const GameObject> source(&original);
    return Template(original.Name(), [source](GameObject& root) {
        if (source) CopyInto(*source, root);
    });
}

Scene* Scene::Current() {
    return g_current;
}

int Scene::NextRegistryId() {
    static std::atomic<int> next{0};
    return next.fetch_add(1);
}

int Scene::NextKeptId() {
    static std::atomic<int> next{0};
    return next.fetch_add(1);
}

Scene::Scene() : _serial(NextSerial()), _previous(g_current) {
    g_current = this;
    MarkMainThread();
}

Scene::~Scene() {
    // Set before the first destroy hook runs, so that it holds for the whole teardown.
    _tearingDown = true;
    while (!_roots.empty()) DestroyNow(_roots.back().get());
    // Routines of objects that no scene owns (none should remain) lose their frames here.
    _fixedWaits.clear();
    // The wait lists are emptied after the roots are gone, because destroy hooks can still
    // schedule into them.
    _frameWaits.clear();
    _endWaits.clear();
    _callbacks.clear();
    _dispatcher->Close();
    // A scene made later may be the current one by now; then it stays current.
    if (g_current == this) g_current = _previous;
}

// Hands the object to its owner, the parent's child list or the scene's roots, and returns a plain
// pointer that stays valid because only the unique_ptr moves. A null parent, or a transform
// without an object, makes it a root. No hooks are run here; the callers activate it once it is
// ready.
GameObject* Scene::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        object->_parent = p;
        p->_children.push_back(std::move(object));
        p->TreeChanged();
    } else {
        _roots.push_back(std::move(object));
    }
    return raw;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    GameObject* raw = Adopt(std::make_unique<GameObject>(this, std::move(name)), parent);
    // Activated after Adopt, so hooks already find the object under its parent. Below an inactive
    // parent, nothing is activated yet.
    if (raw->activeInHierarchy()) raw->Activate();
    return raw;
}

GameObject* Scene::Instantiate(const Template& templ, Transform* parent) {
    auto object = std::make_unique<GameObject>(this, templ.name());
    GameObject* raw = Adopt(std::move(object), parent);
    if (templ) {
        // No hooks run while the tree is being built, so Awake sees the whole tree, as with a copy.
        raw->SetBuilding(true);
        try {
            templ.Build(*raw);
        } catch (...) {
            // A failed build leaves no half-made tree behind: building is switched off, the object
            // is destroyed and the error goes on to the caller.
            raw->SetBuilding(false);
            DestroyNow(raw);
            throw;
        }
        raw->SetBuilding(false);
    }
    // The template may have switched its root off, or the parent may be inactive; then activation
    // waits.
    if (raw->activeInHierarchy()) raw->Activate();
    return raw;
}

GameObject* Scene::Instantiate(const Template& templ, Vector3 worldPosition, Transform* parent) {
    auto object = std::make_unique<GameObject>(this, templ.name());
    GameObject* raw = Adopt(std::move(object), parent);
    raw->SetBuilding(true);
    try {
        if (templ) templ.Build(*raw);
    } catch (...) {
        raw->SetBuilding(false);
        DestroyNow(raw);
        throw;
    }
    // Set after the build, which may write a placement of its own and would overwrite this one,
    // and before Activate, so Awake sees the final position.
    raw->transform()->SetPosition(worldPosition);
    raw->SetBuilding(false);
    if (raw->activeInHierarchy()) raw->Activate();
    return raw;
}

// Returns the first match in hierarchy order, parents before their children. An inactive object
// hides its whole subtree from the search, and nullptr means no active object has the name.
GameObject* Scene::Find(std::string_view name) const {
    ++_searches;
    std::vector<GameObject*> stack;
    // Pushed in reverse so that the first root is popped first; the children below are handled the
    // same way. This gives depth-first order without recursion.
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (o->Name() == name) return o;
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void Scene::Reset() {
    // Gathered first because DestroyNow takes objects out of _roots, which would upset a loop over
    // it. The Refs also skip a root that the hooks of an earlier one destroyed.
    std::vector<Ref<GameObject>> doomed;
    for (auto& root : _roots) {
        if (!root->persistent) doomed.emplace_back(root.get());
    }
    for (auto& o : doomed) {
        if (o) DestroyNow(o.Get());
    }
}

void Scene::QueueDestroy(Object* target, float delay) {
    // The due time is in scaled game time: at time 10 a delay of 2 falls due in the first frame
    // whose time reaches 12, and a time scale of 0 holds it back. A negative delay counts as 0,
    // due when destroys next run.
    _destroys.push_back({Ref<Object>(target), _time.time + std::max(0.0f, delay)});
}

// The order matters: hooks run while the object still counts as alive, then the tree is marked
// dead so Refs to it fail, then it leaves its owner's list, and its memory is freed last.
void Scene::DestroyNow(GameObject* object) {
    if (!IsAlive(object)) return;
    // Keeps the liveness flag readable even if a hook frees the object itself.
    Ref<GameObject> guard(object);
    object->RunDestroyHooks();
    if (!guard) return;  // a hook destroyed it already
    object->MarkTreeDead();
    std::unique_ptr<GameObject> owned = object->Release();
    owned.reset();
}

void Scene::RunDestroys(bool all) {
    // A destroy hook may destroy more; those due now go in the same pass.
    for (bool again = true; again;) {
        again = false;
        std::vector<PendingDestroy> due;
        // Entries to keep move to the front and the due ones to the back, from where they are
        // moved out before any hook runs, so hooks can queue more into _destroys. std::partition
        // does not preserve order, so destroys due together run in no fixed order.
        auto keep = std::partition(_destroys.begin(), _destroys.end(),
                                   [&](const PendingDestroy& d) { return !(all || d.at <= _time.time); });
        due.assign(std::make_move_iterator(keep), std::make_move_iterator(_destroys.end()));
        _destroys.erase(keep, _destroys.end());
        for (auto& d : due) {
            Object* target = d.target.Get();
            // Destroyed in the meantime, for instance along with its parent. Such entries do not
            // ask for another round, so the loop ends once a round finds no live target.
            if (!target) continue;
            again = true;
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                GameObject* owner = c->gameObject();
                // The transform cannot be removed on its own; a request for it is dropped.
                if (owner && c != owner->transform()) {
                    c->RunDestroy();
                    // The component's destroy hook may have destroyed the owner, and the component
                    // with it.
                    if (IsAlive(owner)) owner->DetachComponent(c);
                }
            }
        }
    }
}

void Scene::RunPendingStarts() {
    // Starts may add components that want a Start of their own in the same pass.
    while (!_pendingStarts.empty()) {
        std::vector<Ref<Component>> batch;
        // Two swaps reuse memory: batch takes the empty spare buffer, then trades it for the
        // pending list. Starts queued from now on go into that buffer and are picked up by the
        // next round of the loop.
        batch.swap(_spareStarts);
        batch.swap(_pendingStarts);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            // A component can be queued more than once, for example by being switched off and on
            // before its Start; the flag lets only the first entry through.
            if (!c || c->_started) continue;
            if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
            // Set before the call, so a Start that throws is not tried again. It is also one of
            // the conditions for joining a pass list, hence PassesChanged.
            c->_started = true;
            PassesChanged();
            try {
                c->Start();
            } catch (const std::exception& e) {
                LogError("Start of " + c->gameObject()->Name() + " failed: " + e.what());
            }
        }
        batch.clear();
        if (batch.capacity() > _spareStarts.capacity()) _spareStarts.swap(batch);
    }
}

namespace {
template <class Hook>
void RunGuarded(Component* c, Hook& hook) {
    // Checked right before each call, because an earlier hook of the same pass may have destroyed,
    // disabled or deactivated the component. A dead Ref arrives here as null.
    if (!c || !c->isActiveAndEnabled()) return;
    try {
        hook(c);
    } catch (const std::exception& e) {
        LogError("Update of " + c->gameObject()->Name() + " failed: " + e.what());
    } catch (...) {
        LogError("Update of " + c->gameObject()->Name() + " failed");
    }
}
}  // namespace

template <class Hook>
void Scene::ForEachActive(Hook hook) {
    // Targets are gathered before the first call, so hooks can add or destroy objects without
    // disturbing the walk.
    std::vector<Ref<Component>> targets;
    std::vector<GameObject*> stack;
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // The object's own switch is enough here: the walk only reaches children through active
        // parents.
        if (!o->_activeSelf) continue;
        for (auto& c : o->_components) {
            if (c->_started && c->_enabled && !c->_destroyed) targets.emplace_back(c.get());
        }
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            hook(c);
        } catch (const std::exception& e) {
            LogError("Update of " + c->gameObject()->Name() + " failed: " + e.what());
        } catch (...) {
            LogError("Update of " + c->gameObject()->Name() + " failed");
        }
    }
}

// Fills out with the started, enabled components of active objects that take part in this pass. A
// set bit in _quiet keeps a component out: for pass 1 the bit is 1 << 1 = 2.
void Scene::CollectPass(int pass, std::vector<Ref<Component>>& out) const {
    const unsigned bit = 1u << pass;
    out.clear();
    std::vector<GameObject*> stack;
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->_activeSelf) continue;
        for (auto& c : o->_components) {
            if (c->_started && c->_enabled && !c->_destroyed && !(c->_quiet & bit)) out.emplace_back(c.get());
        }
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
}

// Keeps a list of targets per pass and reuses it while _passesVersion stands still, so a quiet
// frame needs no walk of the scene. Calls follow hierarchy order, and each object's components run
// in the order they are held.
template <class Hook>
void Scene::RunPass(int pass, Hook hook) {
    PassList& list = _passes[pass];
    if (list.running) {
        // A hook ran a frame of its own: give that one a list of its own.
        std::vector<Ref<Component>> targets;
        CollectPass(pass, targets);
        for (auto& ref : targets) RunGuarded(ref.Get(), hook);
        return;
    }
    if (list.version != _passesVersion) {
        // One walk of the scene fills every list that is out of date (none that is running): in a crowded
        // room something switches on or off nearly every frame, and each pass walked the scene again.
        unsigned stale = 0;
        for (int p = 0; p < 3; ++p) {
            PassList& other = _passes[p];
            if (other.version == _passesVersion || (p != pass && other.running)) continue;
            other.targets.clear();
            // One bit per list to refill: with lists 0 and 2 out of date, stale is 1 + 4 = 5.
            stale |= 1u << p;
        }
        // Keeps its capacity between rebuilds. Sharing it is possible because the walk calls no
        // hooks that could start another walk on this thread.
        thread_local std::vector<GameObject*> stack;
        stack.clear();
        for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->_activeSelf) continue;
            for (auto& c : o->_components) {
                if (!c->_started || !c->_enabled || c->_destroyed) continue;
                for (int p = 0; p < 3; ++p) {
                    if ((stale >> p & 1u) && !(c->_quiet & (1u << p)))
                        _passes[p].targets.emplace_back(c.get());
                }
            }
            for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
        }
        // The versions are noted before the hooks run, so a change made by a hook leaves the lists
        // out of date for the next pass.
        for (int p = 0; p < 3; ++p) {
            if (stale >> p & 1u) _passes[p].version = _passesVersion;
        }
    }
    // Tells a nested frame to leave this list alone while it is being gone through.
    list.running = true;
    // Indices: a hook may not add to this list (new components join at the next rebuild), but be safe.
    for (size_t i = 0; i < list.targets.size(); ++i) RunGuarded(list.targets[i].Get(), hook);
    list.running = false;
}

void Scene::Schedule(const std::shared_ptr<RoutineState>& state, const Wait& wait) {
    state->waitKind = wait.kind;
    // Frame waits compare this with the current frame, so a routine is not resumed by them in the
    // frame that scheduled it.
    state->scheduledFrame = _time.frameCount;
    state->until = wait.until;
    switch (wait.kind) {
        case Wait::Kind::FixedStep:
            _fixedWaits.push_back(state);
            break;
        case Wait::Kind::EndOfFrame:
            _endWaits.push_back(state);
            break;
        case Wait::Kind::Seconds:
            // Scaled time: a wait of 2 seconds begun at time 5 wakes at 7, and stands still while
            // the time scale is 0. The RealSeconds case uses the unscaled clock and goes on
            // regardless.
            state->wakeAt = _time.time + wait.seconds;
            _frameWaits.push_back(state);
            break;
        case Wait::Kind::RealSeconds:
            state->wakeAt = _time.unscaledTime + wait.seconds;
            _frameWaits.push_back(state);
            break;
        // Waits for a later frame, Until among them, share the frame list; RunFrameRoutines tells
        // them apart by waitKind.
        default:
            _frameWaits.push_back(state);
            break;
    }
}

void Scene::ScheduleCallback(std::function<bool()> ready, std::function<void()> resume) {
    _callbacks.push_back({std::move(ready), std::move(resume), _time.frameCount});
}

void Scene::RunFixedRoutines() {
    // Moved aside so that a routine which waits for another fixed step while resuming lands in the
    // fresh list and runs in the next step, not again in this one.
    auto batch = std::move(_fixedWaits);
    _fixedWaits.clear();
    for (auto& state : batch) {
        if (!state->Finished()) state->Resume();
    }
}

// Resumes the routines whose wait is over and keeps the others in their order. The frame test
// comes first, so a wait of zero seconds still lasts until the next frame.
void Scene::RunFrameRoutines() {
    auto batch = std::move(_frameWaits);
    _frameWaits.clear();
    std::vector<std::shared_ptr<RoutineState>> keep;
    for (auto& state : batch) {
        if (state->Finished()) continue;
        bool ready = state->scheduledFrame < _time.frameCount;
        if (ready) {
            switch (state->waitKind) {
                case Wait::Kind::Seconds:
                    ready = _time.time >= state->wakeAt;
                    break;
                case Wait::Kind::RealSeconds:
                    ready = _time.unscaledTime >= state->wakeAt;
                    break;
                case Wait::Kind::Until:
                    try {
                        // An empty condition counts as met. One that throws is logged and stops
                        // its routine, which is then dropped from the list.
                        ready = !state->until || state->until();
                    } catch (const std::exception& e) {
                        LogError(std::string("Routine wait failed: ") + e.what());
                        state->Stop();
                        continue;
                    }
                    break;
                default:
                    break;
            }
        }
        if (ready) {
            state->Resume();
        } else {
            keep.push_back(state);
        }
    }
    // What waited already goes before what was scheduled during this pass.
    keep.insert(keep.end(), std::make_move_iterator(_frameWaits.begin()),
                std::make_move_iterator(_frameWaits.end()));
    _frameWaits = std::move(keep);
}

void Scene::RunCallbacks() {
    auto batch = std::move(_callbacks);
    _callbacks.clear();
    std::vector<Callback> keep;
    for (auto& cb : batch) {
        // An entry without a ready test runs in the first frame after the one that scheduled it.
        bool ready = cb.frame < _time.frameCount;
        if (ready && cb.ready) {
            try {
                ready = cb.ready();
            } catch (const std::exception& e) {
                LogError(std::string("Task wait failed: ") + e.what());
            }
        }
        if (ready) {
            cb.resume();
        } else {
            keep.push_back(std::move(cb));
        }
    }
    keep.insert(keep.end(), std::make_move_iterator(_callbacks.begin()),
                std::make_move_iterator(_callbacks.end()));
    _callbacks = std::move(keep);
}

void Scene::RunEndOfFrameRoutines() {
    // There is no frame test here: a routine that began waiting during this frame's update resumes
    // at the end of the same frame. One that waits again while resuming is held until the next
    // frame's end.
    auto batch = std::move(_endWaits);
    _endWaits.clear();
    for (auto& state : batch) {
        if (!state->Finished()) state->Resume();
    }
}

int Scene::AddDrawHook(std::function<void()> hook) {
    _drawHooks.push_back({_nextDrawHook, std::move(hook)});
    // Returns the id just stored and moves the counter on, so ids are not reused after a removal.
    return _nextDrawHook++;
}

void Scene::RemoveDrawHook(int id) {
    std::erase_if(_drawHooks, [id](const DrawHook& h) { return h.id == id; });
}

void Scene::SetApplicationFocus(bool hasFocus) {
    // Goes through ForEachActive and not a pass list, so components that opted out of passes
    // through _quiet are told as well.
    ForEachActive([hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Scene::Step(float delta) {
    if (!(delta > 0)) delta = 0;  // also NaN
    ++_time.frameCount;
    _time.unscaledDeltaTime = delta;
    _time.unscaledTime += delta;
    // The cap applies before the time scale: a delta of 0.5 with a maximum of 0.1 and a scale of 2
    // gives 0.2. This limits how many fixed steps follow a long stall, while the unscaled clock
    // above takes the full delta.
    float scaled = std::min(delta, _time.maximumDeltaTime) * _time.timeScale;
    _time.time += scaled;

    _dispatcher->Drain();
    RunPendingStarts();

    // A fixed step of zero or less switches fixed updates off; the loop below would otherwise
    // never catch up.
    if (_time.fixedDeltaTime > 0) {
        // Fixed time follows game time in whole steps and the remainder carries over: from 0, with
        // steps of 0.02 and game time at 0.05, it runs at 0.02 and 0.04 and leaves 0.01 for the
        // next frame.
        while (_time.fixedTime + _time.fixedDeltaTime <= _time.time + kFixedStepSlack) {
            _time.fixedTime += _time.fixedDeltaTime;
            ++_time.fixedStepCount;
            _time.inFixedStep = true;
            // FixedUpdate and the fixed routines read the step length as deltaTime; the frame's
            // own value is set after the loop.
            _time.deltaTime = _time.fixedDeltaTime;
            RunPass(kFixedPass, [](Component* c) { c->FixedUpdate(); });
            _time.inFixedStep = false;
            RunFixedRoutines();
        }
    }

    _time.deltaTime = scaled;
    // Run again because fixed updates may have added components, which thus get their Start before
    // this frame's Update.
    RunPendingStarts();
    RunPass(kUpdatePass, [](Component* c) { c->Update(); });
    RunFrameRoutines();
    RunCallbacks();
    RunPass(kLatePass, [](Component* c) { c->LateUpdate(); });
    // The size is read in each round, so a draw hook added by another one runs in the same frame.
    for (size_t i = 0; i < _drawHooks.size(); ++i) {
        auto hook = _drawHooks[i].hook;  // a hook may remove itself
        hook();
    }
    RunEndOfFrameRoutines();
    // Comes last, so objects destroyed with no delay during the frame stay usable until its other
    // work is done.
    RunDestroys(false);
}

}  // namespace engine
