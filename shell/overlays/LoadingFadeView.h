#pragma once
// The animated cover shown while the player walks out of a public room into the next one; hidden when the
// join answer arrives, then switched off a second later.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/graphics/Animator.h"
#include "engine/tween/Tween.h"
#include "foundation/NodeFactory.h"

class LoadingFadeView : public engine::Component {
public:
    static constexpr const char* SHOW_LOADING_ANIMATION_STRING_FORMAT = "Play_{0}";
    static constexpr const char* HIDE_LOADING_ANIMATION_STRING_FORMAT = "Hide_{0}";
    // Real seconds from Hide to the switch-off.
    float disableDelay = 1.0f;

    engine::Ref<NodeFactory> _loadingGroupAPartsNode;
    engine::Ref<engine::Animator> _loadingAnimator;

    void Show();
    void Hide();
    void DisableLoading();

private:
    void SetPartActive(bool active);
    std::optional<engine::tween::Tween> tweenDelay;
};
