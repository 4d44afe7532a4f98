/*
 * Shows a riding character's mount and drives the line of the rod that a boat carries. ShowMount
 * dresses the rider, starts the mount's clip and, for a boat, makes a new rod and keeps a
 * reference to its ExtraMountHelper; without that reference the rod methods change nothing on
 * screen. Server responses then set the line's length and frame count on the helper, which sweeps
 * the sprite's height with one tween at a time. _isPlayingAnimation blocks a second cast until
 * IdleAnimationForExtraItem or another ShowMount clears it.
 */
#include "characters/MountBehaviour.h"

#include <algorithm>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "foundation/RuntimeUtils.h"
#include "shell/SpriteLoader.h"

namespace {

// The share of the cast already shown; a total of 0 or less from the server counts as the whole cast.
float CastShare(int32_t poseFrame, int32_t totalPoseFrame) {
    if (totalPoseFrame <= 0) return 1.0f;
    // The casts to float keep the fraction that integer division would drop: 30 of 120 gives 0.25,
    // not 0. A frame past the total, such as 150 of 120, is held at 1.
    return std::clamp(static_cast<float>(poseFrame) / static_cast<float>(totalPoseFrame), 0.0f, 1.0f);
}

}  // namespace

// The sweep is left out on purpose of the list: a copy starts with no tween of its own, so killing
// its sweep cannot stop the source's.
ExtraMountHelper::ExtraMountHelper(const ExtraMountHelper& other)
    : Cloneable(other),
      _normalBoatRotDefaultLenght(other._normalBoatRotDefaultLenght),
      _imageOfRod(other._imageOfRod),
      _extraAnimator(other._extraAnimator),
      LengthOfLineExtend(other.LengthOfLineExtend),
      CurrentPoseOfLineExtend(other.CurrentPoseOfLineExtend) {}

void ExtraMountHelper::Awake() {
    if (!_imageOfRod)
        _imageOfRod = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    if (!_extraAnimator) _extraAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    // Has to follow the sprite lookup, because without a sprite the call returns and the resting
    // length would not be applied.
    UpdateLenghtForRod(_normalBoatRotDefaultLenght);
}

void ExtraMountHelper::UpdateLenghtForRod(float length) {
    if (!_imageOfRod) return;
    _imageOfRod->SetSize({_imageOfRod->size().x, length});
}

float ExtraMountHelper::LineLength() const {
    return _imageOfRod ? _imageOfRod->size().y : 0.0f;
}

// The old tween is killed first, or two tweens would write the height in turn. The start length is
// set at once, so a call with equal ends and 0 frames works as a plain "set the length".
void ExtraMountHelper::SweepLength(float from, float to, int32_t frames) {
    _sweep.Kill();
    UpdateLenghtForRod(from);
    // A negative frame count becomes a duration of 0.
    const float seconds =
        static_cast<float>(std::max(frames, 0)) * Utilities::RuntimeUtils::TIME_FOR_ONE_FRAME;
    // The callback holds a Ref and tests it on each update, so a tween that outlives the rod does
    // not write to a destroyed object.
    engine::Ref<ExtraMountHelper> self(this);
    _sweep = engine::tween::To(from, to, seconds, [self](float length) {
                 if (self) self->UpdateLenghtForRod(length);
             }).SetLink(this);
}

// Uses the length and frame count that the cast stored on the helper, so both must be set before
// the clip that fires this event is played.
void ExtraMountHelper::ExtendTheLineOfRod() {
    SweepLength(_normalBoatRotDefaultLenght, LengthOfLineExtend, CurrentPoseOfLineExtend);
}

void ExtraMountHelper::ShortentheLineOfRod() {
    // A sweep left running would stretch the line again right after the reset below.
    _sweep.Kill();
    UpdateLenghtForRod(_normalBoatRotDefaultLenght);
}

