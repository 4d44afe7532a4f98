/*
 * Answers questions about a platform's bundles by name and moves the manifest to and from
 * data-asset JSON. The platform is picked at compile time, then mapped to the name its store
 * folder and manifest bundle share. Lookups by name go through Find, which scans the list itself,
 * so there is no index to refresh when bundles changes.
 */
#include "engine/assets/ContentBundleManifest.h"

namespace engine {

// Android toolchains define __linux__ too, so the Android test must come before the Linux one.
RuntimePlatform CurrentPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__linux__)
    return RuntimePlatform::LinuxPlayer;
#else
    return RuntimePlatform::Other;
#endif
}

std::optional<std::string_view> ContentBundlePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXPlayer:
            return "OSX";
        case RuntimePlatform::WindowsPlayer:
            return "Windows";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::WebGLPlayer:
            return "WebGL";
        case RuntimePlatform::LinuxPlayer:
            return "Linux";
        case RuntimePlatform::Other:
            break;
    }
    return std::nullopt;
}

Deferred<Hash128> FieldCodec<Hash128>::Read(const nlohmann::json& json, ReadContext&) {
    auto hash = json.is_string() ? Hash128::Parse(json.get<std::string>()) : std::nullopt;
    // Expected throws and never returns, so the dereference below always has a value.
    if (!hash) content_detail::Expected("32 hexadecimal digits", json);
    return content_detail::Constant(*hash);
}

std::vector<std::string> ContentBundleManifest::GetAllContentBundles() const {
    std::vector<std::string> names;
    for (const auto& bundle : bundles) names.push_back(bundle.name);
    return names;
}

std::vector<std::string> ContentBundleManifest::GetAllContentBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const auto& bundle : bundles) {
        if (!bundle.variant.empty()) names.push_back(bundle.name);
    }
    return names;
}

// With duplicate names the first entry wins. The pointer goes into bundles, so it dangles once
// that vector reallocates.
const ContentBundleInfo* ContentBundleManifest::Find(std::string_view name) const {
    for (const auto& bundle : bundles) {
        if (bundle.name == name) return &bundle;
    }
    return nullptr;
}

std::optional<Hash128> ContentBundleManifest::GetContentBundleHash(std::string_view name) const {
    const auto* bundle = Find(name);
    return bundle ? std::optional(bundle->hash) : std::nullopt;
}

// The stored list is already complete, so nothing is walked here. An unlisted bundle and one
// without dependencies both give an empty list; Find tells them apart.
std::vector<std::string> ContentBundleManifest::GetAllDependencies(std::string_view name) const {
    const auto* bundle = Find(name);
    return bundle ? bundle->dependencies : std::vector<std::string>{};
}

nlohmann::json ContentBundleManifest::ToJson() const {
    // Made an array explicitly: a default json is null, which the vector codec rejects, so an
    // empty manifest must write [].
    nlohmann::json list = nlohmann::json::array();
    for (const auto& bundle : bundles) {
        nlohmann::json entry = {
            {"name", bundle.name}, {"hash", bundle.hash.ToString()}, {"dependencies", bundle.dependencies}};
        if (!bundle.variant.empty()) entry["variant"] = bundle.variant;
        list.push_back(std::move(entry));
    }
    // The doubled braces make "fields" an object; a single pair would give the array ["bundles",
    // [...]].
    return {{"type", TypeName}, {"fields", {{"bundles", std::move(list)}}}};
}

// These names must match the keys ToJson writes, because FieldTable::Read throws on an unknown
// field.
void RegisterEngineDataTypes() {
    DataTypes::Register<ContentBundleInfo>("ContentBundleInfo")
        .Field("name", &ContentBundleInfo::name)
        .Field("hash", &ContentBundleInfo::hash)
        .Field("dependencies", &ContentBundleInfo::dependencies)
        .Field("variant", &ContentBundleInfo::variant);
    DataTypes::Register<ContentBundleManifest>(std::string(ContentBundleManifest::TypeName))
        .Field("bundles", &ContentBundleManifest::bundles);
}

}  // namespace engine
