// The sound loaders answer from the shared sound cache under their own keys.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "foundation/SoundManagerSystem.h"
#include "foundation/SoundPlayer.h"
#include "shell/CommonSeSoundCache.h"
#include "shell/CommonSeSoundLoader.h"
#include "shell/MusicSoundLoader.h"
#include "shell/SoundLoaders.h"
#include "tests/shell/ContentStoreFixture.h"
#include "tests/shell/GameContentFixture.h"

namespace {

// Ten samples at 1000 Hz, so 10 ms of sound. The tests compare the clips as objects, and each call
// makes a new one even for a name used before.
std::shared_ptr<engine::audio::AudioClip> Clip(std::string name) {
    return engine::audio::AudioClip::Create(std::move(name), 1, 1000, std::vector<float>(10, 0.1f));
}

// One cache holds three kinds of sound, told apart by key: effects use the bare name, ambience
// adds "atm_" and music adds "music_". Asking for music "wind" looks up "music_wind" and finds
// nothing, although "atm_wind" is there.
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

    // A second clip under the same key replaces the first.
    auto louder = Clip("click");
    cache.Add("click", louder);
    EXPECT_EQ(CommonSeSoundLoader::LoadSFXAudioClip("click"), louder);
    // The clip is still held by the local pointer, so the miss comes from its destroyed state. The
    // earlier "click" clip is alive too, but the cache does not fall back to it.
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
    // Loading straight from the bundle gives the same object, so the cached effect is the bundle's
    // clip and not a copy.
    EXPECT_EQ(bell, ContentBundleManager::LoadAudioClipFromContentBundle("sound/sfx", "bell"));
    EXPECT_EQ(CommonSeSoundCache::Instance().Get("music_bell"), bellMusic);
    EXPECT_EQ(CommonSeSoundCache::Instance().Get("atm_wind"), wind);
    // "bell" exists as an effect and as music, yet the ambience loader does not borrow either of
    // them.
    EXPECT_EQ(MusicSoundLoader::LoadATMAudioClip("bell"), nullptr);
    EXPECT_EQ(MusicSoundLoader::LoadBgmData(""), nullptr);
    EXPECT_EQ(MusicSoundLoader::LoadBgmData("Town"), nullptr);
}

}  // namespace

