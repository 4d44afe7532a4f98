#pragma once
// The shell scene as the executable builds it, over fixture content bundles served on loopback, with the
// remote settings and the internet probe on the same server: the download page, its confirmation window,
// the common pop-ups and a stand-in title page that counts its showings.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ShellScene.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/ClientLinks.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "screens/PageTransitions/PageScreens.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupTable.h"
#include "startup/DownloadViewModel.h"
#include "startup/StartupPageTransitions.h"
#include "startup/StartupSubPageTransitions.h"
#include "tests/shell/ContentStoreFixture.h"

namespace downloadtest {

inline constexpr std::string_view kPages = "Test/DownloadPages";
inline constexpr const char* kEndpoint = "/api/version";

// The page's view model, counting what the page asks of it.
class CountingViewModel : public DownloadViewModel {
public:
    int batches = 0, completions = 0;
    void DownloadContentBundle(engine::GameObject* parent, engine::Component* owner) override {
        ++batches;
        DownloadViewModel::DownloadContentBundle(parent, owner);
    }
    void CompletedDownload() override {
        ++completions;
        DownloadViewModel::CompletedDownload();
    }
};

// The download page as registered for the executable, but bound with a counting view model.
class CountedDownloadPage final
    : public ScreenTransition<PageTransition, DownloadPageView, ScreenLoad::Clears> {
public:
    std::shared_ptr<CountingViewModel> viewModel;

protected:
    void Bind(DownloadPageView& view) override {
        viewModel = std::make_shared<CountingViewModel>();
        view.Bind(viewModel);
    }
};

class TitleStandIn final : public PageTransition {
public:
    int shown = 0;
    engine::Routine LoadAsync() override {
        _loading.SetValue(false);
        co_return;
    }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override { ++shown; }
};

class DownloadShellTest : public shelltest::ContentStoreTest {
protected:
    DownloadShellTest() {
        EventCenter::ResetForTests();
        engine::SettingsStore::OpenDefault(temp.Path() / "settings");
        std::filesystem::create_directories(config.DataFolder);  // the crash reporter's files go there
        auto material = Source("material");
        material.Json("Flash.material.json", {{"shader", "Sprites/HitFlash"}});
        Pack(material, "asset/material");
        auto icons = Source("icons");
        icons.Png("star.png", 4, 4);
        Pack(icons, "ui/icons", {"asset/material"});
        auto fx = Source("fx");
        fx.Png("spark.png", 2, 2);
        Pack(fx, "effect/fx");
        auto other = Source("other");
        other.Png("dot.png", 2, 2);
        Pack(other, "misc/other");  // no begin prefix: never part of the batch
        Publish();

        ClientLinks::RemoteSettingsBase = server.Url("/api/");
        ClientLinks::ProbePage = server.Url("/probe");
        server.SetFile("/probe", "up");
        Answer("2.5", "c1");

        download = std::make_shared<CountedDownloadPage>();
        ApplyScreenAsset(
            *download, "DownloadPageTransition",
            {engine::Template("DownloadPage",
                              [](engine::GameObject& root) { root.AddComponent<DownloadPageView>(); }),
             PageTransitions::SkipsWorldBind, false, false});
        engine::Resources::Register(TransitionLoader::PathOf(kPages, "DownloadPageTransition"), download);
        title = std::make_shared<TitleStandIn>();
        ApplyScreenAsset(*title, "GameUILoginPageTransition",
                         {engine::Template("Title", [](engine::GameObject&) {}),
                          PageTransitions::SkipsWorldBind, false, false});
        engine::Resources::Register(TransitionLoader::PathOf(kPages, "GameUILoginPageTransition"), title);
        PageTransitions::SubPage::RegisterStartupSubPages();
        RegisterCommonPopups();
        errors = EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR,
                                             [this](const int& id) { raised.push_back(id); });
    }
    ~DownloadShellTest() override {
        errors.Dispose();
        for (const char* name : {"DownloadPageTransition", "GameUILoginPageTransition"})
            engine::Resources::Unregister(TransitionLoader::PathOf(kPages, name));
        for (const char* name : {"SubPageConfirmDownloadContentBundleTransition", "SubPageGDPRTransition",
                                 "SubPageGuestLoginTransition", "SubPageUpdateApplicationTransition",
                                 "SubPageHowToTurnOnAppTrackingTransition"})
            engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::SubPages, name));
        for (const auto& row : CommonPopupTable())
            engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::CommonPopups,
                                                                   TransitionLoader::PopupAssetName(row.id)));
        ClientLinks::RemoteSettingsBase.clear();
        ClientLinks::ProbePage.clear();
        engine::SettingsStore::CloseDefault();
        EventCenter::ResetForTests();
    }

    void Answer(const std::string& size, const std::string& crc, const std::string& version = "1.0.0",
                const std::string& force = "0") {
        server.SetFile(kEndpoint, nlohmann::json{{"version", version},
                                                 {"assetBundleHash", size},
                                                 {"forceUpdate", force},
                                                 {"assetBundleCrc", crc},
                                                 {"state", ""},
                                                 {"serverMsg", ""}}
                                      .dump());
    }

    // The executable's shell; its router restarts the game from the download page on its first frame.
    void Start() { shell = BuildShellScene(scene, {nullptr, {}, std::string(kPages)}); }
    // A new start of the client in the same process: nothing open, the stored settings and cache kept.
    void Restart() {
        ContentBundleManager::ResetForTesting();
        shell.router->RestartGame();
    }

    bool Until(const std::function<bool()>& done) { return testsupport::StepUntil(scene, done); }

    // The window on top, when it is of class T.
    template <class T>
    T* Top() const {
        const auto& list = shell.popups->PopupList();
        return list.empty() ? nullptr : dynamic_cast<T*>(list.back().PopupTransition.get());
    }
    int TopPopupId() const {
        auto* common = Top<CommonPopupTransition>();
        return common ? common->ID() : -1;
    }
    void AnswerTopPopup() {
        testsupport::StepFrames(scene, 15);  // its opening ends first
        auto* popup = Top<CommonPopupTransition>()->GetPopupInstance<CommonPopup>();
        ASSERT_FALSE(popup->ButtonNodes().empty());
        popup->ButtonNodes().front().second->Click();
    }
    using Confirmation = PageTransitions::SubPage::SubPageConfirmDownloadContentBundleTransition;
    SubPageConfirmDownloadContentBundleView* ConfirmationView() const {
        auto* window = Top<Confirmation>();
        return window ? window->GetPopupInstance<SubPageConfirmDownloadContentBundleView>() : nullptr;
    }
    bool AtTitle() const { return title->shown > 0; }

    // Sorted: bundles opened before a batch join the index when the batch asks for them.
    std::vector<std::string> StoredIndexNames() const {
        std::vector<std::string> names;
        if (auto index = ListCacheForDownloadedBundle::Parse(Utilities::StoredSettings::Urls.Get()))
            for (const auto& record : index->Data) names.push_back(record.assetBundleName);
        std::sort(names.begin(), names.end());
        return names;
    }

    ShellObjects shell;
    std::shared_ptr<CountedDownloadPage> download;
    std::shared_ptr<TitleStandIn> title;
    EventCenter::Subscription errors;
    std::vector<int> raised;
};

}  // namespace downloadtest
