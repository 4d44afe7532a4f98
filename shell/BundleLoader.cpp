#include "shell/BundleLoader.h"

namespace {
BundleLoader* replacement = nullptr;
}  // namespace

BundleLoader& BundleLoader::Instance() {
    static BundleLoader builtIn;
    return replacement ? *replacement : builtIn;
}

void BundleLoader::SetInstance(BundleLoader* loader) {
    replacement = loader;
}

std::shared_ptr<engine::Tile> BundleLoader::LoadTileBase(std::string_view resourceName) {
    const auto found = _tileBasesCache.find(resourceName);
    if (found == _tileBasesCache.end() || !engine::IsAlive(found->second.get())) return nullptr;
    return found->second;
}

void BundleLoader::LoadAndSetTileBaseWithQueue(std::string_view resourceName,
                                               engine::Ref<engine::Tilemap> tileMap,
                                               engine::Vector3Int position) {
    if (!tileMap) return;
    if (auto tile = LoadTileBase(resourceName)) tileMap->SetTile(position, std::move(tile));
}
