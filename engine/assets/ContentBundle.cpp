/*
 * Opens a zip archive as a named bundle and decodes its assets on demand. Parse checks the archive
 * and fills the asset and sprite tables from the manifest without decoding an asset; Open then
 * enters the bundle in a process-wide table, where references from other bundles find it. A load
 * runs through Resolver::Resolve to Load or SpriteAt, and Decode goes back to the resolver for
 * what a file refers to. Inside, errors travel as exceptions; LoadAsset and LoadSprites turn them
 * into an empty result and an optional text.
 */
#include "engine/assets/ContentBundle.h"

#include <zip.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetResolver.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/DataTemplate.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/Tile.h"

namespace engine {
namespace {

using nlohmann::json;

// Never destroyed: bundles kept in other process-wide tables go away at exit after this one would.
std::map<std::string, std::weak_ptr<ContentBundle>, std::less<>>& OpenBundles() {
    // The entries are weak: the table can find a bundle but does not keep it open, so a bundle
    // closes when its last outside owner lets go.
    static auto* open = new std::map<std::string, std::weak_ptr<ContentBundle>, std::less<>>();
    return *open;
}

std::atomic<std::uint64_t>& ManifestParses() {
    // Relaxed order is enough for this counter, as no other data is published through it.
    static std::atomic<std::uint64_t> parses{0};
    return parses;
}

// Callers that do not want the reason pass null.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Entry names are never written to disk, but an archive whose names climb out of its folder or are absolute
// was not made by our packer, and is refused whole.
bool StaysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\\') != std::string_view::npos) return false;
    // A drive prefix such as "C:" has no leading slash, so the first test lets it through.
    if (name.size() >= 2 && name[1] == ':') return false;
    size_t start = 0;
    // Compares whole segments: "a/../b" is refused, "a/..b" passes. With "a/" the second round
    // starts at 2, equal to the size, and sees an empty segment; start then becomes 3 and the loop
    // ends.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Null means the key is absent. A key that holds a JSON null still gives a pointer, which stays
// valid as long as `object` is unchanged.
const json* Member(const json& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

// Leaving out an optional text gives the same result as writing an empty one, but a value of
// another type, null included, is an error even when the text is optional.
std::string Text(const json& object, std::string_view key, bool required) {
    const json* value = Member(object, key);
    if (!value) {
        if (required) throw ContentError("\"" + std::string(key) + "\" is missing");
        return {};
    }
    if (!value->is_string()) throw ContentError("\"" + std::string(key) + "\" must be a text");
    return value->get<std::string>();
}

// A plain value (no references) read with the field codecs.
template <class V>
V ReadPlain(const json& value) {
    // The field codecs take a read context even for numbers and colours. This one turns a
    // reference met inside a plain value into an error instead of looking it up.
    struct NoReferences final : ReadContext {
        AnyAsset ResolveAsset(AssetKind, const json&) override { throw ContentError("no references here"); }
        int ResolveNode(const json&) override { throw ContentError("no references here"); }
        bool NodeHasComponent(int, bool (*)(TypeTag)) override { return false; }
    } context;
    // ReadValue gives back a callable; running it with an empty build context yields the value.
    return ReadValue<V>(value, context)(BuildContext{});
}

template <class V>
V Value(const json& object, std::string_view key, V fallback) {
    // The fallback stands in for an absent key alone. A value that is present but faulty throws.
    const json* value = Member(object, key);
    if (!value) return fallback;
    try {
        return ReadPlain<V>(*value);
    } catch (const ContentError& e) {
        // Each level puts its own name in front, so the final text reads from the outside in: the
        // manifest's name, then asset "hero", then "pivot", then the fault.
        throw ContentError("\"" + std::string(key) + "\": " + e.what());
    }
}

json ParseJson(const std::string& text) {
    // The last argument switches the parser's exceptions off; bad text comes back as a discarded
    // value, and callers see a ContentError like for any other fault in content.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw ContentError("not JSON");
    return parsed;
}

}  // namespace

// Asset references of this bundle's content: its own assets, or those of another open bundle.
class ContentBundle::Resolver final : public AssetResolver {
public:
    // Made on the stack for one load. It holds the bundle by plain reference and must not outlive
    // it.
    explicit Resolver(ContentBundle& bundle) : _bundle(bundle) {}

