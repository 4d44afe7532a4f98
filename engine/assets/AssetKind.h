#pragma once
// The kinds of asset a content bundle holds, with the names its manifest gives them.

#include <optional>
#include <string_view>

namespace engine {

enum class AssetKind {
    Any,       // whatever the manifest says the asset is (untyped loads)
    Texture,   // a PNG image, with the sprites cut from it
    Sprite,    // one sprite of a texture
    Material,  // a shader name and properties
    Clip,      // an OGG Vorbis or WAV sound
    Data,      // a data asset of a registered type
    Template,  // an object template
    Tile,      // a tile-map tile
    Animator,  // an animator controller
};

// The manifest's name of a kind ("texture", "clip", ...); "any" for Any.
std::string_view AssetKindName(AssetKind kind);
// The kind of a manifest name; none for an unknown name. Sprites are not assets of their own in a manifest.
std::optional<AssetKind> ParseAssetKind(std::string_view name);

}  // namespace engine
