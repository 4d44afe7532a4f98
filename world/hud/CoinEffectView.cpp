#include "world/hud/CoinEffectView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "foundation/SoundPlayer.h"
#include "world/GameController.h"

void CoinEffectView::RegisterTemplateType() {
    engine::ComponentFactory::Register<CoinEffectView>(TemplateTypeName)
        .Field("_animator", &CoinEffectView::_animator)
        .Field("_speedMoving", &CoinEffectView::_speedMoving);
}

engine::Camera* CoinEffectView::MainCamera() {
    if (!_camera || !_camera->isActiveAndEnabled())
        _camera = scene() ? engine::Camera::Main(*scene()) : nullptr;
    return _camera.Get();
}

void CoinEffectView::SetMoveTo(engine::Vector3 targetOnScreen, int64_t userCoin) {
    _targetPosition = {targetOnScreen.x, targetOnScreen.y, 0};
    _allowToMoving = false;
    _userCoin = userCoin;
    _startDelay.Kill();
    if (!MainCamera()) {
        engine::pool::Despawn(gameObject());
        return;
    }
    _startDelay = engine::tween::NewSequence();
    _startDelay.AppendInterval(START_DELAY).SetLink(this).OnComplete([this] { _allowToMoving = true; });
}

void CoinEffectView::Spawn() {
    if (!_animator || _animator->layerCount() == 0) return;
    const std::string state(_animator->GetCurrentStateName(0));
    if (!state.empty()) _animator->Play(state, 0, 0.0f);
}

void CoinEffectView::FixedUpdate() {
    if (!_allowToMoving) return;
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    // Converted every step: the camera may have moved, and the coins follow the tab on the screen.
    engine::Vector3 target = camera->ScreenToWorldPoint(_targetPosition);
    target.z = 0;
    _targetPositionOnWorld = target;
    const engine::Vector3 position = transform()->position();
    const engine::Vector2 apart{target.x - position.x, target.y - position.y};
    if (apart.Magnitude() <= ARRIVAL_DISTANCE) {
        Arrive();
        return;
    }
    const engine::Vector3 way = target - position;
    const float distance = way.Magnitude();
    const float step = _speedMoving * engine::Time::fixedDeltaTime();
    transform()->SetPosition(step >= distance ? target : position + way * (step / distance));
}

void CoinEffectView::Arrive() {
    _allowToMoving = false;
    if (auto* sound = Sound::SoundPlayer::Instance())
        sound->PlayCommonSound(Sound::CommonSoundType::Loot_Coin_Click);
    const int64_t coins = _userCoin;
    engine::pool::Despawn(gameObject());
    // Every coin of a drop carries the same balance; equal values are not passed on, so the tab changes once.
    if (auto* world = GameController::Instance()) world->GoldValue.SetValue(coins);
}

void CoinEffectView::OnDisable() {
    // Back in the pool: a wait still running would let the next flight start early.
    _startDelay.Kill();
}
