/*
 * Checks the app's stored switches, referral data, clock readings and once-a-day announcements,
 * and whether a tap is on the interface. The fixture opens the default settings store on a
 * temporary folder before each of its tests and closes it afterwards. Closing and reopening the
 * store on the same folder stands for a restart, so what is read after that must have been saved.
 * The tap test and the settings table test do without the fixture, and the latter opens and closes
 * a store of its own.
 */
#include "foundation/RuntimeUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/StoredSettings.h"
#include "tests/foundation/CultureScope.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/UiScene.h"

using engine::SettingsStore;
using testing_support::CultureScope;
using testing_support::TempFolder;
using Utilities::RuntimeUtils;

namespace {

class RuntimeUtilsTest : public ::testing::Test {
protected:
    // The default store is shared by the whole process, so each test gets its own folder and can't
    // see values left by another.
    void SetUp() override { SettingsStore::OpenDefault(_folder.Path()); }
    void TearDown() override { SettingsStore::CloseDefault(); }
    // What a restart of the app does to the stored settings.
    void Restart() {
        // The store has to be closed before it is opened again; a value that was held only in
        // memory would be lost here.
        SettingsStore::CloseDefault();
        SettingsStore::OpenDefault(_folder.Path());
    }

    // Destroyed after TearDown has run, so the folder outlives the open store.
    TempFolder _folder;
    CultureScope _culture{"en_US", "Asia/Tokyo"};
};

}  // namespace

TEST_F(RuntimeUtilsTest, AFreshInstallHasEverythingOnAndNoReferral) {
    EXPECT_TRUE(RuntimeUtils::GetMusicStatus());
    EXPECT_TRUE(RuntimeUtils::GetSoundStatus());
    EXPECT_TRUE(RuntimeUtils::GetFacebookProfilePhotoStatus());
    EXPECT_EQ(RuntimeUtils::GetReferralLinkUserId(), 0u);
    // INVITE is also the result for an unknown name, so the source alone does not tell whether
    // there was a referral; the id 0 does.
    EXPECT_EQ(RuntimeUtils::GetReferralLinkSource(), Request_ReferralLink_Source_INVITE);
}

TEST_F(RuntimeUtilsTest, SwitchesSurviveARestartAndOnlyOneReadsAsOn) {
    struct Switch {
        const char* key;
        // Plain function pointers let one loop run the same steps for the three switches.
        bool (*get)();
        void (*set)(bool);
    };
    const Switch switches[] = {
        {"MusicStatus", RuntimeUtils::GetMusicStatus, RuntimeUtils::SetMusicStatus},
        {"SoundStatus", RuntimeUtils::GetSoundStatus, RuntimeUtils::SetSoundStatus},
        {"FacebookProfileStatus", RuntimeUtils::GetFacebookProfilePhotoStatus,
         RuntimeUtils::SetFacebookProfilePhotoStatus},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.key);
        // Off comes first because on is the default: starting with true would pass even if nothing
        // were stored.
        s.set(false);
        Restart();
        EXPECT_FALSE(s.get());
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(SettingsStore::Default().GetInt(s.key, -1), 0);
        s.set(true);
        Restart();
        EXPECT_TRUE(s.get());
        // Written by anything else: only 1 is on.
        SettingsStore::Default().SetInt(s.key, 2);
        // The getter compares with 1 and does not test for non-zero, so 2 reads as off.
        EXPECT_FALSE(s.get());
    }
}

