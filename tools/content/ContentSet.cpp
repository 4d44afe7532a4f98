/*
 * Generates a content set from a JSON list: drawn pictures, tones and JSON records under the
 * listed names, packed into bundles. AssetList::Parse checks the list and indexes its names for
 * the lookups, but also keeps the JSON itself, which Generate reads again to write one source
 * folder per bundle. The folders then go through bundlepack::PackContent, whose results become a
 * file table, a size and a digest. content-set.json is removed at the start and written last, so
 * it describes a finished set.
 */
#include "tools/content/ContentSet.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/assets/ContentHash.h"
#include "engine/graphics/Texture2D.h"
#include "tools/bundle-pack/BundlePack.h"
#include "tools/content/PixelArt.h"

namespace content {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The member groups of a bundle entry, each a list of {"names": [...], ...}.
constexpr std::string_view kGroups[] = {"pictures",  "templates", "tiles",    "clips",
                                        "materials", "data",      "animators"};

// The parsed form of one entry in "kinds". The pivot is a fraction of the picture's size, so the
// default of 0.5 and 0.5 is its centre.
struct Kind {
    PictureStyle style;
    double pivotX = 0.5;
    double pivotY = 0.5;
};

std::string Where(std::string_view bundle, std::string_view group) {
    return "bundle \"" + std::string(bundle) + "\", " + std::string(group);
}

// Gives an opaque colour: "#ff8000" becomes 255, 128, 0 with alpha 255. The length is tested as
// well because sscanf stops after the third number and would ignore text behind it.
engine::Color32 ParseColour(const std::string& text, const std::string& where) {
    unsigned r = 0, g = 0, b = 0;
    if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) {
        throw ContentSetError(where + ": a colour is written #rrggbb, not \"" + text + "\"");
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

// Only "size" and "colour" are required: at throws for a missing one, and the catch turns that
// json error into a ContentSetError naming the kind. Without the other members a kind is a
// labelled box with a centred pivot, and its region stays as PictureStyle sets it.
std::map<std::string, Kind> ReadKinds(const json& kinds) {
    if (!kinds.is_object()) throw ContentSetError("\"kinds\" must be an object");
    std::map<std::string, Kind> out;
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        const std::string where = "kind \"" + it.key() + "\"";
        const json& k = it.value();
        Kind kind;
        try {
            const auto size = k.at("size").get<std::vector<int>>();
            const auto pivot = k.value("pivot", std::vector<double>{0.5, 0.5});
            if (size.size() != 2 || size[0] <= 0 || size[1] <= 0 || size[0] > 1024 || size[1] > 1024) {
                throw ContentSetError(where + ": \"size\" is [width, height], each 1 to 1024");
            }
            if (pivot.size() != 2) throw ContentSetError(where + ": \"pivot\" is [x, y]");
            kind.style.width = size[0];
            kind.style.height = size[1];
            kind.pivotX = pivot[0];
            kind.pivotY = pivot[1];
            const std::string shape = k.value("shape", std::string("box"));
            if (shape == "box") {
                kind.style.shape = Shape::Box;
            } else if (shape == "round") {
                kind.style.shape = Shape::Round;
            } else if (shape == "figure") {
                kind.style.shape = Shape::Figure;
            } else {
                throw ContentSetError(where + ": \"shape\" is box, round or figure");
            }
            kind.style.colour = ParseColour(k.at("colour").get<std::string>(), where);
            if (k.contains("region")) {
                const auto region = k.at("region").get<std::vector<int>>();
                if (region.size() != 4)
                    throw ContentSetError(where + ": \"region\" is [x, y, width, height]");
                kind.style.regionX = region[0];
                kind.style.regionY = region[1];
                kind.style.regionWidth = region[2];
                kind.style.regionHeight = region[3];
            }
            kind.style.label = k.value("label", true);
        } catch (const json::exception& e) {
            throw ContentSetError(where + ": " + e.what());
        }
        out.emplace(it.key(), kind);
    }
    return out;
}

// The group's kind, with what the group says of its own: a "colour", so that pieces of one kind can be told
// apart, and a "size" or "pivot", so that a picture fits the cells its piece covers.
Kind KindOf(const std::map<std::string, Kind>& kinds, const json& group, const std::string& where) {
    const std::string name = group.value("kind", std::string());
    const auto found = kinds.find(name);
    if (found == kinds.end()) throw ContentSetError(where + ": no kind \"" + name + "\"");
    // A copy, so what this group overrides does not leak into other groups of the same kind.
    Kind kind = found->second;
    try {
        if (group.contains("colour"))
            kind.style.colour = ParseColour(group.at("colour").get<std::string>(), where);
        if (group.contains("size")) {
            const auto size = group.at("size").get<std::vector<int>>();
            // The same limits as in ReadKinds; the two checks have to change together.
            if (size.size() != 2 || size[0] <= 0 || size[1] <= 0 || size[0] > 1024 || size[1] > 1024) {
                throw ContentSetError(where + ": \"size\" is [width, height], each 1 to 1024");
            }
            kind.style.width = size[0];
            kind.style.height = size[1];
        }
        if (group.contains("pivot")) {
            const auto pivot = group.at("pivot").get<std::vector<double>>();
            if (pivot.size() != 2) throw ContentSetError(where + ": \"pivot\" is [x, y]");
            kind.pivotX = pivot[0];
            kind.pivotY = pivot[1];
        }
    } catch (const json::exception& e) {
        throw ContentSetError(where + ": " + e.what());
    }
    return kind;
}

// Makes missing parent folders, so callers can write into a bundle folder that does not exist yet.
// The stream is tested once at the end, which covers a failed open as well as a failed write.
void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw ContentSetError(file.string() + ": cannot be written");
}

