// The settings and news windows on the real window stack, a real stored-settings file, the sound player on
// a null device, the scripted game server for the push-message setting and the recording link opener for
// every address opened.
#include "account/SubPageSettingView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/SettingSubPageTransitions.h"
#include "account/SubPageNewsWebviewView.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "foundation/ClientLinks.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/SoundPlayer.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "services/recording/RecordingLinkOpener.h"
#include "shell/CommonSeSoundCache.h"
#include "shell/navigation/Windows.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"

namespace {

using PageTransitions::SubPage::SubPageNewsWebviewTransition;
using PageTransitions::SubPage::SubPageSettingTransition;
using Utilities::RuntimeUtils;

// The fixture drives process-wide singletons, so whatever SetUp installs (event centre, default
// settings store, service registry, audio device, link strings) is put back in TearDown. The stack
// scene it inherits supplies the scene, the popup controller, the tap and frame helpers and the
// folder that screens are registered under.
class SettingsPageTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        engine::SettingsStore::OpenDefault(data.Path());
        links = &services::Registry::StartRecording({}).Links;
        // The device runs at 1000 samples a second and the mixer takes ownership of it. The
        // fixture keeps a plain pointer for reading samples, which must not be used once TearDown
        // sets another device.
        auto owned = std::make_unique<engine::audio::NullAudioDevice>(1000);
        device = owned.get();
        engine::audio::AudioMixer::Instance().SetDevice(std::move(owned));
        // One second of a constant 0.5 (1000 mono samples at 1000 Hz). Since the clip has no
        // silent stretch, Heard can take any non-zero sample as proof of a click.
        CommonSeSoundCache::Instance().Add(
            "Se_Common_0001",
            engine::audio::AudioClip::Create("Se_Common_0001", 1, 1000, std::vector<float>(1000, 0.5f)));
        player = Sound::SoundPlayer::Instance();
        player->SetSoundEffects({{Sound::CommonSoundType::Se_Common_0001}});

        socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        // The socket must start connecting before the server can accept. If this fails, googletest
        // skips the test body but still runs TearDown, which uses neither the socket nor the world
        // pointer.
        ASSERT_TRUE(server.Accept());
        world = GameController::Instance();
        PageTransitions::SubPage::RegisterSettingSubPages(Folder);
        ClientLinks::FaqPage = "https://group.example/faq";
        ClientLinks::HelpCentrePage = "https://messenger.example/quillmoor";
        ClientLinks::PrivacyPolicyPage = "https://quillmoor.example/privacy_policy.html";
        ClientLinks::TermsPage = "https://quillmoor.example/terms_and_conditions.html";
        ClientLinks::OfficialPageLink = "social://page/4242";
        ClientLinks::OfficialPage = "https://social.example/quillmoor";
        ClientLinks::NewsPage = "http://127.0.0.1:18080/news";
    }
    void TearDown() override {
        // Resource registrations outlive the test, so the two screens opened in this file are
        // removed again by the same folder and name.
        for (const char* name : {"SubPageSettingTransition", "SubPageNewsWebviewTransition"})
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
        // The addresses are static strings shared by the whole program. An empty one counts as not
        // configured, which is the state the next test starts from.
        for (std::string* link :
             {&ClientLinks::FaqPage, &ClientLinks::HelpCentrePage, &ClientLinks::PrivacyPolicyPage,
              &ClientLinks::TermsPage, &ClientLinks::OfficialPageLink, &ClientLinks::OfficialPage,
              &ClientLinks::NewsPage})
            link->clear();
        // The fallback test stops the game's clock. Restoring it here also covers a test that
        // ended early on a failed assertion.
        engine::Time::SetTimeScale(1);
        services::Registry::Stop();
        engine::audio::AudioMixer::Instance().SetDevice(nullptr);
        // Replaces the test clip under its shared key, so that a later test asking for this sound
        // does not get it.
        CommonSeSoundCache::Instance().Add("Se_Common_0001", nullptr);
        engine::SettingsStore::CloseDefault();
        EventCenter::ResetForTests();
    }

    template <class View, class Screen>
    View* Open() {
        // Null stands for two different failures: the window system refused the screen, or the
        // view did not appear within the stepping limit. Callers assert on the result before using
        // it.
        if (!Windows::Open<Screen>()) return nullptr;
        if (!testsupport::StepUntil(scene, [&] { return Shown<View>() != nullptr; })) return nullptr;
        // Brings the layout up to date before returning, because the taps that follow depend on
        // where the controls are.
        engine::ui::Canvas::ForceUpdateCanvases();
        return Shown<View>();
    }
    template <class View>
    View* Shown() const {
        // An empty stack gives null instead of reaching for back(), so Open can poll this from the
        // moment the window is requested.
        if (controller->PopupList().empty()) return nullptr;
        return controller->PopupList().back().PopupTransition->GetPopupInstance<View>();
    }
    SubPageSettingView* OpenSettings() { return Open<SubPageSettingView, SubPageSettingTransition>(); }
    // Closes one window and then waits for an empty stack, so it suits tests with a single window
    // open. The assertion inside leaves this helper but not the calling test.
    void CloseAll() {
        Windows::CloseTop();
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return controller->PopupList().empty(); }));
    }
    // Whether anything was heard while `action` ran and a few frames after (a click cut short by a fade
    // is still heard); what sounds is stopped again.
    template <class F>
    bool Heard(F action) {
        // Samples gathered earlier are dropped first, so sound left over from opening the window
        // or from a previous tap does not count.
        device->ClearSamples();
        action();
        Frames(5);
        bool heard = false;
        for (float sample : device->Samples()) heard = heard || sample != 0;
        // Stopping the effects and stepping on lets a fade run out, so the next measurement starts
        // from silence.
        player->StopSeAll();
        Frames(15);
        return heard;
    }
    // No request within the wait gives an empty optional, which compares unequal to both true and
    // false, so a missing request fails the caller's comparison. A request of another kind is
    // reported here and then reads as false, the protobuf default.
    std::optional<bool> NextPushSetting(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        auto request = server.NextRequest(wait);
        if (!request) return std::nullopt;
        EXPECT_EQ(request->payload_case(), Request::kSetting) << request->ShortDebugString();
        return request->setting().user_fcm_on();
    }

    // Holds the stored-settings file. It is a member, so it outlives TearDown, where the store is
    // closed.
    testing_support::TempFolder data;
    testsupport::ScriptedGameServer server;
    // These pointers are borrowed: the scene, the service registry, the mixer or a singleton owns
    // what they point to.
    SocketConnect* socket = nullptr;
    services::RecordingLinkOpener* links = nullptr;
    Sound::SoundPlayer* player = nullptr;
    engine::audio::NullAudioDevice* device = nullptr;
    GameController* world = nullptr;
};

TEST_F(SettingsPageTest, OpeningSendsThePushSettingOnceAndReplaysTheSwitchesSilently) {
    world->UserFcmOn = true;
    // The stored music switch is off while the player runs unpaused. The later check of the
    // player's music state therefore passes only if opening the page brings the player into line.
    RuntimeUtils::SetMusicStatus(false);
    player->UnPauseBgm();
    SubPageSettingView* view = nullptr;
    EXPECT_FALSE(Heard([&] { view = OpenSettings(); })) << "binding played a click";
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_versionText->text(), "Version Info: " + GameController::ApplicationVersion);
    EXPECT_TRUE(view->IsDoneInitUI());
    EXPECT_EQ(NextPushSetting(), true);
    // The first request has already been taken off the queue, so anything arriving now is a second
    // one. This waits 200 ms of real time when nothing comes.
    EXPECT_FALSE(server.NextRequest(std::chrono::milliseconds(200))) << "a second request went out";
    EXPECT_TRUE(view->_toggleNotifications->isOn());
    EXPECT_FALSE(view->_toggleMusic->isOn());
    EXPECT_TRUE(view->_toggleSound->isOn());
    // The switches were handed on as they stand: the music is paused to match, nothing stored changed.
    EXPECT_FALSE(player->IsMusicState.Value());
    EXPECT_FALSE(RuntimeUtils::GetMusicStatus());
    EXPECT_TRUE(RuntimeUtils::GetSoundStatus());

    // The load step clears the loading flag itself.
    auto screen = controller->GetTransition<SubPageSettingTransition>();
    // The flag is raised by hand and checked without stepping the scene, so the routine has to
    // clear it as soon as it is started, before it first waits.
    screen->BeginLoading();
    controller->StartRoutine(screen->LoadAsync());
    EXPECT_FALSE(screen->IsLoading());

    // Each opening binds a view model of its own.
    auto first = view->ViewModel();
    ASSERT_NE(first, nullptr);
    CloseAll();
    view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->ViewModel(), first);
    // The push setting goes out once for each opening, so the second window sends its own request.
    EXPECT_EQ(NextPushSetting(), true);
}

