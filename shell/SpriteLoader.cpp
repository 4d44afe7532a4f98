#include "shell/SpriteLoader.h"

#include "shell/SpriteCache.h"

namespace {
SpriteLoader* replacement = nullptr;
}  // namespace

SpriteLoader& SpriteLoader::Instance() {
    static SpriteLoader builtIn;
    return replacement ? *replacement : builtIn;
}

void SpriteLoader::SetInstance(SpriteLoader* loader) {
    replacement = loader;
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadFishIconThumbnail(std::string_view fishPath) {
    return SpriteCache::Instance().Get(std::string(fishPath) + "-icon");
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadPlantThumbnail(std::string_view plantPath) {
    return SpriteCache::Instance().Get(std::string(plantPath) + "-plant");
}

engine::Template SpriteLoader::LoadPlantUIObjectThumbnail(std::string_view plantPath) {
    return CachedTemplate(std::string(plantPath) + "-ui-animation");
}

engine::Template SpriteLoader::LoadPlantObjectOnPotThumbnail(std::string_view plantPath) {
    return CachedTemplate(std::string(plantPath) + "-pot");
}

engine::Template SpriteLoader::CachedTemplate(const std::string& key) const {
    const auto found = _cachePlantObject.find(key);
    return found != _cachePlantObject.end() ? found->second : engine::Template();
}
