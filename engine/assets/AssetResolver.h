#pragma once
// Finds the assets content refers to by bundle and name while it is read.

#include <string>
#include <string_view>

#include "engine/assets/AnyAsset.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentFields.h"

namespace engine {

struct AssetReference {
    std::string bundle;  // empty: the bundle the content is read from
    std::string name;
};

// {"asset": name} or {"bundle": b, "asset": name}; throws ContentError for anything else.
AssetReference ParseAssetReference(const nlohmann::json& json);

class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // The asset, loaded as `kind`; throws ContentError when it cannot be found or loaded.
    virtual AnyAsset Resolve(AssetKind kind, const AssetReference& reference) = 0;
};

}  // namespace engine