TEST_F(SettingsPageTest, TheSwitchesStoreTheirValuesAndOnlySwitchingEffectsOnClicks) {
    world->UserFcmOn = true;
    // Starts from a known state: the first tap on the picture button must turn it off and the
    // second must turn it on again.
    world->IsShowFacebookPic.SetValue(true);
    auto* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    // Takes the request sent by the opening off the queue. Otherwise the notification check
    // further down would read this one instead of the one its tap causes.
    ASSERT_EQ(NextPushSetting(), true);

    // The new value has to take effect before the click is played. Switching off mutes the click
    // of that very tap, and switching on unmutes in time for its click to sound.
    EXPECT_FALSE(Heard([&] { TapOn(*view->_toggleSound); })) << "switching effects off clicked";
    EXPECT_TRUE(player->IsSeMute());
    EXPECT_FALSE(RuntimeUtils::GetSoundStatus());
    EXPECT_TRUE(Heard([&] { TapOn(*view->_toggleSound); })) << "switching effects on did not click";
    EXPECT_FALSE(player->IsSeMute());
    EXPECT_TRUE(RuntimeUtils::GetSoundStatus());

    // Effects are on again here, so the music switch clicks even though it turns the music off.
    EXPECT_TRUE(Heard([&] { TapOn(*view->_toggleMusic); }));
    EXPECT_FALSE(player->IsMusicState.Value());
    EXPECT_FALSE(RuntimeUtils::GetMusicStatus());
    TapOn(*view->_toggleMusic);
    EXPECT_TRUE(player->IsMusicState.Value());
    EXPECT_TRUE(RuntimeUtils::GetMusicStatus());

    // The switch starts on because the world's flag was set before opening, so one tap must send
    // false and clear the flag.
    TapOn(*view->_toggleNotifications);
    EXPECT_EQ(NextPushSetting(), false);
    EXPECT_FALSE(world->UserFcmOn);

    TapOn(*view->_buttonFacebookPicState);
    EXPECT_FALSE(world->IsShowFacebookPic.Value());
    EXPECT_FALSE(view->FlagForFacebookPicState());
    // The fallback is the opposite of the expected value, here 1 against 0 and below 0 against 1,
    // so a key that was not written fails the check.
    EXPECT_EQ(engine::SettingsStore::Default().GetInt("FacebookProfileStatus", 1), 0);
    EXPECT_EQ(view->_imageFacebookPicState->color(), Kit::Theme::Secondary);
    TapOn(*view->_buttonFacebookPicState);
    EXPECT_TRUE(world->IsShowFacebookPic.Value());
    EXPECT_EQ(engine::SettingsStore::Default().GetInt("FacebookProfileStatus", 0), 1);
    EXPECT_EQ(view->_imageFacebookPicState->color(), Kit::Theme::Primary);
}

