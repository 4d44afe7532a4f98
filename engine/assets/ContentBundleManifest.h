#pragma once
// The platform manifest: every content bundle of a platform with its content hash, its complete list of
// dependencies and its variant. It travels as the data asset "ContentBundleManifest" of its own bundle,
// which is named like the platform's folder in the content store.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentHash.h"
#include "engine/assets/DataAsset.h"

namespace engine {

enum class RuntimePlatform {
    OSXPlayer,
    WindowsPlayer,
    IPhonePlayer,
    Android,
    WebGLPlayer,
    LinuxPlayer,
    Other
};

// The platform this client is built for.
RuntimePlatform CurrentPlatform();
// The platform's name for its store folder and its manifest bundle alike; none for a platform without one.
std::optional<std::string_view> ContentBundlePlatformName(RuntimePlatform platform);

struct ContentBundleInfo {
    std::string name;
    Hash128 hash;
    // Every bundle it needs, direct or not.
    std::vector<std::string> dependencies;
    // Empty for a bundle without variants.
    std::string variant;
};

class ContentBundleManifest {
public:
    static constexpr std::string_view AssetName = "ContentBundleManifest";
    static constexpr std::string_view TypeName = "ContentBundleManifest";

    std::vector<ContentBundleInfo> bundles;

    // Every bundle name, in the manifest's order.
    std::vector<std::string> GetAllContentBundles() const;
    // The names of the bundles that carry a variant, in the manifest's order.
    std::vector<std::string> GetAllContentBundlesWithVariant() const;
    // The bundle's hash; none for a bundle the manifest does not list.
    std::optional<Hash128> GetContentBundleHash(std::string_view name) const;
    // The bundle's complete dependencies; empty for a bundle the manifest does not list.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

    const ContentBundleInfo* Find(std::string_view name) const;

    // The data-asset file form.
    nlohmann::json ToJson() const;
};

template <>
struct FieldCodec<Hash128> {
    static Deferred<Hash128> Read(const nlohmann::json& json, ReadContext& context);
};
template <>
struct FieldCodec<ContentBundleInfo> : DataStructCodec<ContentBundleInfo> {};

}  // namespace engine
