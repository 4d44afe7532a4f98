// The rooms' ambient sound: its volume by the music setting, the music's gaps and the fade; the day and
// night cross-fade step by step; a remote track that never comes; and the sound heard by distance.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "foundation/SoundPlayer.h"
#include "world/GameController.h"
#include "world/effects/AtmospherePlayer.h"
#include "world/effects/DistanceAtmospherePlayer.h"

namespace {

std::shared_ptr<Sound::BgmData> Track(const char* name) {
    auto track = std::make_shared<Sound::BgmData>();
    track->LocalAudioClip = engine::audio::AudioClip::Create(name, 1, 8000, std::vector<float>(800, 0.1f));
    return track;
}

class Ambience : public ::testing::Test {
protected:
    void SetUp() override {
        world = scene.CreateObject("GameController")->AddComponent<GameController>();
        sound = scene.CreateObject("Sound")->AddComponent<Sound::SoundPlayer>();
        ASSERT_EQ(Sound::SoundPlayer::Instance(), sound);
        // The flags are set by hand here; the player's own music does not run.
        sound->SetEnabled(false);
        sound->IsMusicState.SetValue(true);
        sound->IsMusicInWaitingTime.SetValue(true);
    }

    AtmospherePlayer* MakePlayer(bool withNight) {
        auto* object = scene.CreateObject("Ambience");
        object->SetActive(false);
        auto* player = object->AddComponent<AtmospherePlayer>();
        player->_audioSource = source = object->AddComponent<engine::audio::AudioSource>();
        player->_atmospherePlayerData = dayTrack;
        if (withNight) player->_atmospherePlayerDataNight = nightTrack;
        object->SetActive(true);
        return player;
    }

    engine::Scene scene;
    GameController* world = nullptr;
    Sound::SoundPlayer* sound = nullptr;
    engine::audio::AudioSource* source = nullptr;
    std::shared_ptr<Sound::BgmData> dayTrack = Track("day");
    std::shared_ptr<Sound::BgmData> nightTrack = Track("night");
};

TEST_F(Ambience, VolumeFollowsTheMusicSettingTheGapsAndTheFade) {
    auto* player = MakePlayer(false);
    scene.Step(0.1f);
    ASSERT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), dayTrack->AudioClip());
    EXPECT_TRUE(source->loop());
    struct Case {
        bool musicOn, inGap;
        float fade, volume;
    };
    const Case cases[] = {
        {true, true, 1, 0.4f},    {true, false, 1, 0.1f},     {false, true, 1, 0},    {false, false, 1, 0},
        {true, true, 0.5f, 0.2f}, {true, false, 0.5f, 0.05f}, {false, true, 0.5f, 0},
    };
    for (const auto& c : cases) {
        player->_soundVolumeForFade = c.fade;
        // Each flag's change alone applies the volume.
        sound->IsMusicState.SetValue(!c.musicOn);
        sound->IsMusicInWaitingTime.SetValue(c.inGap);
        sound->IsMusicState.SetValue(c.musicOn);
        EXPECT_NEAR(source->volume(), c.volume, 1e-6) << c.musicOn << c.inGap << c.fade;
    }
    player->StopATM();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(sound->IsMusicState.HasObservers());
}

