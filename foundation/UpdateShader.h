#pragma once
// Kept on the world's templates that carry it; there is nothing for it to do at start.

#include "engine/core/Component.h"

class UpdateShader : public engine::Cloneable<UpdateShader> {
protected:
    void Start() override {}
};
