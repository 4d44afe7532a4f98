#include "shell/SpriteLoader.h"

#include "net/Domain/Enums/EnumNames.h"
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

std::shared_ptr<engine::Sprite> SpriteLoader::LoadFurnitureItem(Domain::Enums::FurnitureItemType itemType,
                                                                std::string_view thumbnailPath) {
    const size_t slash = thumbnailPath.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string_view sprite = thumbnailPath.substr(thumbnailPath.rfind('/') + 1);
    return SpriteCache::Instance().Get(Domain::Enums::EnumName(itemType) + "-" + std::string(sprite));
}

std::shared_ptr<engine::Sprite> SpriteLoader::LoadEmojiIcon(std::string_view /*resourceName*/) {
    // The emoji atlas ships with the content, which is not loaded yet: every name is a miss.
    return nullptr;
}

engine::Template SpriteLoader::CachedTemplate(const std::string& key) const {
    const auto found = _cachePlantObject.find(key);
    return found != _cachePlantObject.end() ? found->second : engine::Template();
}