void MountBehaviour::RegisterTemplateType() {
    engine::ComponentFactory::Register<MountBehaviour>(TemplateTypeName)
        .Field("_mountAnimator", &MountBehaviour::_mountAnimator)
        .Field("_animationStringOfMount", &MountBehaviour::_animationStringOfMount)
        .Required("_avatarView", &MountBehaviour::_avatarView)
        .Field("_isAvatarSitState", &MountBehaviour::_isAvatarSitState)
        .Field("_animationDurationCoefficient", &MountBehaviour::_animationDurationCoefficient)
        .Field("_transformForExtraItem", &MountBehaviour::_transformForExtraItem)
        .Field("_isBoatMount", &MountBehaviour::_isBoatMount)
        .Field("SortingGroupOfTemplateName", &MountBehaviour::SortingGroupOfTemplateName)
        .Field("SortingGroupOfTemplateOrder", &MountBehaviour::SortingGroupOfTemplateOrder);
    engine::ComponentFactory::Register<ExtraMountHelper>(ExtraMountHelper::TemplateTypeName)
        .Field("_normalBoatRotDefaultLenght", &ExtraMountHelper::_normalBoatRotDefaultLenght)
        .Field("_imageOfRod", &ExtraMountHelper::_imageOfRod)
        .Field("_extraAnimator", &ExtraMountHelper::_extraAnimator);
    engine::ComponentFactory::Register<SubExtraMountHelper>(SubExtraMountHelper::TemplateTypeName)
        .Field("_extraMountHelper", &SubExtraMountHelper::_extraMountHelper);
}

void MountBehaviour::ShowMount(const Domain::UserProfile::User& user,
                               std::shared_ptr<IAvatarViewModel> avatarViewModel, int32_t layerIndex,
                               bool usingConfig, bool isIdle, bool isCombatWeapon) {
    if (_avatarView) {
        // A mount whose template lists no parts for its rider draws the standard six under the rider node.
        _avatarView->BuildStandardParts(nullptr);
        // The view model is moved into the view here, so avatarViewModel must not be used further
        // down.
        _avatarView->Bind(std::move(avatarViewModel), isCombatWeapon,
                          user.UserProfile ? user.UserProfile->CombatDataModel : nullptr);
        if (_isAvatarSitState) _avatarView->LoadSitStates();
    }
    if (_mountAnimator) {
        _mountAnimator->Play(usingConfig ? std::string_view(_animationStringOfMount)
                                         : std::string_view(isIdle ? EXTRA_ITEM_IDLE_ANIMATION_STRING
                                                                   : EXTRA_ITEM_MOVE_ANIMATION_STRING));
    }
    if (_isBoatMount) {
        const engine::Template rod = SpriteLoader::Instance().LoadMountObject(ROD_TEMPLATE_NAME);
        if (_transformForExtraItem) {
            // Clears the rod of an earlier call, so showing the boat again does not pile up rods
            // under the same transform.
            for (const auto& child : _transformForExtraItem->gameObject()->children())
                engine::Object::Destroy(child.get());
            // Reset before the template is checked: if the rod fails to load, the rod methods find
            // no line and return instead of using the old one.
            _extarMountHelper = {};
            if (rod) {
                engine::GameObject* made = scene()->Instantiate(rod, _transformForExtraItem.Get());
                made->transform()->SetLocalPosition({0, 0, 0});
                made->transform()->SetLocalRotationZ(0);
                _extarMountHelper =
                    engine::Ref<ExtraMountHelper>(made->GetComponentInChildren<ExtraMountHelper>());
                if (_extarMountHelper && _extarMountHelper->ExtraAnimator()) {
                    _extarMountHelper->ExtraAnimator()->Play(EXTRA_ITEM_IDLE_ANIMATION_STRING);
                }
            }
        }
        if (_avatarView) _avatarView->LoadBoatingStates();
    } else if (_avatarView) {
        _avatarView->LoadSitStates();
    }
    // A newly shown mount accepts a cast again, even if the previous one never went back to idle.
    _isPlayingAnimation = false;
    gameObject()->layer = layerIndex;
}

