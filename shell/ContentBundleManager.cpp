/*
 * Brings content bundles from a remote store to the open state the typed loads read from. Set-up
 * fetches the manifest first, because other bundles need its hashes, variants and dependencies. A
 * routine per bundle then finds the address, makes the request and queues a fetch operation, which
 * Update advances until its outcome lands in the loaded or the error table. These steps share
 * static tables, and a name in the downloading list marks a bundle still under way. Batch
 * downloads wait for that list to empty, while bundles from a stored index are reopened without
 * the queue.
 */
#include "shell/ContentBundleManager.h"

#include <algorithm>
#include <array>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/Tile.h"
#include "engine/graphics/Tilemap.h"
#include "engine/rx/Timers.h"
#include "services/Registry.h"

using Manager = ContentBundleManager;

namespace {

// Cuts at the first dot: "ui.hd" gives "ui". With no dot, find gives npos and substr keeps the
// whole name.
std::string_view BaseOf(std::string_view name) {
    return name.substr(0, name.find('.'));
}

// Adds the slash only where it is missing, so "store" and "store/" with "maps" both give
// "store/maps". An empty base still gets one: "/maps".
std::string JoinPath(std::string base, std::string_view name) {
    if (base.empty() || base.back() != '/') base += '/';
    base += name;
    return base;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

// ---- operations

bool ContentBundleFetchOperation::Advance() {
    // The result tells Update what to do: true keeps the operation in the queue, false takes it
    // out. The state is set first because FinishDownload replaces it with Success or Error.
    _state = LoadState::Downloading;
    if (done) return false;
    if (downloadIsDone()) {
        FinishDownload();
        done = true;
        return false;
    }
    return true;
}

ContentBundleFetchFromWebOperation::ContentBundleFetchFromWebOperation(
    std::string bundleName, std::shared_ptr<engine::BundleRequest> request)
    : ContentBundleFetchOperation(std::move(bundleName)), _request(std::move(request)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_request) throw std::invalid_argument("A bundle fetch needs a request");
}

void ContentBundleFetchFromWebOperation::FinishDownload() {
    _error = _request->error();
    if (!_error->empty()) {
        // The request stays, so the failure can still name its address.
        _state = LoadState::Error;
        return;
    }
    if (const auto& bundle = _request->bundle()) {
        // Clears the empty text to no value. ProcessFinishedOperation takes any held value as a
        // failure, so an empty string left here would turn a good download into an error.
        _error.reset();
        _loaded = LoadedContentBundle{bundle, {}};
        _state = LoadState::Success;
    } else {
        _error = "The bundle " + _bundleName + " is not a valid bundle";
        _state = LoadState::Error;
    }
    _request.reset();
}

bool ContentBundleLoadAssetOperationFull::Advance() {
    // The asset is requested once; from then on this operation has nothing left to advance, and
    // IsDone follows the request instead.
    if (_request) return false;
    const auto [loaded, error] = Manager::GetLoadedContentBundle(_bundleName);
    if (!loaded) {
        _error = error;
        _state = error ? LoadState::Error : LoadState::Downloading;
        // With no error the bundle, or one of its dependencies, is not open yet, so the operation
        // stays queued and asks again on its next turn. A recorded error ends it.
        return !error;
    }
    _request = loaded->m_ContentBundle->LoadAssetAsync(_assetName, _kind);
    _state = LoadState::Success;
    return false;
}

bool ContentBundleLoadAssetOperationFull::IsDone() const {
    // Before the request exists, only an error can finish the operation; afterwards only the
    // request counts.
    return _request ? _request->isDone() : _error.has_value();
}

ContentBundleLoadManifestOperation::ContentBundleLoadManifestOperation(std::string bundleName)
    : ContentBundleLoadAssetOperationFull(std::move(bundleName),
                                          std::string(engine::ContentBundleManifest::AssetName),
                                          engine::AssetKind::Data) {}

bool ContentBundleLoadManifestOperation::Advance() {
    // The base's result is ignored on purpose: it returns false as soon as the asset is requested,
    // but this operation must stay queued until the asset has arrived and the manifest is taken
    // from it.
    ContentBundleLoadAssetOperationFull::Advance();
    if (_request && _request->isDone()) {
        const auto data = _request->As<engine::DataAsset>();
        if (auto manifest = data ? data->As<engine::ContentBundleManifest>() : nullptr) {
            Manager::m_ContentBundleManifest = std::move(manifest);
        } else {
            // Without an error the set-up would wait for a manifest that can never come.
            Manager::RecordError(_bundleName, "The bundle " + _bundleName + " holds no manifest");
        }
        return false;
    }
    return true;
}

bool ContentBundleLoadManifestOperation::IsDone() const {
    // Looks at the shared tables and not at its own request. The error entry covers both a failed
    // fetch of the manifest's bundle and a bundle that opened without a manifest in it.
    return Manager::HasManifest() || Manager::m_DownloadingErrors.contains(_bundleName);
}

// ---- set-up

std::string ContentBundleManager::PlatformName() {
    // The name serves twice: as the folder under the base address and as the name of the bundle
    // holding the manifest.
    return std::string(engine::ContentBundlePlatformName(engine::CurrentPlatform()).value_or(""));
}

void ContentBundleManager::SetSourceContentBundleURL(std::string_view baseUrl) {
    // Every store path is built on this value, so it must be set before Initialize starts the
    // manifest's load. With base "content" and platform "p", the bundle "maps" is looked up at
    // "content/p/maps" and the manifest at "content/p/p".
    m_BaseDownloadingURL = JoinPath(std::string(baseUrl), PlatformName());
}

void ContentBundleManager::Awake() {
    instance = this;
    m_InProgressCounter = 0;
}

void ContentBundleManager::Initialize() {
    const std::string manifestName = PlatformName();
    // LoadContentBundle silently does nothing without an instance, so the component has to exist
    // before the load below.
    if (!instance) {
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) throw std::logic_error("The content bundle manager is set up with no scene running");
        engine::GameObject* object = scene->CreateObject("ContentBundleManager");
        object->persistent = true;  // a restart of the game keeps every table, and so the roads under way
        object->AddComponent<ContentBundleManager>();
    }
    LoadContentBundle(manifestName, true);
    // Queued while its bundle is still being fetched: it polls GetLoadedContentBundle on each turn
    // until the bundle opens or fails.
    _manifestOperation = std::make_shared<ContentBundleLoadManifestOperation>(manifestName);
    m_InProgressOperations.push_back(_manifestOperation);
    ++m_InProgressCounter;
}