// Draws one picture into the bundle folder and describes its one sprite in `sheets`.
void WritePicture(const fs::path& folder, json& sheets, const Kind& kind, const std::string& fileStem,
                  const std::string& spriteName, const std::string& atlas, const std::string& label) {
    const auto texture = DrawPicture(kind.style, label);
    const auto png = texture->EncodeToPng();
    const std::string fileName = fileStem + ".png";
    WriteFile(folder / fileName, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    json sheet = {{"pixelsPerUnit", 100},
                  {"sprites", json::array({{{"name", spriteName},
                                            {"rect", {0, 0, kind.style.width, kind.style.height}},
                                            {"pivot", {kind.pivotX, kind.pivotY}}}})}};
    // Left out when empty, so the packed asset has no "atlas" member at all.
    if (!atlas.empty()) sheet["atlas"] = atlas;
    // The key has to be the image's file name: PackFolder matches on it and refuses a record
    // without an image.
    sheets[fileName] = std::move(sheet);
}

// Writes the folder that PackFolder later reads. The calls below share `sheets`, which gathers the
// pictures of three groups, so sprites.json can be written only after them. The at calls count on
// AssetList::Parse having accepted the entry.
void WriteBundleSources(const std::string& bundle, const json& entry,
                        const std::map<std::string, Kind>& kinds, const fs::path& folder) {
    // Written even when there are no dependencies, since FindBundles recognises a bundle folder by
    // this file.
    WriteFile(folder / "bundle.json",
              json{{"dependencies", entry.value("dependencies", std::vector<std::string>{})}}.dump(2));
    json sheets = json::object();
    // Calls `write` once for each name in each entry of the group and skips a missing group. An
    // entry with the names a and b gives two calls with the same settings.
    auto each = [&](std::string_view group, auto&& write) {
        if (!entry.contains(group)) return;
        for (const json& g : entry.at(group)) {
            for (const auto& name : g.at("names").get<std::vector<std::string>>()) write(g, name);
        }
    };
    // The suffix goes into the file name, and so into the asset name, but not into the sprite
    // name: "gem" with suffix "-big" gives gem-big.png, the asset "gem-big" with the sprite "gem".
    each("pictures", [&](const json& g, const std::string& name) {
        WritePicture(folder, sheets, KindOf(kinds, g, Where(bundle, "pictures")),
                     name + g.value("suffix", std::string()), name, g.value("atlas", std::string()), name);
    });
    each("templates", [&](const json& g, const std::string& name) {
        // The picture has a name of its own: a reference by the template's name would find the template.
        WritePicture(folder, sheets, KindOf(kinds, g, Where(bundle, "templates")), name + "-image",
                     name + "-image", "", name);
        // The renderer that shows the picture stands first, and the listed components follow in
        // their own order.
        json components = json::array(
            {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", name + "-image"}}}}}}});
        for (const json& extra : g.value("components", json::array())) components.push_back(extra);
        json root = {{"name", name}, {"components", std::move(components)}};
        if (g.contains("children")) root["children"] = g.at("children");
        WriteFile(folder / (name + ".template.json"), root.dump(2));
    });
    // Two files per name: "grass" gives grass-tile.png and grass.tile.json. A plain grass.png
    // would be a second asset called "grass", which PackFolder refuses.
    each("tiles", [&](const json& g, const std::string& name) {
        WritePicture(folder, sheets, KindOf(kinds, g, Where(bundle, "tiles")), name + "-tile", name + "-tile",
                     "", name);
        WriteFile(folder / (name + ".tile.json"), json{{"sprite", {{"asset", name + "-tile"}}}}.dump(2));
    });
    each("clips", [&](const json& g, const std::string& name) {
        // The tone is chosen from the clip's name; the length is 0.2 seconds unless the entry
        // gives its own.
        WriteFile(folder / (name + ".wav"), ToneWav(ToneFor(name), g.value("seconds", 0.2)));
    });
    each("materials", [&](const json& g, const std::string& name) {
        WriteFile(folder / (name + ".material.json"),
                  json{{"shader", g.value("shader", std::string("Sprites/Default"))}}.dump(2));
    });
    each("data", [&](const json& g, const std::string& name) {
        WriteFile(folder / (name + ".data.json"),
                  json{{"type", g.at("type")}, {"fields", g.value("fields", json::object())}}.dump(2));
    });
    each("animators", [&](const json& g, const std::string& name) {
        // Copied, because the names of one entry share a controller and each file needs its own
        // "name" in it.
        json controller = g.at("controller");
        controller["name"] = name;
        WriteFile(folder / (name + ".animator.json"), controller.dump(2));
    });
    // PackFolder treats sprites.json as optional, so a bundle without pictures gets none.
    if (!sheets.empty()) WriteFile(folder / "sprites.json", sheets.dump(2));
}

// Counts 1024 * 1024 bytes as a megabyte and keeps three decimals: 1572864 bytes give "1.500", and
// 100 bytes give "0.000".
std::string Megabytes(std::uintmax_t bytes) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(3);
    text << static_cast<double>(bytes) / (1024.0 * 1024.0);
    return text.str();
}

}  // namespace

// Parse knows nothing of files, so its errors are thrown again with the path in front.
AssetList AssetList::Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentSetError(file.string() + ": cannot be read");
    const json parsed = json::parse(in, nullptr, false);
    if (parsed.is_discarded()) throw ContentSetError(file.string() + ": not JSON");
    try {
        return Parse(parsed);
    } catch (const ContentSetError& e) {
        throw ContentSetError(file.string() + ": " + e.what());
    }
}

