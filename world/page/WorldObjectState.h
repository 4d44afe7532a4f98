#pragma once
// The toggled or animated state of a lamp (and of other furniture with extra sprites), and the sorting of
// those extra sprites and particles against the furniture's own sprite.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"

// A sprite drawn OrderPlus steps above its furniture.
struct OrderSprite {
    int32_t OrderPlus = 0;
    engine::Ref<engine::SpriteRenderer> SpriteRendererWillChangeOrder;
};

// A particle renderer drawn OrderPlus steps above its furniture.
struct OrderParticleSystem {
    int32_t OrderPlus = 0;
    engine::Ref<engine::ParticleSystem> ParticleSystemWillChangeOrder;
};

class WorldObjectState : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "WorldObjectState";
    // Registers this component and its two records with content; once at start-up.
    static void RegisterTemplateType();

    const std::string ANIMATION_OPEN = "Open_State";
    const std::string ANIMATION_CLOSE = "Close_State";
    const std::string ANIMATION_OPEN_IDLE = "OpenIdle_State";
    const std::string ANIMATION_CLOSE_IDLE = "CloseIdle_State";

    // Set in the template.
    std::vector<engine::Ref<engine::GameObject>> ObjectsShowWhenOn;
    std::vector<engine::Ref<engine::GameObject>> ObjectsShowWhenOff;
    bool _isAnimaitonState = false;
    engine::Ref<engine::Animator> _animatorOfStateChange;
    engine::Ref<engine::SpriteRenderer> _furnitureRenderer;
    std::vector<OrderSprite> _orderSprites;
    std::vector<OrderParticleSystem> _orderParticleSystems;

    // Every extra renderer takes the furniture's layer and its order plus the record's offset.
    void UpdateOrder();
    void CallUpdateOrder() { UpdateOrder(); }
    // On and off only switch when the state changes, so a repeated state plays nothing twice; `isInit`
    // jumps to the idle look instead of playing the change.
    void ShowStateOn(bool isInit);
    void ShowStateOff(bool isInit);

    bool IsStateClose() const { return _isStateClose; }

private:
    bool _isStateClose = true;
};
