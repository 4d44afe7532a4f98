// The sound manager: play modes, fades, the volume chain and the life of players and audios, heard
// through the null device.
#include "foundation/SoundManager.h"

#include <gtest/gtest.h>

#include "foundation/SoundAudio.h"
#include "foundation/SoundAudioPlayer.h"
#include "foundation/SoundGroup.h"
#include "tests/foundation/SoundFixture.h"

namespace {

struct SoundManagerTest : soundtest::SoundFixture {
    SoundManager* manager = nullptr;
    void SetUp() override {
        // The fixture has to be set up first, as the manager is then created on demand.
        SoundFixture::SetUp();
        manager = SoundManager::Instance();
    }
    // Gives null when the group or the player is missing, so a test can ask without creating
    // either.
    SoundAudioPlayer* Player(std::string_view group, std::string_view label) {
        SoundGroup* g = manager->System().GetGroup(group);
        return g ? g->GetPlayer(label) : nullptr;
    }
};

TEST_F(SoundManagerTest, ReplayCrossFadesAndAThirdPlayEndsTheFirstAtOnce) {
    auto a = Clip("a", 1), b = Clip("b", 1), c = Clip("c", 1);
    manager->PlaySe(a, "common", SoundPlayMode::Replay, false);
    scene.Step(0.01f);
    // Held as a Ref because the audio is destroyed during the test and must then read as empty.
    engine::Ref<SoundAudio> first = Player("Se", "common")->Audio;

    manager->PlaySe(b, "common", SoundPlayMode::Replay, false);
    SoundAudioPlayer* player = Player("Se", "common");
    // Replay moves the sounding audio into the fade-out slot and starts the new one at once,
    // without waiting for the fade.
    EXPECT_EQ(player->FadeOutAudio, first);
    EXPECT_EQ(first->status, SoundStreamStatus::FadeOut);
    EXPECT_EQ(player->Audio->status, SoundStreamStatus::Play);
    EXPECT_EQ(player->Audio->Data().clip, b);
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(first->fadeValue.valueCurrent, 0.5f);  // halfway through its 0.02 s
    engine::Ref<SoundAudio> second = player->Audio;

    manager->PlaySe(c, "common", SoundPlayMode::Replay, false);
    // There is a single fade-out slot. The third play needs it for the second audio, so the first
    // is cut off halfway through its fade, and the list holds just the second and the third.
    EXPECT_TRUE(first->IsEnded());
    EXPECT_EQ(player->FadeOutAudio, second);
    EXPECT_EQ(player->AudioList.size(), 2u);
    scene.Step(0.01f);
    EXPECT_FALSE(first);  // its object went at the end of the frame
    // A full 0.02 s on top of the earlier 0.01 s, enough to end the fade of the second audio.
    scene.Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(manager->System().GetGroup("Se")->GetPlayingData(), (std::vector{c}));
}

TEST_F(SoundManagerTest, NotPlaySameKeepsTheSameClipAndSwapsAnotherInOneFrame) {
    auto first = Clip("first", 5), second = Clip("second", 5);
    manager->PlayBgm(first, 0, 0);
    Run(0.5);
    engine::audio::AudioSource* source = SoundManagerExtensions::GetBgmAudioSource(*manager);
    manager->PlayBgm(first, 0, 0);
    EXPECT_EQ(SoundManagerExtensions::GetBgmAudioSource(*manager), source);
    // The position is still 0.5 s, so the repeated call neither restarted the song nor changed its
    // source.
    EXPECT_FLOAT_EQ(source->time(), 0.5f);

    manager->PlayBgm(second, 0, 0);
    // With a fade-out of 0 the old source stops inside the call, and no frame passes before the
    // new one plays.
    EXPECT_FALSE(source->isPlaying());
    engine::audio::AudioSource* now = SoundManagerExtensions::GetBgmAudioSource(*manager);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->clip(), second);
    EXPECT_TRUE(now->isPlaying());
    EXPECT_EQ(Player("Bgm", "Bgm")->AudioList.size(), 1u);
}

