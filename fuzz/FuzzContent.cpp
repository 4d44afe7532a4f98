#include "fuzz/FuzzContent.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ContentBundle.h"
#include "engine/assets/ContentBundleManifest.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Scene.h"
#include "shell/ContentBundleManager.h"

namespace fuzz {
namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "client_fuzz: the shipped content at %s: %s\n", QM_CONTENT_DIR, why.c_str());
    std::abort();
}

// Every archive of the platform's store folder by bundle name, the manifest bundle among them.
struct Archives {
    std::string manifestName;
    std::map<std::string, std::vector<uint8_t>> bytes;
};

std::vector<uint8_t> Read(const std::filesystem::path& file) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!engine::ContentBundle::ReadArchiveFile(file, bytes, &error)) Fail(error);
    return bytes;
}

// The bundles opened for a fresh client, kept open for the next: opening one parses its manifest again,
// about a sixth of making a fresh client under the sanitizers.
std::map<std::string, std::shared_ptr<engine::ContentBundle>>& Held() {
    static std::map<std::string, std::shared_ptr<engine::ContentBundle>> held;
    return held;
}

std::shared_ptr<engine::ContentBundle> Open(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto& held = Held()[name];
    if (held) return held;
    // One still held from the client before (a cached sprite keeps its bundle) is the same archive.
    if (auto open = engine::ContentBundle::FindOpen(name)) return held = open;
    std::string error;
    auto bundle = engine::ContentBundle::Open(bytes, &error);
    if (!bundle) Fail(name + ": " + error);
    return held = bundle;
}

std::shared_ptr<engine::ContentBundleManifest> ManifestOf(engine::ContentBundle& bundle) {
    const auto data = bundle.LoadDataAsset(engine::ContentBundleManifest::AssetName);
    auto manifest = data ? data->As<engine::ContentBundleManifest>() : nullptr;
    if (!manifest) Fail(bundle.name() + " holds no manifest");
    return manifest;
}

const Archives& Shipped() {
    static const Archives archives = [] {
        Archives read;
        read.manifestName = ContentBundleManager::PlatformName();
        const auto folder = std::filesystem::path(QM_CONTENT_DIR) / "files" / read.manifestName;
        auto& manifestBytes = read.bytes[read.manifestName] = Read(folder / read.manifestName);
        std::string error;
        // Read for the names only; InstallShippedContent opens it again for the client.
        auto bundle = engine::ContentBundle::Open(manifestBytes, &error);
        if (!bundle) Fail(read.manifestName + ": " + error);
        for (const auto& name : ManifestOf(*bundle)->GetAllContentBundles())
            read.bytes[name] = Read(folder / name);
        return read;
    }();
    return archives;
}

}  // namespace

void InstallShippedContent() {
    using Manager = ContentBundleManager;
    const Archives& archives = Shipped();
    // The component a download's set-up makes, persistent as there.
    if (!Manager::instance) {
        engine::GameObject* object = engine::Scene::Current()->CreateObject("ContentBundleManager");
        object->persistent = true;
        object->AddComponent<ContentBundleManager>();
    }
    for (const auto& [name, bytes] : archives.bytes)
        Manager::m_LoadedContentBundles[name] = LoadedContentBundle{Open(name, bytes), {}};
    Manager::m_ContentBundleManifest =
        ManifestOf(*Manager::m_LoadedContentBundles.at(archives.manifestName).m_ContentBundle);
    const auto& manifest = *Manager::m_ContentBundleManifest;
    for (const auto& name : manifest.GetAllContentBundles()) {
        auto dependencies = manifest.GetAllDependencies(name);
        if (dependencies.empty()) continue;
        for (auto& dependency : dependencies) dependency = Manager::RemapVariantName(dependency);
        Manager::m_Dependencies[name] = std::move(dependencies);
    }
    Manager::_initialized = true;
    Manager::LoadAllAssetForGame();
}

void ReleaseShippedContent() {
    Held().clear();
}

}  // namespace fuzz
