/*
 * Runs coroutines through a shared RoutineState that owns the coroutine frame. Resume runs the
 * body until an awaiter calls Suspend, which hands the wait to the scene, starts an awaited
 * routine or, in stepped mode, leaves the wait for the driver. Ending and stopping both pass
 * through LetGo, which wakes the awaiting routine and then tells the owner.
 */
#include "engine/routines/Routine.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

const std::any& NoValue() {
    static const std::any none;
    return none;
}
}  // namespace

Routine Routine::promise_type::get_return_object() {
    auto created = std::make_shared<RoutineState>();
    created->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    // A raw pointer is enough, because the state owns the frame that holds this promise.
    state = created.get();
    return Routine(std::move(created));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Routine&& routine) {
    Wait wait{Wait::Kind::Routine};
    wait.routine = routine.TakeState();
    auto awaited = wait.routine;
    return {state, std::move(wait), std::move(awaited)};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
    auto awaited = handle.state();
    // Polls the other routine instead of adopting it, so stopping the waiter leaves it running. An
    // empty handle counts as finished.
    Wait wait = Until([s = awaited] { return !s || s->Finished(); });
    return {state, std::move(wait), std::move(awaited)};
}

RoutineState::~RoutineState() {
    DestroyFrame();
}

void RoutineState::DestroyFrame() {
    if (!handle) return;
    auto h = handle;
    // Cleared first, so a local's destructor that calls Stop cannot destroy the frame twice.
    handle = nullptr;
    h.destroy();  // runs the destructors of the routine's locals
}

void RoutineState::Resume() {
    if (Finished() || !handle || running) return;
    auto self = shared_from_this();  // a step may drop the last other reference
    started = true;
    running = true;
    handle.resume();
    running = false;
    if (stopped) {
        DestroyFrame();
    } else if (handle.done()) {
        Finish();
    }
}

bool RoutineState::Suspend(Wait wait) {
    if (stopped) return true;  // the frame goes when the current resume returns
    if (wait.kind == Wait::Kind::Routine) {
        auto awaited = wait.routine;
        // False makes the coroutine go on without suspending.
        if (!awaited || awaited->Finished()) return false;
        if (stepped) {
            pending = std::move(wait);
            return true;
        }
        child = awaited;
        awaited->parent = weak_from_this();
        awaited->scene = scene;
        awaited->owner = owner;
        // Runs the child inside this routine's own step. If it ends at once, LetGo sees this one
        // running and does not resume it; returning false lets it continue.
        awaited->Resume();
        if (awaited->Finished()) {
            child.reset();
            return false;
        }
        return true;
    }
    if (stepped) {
        pending = std::move(wait);
        return true;
    }
    if (!scene) scene = Scene::Current();
    if (!scene) {
        LogError("Routine has no scene to wait in");
        return true;
    }
    scene->Schedule(shared_from_this(), wait);
    return true;
}

void RoutineState::Finish() {
    done = true;
    // Locals are destroyed before the awaiting routine goes on.
    DestroyFrame();
    if (error && !stepped) LogError("Routine failed: " + DescribeError(error));
    LetGo();
}

void RoutineState::Stop() {
    if (Finished()) return;
    stopped = true;
    if (child) {
        // The inner routine stops before this frame is destroyed, with its parent link cut so that
        // it does not report back.
        auto c = std::move(child);
        c->parent.reset();
        c->Stop();
    }
    // A routine that stops itself is still executing, so Resume destroys the frame once control
    // returns there.
    if (!running) DestroyFrame();
    LetGo();
}

void RoutineState::LetGo() {
    // Whoever awaited this one goes on, as if it had simply ended.
    if (auto p = parent.lock()) {
        parent.reset();
        p->child.reset();
        if (!p->running) p->Resume();
    }
    if (owner) {
        Component* o = owner;
        owner = nullptr;
        o->ForgetRoutine(this);
    }
}

const std::any& RoutineHandle::LastValue() const {
    return _state ? _state->lastValue : NoValue();
}

RoutineStepper::RoutineStepper(Routine routine) : _state(routine.TakeState()) {
    if (_state) _state->stepped = true;
}

RoutineStepper::~RoutineStepper() {
    Release();
}

bool RoutineStepper::MoveNext() {
    if (!_state || _state->Finished()) return false;
    // Leaves a plain one-frame wait for Current when the routine ends without waiting again.
    _state->pending = NextFrame();
    _state->Resume();
    return !_state->Finished();
}

Wait RoutineStepper::Current() const {
    return _state ? _state->pending : NextFrame();
}

const std::any& RoutineStepper::LastValue() const {
    return _state ? _state->lastValue : NoValue();
}

void RoutineStepper::Release() {
    if (_state) _state->Stop();
}

}  // namespace engine