TEST_F(SoundManagerTest, VolumeChainOfGroupsMastersAndTags) {
    // Music sounds at 0.7 of the effects; every factor of the chain multiplies in.
    struct Case {
        std::string_view group;
        float groupVolume, groupMaster, managerMaster, taggedOthers;
        float expected;
    } cases[] = {
        {"Bgm", 1, 1, 1, 1, 0.7f},       {"Se", 1, 1, 1, 1, 1.0f},    {"Bgm", 0.5f, 1, 1, 1, 0.35f},
        {"Se", 1, 0.5f, 0.5f, 1, 0.25f}, {"Se", 1, 1, 1, 0.5f, 0.5f}, {"Other", 1, 1, 1, 1, 1.0f},
    };
    // The expected volume is the product of the group's base and the four factors: 0.7 × 0.5 =
    // 0.35 for the third row, and 1 × 0.5 × 0.5 = 0.25 for the fourth.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group));
        manager->masterVolume = c.managerMaster;
        // Replaces the whole table, so no factor from the row before is left in it.
        manager->taggedMasterVolumes = {
            {std::string(SoundManager::TaggedMasterVolumeOthers), c.taggedOthers}};
        manager->System().SetGroupVolume(c.group, c.groupVolume);
        manager->System().SetMasterVolume(c.group, c.groupMaster);
        SoundData data(Clip("tone", 1, 1.0f), SoundPlayMode::Replay, 1, true);
        // The tag selects the entry of that table which applies to this sound.
        data.Tag = SoundManager::TaggedMasterVolumeOthers;
        manager->System().Play(c.group, "x", data, 0, 0);
        scene.Step(0.01f);
        EXPECT_FLOAT_EQ(manager->System().GetAudioSource(c.group, "x")->volume(), c.expected);
        // The tone was made at level 1, so the level heard equals the volume of its source.
        EXPECT_FLOAT_EQ(Level(), c.expected);
        // The groups live on through the loop; a tone left sounding would add to the level of the
        // next row.
        manager->System().StopAll(0);
        scene.Step(0.01f);
    }
}

TEST_F(SoundManagerTest, ZeroMusicMasterSilencesWithoutStopping) {
    manager->PlayBgm(Clip("song", 5), 0, 0);
    Run(0.5);
    // The music factor 0.7 times the clip's own level of 0.5.
    EXPECT_FLOAT_EQ(Level(), 0.35f);
    manager->SetBgmVolume(0);
    scene.Step(0.01f);
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_TRUE(manager->IsPlayingBgm());
    Run(0.5);
    manager->SetBgmVolume(1);
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(Level(), 0.35f);
    // 0.5 + 0.01 + 0.5 + 0.01 s: the song went on running while it was silent, and did not pause
    // or restart.
    EXPECT_NEAR(SoundManagerExtensions::GetBgmAudioSource(*manager)->time(), 1.02f, 1e-4);
}

TEST_F(SoundManagerTest, FadesInAndStopsWithAFade) {
    manager->PlayBgm(Clip("song", 5), 0.1f, 0);
    Run(0.05);
    // Halfway through the fade of 0.1 s the volume is half of 0.7.
    EXPECT_NEAR(SoundManagerExtensions::GetBgmAudioSource(*manager)->volume(), 0.35f, 1e-4);
    // Goes a little past the end of the fade, so rounding in the summed steps can't leave it
    // unfinished.
    Run(0.06);
    EXPECT_EQ(Player("Bgm", "Bgm")->Audio->status, SoundStreamStatus::Play);
    EXPECT_FLOAT_EQ(Level(), 0.35f);

    manager->StopBgm(0.1f);
    Run(0.05);
    // Half of the full level of 0.35. This is the level heard, whereas the check of the fade-in
    // above reads the volume of the source.
    EXPECT_NEAR(Level(), 0.175f, 1e-4);
    Run(0.06);
    EXPECT_EQ(SoundManagerExtensions::GetBgmAudioSource(*manager), nullptr);
    EXPECT_FALSE(manager->IsPlayingBgm());
    EXPECT_NE(Player("Bgm", "Bgm"), nullptr);  // the music's player stays for the next track
}

TEST_F(SoundManagerTest, EndedMusicAndIdleEffectPlayersGo) {
    manager->PlayBgm(Clip("short song", 0.2f), 0, 0);
    manager->PlaySe(Clip("click", 0.05f), "", SoundPlayMode::Add, false);
    EXPECT_NE(Player("Se", "click"), nullptr);  // an empty label is the clip's name
    // Longer than both clips, which last 0.2 and 0.05 s.
    Run(0.3);
    EXPECT_EQ(SoundManagerExtensions::GetBgmAudioSource(*manager), nullptr);
    EXPECT_FALSE(manager->IsPlayingBgm());
    // The idle player has gone from the list and, as the next line shows, its object from the
    // scene; the group itself remains.
    EXPECT_TRUE(manager->System().GetGroup("Se")->playerList.empty());
    EXPECT_TRUE(manager->System().GetGroup("Se")->gameObject()->children().empty());

    manager->PlaySe(Clip("click", 0.05f), "common", SoundPlayMode::Replay, false);
    // A group whose players have been removed can still be played in again.
    EXPECT_TRUE(manager->System().IsPlaying("Se", "common"));
}

