// The music and effect player on a scripted clock: group changes, the track sequence with its gaps and
// silences, the two switches, effects, and tracks that end early or have no clip. The random picks come
// from the engine's random source, seeded so each test gets the draws it names.
#include "foundation/SoundPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/SoundGroup.h"
#include "shell/CommonSeSoundCache.h"
#include "tests/foundation/SoundFixture.h"

using Sound::BgmData;
using Sound::BgmDataGroup;
using Sound::CommonSoundType;
using Sound::MusicIndex;

namespace {

// Seeds the random source so that its first draws are `draws` (each: the end of the range from 0, and the
// value wanted): the track picked among a group's tracks, then the coin tosses (1: one more silence).
void SeedFor(const std::vector<std::pair<int, int>>& draws) {
    // Tries seeds in turn until one gives the wanted draws. The `&&` stops drawing at the first
    // mismatch, which does no harm because each seed starts with its own InitState. Each further
    // draw cuts the matching seeds by its range: {3, 1}, {2, 0} fits about one seed in six.
    for (uint32_t seed = 1; seed < 1000000; ++seed) {
        engine::Random::InitState(seed);
        bool match = true;
        for (auto [end, value] : draws) match = match && engine::Random::Range(0, end) == value;
        if (match) {
            // Seeded a second time because the check itself used up the draws; without this the
            // player would get the ones after them.
            engine::Random::InitState(seed);
            return;
        }
    }
    // FAIL returns from this helper only, so the calling test is marked failed but runs on with
    // whatever seed was tried last.
    FAIL() << "no seed gives those draws";
}

// Sets the clip and the end point alone and does not normalize, so an end past the clip's length
// stays as given. One of the early-ending cases depends on that.
std::shared_ptr<BgmData> Track(std::shared_ptr<engine::audio::AudioClip> clip, float loopEndAt) {
    auto track = std::make_shared<BgmData>();
    track->LocalAudioClip = std::move(clip);
    track->LoopSetting.LoopEndAt = loopEndAt;
    return track;
}

// Holds a borrowed pointer to the player singleton. It is valid until the scene is reset, which is
// why Restart fetches it again.
struct SoundPlayerTest : soundtest::SoundFixture {
    Sound::SoundPlayer* player = nullptr;

