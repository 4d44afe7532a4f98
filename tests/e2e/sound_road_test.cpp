// What a new player hears on the road against the local play stack, through the mixer into a null device:
// nothing before the content is there, then the clicks of the buttons, the public rooms' music on the
// title page and, with the track sequence going on, on the landing page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
#include "shell/startup/GameUILoginPageView.h"
#include "shell/startup/GameWorldLostPageTransition.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "shell/startup/SubPageGDPRView.h"
#include "shell/startup/SubPageGuestLoginView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/StackProcess.h"

namespace {

using localstacktest::StackProcess;
using testsupport::ClientDriver;

template <class View>
View* Showing(engine::Scene& scene) {
    View* view = scene.FindObjectOfType<View>();
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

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

class SoundRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        ContentBundleManager::ResetForTesting();
        auto owned = std::make_unique<engine::audio::NullAudioDevice>();
        device = owned.get();
        engine::audio::AudioMixer::Instance().SetDevice(std::move(owned));
        stack = std::make_unique<StackProcess>(std::vector<std::string>{"--content", QM_CONTENT_DIR},
                                               (temp.Path() / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "the stack did not start";
        const std::string http = stack->HttpBase();
        client = std::make_unique<ClientDriver>(
            std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(stack->GamePort()),
                                     "--remote-settings", http, "--content-store", http + "content/",
                                     "--probe", http + "probe"},
            temp.Path() / "data");
    }
    void TearDown() override {
        client.reset();
        engine::audio::AudioMixer::Instance().SetDevice(nullptr);
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
    }

    engine::Scene& Scene() { return client->Scene(); }
    ::testing::AssertionResult Reach(const std::function<bool()>& done, const std::string& what) {
        const bool reached = client->StepUntil([&] {
            engine::Random::InitState(TailsSeed());
            return done();
        });
        if (reached) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "never reached: " << what;
    }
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
    template <class View>
    void TapWhenShown(engine::Ref<engine::ui::Button> View::*button, const std::string& what) {
        ASSERT_TRUE(Reach(
            [&] {
                auto* view = Showing<View>(Scene());
                return view && view->*button && client->Tappable(*(view->*button));
            },
            what));
        client->Tap(*(Showing<View>(Scene())->*button));
    }

    testing_support::TempFolder temp;
    engine::audio::NullAudioDevice* device = nullptr;
    std::unique_ptr<StackProcess> stack;
    std::unique_ptr<ClientDriver> client;
};

TEST_F(SoundRoadTest, ClicksAndMusicSoundFromTheDownloadedContentOnToTheLandingPage) {
    // Before the content is there, a click has nothing to play.
    TapWhenShown(&SubPageConfirmDownloadContentBundleView::_buttonContinues, "download confirmation");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Playing("Se", "Se_Common_0001"));
    EXPECT_EQ(SoundingSamples(), 0u) << "sound before any content";

    TapWhenShown(&SubPageGDPRView::_buttonYes, "consent window");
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

    TapWhenShown(&GameUILoginPageView::_buttonGuestLogin, "guest button");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Playing("Se", "Se_Common_0001")) << "the guest button's click";
    TapWhenShown(&SubPageGuestLoginView::_buttonYes, "guest warning");
    if (HasFatalFailure()) return;

    // On the landing page the music's sequence goes on: the track comes round again after its gap.
    ASSERT_TRUE(Reach(
        [&] {
            auto* router = PageRouter::Instance();
            return router && std::dynamic_pointer_cast<PageTransitions::GameWorldLostPageTransition>(
                                 router->CurrentPageTransition()) != nullptr;
        },
        "landing page"));
    ASSERT_TRUE(Reach([&] { return !Playing("Bgm", "Town_Theme"); }, "the track's end"));
    ASSERT_TRUE(Reach([&] { return Playing("Bgm", "Town_Theme"); }, "the next track on the landing page"));
    SoundingSamples();
    ASSERT_TRUE(Reach([&] { return device->Samples().size() >= 2 * 4800; }, "a tenth of a second mixed"));
    EXPECT_GT(SoundingSamples(), 4800u) << "the landing page is silent";
}

}  // namespace
