#pragma once
// The reeling mini-game of the header bar: the player holds the pointer to lift the catch box against its
// fall while the fish icon moves to where the server says. The header holds it and hands it out.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class FisingReelBehaviour : public engine::Cloneable<FisingReelBehaviour> {
public:
    static constexpr const char* TemplateTypeName = "FisingReelBehaviour";
    static void RegisterTemplateType();

    engine::Ref<engine::GameObject> _groupReeling;
    engine::Ref<engine::RectTransform> _transformOfFishingMoving;
    engine::Ref<engine::Transform> _transformFishIcon;
    engine::Ref<engine::Transform> _transformFishingRodSub;
    engine::Ref<engine::Transform> _transformPerfectText;
    engine::Ref<engine::ui::Image> _imageProgressBar;
    engine::Ref<engine::GameObject> _fishngItemGroup;
    float _speedOfProgessBox = 100;
    float _speedOfRodRotate = 40;
    float _speedOfRodRotateFwd = 40;
    engine::Vector2 _sizeOfFishingBar{15, 40};
    engine::Vector2 _rangeForBar{0, 154};

    // Hides the fishing items whatever the flag says: the boat's fishing button stays hidden.
    void UpdateFishingButton(bool isEnable);
    void StartReelFishing();
    // Moves the fish icon to `fishY` when it changed; `progress` is not shown.
    void UpdateProgress(float fishY, float progress);
    void ResetUI(bool caught);

    bool IsStartReel() const { return _isStartReel; }
    bool IsPressingDown() const { return _isPressingDown; }
    bool IsBouncing() const { return _stillNotJump; }
    float CurrentSpeedOfProgessBox() const { return _currentSpeedOfProgessBox; }

    FisingReelBehaviour() = default;
    FisingReelBehaviour(const FisingReelBehaviour& other);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StopBounce();
    float TopOfBox() const { return _rangeForBar.y - _sizeOfFishingBar.y; }

    bool _isStartReel = false;
    bool _isPressingDown = false;
    // A bounce has started and not been ended by a release.
    bool _stillNotJump = false;
    bool _allowToJump = false;
    float _currentProgesBoxPosition = 0;
    float _currentSpeedOfProgessBox = 100;
    float _currentFishStart = 0;
    engine::tween::Sequence _sequenceForJump;
    engine::tween::Tween _tweenLoopSendFishReel;
    engine::tween::Tween _tweenFishIcon;
};
