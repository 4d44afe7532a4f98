#include "foundation/DelayAnimation.h"

#include <algorithm>
#include <string>

#include "engine/routines/Routine.h"
#include "foundation/QmDebugger.h"

namespace {

engine::Routine SwitchOnAfter(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::Seconds(seconds);
    if (object) object->SetActive(true);
}

}  // namespace

void DelayAnimation::Start() {
    // The two lists come from content: a template that pairs them badly is said once and played as far
    // as they pair.
    const size_t paired = std::min(_objectForDelay.size(), _timeDelayTIme.size());
    if (_objectForDelay.size() != _timeDelayTIme.size()) {
        QmDebugger::LogError("DelayAnimation on " + gameObject()->Name() + ": " +
                             std::to_string(_objectForDelay.size()) + " objects but " +
                             std::to_string(_timeDelayTIme.size()) + " delays; only the first " +
                             std::to_string(paired) + " are played");
    }
    for (size_t i = 0; i < paired; ++i) {
        const engine::Ref<engine::GameObject>& object = _objectForDelay[i];
        if (object) object->SetActive(false);
        StartRoutine(SwitchOnAfter(object, _timeDelayTIme[i]));
    }
}
