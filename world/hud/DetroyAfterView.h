#pragma once
// Destroys its object a set time after it starts: for effects that play once and are not pooled.

#include "engine/core/Component.h"

class DetroyAfterView : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "DetroyAfterView";
    static void RegisterTemplateType();

    // Set in the template: seconds of game time from the start to the destruction.
    float _destroyAfterSeconds = 1.0f;

protected:
    void Start() override;
};
