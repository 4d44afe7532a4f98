/*
 * Counts the speech bubbles that overlap one rectangle, up on trigger entry and down on exit, so
 * that callers can tell whether the place is taken.
 */
#include "characters/ColliderRectView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "social/ChatBubbleView.h"

namespace Parts::Chat {

void ColliderRectView::RegisterTemplateType() {
    engine::ComponentFactory::Register<ColliderRectView>(TemplateTypeName);
}

void ColliderRectView::ShowHideView(bool isShow) {
    _countCollider = 0;
    gameObject()->SetActive(isShow);
    // Ends a scale tween still running, or a show soon after a hide would have two of them pulling
    // at the same scale.
    engine::tween::KillTweensOf(transform());
    engine::tween::ScaleY(transform(), isShow ? 1.0f : 0.0f, 0.2f);
}

namespace {
// Only another character's speech bubble takes a slot; other slots and bodies do not.
bool IsBubble(const engine::Collider2D& other) {
    return other.isTrigger && other.gameObject()->GetComponent<ChatBubbleView>() != nullptr;
}
}  // namespace

void ColliderRectView::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsBubble(other)) return;
    ++_countCollider;
}

void ColliderRectView::OnTriggerExit(engine::Collider2D& other) {
    if (!IsBubble(other)) return;
    // An exit can belong to a bubble counted before the last reset, so the count stops at zero.
    if (_countCollider > 0) --_countCollider;
}

}  // namespace Parts::Chat