TEST_F(Ambience, NightTrackCrossFadesInTwentyOneStepsOutAndTwentyIn) {
    world->IsNightProperty.SetValue(true);
    MakePlayer(true);
    // Frames of 0.25 s: every 0.2 s wait of the fade takes one frame.
    std::vector<float> volumes;
    std::vector<bool> night;
    auto frame = [&] {
        scene.Step(0.25f);
        volumes.push_back(source->volume());
        night.push_back(source->clip() == nightTrack->AudioClip());
    };
    frame();
    // Full at once, then down by 0.05 a frame: frame k (from 0) hears 1 - 0.05 k of 0.4.
    EXPECT_NEAR(volumes[0], 0.4f, 1e-4);
    EXPECT_TRUE(night[0]);
    for (int i = 0; i < 45; ++i) frame();
    EXPECT_NEAR(volumes[1], 0.4f * 0.95f, 1e-4);
    EXPECT_NEAR(volumes[19], 0.4f * 0.05f, 1e-4);
    // 21 waits out (frames 0 to 20), the restart in frame 21, then 20 waits back to full.
    EXPECT_NEAR(volumes[20], 0.0f, 1e-6);
    EXPECT_NEAR(volumes[21], 0.0f, 1e-6);
    EXPECT_NEAR(volumes[22], 0.4f * 0.05f, 1e-4);
    EXPECT_NEAR(volumes[40], 0.4f * 0.95f, 1e-4);
    EXPECT_NEAR(volumes[41], 0.4f, 1e-4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(night.back());

    // Day comes while a second change is already on its way: one fade, ending on the last flag's track.
    world->IsNightProperty.SetValue(false);
    for (int i = 0; i < 5; ++i) frame();
    world->IsNightProperty.SetValue(true);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_NEAR(volumes.back(), 0.4f * (1 - 0.05f * 5), 1e-4);  // restarted from full, not stacked
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(night.back());
    EXPECT_NEAR(volumes.back(), 0.4f, 1e-4);
}

TEST_F(Ambience, ARemoteDayTrackThatNeverComesLeavesItSilent) {
    auto* object = scene.CreateObject("Ambience");
    object->SetActive(false);
    auto* player = object->AddComponent<AtmospherePlayer>();
    player->_audioSource = source = object->AddComponent<engine::audio::AudioSource>();
    player->_isRemoteData = true;
    player->_atmospherePlayerDataString = "Nowhere_Wind";
    object->SetActive(true);
    for (int i = 0; i < 30; ++i) scene.Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(sound->IsMusicState.HasObservers());
}

class DistanceAmbience : public Ambience {
protected:
    void SetUp() override {
        Ambience::SetUp();
        auto* object = scene.CreateObject("Water");
        object->transform()->SetPosition({10, 2, 0});
        object->SetActive(false);
        player = object->AddComponent<DistanceAtmospherePlayer>();
        player->_audioSource = source = object->AddComponent<engine::audio::AudioSource>();
        player->_atmospherePlayerData = dayTrack;
        player->_distanceLimit = 4;
        object->SetActive(true);
        avatar = scene.CreateObject("Avatar")->AddComponent<UserCharacterController>();
    }
    void Own() { world->UserCharacterController = avatar; }

    DistanceAtmospherePlayer* player = nullptr;
    UserCharacterController* avatar = nullptr;
};

TEST_F(DistanceAmbience, VolumeIsTheHorizontalDistanceRatioOfTheStoredVolume) {
    scene.Step(0.01f);
    ASSERT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0);  // silent until the first check
    EXPECT_FLOAT_EQ(player->_storeVolume, 0.4f);

    // Nobody to hear it: nothing changes.
    player->CheckDistance();
    EXPECT_FLOAT_EQ(player->_volRatioWithDistance, 0);
    Own();
    struct Case {
        engine::Vector3 at;
        float ratio;
    };
    const Case cases[] = {
        {{10, 2, 0}, 1}, {{12, 2, 0}, 0.5f},  {{7, -5, 0}, 0.25f},
        {{14, 2, 0}, 0}, {{14.01f, 2, 0}, 0}, {{10, 9, 0}, 1},  // straight above, on another floor
    };
    for (const auto& c : cases) {
        avatar->transform()->SetPosition(c.at);
        player->CheckDistance();
        EXPECT_NEAR(player->_volRatioWithDistance, c.ratio, 1e-5) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(source->volume(), c.ratio * 0.4f, 1e-5);
    }
    // The music setting and the gaps scale what the distance lets through.
    avatar->transform()->SetPosition({12, 2, 0});
    player->CheckDistance();
    sound->IsMusicInWaitingTime.SetValue(false);
    EXPECT_NEAR(source->volume(), 0.5f * 0.1f, 1e-6);
    sound->IsMusicState.SetValue(false);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(DistanceAmbience, ChecksOnEveryEleventhFixedStep) {
    Own();
    const float fixed = engine::Time::fixedDeltaTime();
    avatar->transform()->SetPosition({10, 2, 0});
    for (int i = 0; i < 10; ++i) scene.Step(fixed);
    EXPECT_FLOAT_EQ(player->_volRatioWithDistance, 0);
    scene.Step(fixed);
    EXPECT_FLOAT_EQ(player->_volRatioWithDistance, 1);
    avatar->transform()->SetPosition({12, 2, 0});
    for (int i = 0; i < 10; ++i) scene.Step(fixed);
    EXPECT_FLOAT_EQ(player->_volRatioWithDistance, 1);
    scene.Step(fixed);
    EXPECT_FLOAT_EQ(player->_volRatioWithDistance, 0.5f);
}

}  // namespace
