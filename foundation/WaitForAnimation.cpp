#include "foundation/WaitForAnimation.h"

namespace Utils {

namespace {

engine::Routine Waiting(WaitForAnimation wait) {
    while (wait.keepWaiting()) co_await engine::NextFrame();
}

}  // namespace

WaitForAnimation::WaitForAnimation(engine::Animator* animator, int layerNo)
    : m_animator(animator), m_layerNo(layerNo) {
    if (animator) m_lastStateHash = animator->GetCurrentAnimatorStateInfo(layerNo).fullPathHash;
}

void WaitForAnimation::Init(engine::Animator* animator, int layerNo, int hash) {
    m_animator = animator;
    m_layerNo = layerNo;
    m_lastStateHash = hash;
    _waitedOneFrame = false;
    _checked = false;
}

bool WaitForAnimation::keepWaiting() {
    if (!m_animator) return false;
    if (!_waitedOneFrame) {
        _waitedOneFrame = true;
        return true;
    }
    const engine::AnimatorStateInfo info = m_animator->GetCurrentAnimatorStateInfo(m_layerNo);
    // A state that began since the wait was made is the one to wait on. Only at the first look: the engine
    // enters a state at time 0 exactly, so later a state seen at 0 is one the layer moved on to.
    if (!_checked && info.normalizedTime == 0) m_lastStateHash = info.fullPathHash;
    _checked = true;
    return info.fullPathHash == m_lastStateHash && info.normalizedTime < 1;
}

WaitForAnimation::operator engine::Routine() const {
    return Waiting(*this);
}

}  // namespace Utils
