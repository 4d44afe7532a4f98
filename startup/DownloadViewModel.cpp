/*
 * Carries out the content download for its page and settles what follows. DownloadContentBundle
 * subscribes to the split downloader: completion stores the size, checksum and URL list and moves
 * on to the title page, while an error first looks for a due update and then probes the internet.
 * An unanswered probe is reported as an error event; an answered one wipes the stored values and
 * the cache, so the next pass starts from nothing. The stored settings carry the outcome from one
 * run to the next.
 */
#include "startup/DownloadViewModel.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/assets/BundleCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "net/CloudServiceHandler.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "services/Registry.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "startup/ContentBundleSplitDownloader.h"
#include "world/GameController.h"
#include "world/RemoteConfigController.h"

namespace {

// The folder the content bundle manager keeps its archives in.
engine::BundleCache PlatformBundleCache() {
    // An empty cacheFolder means none was set; the archives are then looked for under the
    // configured data folder.
    if (!ContentBundleManager::cacheFolder.empty())
        return engine::BundleCache(ContentBundleManager::cacheFolder);
    return engine::BundleCache::InDataFolder(services::Registry::Config().DataFolder);
}

}  // namespace

// The download callbacks capture this as a bare pointer, so their subscription has to end with the
// view model.
DownloadViewModel::~DownloadViewModel() {
    _disposable.Dispose();
}

// A due update takes precedence and leaves the stored values and cache untouched. Otherwise the
// owner runs the probe, so without an owner nothing more happens. Neither the static probe nor its
// callback uses this view model, so both may finish after it is gone.
void DownloadViewModel::ErrorDownload(engine::GameObject* parent, engine::Component* owner) {
    GameController* world = GameController::Instance();
    if (world->NeedShowUpdatePopup && world->FocusUserToShowUpdatePopup) {
        RemoteConfigController::Instance()->ShowPopupForUpdateApplicationAsRoutine();
        return;
    }
    if (!owner) return;
    owner->StartRoutine(
        CheckInternetConnection([parent = engine::Ref<engine::GameObject>(parent)](bool reachable) {
            if (!reachable) {
                EventCenter::Broadcast(QMGameEvent::GAME_ERROR, POPUP_NO_INTERNET);
                return;
            }
            // Nothing stored any more, so the next pass asks and downloads everything.
            Utilities::StoredSettings::BundleSize.Set(0);
            Utilities::StoredSettings::CRC.Set("");
            if (!PlatformBundleCache().ClearCache())
                QmDebugger::LogError("The content bundle cache was not cleared whole");
            PopupController* popups = PopupController::Instance();
            if (!popups) return;
            popups->ObservableCommonPopupSelectButton(POPUP_DOWNLOAD_FAILED)
                .Subscribe([](const auto&) {
                    Windows::CloseTop();
                    RemoteConfigController::Instance()->StartToFetchRemoteSetting();
                })
                .AddTo(parent.Get());
        }));
}

// The values are stored only here, after the whole download, so an interrupted one never leaves a
// new checksum that vouches for missing bundles.
void DownloadViewModel::CompletedDownload() {
    GameController* world = GameController::Instance();
    Utilities::StoredSettings::BundleSize.Set(world->ServerContentBundleSize);
    Utilities::StoredSettings::CRC.Set(RemoteConfigController::Instance()->ReturnContentBundleCRC());
    Utilities::StoredSettings::Urls.Set(ContentBundleManager::ListCacheUrl.ToJson());
    Windows::CloseTop();
    ContentBundleManager::LoadAllAssetForGame();
    world->DownloadComplete();
    PageRouter::Instance()->TransitionToTitlePage();
}

void DownloadViewModel::NoNeedToDownload() {
    PageRouter::Instance()->TransitionToTitlePage();
}

void DownloadViewModel::DownloadContentBundle(engine::GameObject* parent, engine::Component* owner) {
    engine::Ref<engine::GameObject> parentRef(parent);
    engine::Ref<engine::Component> ownerRef(owner);
    // The items carry no data; progress is read through the counting methods instead.
    _disposable.Add(ContentBundleSplitDownloader::DownloadBegin().Subscribe(
        [](const engine::rx::Unit&) {},
        // A bundle left closed would be missing for the whole run: no checksum or index is stored for it.
        [this, parentRef, ownerRef](std::exception_ptr error) {
            QmDebugger::LogError("The content download failed: " + engine::DescribeError(error));
            if (ownerRef) ErrorDownload(parentRef.Get(), ownerRef.Get());
        },
        [this] { CompletedDownload(); }));
}

int32_t DownloadViewModel::DownloadContentBundleProgressCount() {
    return ContentBundleManager::m_InProgressCounter;
}

int32_t DownloadViewModel::TotalContentBundleCount() const {
    return static_cast<int32_t>(ContentBundleManager::ManifestAllContentBundles().size());
}

int32_t DownloadViewModel::TotalDownloadContentBundleCount() const {
    return ContentBundleManager::TotalContentBundleLoaded();
}

engine::Routine DownloadViewModel::CheckInternetConnection(std::function<void(bool)> action) {
    engine::Ref<CloudServiceHandler> cloud = CloudServiceHandler::Instance();
    cloud->WriteCustomLog("Check Internet in Download step");
    // An empty optional means no answer yet, which a plain bool could not tell from false. It is
    // shared because the callback may fire after this routine has ended.
    auto answer = std::make_shared<std::optional<bool>>();
    cloud->CheckInternetConnection([answer](bool reachable) { *answer = reachable; });
    engine::Wait answered = engine::Until([answer] { return answer->has_value(); });
    co_await std::move(answered);
    // The service may have gone during the wait; action is then not called at all.
    if (!cloud) co_return;
    if (!**answer) {
        cloud->LogCaughtException("Check Internet in Download step - isError : true");
        action(false);
        co_return;
    }
    cloud->WriteCustomLog("Check Internet in Download step - isError : false");
    action(true);
}
