// What a new player hears on the road against the local play stack, through the mixer into a null device:
// nothing before the content is there, then the clicks of the buttons, the public rooms' music on the
// title page and, with the track sequence going on, on the landing page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "foundation/SoundPlayer.h"
#include "net/EventCenter.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageRouter.h"
#include "startup/GameUILoginPageView.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/SubPageConfirmDownloadContentBundleView.h"
#include "startup/SubPageGDPRView.h"
#include "startup/SubPageGuestLoginView.h"
#include "tests/e2e/WorldRoad.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/StackProcess.h"

namespace {

using e2etest::Showing;

// A seed whose first draws all come up 0 on a coin toss, set again before every frame: the music's
// 60-second silences never come, whatever else in the frame draws first.
uint32_t TailsSeed() {
    static const uint32_t seed = [] {
        for (uint32_t s = 1;; ++s) {
            engine::Random::InitState(s);
            int tails = 0;
            while (tails < 12 && engine::Random::Range(0, 2) == 0) ++tails;
            if (tails == 12) return s;
        }
    }();
    return seed;
}

class SoundRoadTest : public e2etest::WorldRoadTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<engine::audio::NullAudioDevice>();
        device = owned.get();
        engine::audio::AudioMixer::Instance().SetDevice(std::move(owned));
        WorldRoadTest::SetUp();
        if (HasFatalFailure()) return;
        StartClient();
    }
    void TearDown() override {
        client.reset();
        engine::audio::AudioMixer::Instance().SetDevice(nullptr);
        WorldRoadTest::TearDown();
    }
    void EachFrame() override { engine::Random::InitState(TailsSeed()); }

    // The sound manager's group plays the clip of that name.
    static bool Playing(std::string_view group, std::string_view clip) {
        const auto clips = Sound::SoundPlayer::Instance()->GetPlayingAudioClip(group);
        return clips && std::any_of(clips->begin(), clips->end(),
                                    [&](const auto& c) { return c && c->Name() == clip; });
    }
    // Samples mixed since the last call that are not silence.
    size_t SoundingSamples() {
        const auto& samples = device->Samples();
        const auto count = static_cast<size_t>(
            std::count_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > 1e-4f; }));
        device->ClearSamples();
        return count;
    }
    engine::audio::NullAudioDevice* device = nullptr;
};

TEST_F(SoundRoadTest, ClicksAndMusicSoundFromTheDownloadedContentOnToTheLandingPage) {
    // Before the content is there, a click has nothing to play.
    AcceptTheDownload();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Playing("Se", "Se_Common_0001"));
    EXPECT_EQ(SoundingSamples(), 0u) << "sound before any content";

    AgreeToTheConsent();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Playing("Se", "Se_Common_0001")) << "the consent button's click";

    // The title page: the public rooms' music, heard.
    ASSERT_TRUE(Reach([&] { return Showing<GameUILoginPageView>(Scene()) && Playing("Bgm", "Town_Theme"); },
                      "the title page's music"));
    EXPECT_EQ(Sound::SoundPlayer::Instance()->CurrentMusicIndex(), Sound::MusicIndex::PUBLIC_ROOM);
    // Heard alone, once the last click has faded.
    ASSERT_TRUE(Reach([&] { return !Playing("Se", "Se_Common_0001"); }, "the click's end"));
    SoundingSamples();
    ASSERT_TRUE(Reach([&] { return device->Samples().size() >= 2 * 4800; }, "a tenth of a second mixed"));
    EXPECT_GT(SoundingSamples(), 4800u) << "the music is silent";

    TapTheGuestButton();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Playing("Se", "Se_Common_0001")) << "the guest button's click";
    ConfirmTheGuestWarning();
    if (HasFatalFailure()) return;

    // On the landing page the music's sequence goes on: the track comes round again after its gap.
    ReachTheLandingPage();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Reach([&] { return !Playing("Bgm", "Town_Theme"); }, "the track's end"));
    ASSERT_TRUE(Reach([&] { return Playing("Bgm", "Town_Theme"); }, "the next track on the landing page"));
    SoundingSamples();
    ASSERT_TRUE(Reach([&] { return device->Samples().size() >= 2 * 4800; }, "a tenth of a second mixed"));
    EXPECT_GT(SoundingSamples(), 4800u) << "the landing page is silent";
}

}  // namespace