void MountBehaviour::PlayAnimationForExtraItem(const Domain::Fishing::FishingBeginResponse& beginResponse,
                                               float currentPosition) {
    ExtraMountHelper* line = _extarMountHelper.Get();
    // A begin response that comes while a cast is already showing is dropped whole, its length
    // included.
    if (!line || !line->ExtraAnimator() || _isPlayingAnimation) return;
    _isPlayingCancelAnimation = false;
    _isPlayingAnimation = true;
    _isShowingCompleteAnimation = true;
    // The response gives the line's end in hundredths of a world unit. With the rod at y 1.5 and
    // an end of -250, the length is 1.5 + 2.5 = 4.0.
    const float length = currentPosition - static_cast<float>(beginResponse.PositionYEndOfTheLine) / 100;
    line->LengthOfLineExtend = length;
    line->CurrentPoseOfLineExtend = beginResponse.PoseFrame;
    // A cast seen from its first frame plays the full clip and leaves the line to the clip's
    // extend event, which reads the two values stored above.
    if (beginResponse.PoseFrame == beginResponse.TotalPoseFrame) {
        line->ExtraAnimator()->Play(EXTRA_ITEM_PLAY_ANIMATION_STRING);
        return;
    }
    line->ExtraAnimator()->Play(EXTRA_ITEM_PLAYING_ANIMATION_STRING);
    const float c = CastShare(beginResponse.PoseFrame, beginResponse.TotalPoseFrame);
    // A cast joined midway starts partly extended, PoseFrame acting as the frames still to run.
    // For length 4.0 and 30 of 120 frames, c is 0.25, so the line grows from 3.0 to 4.0 over 30
    // frames. The max keeps the start from dropping below the resting length.
    line->SweepLength(std::max(line->RestingLength(), length - length * c), length, beginResponse.PoseFrame);
}

void MountBehaviour::ShowKeepingPlayAnimatiobForExtraItem(
    const Domain::Fishing::FishingDelayResponse& delayResponse, float currentPosition) {
    ExtraMountHelper* line = _extarMountHelper.Get();
    if (!line || !line->ExtraAnimator() || _isPlayingAnimation) return;
    _isPlayingCancelAnimation = false;
    _isPlayingAnimation = true;
    _isShowingCompleteAnimation = true;
    // With 0 frames, an extend event would also put the line at full length without a visible
    // sweep.
    line->CurrentPoseOfLineExtend = 0;
    const float length = currentPosition - static_cast<float>(delayResponse.PositionYEndOfTheLine) / 100;
    line->LengthOfLineExtend = length;
    line->ExtraAnimator()->Play(EXTRA_ITEM_PLAYING_ANIMATION_STRING);
    line->SweepLength(length, length, 0);
}

void MountBehaviour::CompletingAnimationForExtraItem(float progress) {
    ExtraMountHelper* line = _extarMountHelper.Get();
    if (!line) return;
    // Called repeatedly with growing progress, but the pull clip must start once, or each call
    // would restart it. The flag is set again by the next cast or keep-playing call.
    if (_isShowingCompleteAnimation) {
        _isShowingCompleteAnimation = false;
        if (line->ExtraAnimator()) line->ExtraAnimator()->Play(EXTRA_ITEM_PULLING_ANIMATION_STRING);
    }
    // The length falls in step with progress: for a 4.0 line, 0.25 gives 3.0 and 1 gives 0, which
    // is below the resting length until the idle call restores it.
    line->SweepLength((1 - progress) * line->LengthOfLineExtend, (1 - progress) * line->LengthOfLineExtend,
                      0);
}

void MountBehaviour::IdleAnimationForExtraItem() {
    // Both flags are cleared before the rod is checked, so the state is reset even when there is
    // no rod to animate.
    _isPlayingCancelAnimation = false;
    _isPlayingAnimation = false;
    ExtraMountHelper* line = _extarMountHelper.Get();
    if (!line || !line->ExtraAnimator()) return;
    line->ExtraAnimator()->Play(EXTRA_ITEM_IDLE_ANIMATION_STRING);
    line->ShortentheLineOfRod();
}

void MountBehaviour::PlayCancelAnimationForExtraItem(const ::FishingCancelResponse& cancelResponse,
                                                     float currentPosition) {
    ExtraMountHelper* line = _extarMountHelper.Get();
    if (!line || !line->ExtraAnimator() || _isPlayingCancelAnimation) return;
    // Repeated cancels are ignored from here on. _isPlayingAnimation is left as it is, so after a
    // cast the idle call still has to follow before a new one can start.
    _isPlayingCancelAnimation = true;
    const float length = currentPosition - static_cast<float>(cancelResponse.PositionYEndOfTheLine) / 100;
    line->CurrentPoseOfLineExtend = cancelResponse.PoseFrame;
    line->ExtraAnimator()->Play(EXTRA_ITEM_PLAYING_ANIMATION_STRING);
    const float c = CastShare(cancelResponse.PoseFrame, cancelResponse.TotalPoseFrame);
    // Runs the cast backwards from where it stood: for length 4.0 and 30 of 120 frames the line
    // shrinks from 1.0 to its resting length over 30 frames.
    line->SweepLength(c * length, line->RestingLength(), cancelResponse.PoseFrame);
}