namespace {

// The sound bundles as the content store serves them, with the music data written as the content tool
// writes it, and the loader that hands them to the sound player.
class SoundContentTest : public shelltest::ContentStoreTest {
protected:
    // The bundles have to be packed before Publish, and published before the fixture is set up on
    // top of them. The result is checked with EXPECT because the ASSERT macros return from the
    // function, which a constructor does not allow.
    SoundContentTest() {
        Pack(Source("sound/sfx").Wav("Se_Common_0001.wav").Wav("Sword_Whoosh.wav").Wav("Unknown_Kind.wav"),
             "sound/sfx");
        Pack(Source("sound/music").Wav("town.wav", 80000), "sound/music");  // 10 s
        // The clip is named "town" and the asset describing it "Town". The loop end at 5 seconds
        // lies inside the ten-second clip.
        const nlohmann::json town = {{"IsLocal", false},
                                     {"AudioClipString", "town"},
                                     {"LoopSetting", {{"IntroBeginAt", 0.1}, {"LoopEndAt", 5}}}};
        Pack(Source("sound/bgmdata")
                 .Json("Town.data.json", {{"type", "BgmData"}, {"fields", town}})
                 // A reference, a track written in place, and a missing track.
                 .Json("PUBLIC_ROOM.data.json",
                       {{"type", "BgmDataGroup"},
                        {"fields", {{"BgmDatas", {{{"asset", "Town"}}, town, nullptr}}}}})
                 .Json("RADEZODI_WOODS.data.json", {{"type", "BgmData"}, {"fields", town}})
                 .Json("HOME.data.json",
                       {{"type", "BgmDataGroup"}, {"fields", {{"BgmDatas", {{{"asset", "Nowhere"}}}}}}}),
             "sound/bgmdata");
        Publish();
        EXPECT_TRUE(SetUp());
    }
    // The sound cache is a singleton, so it is replaced by a fresh one to keep this test's clips
    // from answering later lookups.
    ~SoundContentTest() override { CommonSeSoundCache::Instance() = CommonSeSoundCache(); }
};

TEST_F(SoundContentTest, GroupsAndEffectsComeFromTheOpenBundles) {
    // Before any bundle is open the loaders answer with an empty list or null, so callers may ask
    // early.
    EXPECT_TRUE(SoundContentLoader::LoadSoundEffects().empty());
    EXPECT_EQ(MusicSoundLoader::LoadBgmDataGroup("PUBLIC_ROOM"), nullptr);
    ASSERT_TRUE(RunBatch(ContentBundleManager::ManifestAllContentBundles()).completed);

    std::vector<Sound::CommonSoundType> kinds;
    for (const auto& entry : SoundContentLoader::LoadSoundEffects()) kinds.push_back(entry.SoundType);
    // Three files were packed, but "Unknown_Kind" matches no sound type and is left out of the
    // list.
    EXPECT_EQ(kinds,
              (std::vector{Sound::CommonSoundType::Se_Common_0001, Sound::CommonSoundType::Sword_Whoosh}));

    const auto groups = SoundContentLoader::LoadMusicGroups();
    ASSERT_EQ(groups.size(), 4u);
    const auto& publicRoom = groups[0].BgmDatas;
    ASSERT_EQ(publicRoom.size(), 3u);
    // Entry 0 refers to the "Town" asset and entry 1 spells the same track out in place. Both must
    // give the same settings and the very same clip.
    for (size_t i : {0u, 1u}) {
        ASSERT_TRUE(publicRoom[i]) << i;
        EXPECT_FALSE(publicRoom[i]->IsLocal);
        EXPECT_FLOAT_EQ(publicRoom[i]->LoopSetting.IntroBeginAt, 0.1f);
        EXPECT_FLOAT_EQ(publicRoom[i]->LoopSetting.LoopEndAt, 5.0f);
        ASSERT_TRUE(publicRoom[i]->AudioClip()) << i;
        EXPECT_EQ(publicRoom[i]->AudioClip(), MusicSoundLoader::LoadMusicAudioClip("town"));
    }
    // A null entry keeps its place, so the group still has three tracks and users of the list must
    // expect null among them. A reference to an asset that does not exist leaves no entry.
    EXPECT_EQ(publicRoom[2], nullptr);
    // An asset of another type, a track that is not there, and no asset at all: empty groups.
    for (size_t i : {1u, 2u, 3u}) EXPECT_TRUE(groups[i].BgmDatas.empty()) << i;
    EXPECT_TRUE(MusicSoundLoader::LoadBgmData("Town"));
    // The asset exists but is a group, so asking for it as a single track gives null.
    EXPECT_EQ(MusicSoundLoader::LoadBgmData("PUBLIC_ROOM"), nullptr);
}

TEST_F(SoundContentTest, TheLoaderWaitsForTheBundlesThenStartsTheChosenGroup) {
    auto* loader = scene.CreateObject("SoundContentLoader")->AddComponent<SoundContentLoader>();
    auto* player = Sound::SoundPlayer::Instance();
    // The music is requested before there is any content. The player has to remember the chosen
    // group until the loader delivers it.
    player->PlayRandomBgm(Sound::MusicIndex::PUBLIC_ROOM);
    scene.Step(0.1f);
    EXPECT_FALSE(loader->EffectsLoaded() || loader->MusicLoaded());

    // The music descriptions are open now but the clips they name are not, so effects can finish
    // while music keeps waiting.
    ASSERT_TRUE(RunBatch({"sound/sfx", "sound/bgmdata"}).completed);
    scene.Step(0.1f);
    EXPECT_TRUE(loader->EffectsLoaded());
    EXPECT_FALSE(loader->MusicLoaded()) << "the music's clips are not there yet";
    EXPECT_EQ(player->NowPlayingBgmName(), "");

    // The first track, no silence first, as soon as the music bundle opens.
    for (uint32_t seed = 1;; ++seed) {
        // Looks for a seed whose first draw from 0 to 3 and second draw from 0 to 2 are both 0,
        // then seeds again so that the player gets the same two draws. This depends on the player
        // drawing in that order and with those ranges, and on nothing else drawing in between.
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 3) != 0 || engine::Random::Range(0, 2) != 0) continue;
        engine::Random::InitState(seed);
        break;
    }
    ASSERT_TRUE(RunBatch({"sound/music"}).completed);
    scene.Step(0.1f);
    EXPECT_TRUE(loader->MusicLoaded());
    // With both parts loaded the loader switches itself off, so it stops checking the bundles on
    // each step.
    EXPECT_FALSE(loader->enabled());
    // The playing name is that of the clip, "town", not that of the asset "Town".
    EXPECT_EQ(player->NowPlayingBgmName(), "town");
    player->PlayCommonSound(Sound::CommonSoundType::Sword_Whoosh);
    EXPECT_TRUE(player->SoundManager()->System().IsPlaying("Se", "common"));
}

}  // namespace
