#pragma once
// One place a speech bubble may stand: a trigger rectangle that counts the other bubbles over it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"

namespace Parts::Chat {

class ColliderRectView : public engine::Cloneable<ColliderRectView>, public engine::TriggerListener2D {
public:
    static constexpr const char* TemplateTypeName = "ColliderRectView";
    static void RegisterTemplateType();

    bool IsOverlapping() const { return _countCollider > 0; }
    int32_t CountCollider() const { return _countCollider; }
    // Forgets what overlaps (a hidden rectangle hears no exits) and grows or shrinks in 0.2 s.
    void ShowHideView(bool isShow);

    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider2D& other) override;

private:
    int32_t _countCollider = 0;
};

}  // namespace Parts::Chat
