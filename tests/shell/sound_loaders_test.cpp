// The sound loaders answer from the shared sound cache under their own keys.
#include <gtest/gtest.h>

#include "shell/CommonSeSoundCache.h"
#include "shell/CommonSeSoundLoader.h"
#include "shell/MusicSoundLoader.h"
#include "tests/shell/GameContentFixture.h"

namespace {

std::shared_ptr<engine::audio::AudioClip> Clip(std::string name) {
    return engine::audio::AudioClip::Create(std::move(name), 1, 1000, std::vector<float>(10, 0.1f));
}

TEST(SoundLoadersTest, EachKindHasItsKeyAndADestroyedClipIsGone) {
    CommonSeSoundCache& cache = CommonSeSoundCache::Instance();
    auto click = Clip("click"), wind = Clip("wind"), town = Clip("town");
    cache.Add("click", click);
    cache.Add("atm_wind", wind);
    cache.Add("music_town", town);
    EXPECT_EQ(CommonSeSoundLoader::LoadSFXAudioClip("click"), click);
    EXPECT_EQ(MusicSoundLoader::LoadATMAudioClip("wind"), wind);
    EXPECT_EQ(MusicSoundLoader::LoadMusicAudioClip("town"), town);
    EXPECT_EQ(MusicSoundLoader::LoadMusicAudioClip("wind"), nullptr);
    EXPECT_EQ(MusicSoundLoader::LoadATMAudioClip("town"), nullptr);
    EXPECT_EQ(CommonSeSoundLoader::LoadSFXAudioClip("music_town"), town);  // effects use the bare name

    auto louder = Clip("click");
    cache.Add("click", louder);
    EXPECT_EQ(CommonSeSoundLoader::LoadSFXAudioClip("click"), louder);
    engine::Object::Destroy(louder.get());
    EXPECT_EQ(CommonSeSoundLoader::LoadSFXAudioClip("click"), nullptr);
}

}  // namespace

namespace {

class SoundBundlesTest : public shelltest::GameContentTest {};

TEST_F(SoundBundlesTest, ClipsComeFromTheirBundlesUnderTheirKeys) {
    const auto bell = CommonSeSoundLoader::LoadSFXAudioClip("bell");
    const auto bellMusic = MusicSoundLoader::LoadMusicAudioClip("bell");
    const auto wind = MusicSoundLoader::LoadATMAudioClip("wind");
    ASSERT_TRUE(bell && bellMusic && wind);
    EXPECT_NE(bell, bellMusic);  // one name, two keys in the one cache
    EXPECT_EQ(bell, ContentBundleManager::LoadAudioClipFromContentBundle("sound/sfx", "bell"));
    EXPECT_EQ(CommonSeSoundCache::Instance().Get("music_bell"), bellMusic);
    EXPECT_EQ(CommonSeSoundCache::Instance().Get("atm_wind"), wind);
    EXPECT_EQ(MusicSoundLoader::LoadATMAudioClip("bell"), nullptr);
    EXPECT_EQ(MusicSoundLoader::LoadBgmData(""), nullptr);
    EXPECT_EQ(MusicSoundLoader::LoadBgmData("Town"), nullptr);
}

}  // namespace