TEST_F(RuntimeUtilsTest, ReferralIdIsAPlainUnsignedNumberOrZero) {
    struct Case {
        const char* stored;
        uint64_t expected;
    };
    // The whole text must be digits: "5x", "+5" and " 5" give 0 and not 5. The largest 64-bit
    // value is accepted, and one more gives 0 instead of wrapping round.
    const Case cases[] = {
        {"12345", 12345},
        {"0", 0},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", 0},  // one past the largest id
        {"abc", 0},
        {"", 0},
        {"-1", 0},
        {"+5", 0},
        {"5x", 0},
        {" 5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RuntimeUtils::SetReferralLinkUserId(c.stored, "SHARE_FISH_REEL");
        EXPECT_EQ(RuntimeUtils::GetReferralLinkUserId(), c.expected);
    }
    // The last row left an id that reads as 0, yet the source stored with it is kept through the
    // restart.
    Restart();
    EXPECT_EQ(RuntimeUtils::GetReferralLinkSource(), Request_ReferralLink_Source_SHARE_FISH_REEL);
}

TEST_F(RuntimeUtilsTest, ReferralSourceNamesAreExactAndOnlyTheFirstSeven) {
    struct Case {
        const char* name;
        Request_ReferralLink_Source expected;
    };
    // Case matters, so "share_fish_reel" falls back to INVITE, as do CAMERA, SHARE_UPGRADE and the
    // empty name.
    const Case cases[] = {
        {"INVITE", Request_ReferralLink_Source_INVITE},
        {"FRIEND_LIST_INVITE", Request_ReferralLink_Source_FRIEND_LIST_INVITE},
        {"FRIEND_LIST_MESSENGER", Request_ReferralLink_Source_FRIEND_LIST_MESSENGER},
        {"SHARE_FISH_REEL", Request_ReferralLink_Source_SHARE_FISH_REEL},
        {"SHARE_REWARD_QUEST", Request_ReferralLink_Source_SHARE_REWARD_QUEST},
        {"SHARE_REWARD_INVITE", Request_ReferralLink_Source_SHARE_REWARD_INVITE},
        {"SHARE_REWARD_FISH", Request_ReferralLink_Source_SHARE_REWARD_FISH},
        {"share_fish_reel", Request_ReferralLink_Source_INVITE},
        {"CAMERA", Request_ReferralLink_Source_INVITE},
        {"SHARE_UPGRADE", Request_ReferralLink_Source_INVITE},
        {"", Request_ReferralLink_Source_INVITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RuntimeUtils::ConvertStringToReferralSourceType(c.name), c.expected);
    }
}

TEST_F(RuntimeUtilsTest, UnixTimeReadingsAreWholeSeconds) {
    // The clock stands 999 ms into the second, so rounding would give 1709615221; both readings
    // must cut the fraction off.
    _culture.StopClockAt(1709615220, 999);
    EXPECT_EQ(RuntimeUtils::UnixTimeNowSeconds(), 1709615220);
    EXPECT_EQ(RuntimeUtils::UnixTimeNow(), 1709615220000);
    // From here on the clock is no longer stopped. The two readings below can fall on either side
    // of a full second, hence the tolerance of 1.
    Utils::Culture::SetClock({});
    const int64_t now = RuntimeUtils::UnixTimeNow();
    EXPECT_EQ(now % 1000, 0);
    EXPECT_NEAR(static_cast<double>(now / 1000), static_cast<double>(RuntimeUtils::UnixTimeNowSeconds()),
                1.0);
}

TEST_F(RuntimeUtilsTest, AnnouncementShowsOncePerLocalDay) {
    // 2024-03-05 23:30 in Tokyo (14:30 UTC).
    _culture.StopClockAt(1709649000);
    EXPECT_TRUE(RuntimeUtils::GetAnnouncementKey("NewsOfMarch"));
    RuntimeUtils::StoreAnnouncementKey("NewsOfMarch");
    // The announcement's name is itself the settings key, and the value is the local date as day,
    // month and year.
    EXPECT_EQ(SettingsStore::Default().GetString("NewsOfMarch"), "05032024");
    EXPECT_FALSE(RuntimeUtils::GetAnnouncementKey("NewsOfMarch"));
    EXPECT_TRUE(RuntimeUtils::GetAnnouncementKey("AnotherKey"));
    // Forty minutes later it is the next day in Tokyo, though not yet in UTC.
    _culture.StopClockAt(1709649000 + 40 * 60);
    // It is now 00:10 on 6 March in Tokyo, so the stored 05032024 no longer matches the local day
    // and the announcement is due again.
    EXPECT_TRUE(RuntimeUtils::GetAnnouncementKey("NewsOfMarch"));
}

TEST_F(RuntimeUtilsTest, InstanceIsTheComponentThatWoke) {
    engine::Scene scene;
    EXPECT_EQ(RuntimeUtils::Instance(), nullptr);
    auto* utils = scene.CreateObject("RuntimeUtils")->AddComponent<RuntimeUtils>();
    EXPECT_EQ(RuntimeUtils::Instance(), utils);
    // Takes effect at once, so the shared pointer must be empty without a scene step in between.
    engine::Object::DestroyImmediate(utils->gameObject());
    EXPECT_EQ(RuntimeUtils::Instance(), nullptr);
    // The question can be asked without an instance and answers no.
    EXPECT_FALSE(RuntimeUtils::IsPointerOverUiObject());
}

namespace {
// A world object that takes taps the way the world's tap handlers do: it asks whether the tap is on the
// interface first.
class WorldTapTarget : public engine::Component, public engine::PressListener2D {
public:
    std::vector<bool> overUi;
    // Asks during the press itself, since the answer belongs to the tap being handled; outside a
    // tap the test below gets false.
    void OnPressed() override { overUi.push_back(RuntimeUtils::IsPointerOverUiObject()); }
};
}  // namespace

TEST(PointerOverUiTest, ATapOnAWindowOverTheWorldIsOverTheInterface) {
    testsupport::UiScene ui(400, 300);
    testsupport::AddPixelCamera(ui.scene, 400, 300);
    engine::GameObject* ground = ui.scene.CreateObject("Ground");
    ground->transform()->SetPosition({2, 1.5f, 0});
    // Centred at (2, 1.5), the collider spans 0 to 4 and 0 to 3, the same shape as the 400 by 300
    // screen, so both taps land on it.
    ground->AddComponent<engine::BoxCollider2D>()->size = {4, 3};
    auto* target = ground->AddComponent<WorldTapTarget>();
    // A window over the left half of the screen.
    engine::ui::Canvas* canvas = ui.AddCanvas("PopupCanvas");
    ui.AddImage(canvas->transform(), "Window", {0, 0, 200, 300});
    ui.Frame();

    // The window covers x from 0 to 200: the tap at 100 is on it, the one at 300 beside it.
    ui.Tap({100, 150});
    ui.Tap({300, 150});
    // Two entries mean that the window did not keep the first tap from the world object. A handler
    // therefore has to ask before it acts.
    EXPECT_EQ(target->overUi, (std::vector<bool>{true, false}));
    // Between taps the pointer rests where it was last.
    EXPECT_FALSE(RuntimeUtils::IsPointerOverUiObject());
}

TEST(StoredSettingsTableTest, KeysAreUniqueAndTypedAsDeclared) {
    std::set<std::string_view> keys;
    for (const auto& setting : Utilities::StoredSettings::All) {
        EXPECT_TRUE(keys.insert(setting.Key).second) << setting.Key;
        // The declared type is compared with the index of the default's variant, so the order of
        // the enum and that of the variant's alternatives must stay in step.
        EXPECT_EQ(static_cast<size_t>(setting.Type), setting.Default.index()) << setting.Key;
    }
    // Adding or removing a setting means changing this count.
    EXPECT_EQ(keys.size(), 19u);

    TempFolder folder;
    SettingsStore::OpenDefault(folder.Path());
    // Nothing is stored yet, so this is the declared default: text, not a number.
    EXPECT_EQ(Utilities::StoredSettings::ReferralId.Get(), "0");
    Utilities::StoredSettings::ZoomValues.Set(2.35f);
    Utilities::StoredSettings::IsLogined.Set(1);
    SettingsStore::CloseDefault();
    SettingsStore::OpenDefault(folder.Path());
    EXPECT_EQ(Utilities::StoredSettings::ZoomValues.Get(), 2.35f);
    // The key in the store differs from the name in code. A changed key would leave values already
    // saved under the old one unread.
    EXPECT_EQ(SettingsStore::Default().GetInt("IsLoginedV0.2.1"), 1);
    Utilities::StoredSettings::IsLogined.Delete();
    EXPECT_FALSE(Utilities::StoredSettings::IsLogined.Has());
    SettingsStore::CloseDefault();
}
