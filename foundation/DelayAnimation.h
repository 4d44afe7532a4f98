#pragma once
// Switches child objects on one after another: when the component starts, every object of
// _objectForDelay goes off at once and comes back on after its own number of seconds of _timeDelayTIme
// (the two lists pair up by position; a missing delay is an error of the template).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DelayAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _objectForDelay;
    std::vector<float> _timeDelayTIme;

protected:
    void Start() override;
};