    AnyAsset Resolve(AssetKind kind, const AssetReference& reference) override {
        // Keeps another bundle alive until this call returns, as the table holds it weakly and
        // `target` is a bare pointer.
        std::shared_ptr<ContentBundle> other;
        ContentBundle* target = &_bundle;
        // An empty name and the bundle's own name both mean this bundle, without asking the table,
        // so its own references resolve whether or not it has been entered there.
        if (!reference.bundle.empty() && reference.bundle != _bundle._name) {
            other = FindOpen(reference.bundle);
            if (!other) throw ContentError("bundle \"" + reference.bundle + "\" is not open");
            target = other.get();
        }
        AnyAsset found;
        const AssetEntry* entry = target->FindAsset(reference.name);
        // Sprites have a table of their own beside the assets. Under Any an asset wins over a
        // sprite of the same name: if texture "hero" holds a sprite "hero", Any gives the texture
        // and Sprite gives the sprite.
        if (kind == AssetKind::Sprite || (kind == AssetKind::Any && !entry)) {
            if (const int sprite = target->FindSprite(reference.name); sprite >= 0) {
                found = AnyAsset(target->SpriteAt(sprite));
            }
        } else if (entry && (kind == AssetKind::Any || entry->kind == kind)) {
            found = target->Load(*entry, kind);
        }
        // A name that exists under another kind ends here too, exactly like an unknown name.
        if (!found) {
            throw ContentError("no " + std::string(AssetKindName(kind)) + " \"" + reference.name +
                               "\" in bundle \"" + target->_name + "\"");
        }
        return found;
    }

private:
    ContentBundle& _bundle;
};

// Builds a bundle without entering it among the open ones. Once the bundle object exists, each
// failing return destroys it, and its destructor closes the zip if it was opened.
std::shared_ptr<ContentBundle> ContentBundle::Parse(std::vector<std::uint8_t> archive, std::string* error) {
    if (archive.size() > Limits::maxArchiveBytes) {
        SetError(error, "archive of " + std::to_string(archive.size()) + " bytes is over the cap of " +
                            std::to_string(Limits::maxArchiveBytes));
        return nullptr;
    }
    std::shared_ptr<ContentBundle> bundle(new ContentBundle());
    // The bytes move into the bundle first because libzip reads straight from this buffer for as
    // long as the zip is open. The 0 passed below leaves their ownership here, so _archive must
    // not change while _zip is in use.
    bundle->_archive = std::move(archive);

    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_buffer_create(bundle->_archive.data(), bundle->_archive.size(), 0, &zipError);
    if (source) {
        // ZIP_CHECKCONS asks libzip for stricter consistency checks and makes it refuse an archive
        // whose records disagree.
        bundle->_zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
        // A successful open takes over the source; after a failed one it still belongs to the
        // caller and would leak.
        if (!bundle->_zip) zip_source_free(source);
    }
    // Covers both failures, no source and no zip, since zipError was filled by whichever call
    // failed. Its text must be taken before the error is finished.
    if (!bundle->_zip) {
        SetError(error, std::string("not a readable zip archive: ") + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);

    const zip_int64_t entries = zip_get_num_entries(bundle->_zip, 0);
    if (entries < 0 || static_cast<std::uint64_t>(entries) > Limits::maxEntries) {
        SetError(error, std::to_string(entries) + " entries is over the cap of " +
                            std::to_string(Limits::maxEntries));
        return nullptr;
    }
    for (zip_int64_t i = 0; i < entries; ++i) {
        // Names are checked for the whole archive, including entries the manifest does not
        // mention.
        const char* name = zip_get_name(bundle->_zip, static_cast<zip_uint64_t>(i), 0);
        if (!name || !StaysInside(name)) {
            SetError(error, std::string("entry \"") + (name ? name : "") + "\" leaves the archive's folder");
            return nullptr;
        }
    }
    if (!bundle->ReadManifest(error)) return nullptr;
    return bundle;
}

std::shared_ptr<ContentBundle> ContentBundle::Open(std::vector<std::uint8_t> archive, std::string* error) {
    return Open(CheckArchive(std::move(archive), error), error);
}

// Does the costly half of opening and leaves the table of open bundles alone. The result is handed
// to Open, which only has to enter the name.
ContentBundle::Checked ContentBundle::CheckArchive(std::vector<std::uint8_t> archive, std::string* error) {
    return Checked(Parse(std::move(archive), error));
}

std::shared_ptr<ContentBundle> ContentBundle::Open(Checked checked, std::string* error) {
    auto bundle = std::move(checked._bundle);
    // A failed check arrives here as a null bundle. Its reason was already given to CheckArchive's
    // caller, so the error text is left as it is.
    if (!bundle) return nullptr;
    auto& open = OpenBundles();
    // An expired entry does not block the name: its bundle is already going away, and the
    // assignment below replaces it.
    if (auto found = open.find(bundle->_name); found != open.end() && !found->second.expired()) {
        SetError(error, "bundle \"" + bundle->_name + "\" is already open");
        return nullptr;
    }
    open[bundle->_name] = bundle;
    // Tells the destructor that there is an entry to clear. A bundle refused above dies with this
    // still false and leaves the entry of the open bundle alone.
    bundle->_registered = true;
    return bundle;
}

bool ContentBundle::Check(const std::filesystem::path& file, std::string* error) {
    std::vector<std::uint8_t> bytes;
    // The parsed bundle is dropped at once and its name is not entered, so a file can be checked
    // while a bundle of the same name is open.
    return ReadArchiveFile(file, bytes, error) && Parse(std::move(bytes), error) != nullptr;
}

bool ContentBundle::ReadArchiveFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                                    std::string* error) {
    std::error_code ec;
    // The size is asked for first, so that a file over the cap is refused before memory is set
    // aside for it.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        SetError(error, "cannot read " + file.string() + ": " + ec.message());
        return false;
    }
    if (size > Limits::maxArchiveBytes) {
        SetError(error, "archive of " + std::to_string(size) + " bytes is over the cap of " +
                            std::to_string(Limits::maxArchiveBytes));
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<size_t>(size));
    // If the file has shrunk since its size was taken, the read comes up short, the stream fails
    // and the call reports an error.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        SetError(error, "cannot read " + file.string());
        return false;
    }
    return true;
}

