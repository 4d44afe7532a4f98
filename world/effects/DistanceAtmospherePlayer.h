#pragma once
// One ambient track played from a point of the room, louder as the own avatar comes closer along the
// floor (height plays no part), silent beyond its limit.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "foundation/BgmData.h"

class GameWorldHomePageView;

class DistanceAtmospherePlayer : public engine::Cloneable<DistanceAtmospherePlayer> {
public:
    static constexpr const char* TemplateTypeName = "DistanceAtmospherePlayer";
    static void RegisterTemplateType();

    static constexpr int COUNT_SKIP = 10;

    std::shared_ptr<Sound::BgmData> _atmospherePlayerData;
    engine::Ref<engine::audio::AudioSource> _audioSource;
    float _distanceLimit = 5;
    float _ratioDefaulVol = 0.4f;
    engine::Ref<GameWorldHomePageView> gameWorldHomePageView;
    float _volRatioWithDistance = 0;
    float _storeVolume = 0;
    int _currrentCountFlag = 0;

    void CheckDistance();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ApplyVolume();

    bool _musicOn = false;
    bool _inGap = false;
};