engine::Routine ContentBundleManager::InitializeIfNeeded(std::string baseUrl) {
    // A call made during another set-up ends at once and does not wait for it. A failed set-up
    // also ends without throwing, so callers have to check for the manifest themselves.
    if (HasManifest() || _settingUp) co_return;
    // A failed set-up left its manifest operation advancing for nothing; this one replaces it.
    if (auto stale = std::exchange(_manifestOperation, nullptr)) {
        const auto found = std::find(m_InProgressOperations.begin(), m_InProgressOperations.end(), stale);
        if (found != m_InProgressOperations.end()) {
            m_InProgressOperations.erase(found);
            // The counter goes up when an operation is queued, so taking one out by hand must
            // bring it down, as Update does.
            --m_InProgressCounter;
        }
    }
    // Set before the manifest arrives: from here on OnDownloadAssets does real work instead of
    // succeeding at once.
    _initialized = true;
    _settingUp = true;
    // Also when the routine is stopped, so that a later call may set up again.
    struct SettingUp {
        ~SettingUp() { _settingUp = false; }
    } settingUp;
    SetSourceContentBundleURL(baseUrl);
    Initialize();
    // A copy of the pointer keeps the operation alive across the frames waited, even if the static
    // one is cleared or replaced.
    const auto operation = _manifestOperation;
    while (!operation->IsDone()) co_await engine::NextFrame();
}

// ---- the road of one bundle

bool ContentBundleManager::IsDownloading(std::string_view name) {
    return std::find(m_DownloadingBundles.begin(), m_DownloadingBundles.end(), name) !=
           m_DownloadingBundles.end();
}

void ContentBundleManager::StopDownloading(std::string_view name) {
    std::erase(m_DownloadingBundles, name);
}

engine::HttpClient& ContentBundleManager::Http() {
    // One client for all requests, made at first use and kept until the program ends.
    static engine::HttpClient client;
    return client;
}

engine::BundleCache ContentBundleManager::Cache() {
    // A folder set explicitly wins over the one derived from the services' data folder.
    if (!cacheFolder.empty()) return engine::BundleCache(cacheFolder);
    return engine::BundleCache::InDataFolder(services::Registry::Config().DataFolder);
}