std::shared_ptr<ContentBundle> ContentBundle::FindOpen(std::string_view name) {
    auto& open = OpenBundles();
    const auto found = open.find(name);
    // A bundle whose last owner has gone but whose entry is still there gives null from lock, the
    // same as a name that was not opened.
    return found != open.end() ? found->second.lock() : nullptr;
}

ContentBundle::~ContentBundle() {
    // Closes the zip without writing anything. It has to happen in the body, because libzip reads
    // from _archive, which is destroyed after the body ends.
    if (_zip) zip_discard(_zip);
    if (!_registered) return;
    auto& open = OpenBundles();
    // This bundle's own entry has expired by now. A live one belongs to a successor opened under
    // the same name and must stay.
    if (auto found = open.find(_name); found != open.end() && found->second.expired()) open.erase(found);
}

std::uint64_t ContentBundle::ManifestsParsed() {
    return ManifestParses().load(std::memory_order_relaxed);
}

// Fills the name, the dependencies and the tables. A failure can leave them half filled, which is
// acceptable because Parse then drops the whole bundle.
bool ContentBundle::ReadManifest(std::string* error) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!ReadEntry(ManifestFile, bytes, &why)) {
        SetError(error, "no readable " + std::string(ManifestFile) + ": " + why);
        return false;
    }
    // Counted once the bytes are read and before they are parsed, so a manifest with faulty
    // content counts as well.
    ManifestParses().fetch_add(1, std::memory_order_relaxed);
    try {
        const json manifest = ParseJson(std::string(bytes.begin(), bytes.end()));
        if (!manifest.is_object()) throw ContentError("the manifest must be a JSON object");
        _name = Text(manifest, "name", true);
        if (_name.empty()) throw ContentError("the bundle needs a name");
        _dependencies = Value<std::vector<std::string>>(manifest, "dependencies", {});
        const json* assets = Member(manifest, "assets");
        if (!assets || !assets->is_array()) throw ContentError("\"assets\" must be an array");
        // (atlas, sprite) pairs seen; a texture outside any atlas counts as an atlas of its own.
        std::set<std::pair<std::string, std::string>, std::less<>> atlasSprites;
        for (const json& item : *assets) {
            if (!item.is_object()) throw ContentError("an asset must be a JSON object");
            AssetEntry entry;
            entry.name = Text(item, "name", true);
            // The name is read before this block so that the handler below can put it in front of
            // an error in the rest of the entry.
            try {
                const std::string kindName = Text(item, "kind", true);
                const auto kind = ParseAssetKind(kindName);
                // Sprites are listed under their texture and Any is a way of asking, so neither
                // can be the kind of an entry.
                if (!kind || *kind == AssetKind::Any || *kind == AssetKind::Sprite) {
                    throw ContentError("unknown kind \"" + kindName + "\"");
                }
                entry.kind = *kind;
                entry.file = Text(item, "file", true);
                // Only the presence of the file is checked here. Its content is read when the
                // asset is first loaded, so a damaged file shows up then.
                if (zip_name_locate(_zip, entry.file.c_str(), 0) < 0) {
                    throw ContentError("file \"" + entry.file + "\" is not in the archive");
                }
                entry.atlas = Text(item, "atlas", false);
                entry.dataType = Text(item, "type", false);
                // The place the entry will take when it is pushed at the end of this round.
                // Nothing may be added to _assets in between, or the index and the sprites'
                // texture numbers would be off.
                const int index = static_cast<int>(_assets.size());
                // emplace leaves an existing name alone and reports it in `second`, which is how a
                // repeated name is noticed.
                if (entry.name.empty() || !_assetIndex.emplace(entry.name, index).second) {
                    throw ContentError("the name is empty or used twice");
                }
                if (const json* sprites = Member(item, "sprites")) {
                    if (entry.kind != AssetKind::Texture || !sprites->is_array()) {
                        throw ContentError("\"sprites\" must be an array on a texture");
                    }
                    for (const json& s : *sprites) {
                        if (!s.is_object()) throw ContentError("a sprite must be a JSON object");
                        SpriteEntry sprite;
                        sprite.name = Text(s, "name", true);
                        sprite.rect = Value<Rect>(s, "rect", Rect{});
                        sprite.pivot = Value<Vector2>(s, "pivot", sprite.pivot);
                        sprite.pixelsPerUnit = Value<float>(s, "pixelsPerUnit", sprite.pixelsPerUnit);
                        sprite.border = Value<Vector4>(s, "border", Vector4{});
                        // Two coordinates for SpriteAt: `texture` is the index in _assets, `slot`
                        // the place among that texture's own sprites. With two sprites on the
                        // first texture, the second texture's first sprite has index 2 in _sprites
                        // but slot 0.
                        sprite.texture = index;
                        sprite.slot = static_cast<int>(entry.sprites.size());
                        // Written as a negated "all above 0" so that NaN, which fails any
                        // comparison, is refused too. Whether the rectangle fits the texture is
                        // left to SpritesOf, since the image's size is not known before decoding.
                        if (!(sprite.rect.width > 0 && sprite.rect.height > 0 && sprite.pixelsPerUnit > 0)) {
                            throw ContentError("sprite \"" + sprite.name +
                                               "\" needs a rectangle and pixels per unit above 0");
                        }
                        const int spriteIndex = static_cast<int>(_sprites.size());
                        if (sprite.name.empty()) throw ContentError("a sprite name is empty");
                        // The newline keeps a lone texture's group apart from an atlas with the
                        // same name: texture "loot" without an atlas uses "\nloot", while atlas
                        // "loot" uses "loot", and both may hold a sprite "coin".
                        const std::string group = entry.atlas.empty() ? "\n" + entry.name : entry.atlas;
                        if (!atlasSprites.emplace(group, sprite.name).second) {
                            throw ContentError("sprite name \"" + sprite.name + "\" is used twice");
                        }
                        // Atlases of one bundle may each hold a sprite of the same name (a loot item and its
                        // outline); a reference by bare name finds the first.
                        _spriteIndex.emplace(sprite.name, spriteIndex);
                        entry.sprites.push_back(spriteIndex);
                        _sprites.push_back(std::move(sprite));
                    }
                }
            } catch (const ContentError& e) {
                throw ContentError("asset \"" + entry.name + "\": " + e.what());
            }
            _assets.push_back(std::move(entry));
        }
    } catch (const ContentError& e) {
        SetError(error, std::string(ManifestFile) + ": " + e.what());
        return false;
    } catch (const json::exception& e) {
        SetError(error, std::string(ManifestFile) + ": " + e.what());
        return false;
    }
    return true;
}

