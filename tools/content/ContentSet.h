#pragma once
// The placeholder content set: the list of which bundles and assets exist (assets.json in this folder), and
// the generator that draws, packs and describes them as the local content store serves them.
//
// assets.json:
//   {"platform": "Linux",
//    "kinds": {"icon": {"size": [32, 32], "pivot": [0.5, 0.5], "shape": "round", "colour": "#e8b230"}},
//    "bundles": {"ui/icons": {
//        "dependencies": [],
//        "pictures":  [{"kind": "icon", "names": ["Coin"], "atlas": "IconAtlas", "suffix": "-outline"}],
//        "templates": [{"kind": "furniture", "names": ["Chair"],
//                       "components": [{"type": "BoxCollider2D", "fields": {"size": [0.32, 0.32]}}]}],
//        "tiles":     [{"kind": "floor", "names": ["Floor_Wood"]}],
//        "clips":     [{"seconds": 0.2, "names": ["Se_Common_0001"]}],
//        "materials": [{"shader": "Sprites/Default", "names": ["Outline"]}],
//        "data":      [{"type": "BgmData", "names": ["Town_Theme"], "fields": {"IsLocal": false}}],
//        "animators": [{"names": ["Mob0001"], "controller": {"layers": [...]}}]}}}
// A picture is a texture asset named name + suffix holding one sprite named name, in the atlas if one is
// given. A group of pictures, templates or tiles may give its own "colour", "size" or "pivot" over its
// kind's. A template is an object whose sprite renderer shows the picture "<name>-image"; a template entry
// may add "components" (records {"type", "fields"} for the root, after the renderer) and "children" (nodes),
// both in the engine's object-template form (engine/assets/DataTemplate.h), the same for each of its names;
// a tile shows "<name>-tile". Both hidden pictures are drawn in the template's or tile's kind. A data entry
// gives each of its names a data asset of that registered type with those fields (the client reads them when
// loaded); an animator entry gives each of its names an animator controller of that form
// (engine/graphics/AnimatorController.h).
//
// The generator writes, below its output folder:
//   files/<platform>/<bundle>   every bundle and the manifest bundle (files/<platform>/<platform>)
//   content-set.json            {"sizeMegabytes": "0.12", "digest": "<hex>",
//                                "files": {"/<platform>/<bundle>": "<platform>/<bundle>"}}
// The store paths are those the cloud file store is asked for; the files are relative to files/.

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

class ContentSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetList {
public:
    // Throws ContentSetError naming the fault.
    static AssetList Read(const std::filesystem::path& file);
    static AssetList Parse(const nlohmann::json& list);

    const std::string& platform() const { return _platform; }
    std::vector<std::string> BundleNames() const;
    bool HasBundle(std::string_view bundle) const;
    // Any asset of that name in the bundle: a picture's texture, a template, a tile, a clip, a material, a
    // data asset.
    bool Has(std::string_view bundle, std::string_view asset) const;
    // A sprite of that name in the atlas of that name in the bundle.
    bool HasInAtlas(std::string_view bundle, std::string_view atlas, std::string_view sprite) const;

    const nlohmann::json& source() const { return _source; }

private:
    nlohmann::json _source;
    std::string _platform;
    std::map<std::string, std::set<std::string>, std::less<>> _assets;
    std::map<std::string, std::set<std::string>, std::less<>> _atlasSprites;  // "bundle\natlas" → sprites
};

struct ContentSet {
    std::string sizeMegabytes;  // decimal text
    std::string digest;
    std::map<std::string, std::string> files;  // store path → file below files/

    nlohmann::json ToJson() const;
};

// Draws and packs everything the list names into `out` (replacing what an earlier run left there) and
// writes content-set.json last, so a run cut short leaves no description of half a content set.
ContentSet Generate(const AssetList& list, const std::filesystem::path& out);

}  // namespace content
