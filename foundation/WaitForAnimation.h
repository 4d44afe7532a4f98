#pragma once
// A wait that lasts while an animator layer plays one state: from the state the layer is in when the wait
// is made (or a hash given to Init) until that state has played to its end (normalised time 1) or the
// layer has left it. One frame passes in any case.
//
//     animator->Play("LootHideByClick", 0, 0.0f);
//     co_await Utils::WaitForAnimation(animator, 0);

#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/routines/Routine.h"

namespace Utils {

class WaitForAnimation {
public:
    WaitForAnimation(engine::Animator* animator, int layerNo);
    // Waits on the state with full-path hash `hash` instead.
    void Init(engine::Animator* animator, int layerNo, int hash);

    // Asked once a frame, first when awaited: true while the wait goes on.
    bool keepWaiting();

    // The wait as a routine: asked at once, then once a frame after the updates.
    operator engine::Routine() const;  // NOLINT(google-explicit-constructor): co_await takes it as it is

private:
    engine::Ref<engine::Animator> m_animator;
    int m_lastStateHash = 0;
    int m_layerNo = 0;
    bool _waitedOneFrame = false;
    bool _checked = false;
};

}  // namespace Utils