// Reads one entry whole and checks its length. A failure before reading starts leaves `bytes` as
// it was; a failure during reading empties it.
bool ContentBundle::ReadEntry(std::string_view file, std::vector<std::uint8_t>& bytes,
                              std::string* error) const {
    // libzip needs a terminated string, which a string_view does not promise.
    const std::string name(file);
    const zip_int64_t index = zip_name_locate(_zip, name.c_str(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The index is tested before the cast, which would turn -1 into a huge number. The size counts
    // only if libzip marks it as known.
    if (index < 0 || zip_stat_index(_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE)) {
        SetError(error, "no entry \"" + name + "\"");
        return false;
    }
    // Judged by the stated size, before any memory is set aside; the loop below then holds the
    // entry to that size.
    if (stat.size > Limits::maxEntryBytes) {
        SetError(error, "entry \"" + name + "\" of " + std::to_string(stat.size) +
                            " bytes is over the cap of " + std::to_string(Limits::maxEntryBytes));
        return false;
    }
    zip_file_t* entry = zip_fopen_index(_zip, static_cast<zip_uint64_t>(index), 0);
    if (!entry) {
        SetError(error, "cannot open entry \"" + name + "\": " + zip_strerror(_zip));
        return false;
    }
    // One byte beyond the stated size: an entry that inflates further is damaged. Reading on to the end is
    // also what makes libzip compare the CRC.
    bytes.resize(static_cast<size_t>(stat.size) + 1);
    size_t got = 0;
    bool ok = true;
    for (;;) {
        // For a stated size of 10 the buffer has 11 bytes. A sound entry gives 10 and then 0; an
        // eleventh byte makes `got` 11 and is refused below. As `got` is at most 10 here, at least
        // one byte is asked for, so a return of 0 means the end and not a full buffer.
        const zip_int64_t n = zip_fread(entry, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            SetError(error, "entry \"" + name + "\" is damaged: " + zip_file_strerror(entry));
            ok = false;
            break;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (got > stat.size) {
            SetError(error, "entry \"" + name + "\" is longer than its stated size");
            ok = false;
            break;
        }
    }
    zip_fclose(entry);
    if (ok && got != stat.size) {
        SetError(error, "entry \"" + name + "\" is shorter than its stated size");
        ok = false;
    }
    // Cuts off the spare byte after a good read.
    bytes.resize(ok ? got : 0);
    return ok;
}

std::vector<std::string> ContentBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    // Names come in manifest order. Sprites are not among them, although Contains answers true for
    // a sprite's name.
    for (const auto& asset : _assets) names.push_back(asset.name);
    return names;
}

bool ContentBundle::Contains(std::string_view name) const {
    return KindOf(name).has_value();
}

std::optional<AssetKind> ContentBundle::KindOf(std::string_view name) const {
    // Assets come before sprites, the same precedence that Resolve uses for Any.
    if (const AssetEntry* entry = FindAsset(name)) return entry->kind;
    if (FindSprite(name) >= 0) return AssetKind::Sprite;
    return std::nullopt;
}

// The pointer leads into _assets, which does not grow after the manifest is read. Load and
// LoadSprites rely on that to turn it back into an index.
const ContentBundle::AssetEntry* ContentBundle::FindAsset(std::string_view name) const {
    const auto found = _assetIndex.find(name);
    return found != _assetIndex.end() ? &_assets[static_cast<size_t>(found->second)] : nullptr;
}

int ContentBundle::FindSprite(std::string_view name) const {
    const auto found = _spriteIndex.find(name);
    return found != _spriteIndex.end() ? found->second : -1;
}

std::string ContentBundle::ReadText(const AssetEntry& entry) const {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Decoding works with exceptions, so the false and text of ReadEntry are turned into one here.
    if (!ReadEntry(entry.file, bytes, &error)) throw ContentError(error);
    return std::string(bytes.begin(), bytes.end());
}

// Gives the cached asset or decodes it and caches the result, so repeated loads share one object.
AnyAsset ContentBundle::Load(const AssetEntry& entry, AssetKind kind) {
    if (kind != AssetKind::Any && kind != entry.kind) return {};
    // `entry` must be an element of _assets, not a copy, as its index is its distance from the
    // first element.
    const int index = static_cast<int>(&entry - _assets.data());
    if (const auto found = _cache.find(index); found != _cache.end()) {
        // An asset that is not an Object has a null `object` and stays cached. One that is an
        // Object may have been destroyed since; it is then dropped and decoded again.
        if (!found->second.object || found->second.object->IsAlive()) return found->second.asset;
        _cache.erase(found);
    }
    // Catches circles: if template "a" holds "b" and "b" holds "a", the second load of "a" finds
    // its index still in _loading and throws instead of recursing without end.
    if (!_loading.insert(index).second) throw ContentError("asset \"" + entry.name + "\" refers to itself");
    AnyAsset asset;
    try {
        asset = Decode(entry);
    } catch (...) {
        // Without this a failed asset would stay marked, and the next attempt would be reported as
        // referring to itself.
        _loading.erase(index);
        throw;
    }
    _loading.erase(index);
    // Reached after a successful decode only, so a failed asset is tried afresh on the next load.
    _cache[index] = Cached{asset, asset.As<const Object>()};
    return asset;
}

// Makes a new object on each call and knows nothing of the cache or of circles; both are handled
// by Load, which is the way in.
AnyAsset ContentBundle::Decode(const AssetEntry& entry) {
    Resolver resolver(*this);
    switch (entry.kind) {
        case AssetKind::Texture: {
            std::vector<std::uint8_t> bytes;
            std::string error;
            if (!ReadEntry(entry.file, bytes, &error)) throw ContentError(error);
            auto texture = Texture2D::DecodePng(bytes, entry.name, &error);
            if (!texture) throw ContentError(error);
            return AnyAsset(std::move(texture));
        }
        case AssetKind::Clip: {
            std::vector<std::uint8_t> bytes;
            std::string error;
            if (!ReadEntry(entry.file, bytes, &error)) throw ContentError(error);
            auto clip = audio::DecodeAudio(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), entry.name,
                &error);
            if (!clip) throw ContentError(error);
            return AnyAsset(std::move(clip));
        }
        case AssetKind::Material: {
            const json file = ParseJson(ReadText(entry));
            if (!file.is_object()) throw ContentError("a material must be a JSON object");
            // The shader is taken out before the loop, which then skips its key. A missing or
            // empty name falls back to the default shader.
            auto material = std::make_shared<Material>(Text(file, "shader", false), entry.name);
            if (material->shaderName().empty()) material->SetShaderName(std::string(shaders::kDefault));
            for (auto it = file.begin(); it != file.end(); ++it) {
                const std::string& key = it.key();
                if (key == "shader") continue;
                // Each remaining key is a group, such as "floats" or "colors", that maps property
                // names to values.
                if (!it->is_object()) throw ContentError("\"" + key + "\" must be an object");
                for (auto p = it->begin(); p != it->end(); ++p) {
                    const std::string& property = p.key();
                    try {
                        if (key == "floats") {
                            material->SetFloat(property, ReadPlain<float>(*p));
                        } else if (key == "colors") {
                            material->SetColor(property, ReadPlain<Color>(*p));
                        } else if (key == "textures") {
                            // A JSON null sets the property to no texture; anything else is a
                            // reference, which may lead to another open bundle.
                            material->SetTexture(
                                property, p->is_null()
                                              ? nullptr
                                              : resolver.Resolve(AssetKind::Texture, ParseAssetReference(*p))
                                                    .As<Texture2D>());
                        } else if (key == "textureScales") {
                            material->SetTextureScale(property, ReadPlain<Vector2>(*p));
                        } else if (key == "textureOffsets") {
                            material->SetTextureOffset(property, ReadPlain<Vector2>(*p));
                        } else {
                            throw ContentError("unknown key");
                        }
                    } catch (const ContentError& e) {
                        throw ContentError("\"" + key + "\" \"" + property + "\": " + e.what());
                    }
                }
            }
            return AnyAsset(std::move(material));
        }
        case AssetKind::Tile: {
            const json file = ParseJson(ReadText(entry));
            if (!file.is_object()) throw ContentError("a tile must be a JSON object");
            std::shared_ptr<Sprite> sprite;
            Color color = Color::White();
            for (auto it = file.begin(); it != file.end(); ++it) {
                if (it.key() == "sprite") {
                    // A null sprite means the same as leaving the key out: the tile is created
                    // without one.
                    if (!it->is_null()) {
                        sprite = resolver.Resolve(AssetKind::Sprite, ParseAssetReference(*it)).As<Sprite>();
                    }
                } else if (it.key() == "color") {
                    // The key is known to be present, so the fallback is not used here. Value is
                    // called for its error text, which names the key.
                    color = Value<Color>(file, "color", color);
                } else {
                    throw ContentError("unknown key \"" + it.key() + "\"");
                }
            }
            return AnyAsset(Tile::Create(std::move(sprite), entry.name, color));
        }
        case AssetKind::Template:
            // The resolver goes along for the references inside the template, and can come back
            // into Load while this entry is still marked as loading.
            return AnyAsset(std::make_shared<Template>(
                ReadDataTemplate(entry.name, ParseJson(ReadText(entry)), resolver)));
        case AssetKind::Data:
            return AnyAsset(DataTypes::Read(entry.name, ParseJson(ReadText(entry)), resolver));
        case AssetKind::Animator: {
            const std::string text = ReadText(entry);
            try {
                // Animator files name sprites bare. They are looked up in this bundle alone, not
                // through the resolver, and an unknown name is answered with null.
                return AnyAsset(AnimatorController::FromJson(text, [this](std::string_view name) {
                    const int sprite = FindSprite(name);
                    return sprite >= 0 ? SpriteAt(sprite) : nullptr;
                }));
            } catch (const std::invalid_argument& e) {
                // Turned into a ContentError so that callers handle it like other faulty content.
                throw ContentError(e.what());
            }
        }
        // ReadManifest accepts neither kind for an entry; should one arrive all the same, it falls
        // through to the throw below.
        case AssetKind::Any:
        case AssetKind::Sprite:
            break;
    }
    throw ContentError("cannot load an asset of this kind");
}

// Makes all sprites of one texture together, in manifest order, and keeps them so that later calls
// share the same objects.
std::vector<std::shared_ptr<Sprite>> ContentBundle::SpritesOf(int texture) {
    // Creates an empty list on first use, so an empty list can mean "not made yet" as well as "no
    // sprites".
    auto& cached = _spriteCache[texture];
    // An empty list is complete only when the manifest gives the texture no sprites.
    bool whole = !cached.empty() || _assets[static_cast<size_t>(texture)].sprites.empty();
    // One sprite that was destroyed or has lost its texture is enough to remake the whole set.
    // Sprites handed out earlier are left as they are.
    for (const auto& sprite : cached) whole = whole && sprite && sprite->IsAlive() && sprite->texture();
    if (whole) return cached;

    const AssetEntry& entry = _assets[static_cast<size_t>(texture)];
    auto image = Load(entry, AssetKind::Texture).As<Texture2D>();
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int index : entry.sprites) {
        const SpriteEntry& s = _sprites[static_cast<size_t>(index)];
        // The right and bottom or top edges may touch the border: on a texture 64 wide, x 48 with
        // width 16 ends at 64 and passes, width 17 ends at 65 and throws. One bad rectangle fails
        // all sprites of the texture.
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.xMax() > static_cast<float>(image->width()) ||
            s.rect.yMax() > static_cast<float>(image->height())) {
            throw ContentError("sprite \"" + s.name + "\" lies outside its texture");
        }
        sprites.push_back(Sprite::Create(image, s.rect, s.pivot, s.pixelsPerUnit, s.name, s.border));
    }
    // Stored once the set is complete, so a throw above does not leave a partial list behind.
    _spriteCache[texture] = sprites;
    return sprites;
}

