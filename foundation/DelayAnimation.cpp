#include "foundation/DelayAnimation.h"

#include "engine/routines/Routine.h"

namespace {

engine::Routine SwitchOnAfter(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::Seconds(seconds);
    if (object) object->SetActive(true);
}

}  // namespace

void DelayAnimation::Start() {
    for (size_t i = 0; i < _objectForDelay.size(); ++i) {
        const engine::Ref<engine::GameObject>& object = _objectForDelay[i];
        const float delay = _timeDelayTIme.at(i);
        if (object) object->SetActive(false);
        StartRoutine(SwitchOnAfter(object, delay));
    }
}