void ContentBundleManager::RecordKnown(std::string_view name) {
    // Puts a record back only when the index lacks it, so repeated requests add no duplicates. A
    // bundle without a known record, such as the manifest's, is left out.
    const auto known = _knownRecords.find(name);
    if (known != _knownRecords.end() && !ListCacheUrl.Find(name)) ListCacheUrl.Data.push_back(known->second);
}

void ContentBundleManager::LoadContentBundle(const std::string& bundleName, bool isLoadingManifest) {
    // Ordinary loads are dropped without an error until the manifest is there. The manifest's own
    // load is let through, as nothing else could supply it.
    if (!(isLoadingManifest || HasManifest()) || !instance) return;
    instance->StartRoutine(LoadContentBundleInternal(bundleName, isLoadingManifest, true));
}

void ContentBundleManager::DownloadAssetAsync(const std::string& bundleName) {
    // The name is remapped before the load, so the tables are keyed by the variant's name and not
    // by the name asked for.
    LoadContentBundle(RemapVariantName(bundleName), false);
}

engine::Routine ContentBundleManager::LoadContentBundleInternal(std::string bundleName,
                                                                bool isLoadingManifest,
                                                                bool loadDependences) {
    // Makes repeated requests harmless: a bundle that is open or under way is not fetched again.
    // The names are taken by value because the routine outlives its caller's strings.
    if (m_LoadedContentBundles.contains(bundleName) || IsDownloading(bundleName)) {
        // Its records (and its dependencies') belong in an index emptied since its own road, or the next
        // start would not reopen them.
        RecordKnown(bundleName);
        if (const auto dependencies = m_Dependencies.find(bundleName);
            loadDependences && dependencies != m_Dependencies.end()) {
            for (const auto& dependency : dependencies->second) RecordKnown(dependency);
        }
        co_return;
    }
    const std::string storePath = JoinPath(m_BaseDownloadingURL, bundleName);
    // Listed before the first wait in this routine, so a second request for the same bundle made
    // meanwhile is caught by the check above.
    m_DownloadingBundles.push_back(bundleName);
    // Matched by exactly one decrement: in giveUp when the road ends early, or in Update when the
    // fetch operation leaves the queue.
    ++m_InProgressCounter;
    // GetLoadedContentBundle looks at errors first, so an old one left here would hide the bundle
    // even after a successful retry.
    m_DownloadingErrors.erase(bundleName);

    // The bundle stays in the downloading list between tries, so a batch cannot end while it waits.
    auto giveUp = [&bundleName](std::string error) {
        RecordError(bundleName, std::move(error));
        StopDownloading(bundleName);
        --m_InProgressCounter;
    };
    std::string address;
    double delay = lookupRetryDelaySeconds;
    for (int attempt = 1;; ++attempt) {
        auto lookup = services::Registry::Store().GetDownloadUrl(storePath);
        // Polled here: the compiler mishandles a capturing predicate made inside a co_await expression.
        while (!lookup.IsCompleted()) co_await engine::NextFrame();
        if (!lookup.IsFaulted()) {
            address = lookup.Result();
            break;
        }
        // Tested before the wait, so the last failure is reported without a further delay: with 3
        // tries there are 3 lookups and 2 waits.
        if (attempt >= lookupTries) {
            giveUp("Failed finding the address of bundle " + bundleName + " at " + storePath + " after " +
                   std::to_string(attempt) + " tries: " + engine::DescribeError(lookup.Exception()));
            co_return;
        }
        co_await engine::RealSeconds(delay);
        // The wait doubles up to the cap. Starting from 1 second with a cap of 5, the waits would
        // be 1, 2, 4, 5, 5.
        delay = std::min(delay * 2, lookupRetryMaxDelaySeconds);
    }

    std::shared_ptr<engine::BundleRequest> request;
    if (isLoadingManifest) {
        // Fetched past the cache and not recorded in the index: hashes come from the manifest, so
        // there is none yet to ask the cache with.
        request = engine::BundleRequest::Get(Http(), address);
    } else {
        const auto hash = m_ContentBundleManifest ? m_ContentBundleManifest->GetContentBundleHash(bundleName)
                                                  : std::nullopt;
        // A name the manifest does not list has no hash to request it by, so it fails here without
        // any retry.
        if (!hash) {
            giveUp("The bundle " + bundleName + " is not in the manifest");
            co_return;
        }
        request = Cache().Request(Http(), address, bundleName, *hash);
        ListCacheUrl.AddTo(bundleName, address, *hash);
        // This second copy of the record outlives a replaced or emptied index, and RecordKnown
        // restores from it.
        _knownRecords.insert_or_assign(bundleName,
                                       CacheForDownloadedBundle{bundleName, address, hash->ToString()});
    }
    // From here Update drives the fetch, and its end takes the bundle off the downloading list.
    m_InProgressOperations.push_back(
        std::make_shared<ContentBundleFetchFromWebOperation>(bundleName, std::move(request)));
    // There is no wait between queueing the fetch and this call, so the dependencies are in the
    // table before Update can mark the bundle loaded. Otherwise it could pass as ready too early.
    if (loadDependences && !isLoadingManifest) LoadDependencies(bundleName);
}

