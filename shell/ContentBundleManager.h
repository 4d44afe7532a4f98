#pragma once
// Delivery of the content bundles for the whole process: finds each bundle's address in the cloud file store,
// fetches it through the bundle cache, opens it and keeps it open for the rest of the run, and hands out
// single assets by bundle name and asset name. The tables are process-wide and exist before any manager
// component; the component, made by the set-up, advances the running operations every frame.
//
// A bundle's road: not requested, then in m_DownloadingBundles while its address lookup and its download
// run, then open (m_LoadedContentBundles) or failed (m_DownloadingErrors). A failed bundle may be asked for
// again; the new attempt clears its error. Nothing is ever closed. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/ContentBundle.h"
#include "engine/assets/ContentBundleManifest.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "shell/ListCacheForDownloadedBundle.h"

namespace engine {
class Sprite;
class Texture2D;
class Material;
class Tile;
class Tilemap;
class DataAsset;
namespace audio {
class AudioClip;
}
}  // namespace engine

// A batch or a reopening that left bundles closed; the message names them.
class ContentBundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LoadedContentBundle {
    std::shared_ptr<engine::ContentBundle> m_ContentBundle;
    std::function<void()> unload;  // nothing sets it
};

enum class LoadState : int32_t { Success = 0, Error = 1, Downloading = 2, None = 3 };

class IContentBundleLoadOperation {
public:
    virtual ~IContentBundleLoadOperation() = default;
    // One step; true while the operation still runs.
    virtual bool Advance() = 0;
    virtual bool IsDone() const = 0;
    virtual std::string Info() const = 0;
    virtual LoadState State() const = 0;
};

class ContentBundleFetchOperation : public IContentBundleLoadOperation {
public:
    explicit ContentBundleFetchOperation(std::string bundleName) : _bundleName(std::move(bundleName)) {}

    bool Advance() override;
    bool IsDone() const override { return done; }
    std::string Info() const override { return "fetching bundle " + _bundleName; }
    LoadState State() const override { return _state; }

    const std::string& bundleName() const { return _bundleName; }
    const std::optional<LoadedContentBundle>& loaded() const { return _loaded; }
    const std::optional<std::string>& error() const { return _error; }

    // The transfer has ended.
    virtual bool downloadIsDone() const = 0;
    virtual void FinishDownload() = 0;
    virtual std::string GetSourceURL() const = 0;

protected:
    bool done = false;
    std::string _bundleName;
    std::optional<LoadedContentBundle> _loaded;
    std::optional<std::string> _error;
    LoadState _state = LoadState::None;
};

class ContentBundleFetchFromWebOperation : public ContentBundleFetchOperation {
public:
    // Throws std::invalid_argument without a request.
    ContentBundleFetchFromWebOperation(std::string bundleName,
                                       std::shared_ptr<engine::BundleRequest> request);

    bool downloadIsDone() const override { return !_request || _request->isDone(); }
    void FinishDownload() override;
    std::string GetSourceURL() const override { return _request ? _request->url() : "<deleted>"; }

private:
    std::shared_ptr<engine::BundleRequest> _request;
};

class ContentBundleLoadAssetOperation : public IContentBundleLoadOperation {
public:
    LoadState State() const override { return _state; }

protected:
    LoadState _state = LoadState::None;
};

class ContentBundleLoadAssetOperationFull : public ContentBundleLoadAssetOperation {
public:
    ContentBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, engine::AssetKind kind)
        : _bundleName(std::move(bundleName)), _assetName(std::move(assetName)), _kind(kind) {}

    bool Advance() override;
    bool IsDone() const override;
    std::string Info() const override { return "loading " + _assetName + " from " + _bundleName; }

    const std::string& bundleName() const { return _bundleName; }
    const std::shared_ptr<engine::AssetRequest>& request() const { return _request; }

protected:
    std::string _bundleName;
    std::string _assetName;
    engine::AssetKind _kind;
    std::optional<std::string> _error;
    std::shared_ptr<engine::AssetRequest> _request;
};

class ContentBundleLoadManifestOperation : public ContentBundleLoadAssetOperationFull {
public:
    explicit ContentBundleLoadManifestOperation(std::string bundleName);

    bool Advance() override;
    // True once the manifest is installed or an error is recorded for its bundle, so that whoever waits on
    // it finds HasManifest settled.
    bool IsDone() const override;
};

class ContentBundleManager : public engine::Component {
public:
    // Tunables of the address lookup's retry: the pause before the second try, doubled before each later
    // one up to the cap, and the tries in all before the road fails.
    static inline double lookupRetryDelaySeconds = 1.0;
    static inline double lookupRetryMaxDelaySeconds = 8.0;
    static inline int lookupTries = 5;
    // At most this many operations advance in one frame.
    static inline int operationsPerFrame = 10;
    // Where the bundle cache keeps its archives; empty: the "bundles" folder of the configured data folder.
    static inline std::filesystem::path cacheFolder;

    // Process-wide state.
    static inline std::string m_BaseDownloadingURL;
    static inline std::shared_ptr<engine::ContentBundleManifest> m_ContentBundleManifest;
    static inline std::map<std::string, LoadedContentBundle, std::less<>> m_LoadedContentBundles;
    static inline std::map<std::string, std::string, std::less<>> m_DownloadingErrors;
    static inline std::vector<std::string> m_DownloadingBundles;
    static inline std::vector<std::shared_ptr<IContentBundleLoadOperation>> m_InProgressOperations;
    static inline int32_t m_InProgressCounter = 0;
    static inline std::map<std::string, std::vector<std::string>, std::less<>> m_Dependencies;
    static inline ListCacheForDownloadedBundle ListCacheUrl;
    static inline engine::Ref<ContentBundleManager> instance;
    static inline bool _initialized = false;

