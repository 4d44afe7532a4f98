/*
 * Both lookups scan one shared table, so a kind and its manifest name are paired in a single
 * place.
 */
#include "engine/assets/AssetKind.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The length is fixed, so a new kind needs a row and a higher count; a kind left out would be
// named "any" and its name would not parse.
constexpr std::array<std::pair<AssetKind, std::string_view>, 9> kNames{{
    {AssetKind::Any, "any"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::Material, "material"},
    {AssetKind::Clip, "clip"},
    {AssetKind::Data, "data"},
    {AssetKind::Template, "template"},
    {AssetKind::Tile, "tile"},
    {AssetKind::Animator, "animator"},
}};

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    for (const auto& [k, name] : kNames) {
        if (k == kind) return name;
    }
    return "any";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    for (const auto& [kind, n] : kNames) {
        if (n == name) return kind;
    }
    return std::nullopt;
}

}  // namespace engine