std::shared_ptr<Sprite> ContentBundle::SpriteAt(int sprite) {
    const SpriteEntry& entry = _sprites[static_cast<size_t>(sprite)];
    // The slot fits because SpritesOf keeps the order in which ReadManifest numbered the texture's
    // sprites. Asking for one sprite therefore decodes its texture and makes its neighbours too.
    return SpritesOf(entry.texture)[static_cast<size_t>(entry.slot)];
}

AnyAsset ContentBundle::LoadAsset(std::string_view name, AssetKind kind, std::string* error) {
    try {
        // Passing the bundle's own name keeps the look-up in this bundle.
        return Resolver(*this).Resolve(kind, AssetReference{_name, std::string(name)});
    } catch (const ContentError& e) {
        // A missing asset is an ordinary answer; only a damaged one is worth a log line.
        const AssetEntry* entry = FindAsset(name);
        // Follows the choice of table in Resolve. A clip asked for as a texture counts as missing
        // and stays quiet, while a material that exists but refers to an absent texture is logged.
        const bool missing = kind == AssetKind::Sprite ? FindSprite(name) < 0
                             : kind == AssetKind::Any  ? !Contains(name)
                                                       : !entry || entry->kind != kind;
        if (!missing) LogError("bundle \"" + _name + "\": " + e.what());
        SetError(error, e.what());
    } catch (const std::exception& e) {
        // Exceptions of other types do not come from a plain missing name, so they are logged
        // without asking.
        LogError("bundle \"" + _name + "\", asset \"" + std::string(name) + "\": " + e.what());
        SetError(error, e.what());
    }
    return {};
}

