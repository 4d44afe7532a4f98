#pragma once
// What hangs off a riding character: the mount (a boat or a riding animal) with its own copy of the
// rider's paper-doll, and the fishing rod a boat carries, whose line length follows the cast.

#include <cstdint>
#include <memory>
#include <string>

#include "characters/AvatarView.h"
#include "characters/AvatarViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "net/Domain/Fishing/FishingLine.h"
#include "net/Domain/UserProfile/UserProfile.h"

// The rod's line: its resting length and the sweeps of a cast.
class ExtraMountHelper : public engine::Cloneable<ExtraMountHelper> {
public:
    static constexpr const char* TemplateTypeName = "ExtraMountHelper";

    float _normalBoatRotDefaultLenght = 0.14f;
    engine::Ref<engine::SpriteRenderer> _imageOfRod;
    engine::Ref<engine::Animator> _extraAnimator;
    float LengthOfLineExtend = 0;
    int32_t CurrentPoseOfLineExtend = 0;

    engine::Animator* ExtraAnimator() const { return _extraAnimator.Get(); }
    float RestingLength() const { return _normalBoatRotDefaultLenght; }

    // Keeps the line's width.
    void UpdateLenghtForRod(float length);
    float LineLength() const;
    // Animation events of the rod's clips.
    void ExtendTheLineOfRod();
    void ShortentheLineOfRod();
    // Sweeps the line from `from` to `to` over `frames` animation frames; a new sweep replaces a running one.
    void SweepLength(float from, float to, int32_t frames);

    ExtraMountHelper() = default;
    ExtraMountHelper(const ExtraMountHelper& other);

protected:
    // The line starts at rest; a rod without its own line sprite reference takes the one on its object.
    void Awake() override;
    void OnDestroy() override { _sweep.Kill(); }

private:
    engine::tween::Tween _sweep;
};

// Forwards the rod's animation events from a child of the rod to its line.
class SubExtraMountHelper : public engine::Cloneable<SubExtraMountHelper> {
public:
    static constexpr const char* TemplateTypeName = "SubExtraMountHelper";
    engine::Ref<ExtraMountHelper> _extraMountHelper;

    void ExtendTheLineOfRod() {
        if (_extraMountHelper) _extraMountHelper->ExtendTheLineOfRod();
    }
    void ShortentheLineOfRod() {
        if (_extraMountHelper) _extraMountHelper->ShortentheLineOfRod();
    }
};

class MountBehaviour : public engine::Cloneable<MountBehaviour> {
public:
    static constexpr const char* TemplateTypeName = "MountBehaviour";
    // Registers the mount, the rod's line and its forwarder with the component factory.
    static void RegisterTemplateType();

    static constexpr const char* EXTRA_ITEM_PLAY_ANIMATION_STRING = "Play";
    static constexpr const char* EXTRA_ITEM_PLAYING_ANIMATION_STRING = "Playing";
    static constexpr const char* EXTRA_ITEM_COMPLETING_ANIMATION_STRING = "Completing";
    static constexpr const char* EXTRA_ITEM_PULLING_ANIMATION_STRING = "StartPull";
    static constexpr const char* EXTRA_ITEM_IDLE_ANIMATION_STRING = "Idle";
    static constexpr const char* EXTRA_ITEM_MOVE_ANIMATION_STRING = "Move";
    static constexpr const char* EXTRA_ITEM_CANCEL_ANIMATION_STRING = "Cancel";
    static constexpr const char* ROD_TEMPLATE_NAME = "Fishing_Rod_LV1";

    // Template settings.
    engine::Ref<engine::Animator> _mountAnimator;
    std::string _animationStringOfMount;
    engine::Ref<::AvatarView> _avatarView;
    bool _isAvatarSitState = false;
    int32_t _animationDurationCoefficient = 0;
    engine::Ref<engine::Transform> _transformForExtraItem;
    bool _isBoatMount = false;
    std::string SortingGroupOfTemplateName = "NONE";
    int32_t SortingGroupOfTemplateOrder = -1;

    int32_t AnimationDurationCoefficient() const { return _animationDurationCoefficient; }
    ExtraMountHelper* ExtarMountHelper() const { return _extarMountHelper.Get(); }
    bool IsPlayingAnimation() const { return _isPlayingAnimation; }
    bool IsPlayingCancelAnimation() const { return _isPlayingCancelAnimation; }
    bool IsShowingCompleteAnimation() const { return _isShowingCompleteAnimation; }

    // usingConfig plays the mount's own state, else "Idle" when isIdle, else "Move".
    void ShowMount(const Domain::UserProfile::User& user, std::shared_ptr<IAvatarViewModel> avatarViewModel,
                   int32_t layerIndex, bool usingConfig, bool isIdle, bool isCombatWeapon);

    // The rod's cast, keep-playing, pull, idle and cancel; `currentPosition` is the rod's y in world units.
    void PlayAnimationForExtraItem(const Domain::Fishing::FishingBeginResponse& beginResponse,
                                   float currentPosition);
    void ShowKeepingPlayAnimatiobForExtraItem(const Domain::Fishing::FishingDelayResponse& delayResponse,
                                              float currentPosition);
    void CompletingAnimationForExtraItem(float progress);
    void IdleAnimationForExtraItem();
    void PlayCancelAnimationForExtraItem(const ::FishingCancelResponse& cancelResponse,
                                         float currentPosition);

private:
    engine::Ref<ExtraMountHelper> _extarMountHelper;
    bool _isPlayingCancelAnimation = false;
    bool _isPlayingAnimation = false;
    bool _isShowingCompleteAnimation = false;
};