void ContentBundleManager::LoadDependencies(const std::string& bundleName) {
    if (!m_ContentBundleManifest) return;
    auto dependencies = m_ContentBundleManifest->GetAllDependencies(bundleName);
    // No entry is made for a bundle without dependencies; GetLoadedContentBundle reads a missing
    // entry as nothing to wait for.
    if (dependencies.empty()) return;
    // Remapped before being stored, because the loaded and error tables use the remapped names and
    // are searched with these.
    for (auto& dependency : dependencies) dependency = RemapVariantName(dependency);
    if (m_Dependencies.contains(bundleName)) return;
    m_Dependencies.emplace(bundleName, dependencies);
    // The manifest's list is complete, so dependencies of dependencies are not followed.
    for (const auto& dependency : dependencies) {
        instance->StartRoutine(LoadContentBundleInternal(dependency, false, false));
    }
}

std::string ContentBundleManager::RemapVariantName(const std::string& bundleName) {
    if (!m_ContentBundleManifest) return bundleName;
    const std::string_view base = BaseOf(bundleName);
    for (const auto& variant : m_ContentBundleManifest->GetAllContentBundlesWithVariant()) {
        // The first variant in the manifest's order with the same base wins: with "ui.hd" listed,
        // "ui" becomes "ui.hd". Remapping a result gives the same name again, which lets Download
        // repeat the step and reach the same keys. Without a manifest or a match the name comes
        // back unchanged.
        if (BaseOf(variant) == base) return variant;
    }
    return bundleName;
}

// ---- the per-frame advance

void ContentBundleManager::Update() {
    // Fixed before the loop and never above the queue's size, so an operation gets at most one
    // turn per frame. The index carries over between frames: with 5 operations and 2 per frame,
    // the turns go 0 1, then 2 3, then 4 0.
    const auto count = std::min<std::size_t>(m_InProgressOperations.size(), operationsPerFrame);
    for (std::size_t step = 0; step < count; ++step) {
        if (m_InProgressOperations.empty()) break;
        auto index = static_cast<std::size_t>(_proccesIndex);
        if (index >= m_InProgressOperations.size()) index = 0;
        // Holds its own share of the operation, which is still needed after the queue has dropped
        // it.
        const auto operation = m_InProgressOperations[index];
        if (operation->Advance()) {
            ++index;
        } else {
            // The next operation slides into this slot, so the index stays; moving it on would
            // skip that one's turn.
            m_InProgressOperations.erase(m_InProgressOperations.begin() + static_cast<std::ptrdiff_t>(index));
            --m_InProgressCounter;
            ProcessFinishedOperation(*operation);
        }
        _proccesIndex = static_cast<int32_t>(index);
    }
}

void ContentBundleManager::ProcessFinishedOperation(IContentBundleLoadOperation& operation) {
    auto* fetch = dynamic_cast<ContentBundleFetchOperation*>(&operation);
    // Operations that load an asset have no entry in the bundle tables; whoever holds them reads
    // their result.
    if (!fetch) return;
    if (fetch->error()) {
        RecordError(fetch->bundleName(), "Failed downloading bundle " + fetch->bundleName() + " from " +
                                             fetch->GetSourceURL() + ": " + *fetch->error());
    } else if (fetch->loaded()) {
        m_LoadedContentBundles.insert_or_assign(fetch->bundleName(), *fetch->loaded());
    }
    // Comes after the outcome is stored, since Download takes an empty list to mean that every
    // outcome can be looked up.
    StopDownloading(fetch->bundleName());
}

