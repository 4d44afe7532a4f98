#pragma once
// Switches child objects on one after another: when the component starts, every object of
// _objectForDelay goes off at once and comes back on after its own number of seconds of _timeDelayTIme
// (the two lists pair up by position; when a template gives lists of different lengths, only the pairs
// are played and the template is named in the log).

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
