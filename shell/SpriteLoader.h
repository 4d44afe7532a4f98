#pragma once
// The one place where windows, world objects and characters get their pictures and small object templates.
// This holds the operations the domain models call; content bundles are not opened yet, so a picture or
// template is found only when something has already been cached under its key, and is empty otherwise.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "net/Domain/Enums/DomainEnums.h"

class SpriteLoader {
public:
    // The loader in use: the built-in one unless a stand-in was put in its place.
    static SpriteLoader& Instance();
    // Puts `loader` in place of the built-in loader (nullptr: back to it); the caller keeps it alive.
    static void SetInstance(SpriteLoader* loader);

    virtual ~SpriteLoader() = default;

    // A fish's icon (bundle "ui/fishing", cached under path + "-icon").
    virtual std::shared_ptr<engine::Sprite> LoadFishIconThumbnail(std::string_view fishPath);
    // A plant picture (bundle "asset/plants", cached under path + "-plant").
    virtual std::shared_ptr<engine::Sprite> LoadPlantThumbnail(std::string_view plantPath);
    // The animated plant of the pot window (bundle "ui/plant-animation", cached under path +
    // "-ui-animation").
    virtual engine::Template LoadPlantUIObjectThumbnail(std::string_view plantPath);
    // The animated plant on a pot in the world (bundle "resources/pot-plants", cached under path + "-pot").
    virtual engine::Template LoadPlantObjectOnPotThumbnail(std::string_view plantPath);
    // A furniture picture from a thumbnail path "atlas/sprite" (bundle "resources/home-sprite", cached under
    // the type's name + "-" + sprite); empty when the path has no "/".
    virtual std::shared_ptr<engine::Sprite> LoadFurnitureItem(Domain::Enums::FurnitureItemType itemType,
                                                              std::string_view thumbnailPath);
    // The emoji sprite of that name. Other players send any text between colons, so a name that names no
    // emoji is an ordinary miss: empty, never an error.
    virtual std::shared_ptr<engine::Sprite> LoadEmojiIcon(std::string_view resourceName);

private:
    engine::Template CachedTemplate(const std::string& key) const;

    std::unordered_map<std::string, engine::Template> _cachePlantObject;
};