void ContentBundleManager::RecordError(std::string_view bundleName, std::string error) {
    // The batch's own error only names the bundles; this line is where the reason is kept.
    engine::LogError(error);
    m_DownloadingErrors.insert_or_assign(std::string(bundleName), std::move(error));
}

std::pair<const LoadedContentBundle*, std::optional<std::string>>
ContentBundleManager::GetLoadedContentBundle(std::string_view bundleName) {
    // There are three answers: a pointer when the bundle and its dependencies are open, an error
    // when one of them failed, and neither when something is still under way or was never
    // requested. The pointer refers to the table's own entry.
    if (const auto error = m_DownloadingErrors.find(bundleName); error != m_DownloadingErrors.end()) {
        return {nullptr, error->second};
    }
    const auto loaded = m_LoadedContentBundles.find(bundleName);
    if (loaded == m_LoadedContentBundles.end()) return {nullptr, std::nullopt};
    const auto dependencies = m_Dependencies.find(bundleName);
    if (dependencies == m_Dependencies.end()) return {&loaded->second, std::nullopt};
    for (const auto& dependency : dependencies->second) {
        if (const auto error = m_DownloadingErrors.find(dependency); error != m_DownloadingErrors.end()) {
            return {nullptr, error->second};
        }
        // One dependency not yet open holds back the whole bundle, even though its own fetch has
        // finished.
        if (!m_LoadedContentBundles.contains(dependency)) return {nullptr, std::nullopt};
    }
    return {&loaded->second, std::nullopt};
}

// ---- typed loads

namespace {

// The asset by `load` from the bundle when it is open; none otherwise.
template <class Result>
Result FromOpen(const std::shared_ptr<engine::ContentBundle>& bundle, std::string_view asset,
                Result (engine::ContentBundle::*load)(std::string_view, std::string*)) {
    // No place for an error text is passed, so a caller gets only the result and not the reason
    // for a failed load.
    return bundle ? ((*bundle).*load)(asset, nullptr) : Result{};
}

}  // namespace

std::shared_ptr<engine::ContentBundle> ContentBundleManager::OpenBundle(std::string_view name) {
    // Looks up the exact name without remapping, and checks neither errors nor dependencies as
    // GetLoadedContentBundle does. It never starts a download.
    const auto found = m_LoadedContentBundles.find(name);
    return found != m_LoadedContentBundles.end() ? found->second.m_ContentBundle : nullptr;
}

std::vector<std::shared_ptr<engine::Sprite>> ContentBundleManager::LoadSpritesFromContentBundle(
    std::string_view bundle, std::string_view asset) {
    return FromOpen(OpenBundle(bundle), asset, &engine::ContentBundle::LoadSprites);
}

std::shared_ptr<engine::Sprite> ContentBundleManager::LoadSpriteFromContentBundle(std::string_view bundle,
                                                                                  std::string_view asset) {
    return FromOpen(OpenBundle(bundle), asset, &engine::ContentBundle::LoadSprite);
}

std::shared_ptr<engine::Texture2D> ContentBundleManager::LoadTexture2DFromContentBundle(
    std::string_view bundle, std::string_view asset) {
    return FromOpen(OpenBundle(bundle), asset, &engine::ContentBundle::LoadTexture);
}

std::shared_ptr<engine::Material> ContentBundleManager::LoadMaterialFromContentBundle(
    std::string_view bundle, std::string_view asset) {
    return FromOpen(OpenBundle(bundle), asset, &engine::ContentBundle::LoadMaterial);
}

std::shared_ptr<engine::audio::AudioClip> ContentBundleManager::LoadAudioClipFromContentBundle(
    std::string_view bundle, std::string_view asset) {
    return FromOpen(OpenBundle(bundle), asset, &engine::ContentBundle::LoadAudioClip);
}

std::shared_ptr<engine::DataAsset> ContentBundleManager::LoadBgmDataFromContentBundle(
    std::string_view bundle, std::string_view asset) {
    return FromOpen(OpenBundle(bundle), asset, &engine::ContentBundle::LoadDataAsset);
}

engine::Template ContentBundleManager::LoadTemplateFromContentBundle(std::string_view bundle,
                                                                     std::string_view asset) {
    // Returned by value, so a bundle that is not open shows up as a default Template and not as a
    // null pointer.
    return FromOpen(OpenBundle(bundle), asset, &engine::ContentBundle::LoadTemplate);
}