// Goes through the whole list before anything is written, so a mistake it checks for surfaces here
// and not halfway through Generate. The result holds a copy of the JSON and two indexes: asset
// names by bundle, and sprite names by bundle and atlas.
AssetList AssetList::Parse(const json& list) {
    AssetList out;
    if (!list.is_object() || !list.contains("bundles") || !list["bundles"].is_object()) {
        throw ContentSetError("the list is an object with \"bundles\"");
    }
    out._source = list;
    out._platform = list.value("platform", std::string("Linux"));
    const auto kinds = ReadKinds(list.value("kinds", json::object()));
    const json& bundles = list["bundles"];
    for (auto it = bundles.begin(); it != bundles.end(); ++it) {
        const std::string& bundle = it.key();
        // operator[] adds the bundle even when it lists no assets, so HasBundle and BundleNames
        // know it too.
        auto& assets = out._assets[bundle];
        for (std::string_view group : kGroups) {
            if (!it->contains(group)) continue;
            const json& groups = it->at(group);
            if (!groups.is_array()) throw ContentSetError(Where(bundle, group) + " must be a list");
            for (const json& g : groups) {
                if (!g.is_object() || !g.contains("names") || !g["names"].is_array()) {
                    throw ContentSetError(Where(bundle, group) + ": each entry has \"names\"");
                }
                if (group == "pictures" || group == "templates" || group == "tiles") {
                    // Called only for its checks: an unknown kind or a bad override throws here,
                    // and the result is dropped.
                    KindOf(kinds, g, Where(bundle, group));
                }
                if (group == "templates" && ((g.contains("components") && !g["components"].is_array()) ||
                                             (g.contains("children") && !g["children"].is_array()))) {
                    throw ContentSetError(Where(bundle, group) +
                                          ": \"components\" and \"children\" are lists of template records");
                }
                if (group == "data" && (!g.contains("type") || !g["type"].is_string() ||
                                        (g.contains("fields") && !g["fields"].is_object()))) {
                    throw ContentSetError(Where(bundle, group) +
                                          ": each entry has a \"type\" text and \"fields\" as an object");
                }
                if (group == "animators" && (!g.contains("controller") || !g["controller"].is_object())) {
                    throw ContentSetError(Where(bundle, group) + ": each entry has a \"controller\" object");
                }
                const std::string suffix = g.value("suffix", std::string());
                const std::string atlas = g.value("atlas", std::string());
                for (const json& n : g["names"]) {
                    if (!n.is_string() || n.get<std::string>().empty()) {
                        throw ContentSetError(Where(bundle, group) + ": a name is a non-empty text");
                    }
                    const std::string name = n.get<std::string>();
                    // One set serves the groups of a bundle, so a tile and a clip cannot share a
                    // name, which is also PackFolder's rule. Different bundles may use the same
                    // name.
                    if (!assets.insert(name + suffix).second) {
                        throw ContentSetError(Where(bundle, group) + ": \"" + name + suffix +
                                              "\" is listed twice");
                    }
                    // Indexed without the suffix, as the sprite itself is named. The newline keeps
                    // apart pairs that would otherwise run together, such as bundle "a" with atlas
                    // "bc" and bundle "ab" with atlas "c".
                    if (!atlas.empty()) out._atlasSprites[bundle + "\n" + atlas].insert(name);
                }
            }
        }
    }
    return out;
}