std::shared_ptr<Sprite> ContentBundle::LoadSprite(std::string_view name, std::string* error) {
    return LoadAsset(name, AssetKind::Sprite, error).As<Sprite>();
}

std::vector<std::shared_ptr<Sprite>> ContentBundle::LoadSprites(std::string_view name, std::string* error) {
    try {
        // The name is tried as an asset first and as an atlas second, so a texture hides an atlas
        // of the same name. An asset of another kind gives an empty list and no error text.
        if (const AssetEntry* entry = FindAsset(name)) {
            if (entry->kind != AssetKind::Texture) return {};
            return SpritesOf(static_cast<int>(entry - _assets.data()));
        }
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (size_t i = 0; i < _assets.size(); ++i) {
            // An atlas may be spread over several textures; their sprites are joined in manifest
            // order. A name that matches no atlas gives an empty list without an error.
            if (_assets[i].kind != AssetKind::Texture || _assets[i].atlas != name) continue;
            auto part = SpritesOf(static_cast<int>(i));
            sprites.insert(sprites.end(), part.begin(), part.end());
        }
        return sprites;
    } catch (const std::exception& e) {
        // One faulty texture costs the whole result: the parts gathered so far are dropped and an
        // empty list is returned.
        LogError("bundle \"" + _name + "\", sprites of \"" + std::string(name) + "\": " + e.what());
        SetError(error, e.what());
    }
    return {};
}