    // The check of the downloading list while a batch waits.
    static inline double downloadPollSeconds = 0.2;

    // The set-up: the platform folder, the manager component and the platform manifest. Ends at once while
    // a set-up runs or once the manifest is installed; after a failed set-up it runs again, dropping the
    // manifest operation that was left behind.
    static engine::Routine InitializeIfNeeded(std::string baseUrl);
    static bool HasManifest() { return m_ContentBundleManifest != nullptr; }
    // The platform's name for its store folder and its manifest bundle.
    static std::string PlatformName();

    // Starts the road of one bundle, once the manifest is installed (or for the manifest itself) and the
    // component exists; otherwise nothing happens.
    static void LoadContentBundle(const std::string& bundleName, bool isLoadingManifest);
    static void DownloadAssetAsync(const std::string& bundleName);
    static std::string RemapVariantName(const std::string& bundleName);
    // The open bundle (none while it or a recorded dependency is not open), with the recorded error if any.
    static std::pair<const LoadedContentBundle*, std::optional<std::string>> GetLoadedContentBundle(
        std::string_view bundleName);
    // Records why a bundle failed, replacing an earlier reason, and logs it once.
    static void RecordError(std::string_view bundleName, std::string error);

    // Synchronous typed loads from an open bundle, by its exact name; none when it is not open or lacks
    // the asset.
    static std::vector<std::shared_ptr<engine::Sprite>> LoadSpritesFromContentBundle(std::string_view bundle,
                                                                                     std::string_view asset);
    static std::shared_ptr<engine::Sprite> LoadSpriteFromContentBundle(std::string_view bundle,
                                                                       std::string_view asset);
    static std::shared_ptr<engine::Texture2D> LoadTexture2DFromContentBundle(std::string_view bundle,
                                                                             std::string_view asset);
    static std::shared_ptr<engine::Material> LoadMaterialFromContentBundle(std::string_view bundle,
                                                                           std::string_view asset);
    static std::shared_ptr<engine::audio::AudioClip> LoadAudioClipFromContentBundle(std::string_view bundle,
                                                                                    std::string_view asset);
    static std::shared_ptr<engine::DataAsset> LoadBgmDataFromContentBundle(std::string_view bundle,
                                                                           std::string_view asset);
    static engine::Template LoadTemplateFromContentBundle(std::string_view bundle, std::string_view asset);
    static std::shared_ptr<engine::Tile> LoadTileBaseFromContentBundle(std::string_view bundle,
                                                                       std::string_view asset);

    // Loads a template asynchronously on `component`; `callback` gets it, or none (at once, inside this
    // call, when the bundle is not open). The handle lets a caller's routine wait for it.
    static engine::RoutineHandle ProcessLoadTemplateFromContentBundle(
        engine::Component& component, std::string bundleName, std::string assetName,
        std::function<void(engine::Template)> callback);
    // Loads a tile asynchronously and sets it into the cell (none when the asset is not a tile), as long as
    // the map exists.
    static engine::Routine LoadTileBaseFromContentBundleAysnc(std::string bundleName, std::string assetName,
                                                              engine::Ref<engine::Tilemap> tileMap,
                                                              engine::Vector3Int cell);
    // Re-binds the shaders of the materials of "asset/material".
    static void LoadAllAssetForGame();

    // The bundle index and the batch download.
    static std::vector<std::string> ManifestAllContentBundles();
    static int32_t TotalContentBundleLoaded() { return static_cast<int32_t>(m_LoadedContentBundles.size()); }
    static void ClearStoreListBeforeDownload() { ListCacheUrl.Data.clear(); }
    // Reopens every bundle of the stored index from the bundle cache, one after another. `progress` goes
    // from 0 to 1; when the text is no index or a record could not be reopened it ends with a
    // ContentBundleError after the last record instead.
    static engine::Routine LoadAllContentBundlesDownloaded(std::string urlsString,
                                                           engine::rx::Subject<float> progress);
    // Starts the listed bundles and waits until nothing downloads any more: a value when the requests are
    // made, another when the wait ends, then the end; a ContentBundleError naming every listed bundle (or
    // dependency) that is not open instead of the second value.
    static engine::rx::Observable<engine::rx::Unit> OnDownloadAssets(std::vector<std::string> bundleNames);

    // Back to the state of process start: tables, manifest, index, component. For tests, which open the
    // same fixture bundles again.
    static void ResetForTesting();

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Routine LoadContentBundleInternal(std::string bundleName, bool isLoadingManifest,
                                                     bool loadDependences);
    static void LoadDependencies(const std::string& bundleName);
    static void ProcessFinishedOperation(IContentBundleLoadOperation& operation);
    static void SetSourceContentBundleURL(std::string_view baseUrl);
    static void Initialize();
    static bool IsDownloading(std::string_view name);
    static void RecordKnown(std::string_view name);
    static void StopDownloading(std::string_view name);
    static engine::HttpClient& Http();
    static engine::BundleCache Cache();
    static std::shared_ptr<engine::ContentBundle> OpenBundle(std::string_view name);

    static engine::Routine MakeDownloadOperation(std::vector<std::string> bundleNames);
    static engine::Routine Download(std::vector<std::string> bundleNames);

    // The index record of every bundle whose address this process has learnt, so that a batch that asks
    // again for a bundle already open still puts it in the index.
    static inline std::map<std::string, CacheForDownloadedBundle, std::less<>> _knownRecords;
    static inline bool _settingUp = false;
    static inline std::shared_ptr<ContentBundleLoadManifestOperation> _manifestOperation;

    int32_t _proccesIndex = 0;
};