std::shared_ptr<engine::Tile> ContentBundleManager::LoadTileBaseFromContentBundle(std::string_view bundle,
                                                                                  std::string_view asset) {
    return FromOpen(OpenBundle(bundle), asset, &engine::ContentBundle::LoadTile);
}

namespace {

engine::Routine LoadTemplateRoutine(std::shared_ptr<engine::ContentBundle> bundle, std::string assetName,
                                    std::function<void(engine::Template)> callback) {
    if (!bundle) {
        // The callback runs on this path too, so a caller waiting for its answer gets an empty
        // template instead of silence.
        callback({});
        co_return;
    }
    const auto request = bundle->LoadAssetAsync(assetName, engine::AssetKind::Any);
    engine::Wait done = request->UntilDone();  // named: see the lookup's wait
    co_await std::move(done);
    const auto loaded = request->As<engine::Template>();
    callback(loaded ? *loaded : engine::Template());
}

}  // namespace

engine::RoutineHandle ContentBundleManager::ProcessLoadTemplateFromContentBundle(
    engine::Component& component, std::string bundleName, std::string assetName,
    std::function<void(engine::Template)> callback) {
    // The bundle is looked up now and not when the routine runs, so one opened later does not
    // count. The routine runs on the given component, not on the manager.
    return component.StartRoutine(
        LoadTemplateRoutine(OpenBundle(bundleName), std::move(assetName), std::move(callback)));
}

engine::Routine ContentBundleManager::LoadTileBaseFromContentBundleAysnc(std::string bundleName,
                                                                         std::string assetName,
                                                                         engine::Ref<engine::Tilemap> tileMap,
                                                                         engine::Vector3Int cell) {
    const auto bundle = OpenBundle(bundleName);
    if (!bundle || !tileMap) co_return;
    const auto request = bundle->LoadAssetAsync(assetName, engine::AssetKind::Any);
    engine::Wait done = request->UntilDone();  // named: see the lookup's wait
    co_await std::move(done);
    // Tested again because the tilemap may have been destroyed while the asset was loading.
    if (tileMap) tileMap->SetTile(cell, request->As<engine::Tile>());
}

void ContentBundleManager::LoadAllAssetForGame() {
    const auto bundle = OpenBundle("asset/material");
    if (!bundle) return;
    // The shaders the drawing path knows by name.
    static constexpr std::array known = {engine::shaders::kDefault, engine::shaders::kGreyscale,
                                         engine::shaders::kHitFlash, engine::shaders::kGradient};
    for (const auto& name : bundle->GetAllAssetNames()) {
        if (bundle->KindOf(name) != engine::AssetKind::Material) continue;
        const auto material = bundle->LoadMaterial(name);
        if (!material) continue;
        const std::string shader = material->shaderName();
        if (std::find(known.begin(), known.end(), shader) != known.end()) {
            // Sets the name the material already has: this refreshes the shader and does not
            // change which one is used. A material with an unknown shader is only logged and stays
            // as it is.
            material->SetShaderName(shader);
        } else {
            engine::LogError("unable to refresh shader: " + shader + " in material " + name);
        }
    }
}

// ---- the bundle index and the batch download

std::vector<std::string> ContentBundleManager::ManifestAllContentBundles() {
    return m_ContentBundleManifest ? m_ContentBundleManifest->GetAllContentBundles()
                                   : std::vector<std::string>{};
}

