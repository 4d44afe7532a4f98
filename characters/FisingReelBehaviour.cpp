/*
 * Runs the reeling game from frame to frame. StartReelFishing resets the display and opens the
 * game, Update then moves the catch box and the rod by the pointer, and ResetUI closes it again.
 * Fish positions come in separately through UpdateProgress and touch only the icon. The box is
 * moved either by Update or by the bounce sequence, and _stillNotJump decides which.
 */
#include "characters/FisingReelBehaviour.h"

#include <algorithm>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerInput.h"

void FisingReelBehaviour::RegisterTemplateType() {
    engine::ComponentFactory::Register<FisingReelBehaviour>(TemplateTypeName)
        .Field("_groupReeling", &FisingReelBehaviour::_groupReeling)
        .Field("_transformOfFishingMoving", &FisingReelBehaviour::_transformOfFishingMoving)
        .Field("_transformFishIcon", &FisingReelBehaviour::_transformFishIcon)
        .Field("_transformFishingRodSub", &FisingReelBehaviour::_transformFishingRodSub)
        .Field("_transformPerfectText", &FisingReelBehaviour::_transformPerfectText)
        .Field("_imageProgressBar", &FisingReelBehaviour::_imageProgressBar)
        .Field("_fishngItemGroup", &FisingReelBehaviour::_fishngItemGroup);
}

// Copies the template's references and tuning values. Game state and tweens start fresh, so a
// clone begins idle and does not share a running tween with its source.
FisingReelBehaviour::FisingReelBehaviour(const FisingReelBehaviour& other)
    : Cloneable(other),
      _groupReeling(other._groupReeling),
      _transformOfFishingMoving(other._transformOfFishingMoving),
      _transformFishIcon(other._transformFishIcon),
      _transformFishingRodSub(other._transformFishingRodSub),
      _transformPerfectText(other._transformPerfectText),
      _imageProgressBar(other._imageProgressBar),
      _fishngItemGroup(other._fishngItemGroup),
      _speedOfProgessBox(other._speedOfProgessBox),
      _speedOfRodRotate(other._speedOfRodRotate),
      _speedOfRodRotateFwd(other._speedOfRodRotateFwd),
      _sizeOfFishingBar(other._sizeOfFishingBar),
      _rangeForBar(other._rangeForBar) {}

void FisingReelBehaviour::OnDestroy() {
    _sequenceForJump.Kill();
    _tweenLoopSendFishReel.Kill();
    _tweenFishIcon.Kill();
}

void FisingReelBehaviour::UpdateFishingButton(bool /*isEnable*/) {
    if (_fishngItemGroup) _fishngItemGroup->SetActive(false);
}

void FisingReelBehaviour::StartReelFishing() {
    // A repeated start during a game must not throw the box back to the bottom; ResetUI makes a
    // new start possible.
    if (_isStartReel) return;
    _isStartReel = true;
    _isPressingDown = false;
    _stillNotJump = false;
    if (_groupReeling) _groupReeling->SetActive(true);
    if (_transformPerfectText) _transformPerfectText->gameObject()->SetActive(false);
    _currentProgesBoxPosition = 0;
    if (_transformOfFishingMoving) {
        _transformOfFishingMoving->sizeDelta = _sizeOfFishingBar;
        _transformOfFishingMoving->anchoredPosition = {0, 0};
    }
    if (_transformFishIcon) _transformFishIcon->SetLocalPosition({0, 0, 0});
    if (_imageProgressBar) _imageProgressBar->SetFillAmount(0);
}

void FisingReelBehaviour::UpdateProgress(float fishY, float /*progress*/) {
    // The same height again leaves the running tween alone instead of starting its half second
    // over.
    if (fishY == _currentFishStart) return;
    _currentFishStart = fishY;
    if (!_transformFishIcon) return;
    _tweenFishIcon.Kill();
    _tweenFishIcon = engine::tween::MoveLocalY(_transformFishIcon.Get(), fishY, 0.5f)
                         .SetEase(engine::tween::Ease::OutBack);
}