    void SetUp() override {
        SoundFixture::SetUp();
        player = Sound::SoundPlayer::Instance();
    }
    // Each case of a table from a fresh player and manager.
    void Restart() {
        scene.Reset();
        player = Sound::SoundPlayer::Instance();
    }
    // The public rooms' group; the other groups stay empty.
    void PublicTracks(std::vector<std::shared_ptr<BgmData>> tracks) {
        // A group is found by its position in this list: the first is PUBLIC_ROOM and the third is
        // HOME, as the group-change test shows.
        player->SetMusicGroups({BgmDataGroup{std::move(tracks)}, {}, {}, {}});
    }
    // The fade-out between tracks lowers this master volume. The music switch shows in the
    // source's own volume instead, so a test has to look at the right one of the two.
    float MusicMaster() { return player->SoundManager()->System().GetMasterVolume("Bgm"); }
    // Null once the music has stopped. Ask for it again after a change instead of keeping the
    // pointer.
    engine::audio::AudioSource* MusicSource() {
        return SoundManagerExtensions::GetBgmAudioSource(*player->SoundManager());
    }
};

TEST_F(SoundPlayerTest, TheSameGroupAgainKeepsItsTrack) {
    EXPECT_FALSE(player->GetPlayingAudioClip("Bgm").has_value());
    auto b = Clip("b", 10);
    PublicTracks({Track(Clip("a", 10), 8), Track(b, 8), Track(Clip("c", 10), 8)});
    // Index 1 of three tracks is "b"; the toss of 0 asks for no further silence.
    SeedFor({{3, 1}, {2, 0}});
    player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
    EXPECT_FALSE(player->IsMusicInWaitingTime.Value());
    EXPECT_EQ(player->NowPlayingBgmName(), "b");
    Run(1);
    player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
    Run(0.5);
    EXPECT_EQ(player->NowPlayingBgmName(), "b");
    EXPECT_EQ(player->CurrentMusicSongInsize(), 1);
    // One second before the repeated call and half a second after it. A restarted track would read
    // 0.5 here.
    EXPECT_NEAR(player->BgmPlayTime(), 1.5f, 1e-4);
    EXPECT_EQ(player->GetPlayingAudioClip("Bgm"), (std::vector{b}));
    EXPECT_FALSE(player->GetPlayingAudioClip("Ambience").has_value());
}

TEST_F(SoundPlayerTest, AnEmptyGroupStopsTheMusicWithinATenthAndStaysWaiting) {
    // The wharf's group is empty; a group the content does not have at all counts as empty too.
    for (bool groupListed : {true, false}) {
        SCOPED_TRACE(groupListed);
        player->SetMusicGroups({BgmDataGroup{{Track(Clip("town", 10), 8)}}, {}, {}, {}});
        if (!groupListed) player->SetMusicGroups({BgmDataGroup{{Track(Clip("town", 10), 8)}}});
        // Seeded after the lists are set, so that the pick made by PlayRandomBgm is the first
        // draw.
        SeedFor({{1, 0}, {2, 0}});
        player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
        Run(0.5);
        ASSERT_TRUE(player->SoundManager()->IsPlayingBgm());
        player->PlayRandomBgm(MusicIndex::NO_BACKGROUND_MUSIC);
        Run(0.1, 0.05f);
        EXPECT_EQ(MusicSource(), nullptr);
        EXPECT_TRUE(player->IsMusicInWaitingTime.Value());
        EXPECT_EQ(player->NowPlayingBgmName(), "");
        EXPECT_EQ(player->CurrentMusicIndex(), MusicIndex::NO_BACKGROUND_MUSIC);
        // Ten seconds is twice the ordinary five-second gap, so a retry that found something to
        // play would show up here.
        Run(10, 0.1f);
        EXPECT_EQ(MusicSource(), nullptr);
    }
}

TEST_F(SoundPlayerTest, AfterATrackComeTheGapAndItsSilencesThenTheNextTrackWrapping) {
    struct Case {
        std::vector<std::pair<int, int>> tossesAfterTheTrack;
        // The gap is 5 seconds plus 60 for every toss of 1, and the first 0 ends the tossing:
        // tosses 1, 1, 0 give 5 + 60 + 60 = 125.
        double gap;
    } cases[] = {{{{2, 0}}, 5}, {{{2, 1}, {2, 0}}, 65}, {{{2, 1}, {2, 1}, {2, 0}}, 125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Restart();
        // Both clips last 3 seconds but end at 1, which leaves 2 seconds of sound for the fade-out
        // to work on.
        PublicTracks({Track(Clip("first", 3), 1), Track(Clip("last", 3), 1)});
        // The pick of index 1 starts with the last track, so the next one has to wrap to index 0.
        // The 0 after it belongs to the start of that first track; the tosses that set the gap
        // follow.
        std::vector<std::pair<int, int>> draws = {{2, 1}, {2, 0}};
        draws.insert(draws.end(), c.tossesAfterTheTrack.begin(), c.tossesAfterTheTrack.end());
        SeedFor(draws);
        player->UnPauseBgm();
        player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
        EXPECT_EQ(player->NowPlayingBgmName(), "last");
        Run(1.02);
        EXPECT_TRUE(player->IsMusicInWaitingTime.Value());
        EXPECT_EQ(player->NowPlayingBgmName(), "");
        // The index already points at the next track while the gap is still running; only the name
        // is empty.
        EXPECT_EQ(player->CurrentMusicSongInsize(), 0);
        Run(2.1);
        EXPECT_EQ(MusicMaster(), 0.0f);  // faded out over 2 seconds
        // The gap counts from the track's end and includes the fade. For a gap of 5 the track ends
        // at 1 and the next is due at 6: this run stops at 1.02 + 2.1 + 2.8 = 5.92, still waiting,
        // and the following 0.2 goes to 6.12.
        Run(c.gap - 2.2);
        EXPECT_TRUE(player->IsMusicInWaitingTime.Value());
        Run(0.2);
        EXPECT_FALSE(player->IsMusicInWaitingTime.Value());
        EXPECT_EQ(player->NowPlayingBgmName(), "first");
        EXPECT_EQ(MusicMaster(), 1.0f);
        scene.Step(0.01f);
        EXPECT_FLOAT_EQ(Level(), 0.35f);
    }
}

// Switching the music off silences it without stopping the clock: the track counts as playing, and
// its end and the gap come at their usual times.
TEST_F(SoundPlayerTest, MusicOffKeepsTheSequenceGoingUnheard) {
    PublicTracks({Track(Clip("first", 3), 0.5f), Track(Clip("second", 3), 1)});
    SeedFor({{2, 0}, {2, 0}, {2, 0}});
    player->PauseBgm();
    player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
    Run(0.1);
    EXPECT_TRUE(player->SoundManager()->IsPlayingBgm());
    EXPECT_EQ(Level(), 0.0f);
    // The first track ends at 0.5 and the gap takes 5 seconds, so the second starts at 5.5. The
    // clock now stands at 5.7, well before that track's own end at 6.5.
    Run(5.6);
    EXPECT_EQ(player->NowPlayingBgmName(), "second");
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_FALSE(player->IsMusicState.Value());

    // A single frame after switching on, the running track is back at its normal level, with no
    // fade-in and no new pick.
    player->UnPauseBgm();
    scene.Step(0.01f);
    EXPECT_TRUE(player->IsMusicState.Value());
    EXPECT_FLOAT_EQ(Level(), 0.35f);
}

TEST_F(SoundPlayerTest, MutedEffectsAndSwitchedOffMusicAreSeparateSwitches) {
    auto click = Clip("Se_Common_0001", 1);
    CommonSeSoundCache::Instance().Add("Se_Common_0001", click);
    player->SetSoundEffects({{CommonSoundType::Se_Common_0001}, {CommonSoundType::Sword_Whoosh}});
    // The long track keeps sounding through the whole table, so a source is there to read in every
    // row.
    PublicTracks({Track(Clip("town", 100), 90)});
    SeedFor({{1, 0}, {2, 0}});
    player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
    struct Case {
        bool musicOn, seMute;
        CommonSoundType type;
        bool effectPlays;
        float musicVolume;
    } cases[] = {
        {false, false, CommonSoundType::Se_Common_0001, true, 0},
        {true, true, CommonSoundType::Se_Common_0001, false, 0.7f},
        {true, false, CommonSoundType::None, false, 0.7f},
        {true, false, CommonSoundType::Caught_A_Fish, false, 0.7f},  // no entry
        {true, false, CommonSoundType::Sword_Whoosh, false, 0.7f},   // an entry without a clip
        {true, false, CommonSoundType::Se_Common_0001, true, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        c.musicOn ? player->UnPauseBgm() : player->PauseBgm();
        // Set before the effect is asked for, because the mute is looked at when an effect starts.
        // The last row leaves effects unmuted, which the check after the loop needs.
        player->SetSeMute(c.seMute);
        player->PlayCommonSound(c.type);
        scene.Step(0.01f);
        EXPECT_EQ(player->SoundManager()->System().IsPlaying("Se", "common"), c.effectPlays);
        EXPECT_FLOAT_EQ(MusicSource()->volume(), c.musicVolume);
        // The effect lasts a second, so without this it would still sound in the next row and
        // spoil the rows that expect silence. The stop has taken effect 0.21 seconds later.
        player->StopSeAll();
        Run(0.21);
        EXPECT_FALSE(player->SoundManager()->System().IsPlaying("Se", "common"));
    }

    player->PlayCommonSound(CommonSoundType::Se_Common_0001, 0.4f);
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(player->SoundManager()->System().GetAudioSource("Se", "common")->volume(), 0.4f);
    player->SetSeMute(true);  // what already sounds goes on
    scene.Step(0.01f);
    EXPECT_TRUE(player->SoundManager()->System().IsPlaying("Se", "common"));
}

// A track whose end point is never reached must not hold up the sequence. Where the clip exists,
// the gap starts when the clip runs out at 1 second; where there is none, it starts at once.
TEST_F(SoundPlayerTest, ATrackThatCannotFinishOrHasNoClipGoesOnToTheNextAfterTheGap) {
    auto normalized = Track(Clip("to the end", 1), 1000);
    normalized->NormalizeAudio();
    auto unclamped = Track(Clip("past the end", 1), 1000);
    auto noClip = std::make_shared<BgmData>();
    noClip->IsLocal = false;
    noClip->AudioClipString = "not downloaded";
    struct Case {
        const char* name;
        std::shared_ptr<BgmData> track;
    } cases[] = {{"loop end at the clip's end", normalized},
                 {"loop end past the clip's end", unclamped},
                 {"clip missing", noClip},
                 {"asset missing", nullptr}};
    EXPECT_FLOAT_EQ(normalized->LoopSetting.LoopEndAt, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        PublicTracks({c.track, Track(Clip("next", 10), 8)});
        SeedFor({{2, 0}, {2, 0}, {2, 0}});
        player->UnPauseBgm();
        player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
        // These three runs suit both kinds of case. At 1.2 both are waiting. At 4.9 both still
        // are, as the next track is due at 5 without a clip and at 6 with one. At 6.2 both have
        // moved on. The play time is NaN while no track sounds.
        Run(1.2);
        EXPECT_TRUE(player->IsMusicInWaitingTime.Value());
        EXPECT_TRUE(std::isnan(player->BgmPlayTime()));
        Run(3.7);
        EXPECT_TRUE(player->IsMusicInWaitingTime.Value());
        EXPECT_TRUE(std::isnan(player->BgmPlayTime()));
        Run(1.3);
        EXPECT_EQ(player->NowPlayingBgmName(), "next");
        EXPECT_FALSE(std::isnan(player->BgmPlayTime()));
    }
}

TEST_F(SoundPlayerTest, AGroupWithoutClipsTriesOncePerGapNeverEveryFrame) {
    PublicTracks({nullptr});
    // The single entry is picked once, then each 0 keeps a gap at 5 seconds. One toss of 1 would
    // add a minute and leave too few tries within the run.
    SeedFor({{1, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}});
    std::vector<bool> waiting;
    auto subscription = player->IsMusicInWaitingTime.Subscribe([&](bool value) { waiting.push_back(value); });
    player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
    // Tries fall at about 0, 5, 10, 15 and 20 seconds. These are the five true-false pairs in the
    // list below, and the closing true is the wait for a sixth. A retry on every frame would add
    // hundreds of values.
    Run(21);
    // The first value, then each try: waiting while it is prepared, no longer waiting as it starts.
    const std::vector<bool> expected = {false, true, false, true, false, true,
                                        false, true, false, true, false, true};
    EXPECT_EQ(waiting, expected);
    // The callback holds a reference to the local vector, so it has to be detached before the test
    // body ends.
    subscription.Dispose();
}

TEST_F(SoundPlayerTest, AGroupChangeDuringTheFadeOutStartsTheNewTrackAtFullVolume) {
    player->SetMusicGroups(
        {BgmDataGroup{{Track(Clip("town", 3), 0.5f)}}, {}, BgmDataGroup{{Track(Clip("home", 9), 8)}}});
    SeedFor({{1, 0}, {2, 0}, {1, 0}, {2, 0}});
    player->UnPauseBgm();
    player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
    // The track ended at 0.5, so this is a quarter of the way into its two-second fade.
    Run(1);
    EXPECT_LT(MusicMaster(), 1.0f);
    player->PlayRandomBgm(MusicIndex::HOME);
    EXPECT_EQ(player->NowPlayingBgmName(), "home");
    // Runs to 3.5, past the moment at 2.5 when the old fade would have reached zero. A fade left
    // running would have silenced the new track by then.
    Run(2.5);
    EXPECT_EQ(MusicMaster(), 1.0f);
    EXPECT_FLOAT_EQ(Level(), 0.35f);
}

TEST_F(SoundPlayerTest, ListsArrivingAfterTheStartUpGroupStartItUnlessATrackSounds) {
    // The client picks its group before the content is downloaded: the group is empty until the lists come.
    player->PlayRandomBgm(MusicIndex::PUBLIC_ROOM);
    Run(0.5);
    EXPECT_EQ(player->NowPlayingBgmName(), "");
    // Seeded before the lists are handed over, because here SetMusicGroups itself makes the pick
    // for the group already chosen.
    SeedFor({{2, 1}, {2, 0}});
    PublicTracks({Track(Clip("town", 10), 8), Track(Clip("square", 10), 8)});
    EXPECT_EQ(player->CurrentMusicIndex(), MusicIndex::PUBLIC_ROOM);
    EXPECT_EQ(player->NowPlayingBgmName(), "square");
    Run(1);
    ASSERT_NEAR(player->BgmPlayTime(), 1.0f, 1e-4);

    // New lists while a track sounds leave it going.
    PublicTracks({Track(Clip("other", 10), 8)});
    Run(0.5);
    EXPECT_EQ(player->NowPlayingBgmName(), "square");
    EXPECT_NEAR(player->BgmPlayTime(), 1.5f, 1e-4);

    // Before any group is chosen, lists start nothing.
    Restart();
    PublicTracks({Track(Clip("town", 10), 8)});
    Run(0.5);
    EXPECT_FALSE(player->SoundManager()->IsPlayingBgm());
    // No group chosen is held as -1, which is none of the named values, hence the cast to compare
    // it.
    EXPECT_EQ(static_cast<int>(player->CurrentMusicIndex()), -1);
}

TEST(BgmDataTest, FindsItsClipWhereverItLives) {
    auto local = soundtest::SoundFixture::Clip("local", 1);
    auto music = soundtest::SoundFixture::Clip("town", 1);
    auto ambience = soundtest::SoundFixture::Clip("wind", 1);
    // The cache key is a prefix plus the track's name: "music_" for music, "atm_" for ambience.
    CommonSeSoundCache::Instance().Add("music_town", music);
    CommonSeSoundCache::Instance().Add("atm_wind", ambience);
    struct Case {
        bool isLocal, isAtmosphere;
        std::string name;
        std::shared_ptr<engine::audio::AudioClip> expected;
    } cases[] = {
        {true, false, "town", local},   {false, false, "town", music},   {false, true, "wind", ambience},
        {false, true, "town", nullptr}, {false, false, "wind", nullptr},
    };
    // The local clip is set in every row, so rows with IsLocal false also prove that it is not
    // used as a fallback. The last two rows ask for a name under the wrong prefix and get null.
    for (const Case& c : cases) {
        BgmData track;
        track.IsLocal = c.isLocal;
        track.IsAtmosphere = c.isAtmosphere;
        track.LocalAudioClip = local;
        track.AudioClipString = c.name;
        EXPECT_EQ(track.AudioClip(), c.expected) << c.name;
    }
}

TEST(BgmDataTest, NormalizingClampsThePointsIntoTheClip) {
    struct Case {
        float length;  // 0: no clip, which counts as 1000 seconds
        float inIntro, inLoopBegin, inLoopEnd;
        float intro, loopBegin, loopEnd, fadeIn;
    } cases[] = {
        {10, -1, 3, 20, 0, 3, 10, 5},
        {10, 12, 3, 4, 10, 3, 10, 5},
        {10, 2, 8, 6, 2, 6, 6, 1},
        {0, 2, 8, 5000, 2, 8, 1000, 995},
    };
    for (const Case& c : cases) {
        Sound::LoopSetting setting;
        setting.IntroBeginAt = c.inIntro;
        setting.LoopBeginAt = c.inLoopBegin;
        setting.LoopEndAt = c.inLoopEnd;
        setting.Normalize(c.length > 0 ? soundtest::SoundFixture::Clip("clip", c.length) : nullptr);
        EXPECT_EQ(setting.IntroBeginAt, c.intro);
        EXPECT_EQ(setting.LoopBeginAt, c.loopBegin);
        EXPECT_EQ(setting.LoopEndAt, c.loopEnd);
        EXPECT_EQ(setting.LoopEndAtFadeIn, c.fadeIn);
    }
    // With no clip the length is NaN here, unlike Normalize, which puts 1000 in its place.
    EXPECT_TRUE(std::isnan(Sound::BgmLoopSetting().AudioTimeLength()));
    Sound::LoopSetting fromAsset(Sound::BgmLoopSetting(1, 2, 3, nullptr));
    EXPECT_EQ(fromAsset.LoopEndAt, 3);
}

}  // namespace