engine::Routine ContentBundleManager::LoadAllContentBundlesDownloaded(std::string urlsString,
                                                                      engine::rx::Subject<float> progress) {
    // Needs no manifest, as each record carries its own address and hash. If parsing fails, the
    // current index stays untouched.
    auto parsed = ListCacheForDownloadedBundle::Parse(urlsString);
    if (!parsed) {
        progress.OnError(
            std::make_exception_ptr(ContentBundleError("The stored bundle index does not parse")));
        co_return;
    }
    ListCacheUrl = std::move(*parsed);
    // A copy, because the loop waits between records and downloads running meanwhile may add to
    // the index.
    const auto records = ListCacheUrl.Data;
    for (const auto& record : records) _knownRecords.insert_or_assign(record.assetBundleName, record);

    const auto total = static_cast<float>(records.size());
    float done = 0;
    std::vector<std::string> failed;
    for (const auto& record : records) {
        // A bundle that is already open is not requested again but still counts towards the
        // progress.
        if (!m_LoadedContentBundles.contains(record.assetBundleName)) {
            const auto hash = engine::Hash128::Parse(record.hash128ForAssetBundle);
            std::string error = "its hash does not parse";
            if (hash) {
                const auto request =
                    Cache().Request(Http(), record.urlForAssetBundle, record.assetBundleName, *hash);
                // A bundle the cache answered at once is ready now: waiting for it would cost a frame each.
                if (!request->isDone()) {
                    engine::Wait fetched = request->UntilDone();  // named: see the lookup's wait
                    co_await std::move(fetched);
                }
                if (request->error().empty() && request->bundle()) {
                    // Goes straight into the loaded table, without the downloading list, the
                    // counter or Update.
                    m_LoadedContentBundles.insert_or_assign(record.assetBundleName,
                                                            LoadedContentBundle{request->bundle(), {}});
                    error.clear();
                } else {
                    error = request->error().empty() ? "no bundle" : request->error();
                }
            }
            // One failure does not stop the rest; names and reasons are gathered and reported
            // together after the loop.
            if (!error.empty()) failed.push_back(record.assetBundleName + " (" + error + ")");
        }
        done += 1;
        // Four records give 0.25, 0.5, 0.75 and 1. Failed ones count too, so a 1 here may still be
        // followed by an error. An empty index never reaches this division and sends only the
        // final 1.
        progress.OnNext(done / total);
    }
    if (!failed.empty()) {
        progress.OnError(
            std::make_exception_ptr(ContentBundleError("Bundles failed to reopen: " + Joined(failed))));
        co_return;
    }
    progress.OnNext(1.0f);
}

engine::Routine ContentBundleManager::MakeDownloadOperation(std::vector<std::string> bundleNames) {
    // Only starts the loads; waiting for them and judging the outcome is left to Download.
    for (const auto& name : bundleNames) DownloadAssetAsync(name);
    co_await engine::NextFrame();
}

// Waits for the whole downloading list and not just for these names, so bundles requested
// elsewhere can hold this batch back.
engine::Routine ContentBundleManager::Download(std::vector<std::string> bundleNames) {
    while (!m_DownloadingBundles.empty()) co_await engine::Seconds(downloadPollSeconds);
    // Every listed bundle and each of its dependencies must be open, or the batch failed.
    std::vector<std::string> failed;
    auto check = [&failed](const std::string& name) {
        // Names a shared dependency once. If "a" and "b" both need "c" and "c" failed, the list
        // reads "a, c, b".
        if (std::find(failed.begin(), failed.end(), name) != failed.end()) return;
        if (!GetLoadedContentBundle(name).first) failed.push_back(name);
    };
    for (const auto& listed : bundleNames) {
        const std::string name = RemapVariantName(listed);
        check(name);
        if (!m_ContentBundleManifest) continue;
        for (const auto& dependency : m_ContentBundleManifest->GetAllDependencies(name)) {
            check(RemapVariantName(dependency));
        }
    }
    if (!failed.empty()) throw ContentBundleError("Bundles failed to download: " + Joined(failed));
}

engine::rx::Observable<engine::rx::Unit> ContentBundleManager::OnDownloadAssets(
    std::vector<std::string> bundleNames) {
    // Before any set-up has begun there is nothing to download from, so the batch counts as
    // finished at once.
    if (!_initialized) return engine::rx::Return(engine::rx::Unit{});
    // Each routine is made by a function holding its own copy of the names, since it may start
    // after this call has returned.
    return engine::rx::FromRoutines({[bundleNames] { return MakeDownloadOperation(bundleNames); },
                                     [bundleNames] { return Download(bundleNames); }});
}

void ContentBundleManager::ResetForTesting() {
    // The object goes first, while the pointer to it is still set. The index Update carries over
    // is not reset, which does no harm because Update wraps an index beyond the queue to 0.
    if (instance) engine::Object::DestroyImmediate(instance->gameObject());
    instance = nullptr;
    m_BaseDownloadingURL.clear();
    m_ContentBundleManifest.reset();
    m_LoadedContentBundles.clear();
    m_DownloadingErrors.clear();
    m_DownloadingBundles.clear();
    m_InProgressOperations.clear();
    m_InProgressCounter = 0;
    m_Dependencies.clear();
    ListCacheUrl.Data.clear();
    _knownRecords.clear();
    _manifestOperation.reset();
    _settingUp = false;
    _initialized = false;
}