std::shared_ptr<Texture2D> ContentBundle::LoadTexture(std::string_view name, std::string* error) {
    return LoadAsset(name, AssetKind::Texture, error).As<Texture2D>();
}

std::shared_ptr<Material> ContentBundle::LoadMaterial(std::string_view name, std::string* error) {
    return LoadAsset(name, AssetKind::Material, error).As<Material>();
}

std::shared_ptr<audio::AudioClip> ContentBundle::LoadAudioClip(std::string_view name, std::string* error) {
    return LoadAsset(name, AssetKind::Clip, error).As<audio::AudioClip>();
}

std::shared_ptr<DataAsset> ContentBundle::LoadDataAsset(std::string_view name, std::string* error) {
    return LoadAsset(name, AssetKind::Data, error).As<DataAsset>();
}

Template ContentBundle::LoadTemplate(std::string_view name, std::string* error) {
    auto found = LoadAsset(name, AssetKind::Template, error).As<Template>();
    // Templates are handed out by value, so a failure shows as a default-made Template and not as
    // null.
    return found ? *found : Template();
}

std::shared_ptr<Tile> ContentBundle::LoadTile(std::string_view name, std::string* error) {
    return LoadAsset(name, AssetKind::Tile, error).As<Tile>();
}

std::shared_ptr<const AnimatorController> ContentBundle::LoadAnimatorController(std::string_view name,
                                                                                std::string* error) {
    return LoadAsset(name, AssetKind::Animator, error).As<const AnimatorController>();
}

std::shared_ptr<AssetRequest> ContentBundle::LoadAssetAsync(std::string_view name, AssetKind kind) {
    // The request receives a shared owner of the bundle, which works because Parse creates bundles
    // inside a shared_ptr. The name is copied, as the caller's view may be gone by the time the
    // request is served.
    auto request = std::make_shared<AssetRequest>(shared_from_this(), std::string(name), kind);
    AssetRequest::Enqueue(request);
    return request;
}

}  // namespace engine
