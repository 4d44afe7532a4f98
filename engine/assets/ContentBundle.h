#pragma once
// A content bundle: a zip archive of assets with a "manifest.json" that lists them. Bundles come from the
// content store, so an archive is untrusted until it opens: it must fit the caps below, every entry name must
// stay inside the archive's folder, the manifest must be well formed and name only entries that exist, and
// every entry read must pass its CRC.
//
// manifest.json:
//   { "name": "ui/icons", "dependencies": ["asset/material"],
//     "assets": [
//       {"name": "icons", "kind": "texture", "file": "icons.png", "atlas": "IconsAtlas",
//        "sprites": [{"name": "coin", "rect": [0, 0, 16, 16], "pivot": [0.5, 0.5],
//                     "pixelsPerUnit": 100, "border": [0, 0, 0, 0]}]},
//       {"name": "click", "kind": "clip", "file": "click.ogg"},
//       {"name": "Flash", "kind": "material", "file": "Flash.material.json"},
//       {"name": "Town", "kind": "data", "type": "BgmData", "file": "Town.data.json"},
//       {"name": "Chest", "kind": "template", "file": "Chest.template.json"},
//       {"name": "Grass", "kind": "tile", "file": "Grass.tile.json"},
//       {"name": "ChestAnim", "kind": "animator", "file": "ChestAnim.animator.json"} ] }
//
// Sprite rectangles count from the texture's lower-left corner; the pivot is relative to the rectangle. A
// texture's sprites join the atlas it names, and loading all sprites of that atlas name gathers them. A
// sprite name is unique within its atlas (a texture without one is an atlas of its own); a reference to a
// sprite by bare name finds the first of that name.
// A material file is {"shader": name, "floats": {..}, "colors": {..}, "textures": {name: reference},
// "textureScales": {name: [x, y]}, "textureOffsets": {name: [x, y]}}; a tile file {"sprite": reference,
// "color": [r, g, b, a]}; templates and data assets are described in DataTemplate.h and DataAsset.h;
// animator controllers in AnimatorController.h (their frames name sprites of the same bundle).
//
// An open bundle is known by its name to every other one, so its assets can refer to those of the bundles
// it depends on, which must be open first. A loaded asset is kept and handed out again until it is
// destroyed. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AnyAsset.h"
#include "engine/assets/AssetKind.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

struct zip;

namespace engine {

class Sprite;
class Texture2D;
class Material;
class Tile;
class AnimatorController;
class DataAsset;
class AssetRequest;
namespace audio {
class AudioClip;
}

class ContentBundle : public std::enable_shared_from_this<ContentBundle> {
public:
    static constexpr std::string_view ManifestFile = "manifest.json";

    // Tunables. A decoded image is capped by Texture2D::maxPixels, checked from its header before decoding.
    struct Limits {
        static inline std::size_t maxArchiveBytes = std::size_t{512} << 20;
        static inline std::size_t maxEntries = 20000;
        // Uncompressed size of any one entry, so a small archive cannot inflate without bound.
        static inline std::size_t maxEntryBytes = std::size_t{64} << 20;
    };

    // An archive that passed every check Open makes (caps, entry names, manifest), parsed but not yet
    // known by its name. It may be made on any thread; it only moves, so whoever holds it owns it alone,
    // and a worker that made it gives it up whole when it hands it to the main thread's Open.
    class Checked {
    public:
        Checked() = default;
        Checked(Checked&&) noexcept = default;
        Checked& operator=(Checked&&) noexcept = default;
        Checked(const Checked&) = delete;
        Checked& operator=(const Checked&) = delete;

        explicit operator bool() const { return _bundle != nullptr; }

    private:
        friend class ContentBundle;
        explicit Checked(std::shared_ptr<ContentBundle> bundle) : _bundle(std::move(bundle)) {}
        std::shared_ptr<ContentBundle> _bundle;
    };

    // Opens an archive held in memory; none when it fails any check, with the reason in `error`. A bundle
    // of the same name that is still open makes the open fail.
    static std::shared_ptr<ContentBundle> Open(std::vector<std::uint8_t> archive,
                                               std::string* error = nullptr);
    // Opens a checked archive without reading its manifest again; it fails only as Open does on a bundle
    // of the same name that is still open. Main thread.
    static std::shared_ptr<ContentBundle> Open(Checked checked, std::string* error = nullptr);
    // Checks an archive held in memory as Open would; none, with the reason, when it fails. Any thread.
    static Checked CheckArchive(std::vector<std::uint8_t> archive, std::string* error = nullptr);
    // Whether the archive file would open (caps, entry names, manifest), without opening it; any thread.
    static bool Check(const std::filesystem::path& file, std::string* error = nullptr);
    // How many manifests this process has parsed, on any thread: each is the bulk of an open's cost.
    static std::uint64_t ManifestsParsed();
    // Reads a whole archive file (refusing one over the cap) into `bytes`; false with the reason when it
    // fails.
    static bool ReadArchiveFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                                std::string* error = nullptr);

