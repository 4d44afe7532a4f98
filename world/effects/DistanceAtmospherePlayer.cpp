/*
 * Sets the loudness of one looping track as the product of two factors: a distance ratio,
 * refreshed from the fixed step, and a base level, refreshed when the music switch or the waiting
 * state changes. Each side stores its own factor and multiplies it by the other's last value, so
 * either can change alone. Both start at 0, so the volume set here stays 0 until both have been
 * worked out.
 */
#include "world/effects/DistanceAtmospherePlayer.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/Transform.h"
#include "foundation/SoundPlayer.h"
#include "shell/MusicSoundLoader.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

void DistanceAtmospherePlayer::RegisterTemplateType() {
    engine::ComponentFactory::Register<DistanceAtmospherePlayer>(TemplateTypeName)
        .FieldWith<std::string>("_atmospherePlayerData",
                                [](DistanceAtmospherePlayer& player, const std::string& name) {
                                    player._atmospherePlayerData = MusicSoundLoader::LoadBgmData(name);
                                })
        .Field("_audioSource", &DistanceAtmospherePlayer::_audioSource)
        .Field("_distanceLimit", &DistanceAtmospherePlayer::_distanceLimit)
        .Field("_ratioDefaulVol", &DistanceAtmospherePlayer::_ratioDefaulVol)
        .Field("gameWorldHomePageView", &DistanceAtmospherePlayer::gameWorldHomePageView);
}

void DistanceAtmospherePlayer::Start() {
    if (auto* sound = Sound::SoundPlayer::Instance()) {
        sound->IsMusicState
            .Subscribe([this](const bool& on) {
                _musicOn = on;
                ApplyVolume();
            })
            .AddTo(this);
        sound->IsMusicInWaitingTime
            .Subscribe([this](const bool& gap) {
                _inGap = gap;
                ApplyVolume();
            })
            .AddTo(this);
    }
    if (!_audioSource) return;
    _audioSource->SetClip(_atmospherePlayerData ? _atmospherePlayerData->AudioClip() : nullptr);
    _audioSource->SetLoop(true);
    _audioSource->Play();
}

void DistanceAtmospherePlayer::ApplyVolume() {
    // With music on and the default 0.4, the base is 0.4 in a gap and 0.1 outside one.
    _storeVolume = (_inGap ? 1.0f : 0.25f) * (_musicOn ? _ratioDefaulVol : 0.0f);
    if (_audioSource) _audioSource->SetVolume(_volRatioWithDistance * _storeVolume);
}

void DistanceAtmospherePlayer::FixedUpdate() {
    // Ten steps raise the counter from 0 to 10 and the next one checks, so the distance is
    // measured on every 11th fixed step.
    if (_currrentCountFlag >= COUNT_SKIP) {
        _currrentCountFlag = 0;
        CheckDistance();
    } else {
        ++_currrentCountFlag;
    }
}

void DistanceAtmospherePlayer::CheckDistance() {
    // The page makes its own avatar the world controller's own character, so that is the one to hear.
    GameController* world = GameController::Instance();
    // Without an avatar the last ratio stays in force.
    if (!world || !world->UserCharacterController) return;
    const float d =
        std::fabs(world->UserCharacterController->transform()->position().x - transform()->position().x);
    // A limit of 0 or less hears nothing, rather than dividing by it.
    const float ratio = (d > _distanceLimit || _distanceLimit <= 0) ? 0.0f : 1.0f - d / _distanceLimit;
    // Kept for ApplyVolume, which can run between two checks. At distance 2 of 5 the ratio is 0.6,
    // so a base of 0.1 plays at 0.06.
    _volRatioWithDistance = ratio;
    if (_audioSource) _audioSource->SetVolume(ratio * _storeVolume);
}