TEST_F(SoundManagerTest, AddPlaysAlongsideButNotTwiceInOneFrame) {
    auto click = Clip("click", 1, 0.25f);
    manager->PlaySe(click, "shots", SoundPlayMode::Add, false);
    // The same clip under the same label in the same frame is dropped, even in Add mode; after the
    // step below it is accepted.
    manager->PlaySe(click, "shots", SoundPlayMode::Add, false);
    scene.Step(0.01f);
    EXPECT_EQ(Player("Se", "shots")->AudioList.size(), 1u);
    manager->PlaySe(click, "shots", SoundPlayMode::Add, false);
    scene.Step(0.01f);
    EXPECT_EQ(Player("Se", "shots")->AudioList.size(), 2u);
    // Two clips at 0.25 each add up, so both are really sounding.
    EXPECT_FLOAT_EQ(Level(), 0.5f);
}

TEST_F(SoundManagerTest, QuestionsAboutMissingGroupsCreateNothing) {
    EXPECT_EQ(manager->System().GetAudioSource("Bgm", "Bgm"), nullptr);
    EXPECT_FALSE(manager->IsPlayingBgm());
    EXPECT_EQ(manager->System().GetGroup("Se"), nullptr);
    EXPECT_FALSE(manager->System().IsMultiPlay("Se"));
    // A null clip is ignored before any group is made for it, which the empty list of children
    // below confirms.
    manager->PlaySe(nullptr, "common", SoundPlayMode::Replay, false);
    manager->PlayBgm(nullptr, 0, 0);
    EXPECT_TRUE(manager->gameObject()->children().empty());
}

TEST_F(SoundManagerTest, SinglePlayGroupFadesOutItsOtherLabels) {
    manager->System().Play("Bgm", "Bgm", SoundData(Clip("song", 5), SoundPlayMode::Replay, 1, false), 0, 0);
    manager->System().Play("Bgm", "jingle", SoundData(Clip("jingle", 5), SoundPlayMode::Replay, 1, false), 0,
                           0.1f);
    // No frame has passed since the jingle started, and a fade takes 0.1 s, yet the old label
    // already counts as not playing.
    EXPECT_FALSE(manager->System().IsPlaying("Bgm", "Bgm"));
    EXPECT_TRUE(manager->System().IsPlaying("Bgm", "jingle"));
    manager->System().Play("Se", "a", SoundData(Clip("a", 5), SoundPlayMode::Replay, 1, false), 0, 0);
    manager->System().Play("Se", "b", SoundData(Clip("b", 5), SoundPlayMode::Replay, 1, false), 0, 0);
    // The effects group allows several labels at once, so starting "b" leaves "a" alone.
    EXPECT_TRUE(manager->System().IsPlaying("Se", "a"));
    EXPECT_TRUE(manager->System().IsMultiPlay("Se"));
}

TEST_F(SoundManagerTest, ADuckedGroupDropsWhileItsDuckerSoundsAndComesBack) {
    manager->System().Play("Bgm", "Bgm", SoundData(Clip("song", 5), SoundPlayMode::Replay, 1, true), 0, 0);
    manager->System().Play("Se", "voice", SoundData(Clip("voice", 1), SoundPlayMode::Replay, 1, false), 0, 0);
    SoundGroup* music = manager->System().GetGroup("Bgm");
    // Lists the groups whose sound lowers this one: the music gives way to the effects.
    music->duckGroups = {manager->System().GetGroup("Se")};
    Run(0.05);
    // After 0.05 s the volume is between its two ends, so the drop is gradual and not a jump.
    EXPECT_GT(music->DuckVolume, 0.5f);
    EXPECT_LT(music->DuckVolume, 0.9f);
    Run(0.75);
    // At 0.8 s the voice, one second long, still sounds, and the volume has settled at its low
    // value of 0.5.
    EXPECT_FLOAT_EQ(music->DuckVolume, 0.5f);
    // Runs to 1.8 s in all. The voice ended after one second, which leaves 0.8 s for the volume to
    // climb back to exactly 1.
    Run(1);
    EXPECT_FLOAT_EQ(music->DuckVolume, 1.0f);
}

}  // namespace