    // The open bundle of that name, or nullptr.
    static std::shared_ptr<ContentBundle> FindOpen(std::string_view name);

    ~ContentBundle();
    ContentBundle(const ContentBundle&) = delete;
    ContentBundle& operator=(const ContentBundle&) = delete;

    const std::string& name() const { return _name; }
    // The bundles this one's manifest names as its own dependencies.
    const std::vector<std::string>& dependencies() const { return _dependencies; }
    // The manifest's asset names, in its order.
    std::vector<std::string> GetAllAssetNames() const;
    // Whether an asset (or a sprite) of that name is in the bundle.
    bool Contains(std::string_view name) const;
    // The kind the manifest gives an asset or sprite of that name; none when there is no such asset.
    std::optional<AssetKind> KindOf(std::string_view name) const;

    // Typed loads by name: none when the bundle holds no such asset of that kind. An asset that is there but
    // fails to decode or to read also gives none, with the reason in `error` and through engine::LogError.
    std::shared_ptr<Sprite> LoadSprite(std::string_view name, std::string* error = nullptr);
    // The sprites of the texture of that name, or of every texture in the atlas of that name; empty for none.
    std::vector<std::shared_ptr<Sprite>> LoadSprites(std::string_view name, std::string* error = nullptr);
    std::shared_ptr<Texture2D> LoadTexture(std::string_view name, std::string* error = nullptr);
    std::shared_ptr<Material> LoadMaterial(std::string_view name, std::string* error = nullptr);
    std::shared_ptr<audio::AudioClip> LoadAudioClip(std::string_view name, std::string* error = nullptr);
    std::shared_ptr<DataAsset> LoadDataAsset(std::string_view name, std::string* error = nullptr);
    // An empty template when there is none.
    Template LoadTemplate(std::string_view name, std::string* error = nullptr);
    std::shared_ptr<Tile> LoadTile(std::string_view name, std::string* error = nullptr);
    std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view name,
                                                                     std::string* error = nullptr);
    // Any of the above by kind; Any loads the asset as the kind its manifest gives. Templates come as
    // shared Template objects.
    AnyAsset LoadAsset(std::string_view name, AssetKind kind, std::string* error = nullptr);

    // Loads the asset in a later frame, a few loads a frame (see AssetRequest).
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name, AssetKind kind = AssetKind::Any);

    // The entry's bytes; false with the reason when it is missing, over the cap or damaged.
    bool ReadEntry(std::string_view file, std::vector<std::uint8_t>& bytes,
                   std::string* error = nullptr) const;

private:
    struct SpriteEntry {
        std::string name;
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        Vector4 border;
        int texture = 0;  // asset index
        int slot = 0;     // position among its texture's sprites
    };
    struct AssetEntry {
        std::string name;
        AssetKind kind = AssetKind::Data;
        std::string file;
        std::string atlas;
        std::string dataType;
        std::vector<int> sprites;  // sprite indices of a texture
    };
    struct Cached {
        AnyAsset asset;
        std::shared_ptr<const Object> object;  // to see that it was destroyed
    };
    class Resolver;

    ContentBundle() = default;
    // Everything Open checks, without making the bundle known by its name.
    static std::shared_ptr<ContentBundle> Parse(std::vector<std::uint8_t> archive, std::string* error);
    bool ReadManifest(std::string* error);
    const AssetEntry* FindAsset(std::string_view name) const;
    int FindSprite(std::string_view name) const;
    AnyAsset Load(const AssetEntry& entry, AssetKind kind);
    AnyAsset Decode(const AssetEntry& entry);
    std::vector<std::shared_ptr<Sprite>> SpritesOf(int texture);
    std::shared_ptr<Sprite> SpriteAt(int sprite);
    std::string ReadText(const AssetEntry& entry) const;

    std::string _name;
    std::vector<std::string> _dependencies;
    std::vector<std::uint8_t> _archive;
    zip* _zip = nullptr;
    std::vector<AssetEntry> _assets;
    std::vector<SpriteEntry> _sprites;
    std::map<std::string, int, std::less<>> _assetIndex;
    std::map<std::string, int, std::less<>> _spriteIndex;
    std::map<int, Cached> _cache;                                      // by asset index
    std::map<int, std::vector<std::shared_ptr<Sprite>>> _spriteCache;  // by texture asset index
    bool _registered = false;  // known by name in the table of open bundles
    std::set<int> _loading;    // against assets that refer to themselves
};

}  // namespace engine