std::vector<std::string> AssetList::BundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, assets] : _assets) names.push_back(name);
    return names;
}

bool AssetList::HasBundle(std::string_view bundle) const {
    return _assets.find(bundle) != _assets.end();
}

// `asset` is the name with its suffix, "gem-big" and not "gem". An unknown bundle gives false, not
// an error.
bool AssetList::Has(std::string_view bundle, std::string_view asset) const {
    const auto found = _assets.find(bundle);
    return found != _assets.end() && found->second.count(std::string(asset)) > 0;
}

// Has to build the key exactly as Parse does. `sprite` is the plain name without a suffix.
bool AssetList::HasInAtlas(std::string_view bundle, std::string_view atlas, std::string_view sprite) const {
    const auto found = _atlasSprites.find(std::string(bundle) + "\n" + std::string(atlas));
    return found != _atlasSprites.end() && found->second.count(std::string(sprite)) > 0;
}

json ContentSet::ToJson() const {
    return {{"sizeMegabytes", sizeMegabytes}, {"digest", digest}, {"files", files}};
}

ContentSet Generate(const AssetList& list, const fs::path& out) {
    const fs::path sources = out / "source";
    const fs::path files = out / "files";
    const fs::path description = out / "content-set.json";
    std::error_code ec;
    // Removed before anything else, so a run that stops early does not leave an old description
    // beside new files.
    fs::remove(description, ec);
    // An old bundle folder left here would be found by FindBundles and packed again, even if the
    // list no longer has it.
    fs::remove_all(sources, ec);
    fs::remove_all(files, ec);

    const auto kinds = ReadKinds(list.source().value("kinds", json::object()));
    const json& bundles = list.source().at("bundles");
    for (auto it = bundles.begin(); it != bundles.end(); ++it) {
        // The bundle name serves as the folder path, and FindBundles turns it back into the name:
        // "ui/icons" is written to source/ui/icons.
        WriteBundleSources(it.key(), it.value(), kinds, sources / it.key());
    }

    const std::string& platform = list.platform();
    std::vector<bundlepack::PackedBundle> packed;
    // Callers get a failed pack as a ContentSetError with the same text, so they need not know the
    // packer's error type.
    try {
        packed = bundlepack::PackContent(sources, files / platform, platform);
    } catch (const bundlepack::PackError& e) {
        throw ContentSetError(e.what());
    }
    // PackContent does not return the manifest bundle, so it is hashed and added here; otherwise
    // the file table, size and digest would lack it. For the platform "Linux" it is
    // files/Linux/Linux.
    const auto manifestHash = engine::Hash128::OfFile(files / platform / platform);
    if (!manifestHash) throw ContentSetError("the manifest bundle cannot be read back");
    packed.push_back(bundlepack::PackedBundle{platform, *manifestHash, {}, {}, files / platform / platform});

    ContentSet set;
    std::uintmax_t bytes = 0;
    std::map<std::string, std::string> hashes;  // sorted by store path, so the digest ignores pack order
    for (const auto& bundle : packed) {
        const std::string relative = platform + "/" + bundle.name;
        // Maps the store path to the path below the files folder: "/Linux/ui/icons" to
        // "Linux/ui/icons".
        set.files["/" + relative] = relative;
        hashes["/" + relative] = bundle.hash.ToString();
        bytes += fs::file_size(bundle.archive);
    }
    std::string listing;
    // One line per bundle with its path and hash, so the digest changes when a bundle is added,
    // removed, renamed or altered.
    for (const auto& [path, hash] : hashes) listing += path + " " + hash + "\n";
    set.digest =
        engine::Hash128::Of(std::span(reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size()))
            .ToString();
    set.sizeMegabytes = Megabytes(bytes);

    // Written in full under another name and then renamed, so a reader does not meet half a
    // description.
    const fs::path temporary = out / "content-set.json.part";
    WriteFile(temporary, set.ToJson().dump(2) + "\n");
    fs::rename(temporary, description, ec);
    // rename clears ec when it succeeds, so an error left over from the removals at the top does
    // not count here.
    if (ec) throw ContentSetError(description.string() + ": cannot be written: " + ec.message());
    return set;
}

}  // namespace content