void FisingReelBehaviour::StopBounce() {
    _sequenceForJump.Kill();
}

void FisingReelBehaviour::Update() {
    if (!_isStartReel) return;
    if (engine::ui::Input::GetMouseButtonDown(0)) {
        _isPressingDown = true;
        // Each press and each release starts from the base speed, so the box gathers pace anew
        // after every change of direction.
        _currentSpeedOfProgessBox = _speedOfProgessBox;
        StopBounce();
    }
    if (engine::ui::Input::GetMouseButtonUp(0)) {
        _isPressingDown = false;
        _stillNotJump = false;
        _currentSpeedOfProgessBox = _speedOfProgessBox;
        StopBounce();
    }
    const float dt = engine::Time::deltaTime();
    float tilt = 0;
    float move = 0;
    if (_isPressingDown) {
        // The speed grows by a fixed step per frame. From 100, the first held frame has 110, which
        // at 0.02 s lifts the box by 2.2; the first falling frame has 115 and drops it by 2.3.
        _currentSpeedOfProgessBox += 10;
        move = _currentSpeedOfProgessBox * dt;
        tilt = _speedOfRodRotate * dt;
    } else {
        _currentSpeedOfProgessBox += 15;
        move = -_currentSpeedOfProgessBox * dt;
        // Once the box rests at the bottom the rod stops turning back.
        if (_currentProgesBoxPosition > 0) tilt = -_speedOfRodRotateFwd * dt;
    }
    if (_transformFishingRodSub) {
        _transformFishingRodSub->SetLocalRotationZ(_transformFishingRodSub->localRotationZ() + tilt);
    }
    if (!_transformOfFishingMoving) return;
    // During a bounce the sequence owns the anchored position, so writing it here would cancel the
    // hops. A press takes the box back at once.
    if (_isPressingDown || !_stillNotJump) {
        // With the default range of 154 and box height of 40, the box travels from 0 to 114.
        _currentProgesBoxPosition = std::clamp(_currentProgesBoxPosition + move, 0.0f, TopOfBox());
        _transformOfFishingMoving->anchoredPosition = {_transformOfFishingMoving->anchoredPosition.x,
                                                       _currentProgesBoxPosition};
    }
    // A box that has not yet risen above 30 does not bounce when it lands. Once earned, the
    // permission lasts until ResetUI.
    if (_currentProgesBoxPosition > 30) _allowToJump = true;
    if (_currentProgesBoxPosition <= 0 && _allowToJump && !_stillNotJump) {
        // Set before the hops are built, so the next frames at the bottom do not start another
        // sequence. The three hops shrink from 15 to 7 and take 1.5 s together.
        _stillNotJump = true;
        _sequenceForJump = engine::tween::NewSequence();
        for (float height : {15.0f, 10.0f, 7.0f}) {
            _sequenceForJump.Append(
                engine::tween::JumpAnchored(_transformOfFishingMoving.Get(), {0, 0}, height, 1, 0.5f));
        }
    }
}

void FisingReelBehaviour::ResetUI(bool caught) {
    _isStartReel = false;
    _isPressingDown = false;
    _stillNotJump = false;
    _allowToJump = false;
    StopBounce();
    _tweenLoopSendFishReel.Kill();
    if (caught && _transformPerfectText) {
        _transformPerfectText->gameObject()->SetActive(true);
        _transformPerfectText->SetLocalScale({0, 0, 0});
        engine::tween::Scale(_transformPerfectText.Get(), 1.0f, 0.5f)
            .SetEase(engine::tween::Ease::InOutBounce);
    }
    if (!_groupReeling) return;
    // The callback holds its own reference to the group and nothing of this component, and checks
    // it when the shake ends. The group is hidden only then, so the shake can be seen.
    engine::Ref<engine::GameObject> group = _groupReeling;
    engine::tween::ShakePosition(_groupReeling->transform(), 0.5f, 3, 40, 90, true).OnComplete([group] {
        if (group) group->SetActive(false);
    });
}
