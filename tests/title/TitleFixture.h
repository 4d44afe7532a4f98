#pragma once
// A title-page scene: the window stack with the numbered pop-ups and the start-up windows, the world
// controller, the cloud-services wrapper over the recording services (its hand-over to the connection
// layer recorded unless a test restores it), and title pages made and bound on demand.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "foundation/ClientLinks.h"
#include "foundation/StoredSettings.h"
#include "net/CloudServiceHandler.h"
#include "net/EventCenter.h"
#include "net/ServerAddressPolicy.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "services/local/LocalIdentity.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "startup/GameUILoginPageView.h"
#include "startup/StartupSubPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "world/GameController.h"

class TitleFixture : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        RegisterCommonPopups(Folder);
        PageTransitions::SubPage::RegisterStartupSubPages(Folder);
        services::Configuration config;
        config.DataFolder = folder.Path();
        if (developmentIdentity) {
            config.IdentityUser = "dev-player";
            config.IdentityToken = "tok-IDENTITY-title";
        }
        recording.emplace(services::Registry::StartRecording(config));
        world = GameController::Instance();
        cloud = CloudServiceHandler::Instance();
        cloud->Server.ConnectServer = [this](const std::string& address) { connects.push_back(address); };
        Frames(2);
    }
    void TearDown() override {
        if (cloud) engine::Object::Destroy(cloud->gameObject());
        Frames(1);
        services::Registry::Stop();
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(
                TransitionLoader::PathOf(Folder, TransitionLoader::PopupAssetName(row.id)));
        for (const char* name : {"SubPageConfirmDownloadContentBundleTransition", "SubPageGDPRTransition",
                                 "SubPageGuestLoginTransition", "SubPageUpdateApplicationTransition",
                                 "SubPageHowToTurnOnAppTrackingTransition"})
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
        namespace Stored = Utilities::StoredSettings;
        for (const auto& key :
             {Stored::ResultGdpr, Stored::ResultGdprSdk, Stored::IsLogined, Stored::LoginIsMale})
            key.Delete();
        Stored::LoginUsername.Delete();
        Stored::FCM.Delete();
        ClientLinks::PrivacyPolicyPage.clear();
        ClientLinks::TermsPage.clear();
        ServerAddressPolicy::AnyAddress() = true;
        EventCenter::ResetForTests();
    }

    static void GiveConsent() {
        Utilities::StoredSettings::ResultGdpr.Set(1);
        Utilities::StoredSettings::ResultGdprSdk.Set(1);
    }

    // A title page as its screen description makes it: built, then bound.
    GameUILoginPageView* MakePage(const std::function<void(GameUILoginPageView&)>& beforeBind = {}) {
        auto* page = scene.CreateObject("GameUILoginPage")->AddComponent<GameUILoginPageView>();
        if (beforeBind) beforeBind(*page);
        page->Bind();
        return page;
    }
    // A bound page whose services have reported.
    GameUILoginPageView* ReadyPage() {
        auto* page = MakePage();
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return cloud->ServicesInitialized(); }));
        Frames(5);
        return page;
    }

    int Levels() const { return shortAsset->LoadingCount(); }

    // How many windows of common pop-up `id` are on the stack.
    int Shown(int id) const {
        int shown = 0;
        for (const auto& entry : controller->PopupList()) {
            auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get());
            if (common && common->ID() == id) ++shown;
        }
        return shown;
    }
    // Taps the first button of common pop-up `id`.
    void Answer(int id) {
        for (const auto& entry : controller->PopupList()) {
            auto* common = dynamic_cast<CommonPopupTransition*>(entry.PopupTransition.get());
            if (!common || common->ID() != id) continue;
            auto* popup = common->GetPopupInstance<CommonPopup>();
            ASSERT_NE(popup, nullptr);
            ASSERT_FALSE(popup->ButtonNodes().empty());
            popup->ButtonNodes().front().second->Click();
            return;
        }
        FAIL() << "common pop-up " << id << " is not shown";
    }
    // The start-up window of this view while it is on the stack and shown.
    template <class View>
    View* Window() {
        for (const auto& entry : controller->PopupList()) {
            auto* instance = entry.PopupTransition->PageInstance();
            if (!instance) continue;
            auto* view = instance->GetComponent<View>();
            if (view && instance->activeInHierarchy()) return view;
        }
        return nullptr;
    }

    // Off before SetUp: the provider sign-ins have no identity to sign in as.
    bool developmentIdentity = true;
    testing_support::TempFolder folder;
    std::optional<services::RecordingServices> recording;
    GameController* world = nullptr;
    CloudServiceHandler* cloud = nullptr;
    std::vector<std::string> connects;
};