TEST_F(SettingsPageTest, TheLinksOpenTheirPagesAndTheOfficialPageFallsBackAfterOneRealSecond) {
    auto* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    struct Case {
        engine::ui::Button* button;
        std::string address;
    };
    // The addresses are copied, and each differs from the others. A button that opens nothing
    // leaves the previous address last in the list and fails its comparison.
    const Case cases[] = {
        {view->_buttonFaq.Get(), ClientLinks::FaqPage},
        {view->_buttonCenter.Get(), ClientLinks::HelpCentrePage},
        {view->_buttonPolicy.Get(), ClientLinks::PrivacyPolicyPage},
        {view->_buttonConditions.Get(), ClientLinks::TermsPage},
    };
    for (const Case& c : cases) {
        TapOn(*c.button);
        // Must stop the test when nothing was opened, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(links->Addresses().empty()) << c.address;
        EXPECT_EQ(links->Addresses().back(), c.address);
    }
    // Marks where the official-page part begins. The lambda below returns just the addresses
    // opened after the four plain links.
    const size_t before = links->Addresses().size();
    auto opened = [&] {
        return std::vector<std::string>(links->Addresses().begin() + static_cast<long>(before),
                                        links->Addresses().end());
    };

    // The social app takes the focus: only the deep link.
    TapOn(*view->_buttonFacebookOfficial);
    // Focus goes away before the next step, as when another app comes to the front, and the view
    // notes that straight away.
    scene.SetApplicationFocus(false);
    EXPECT_TRUE(view->IsOpenFacebookApp());
    // 60 steps of 0.05 are three seconds, well past the one-second limit, so a fallback still
    // pending would have opened the web address by now.
    for (int i = 0; i < 60; ++i) scene.Step(0.05f);
    scene.SetApplicationFocus(true);
    EXPECT_EQ(opened(), std::vector<std::string>{ClientLinks::OfficialPageLink});

    // It does not: the web address a second of real time later, even with the game's clock stopped.
    TapOn(*view->_buttonFacebookOfficial);
    // The flag raised by the first tap must be down again, or the second tap would count as
    // answered and skip its fallback.
    EXPECT_FALSE(view->IsOpenFacebookApp());
    engine::Time::SetTimeScale(0);
    // 16 steps of 0.05 make 0.8 seconds, so the list holds just the two deep links. The six steps
    // after that bring the total to 1.1 seconds, past the limit.
    for (int i = 0; i < 16; ++i) scene.Step(0.05f);
    EXPECT_EQ(opened().size(), 2u) << "the web address opened before the second was up";
    for (int i = 0; i < 6; ++i) scene.Step(0.05f);
    EXPECT_EQ(opened(), (std::vector<std::string>{ClientLinks::OfficialPageLink,
                                                  ClientLinks::OfficialPageLink, ClientLinks::OfficialPage}));

    // A link nobody configured opens nothing.
    ClientLinks::FaqPage.clear();
    // The window was opened while the address was still set, so the button has to read the address
    // at the moment of the tap.
    TapOn(*view->_buttonFaq);
    EXPECT_EQ(opened().size(), 3u);
}

TEST_F(SettingsPageTest, TheNewsPageLoadsItsAddressAndItsCloseDestroysTheWebView) {
    auto* view = Open<SubPageNewsWebviewView, SubPageNewsWebviewTransition>();
    ASSERT_NE(view, nullptr);
    // The view can be on the stack before its address is opened, so the test steps until the
    // opener has recorded something.
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !links->Addresses().empty(); }));
    EXPECT_EQ(links->Addresses(), std::vector<std::string>{ClientLinks::NewsPage});
    // This reference turns false once the object is destroyed, so it can still be asked after the
    // window and its view are gone.
    engine::Ref<engine::GameObject> webView = view->_newsWebView;
    ASSERT_TRUE(webView);

    TapOn(*view->_buttonClose);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return controller->PopupList().empty(); }));
    EXPECT_FALSE(webView);

    // The sign-in road's greetings end with it, by its name; without an address it opens the window and
    // nothing else.
    ClientLinks::NewsPage.clear();
    SocketHandler::Instance()->ShowNewsSubPage();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown<SubPageNewsWebviewView>() != nullptr; }));
    // A few more frames give an unwanted opening time to show up. The single recorded address is
    // the one from the first window.
    Frames(3);
    EXPECT_EQ(links->Addresses().size(), 1u);
}

}  // namespace
