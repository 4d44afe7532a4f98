/*
 * Turns folders of asset files into zip bundles, each with a JSON manifest as its first entry, and
 * hashes the finished archives. PackContent drives a whole run: FindBundles lists the marked
 * folders, PackFolder checks and packs them one at a time, and WriteManifestBundle then records
 * their hashes, so it has to come last. Both kinds of bundle go through WriteArchive, and nothing
 * is shared between calls but the files on disk. Content that fails a check stops the run with a
 * PackError; archives packed before it stay in the output folder.
 */
#include "tools/bundle-pack/BundlePack.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/ContentBundle.h"
#include "engine/assets/ContentBundleManifest.h"
#include "engine/graphics/Texture2D.h"

namespace bundlepack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// 1 January 2000, 00:00 UTC: any fixed time keeps archives byte for byte the same.
constexpr time_t kEntryTime = 946684800;

struct Suffix {
    std::string_view suffix;
    std::string_view kind;
};
// Longer suffixes first, so "x.template.json" is a template and not plain JSON.
constexpr std::array<Suffix, 8> kSuffixes{{
    {".template.json", "template"},
    {".material.json", "material"},
    {".animator.json", "animator"},
    {".tile.json", "tile"},
    {".data.json", "data"},
    {".png", "texture"},
    {".ogg", "clip"},
    {".wav", "clip"},
}};

// The size test comes first because the subtraction would wrap for a text shorter than the ending,
// and substr would then throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file.string() + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

json ReadJson(const fs::path& file) {
    json parsed = json::parse(ReadFile(file), nullptr, false);
    if (parsed.is_discarded()) throw PackError(file.string() + ": not JSON");
    return parsed;
}

void AddUnique(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Builds the "sprites" list of a texture's manifest entry. The PNG is decoded only to learn its
// size and to refuse a damaged image; the archive gets the file's own bytes. `sheet` is the
// image's record in sprites.json, or null when it has none.
json SpritesOf(const fs::path& file, const std::string& name, const std::string& png, const json* sheet) {
    std::string error;
    const auto* data = reinterpret_cast<const std::uint8_t*>(png.data());
    auto texture = engine::Texture2D::DecodePng(std::span(data, png.size()), name, &error);
    if (!texture) throw PackError(file.string() + ": " + error);
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    if (!sheet || !sheet->contains("sprites")) {
        return json::array({{{"name", name}, {"rect", {0, 0, width, height}}, {"pivot", {0.5, 0.5}}}});
    }
    const json& sprites = (*sheet)["sprites"];
    if (!sprites.is_array())
        throw PackError(file.string() + ": \"sprites\" of sprites.json must be an array");
    // The sheet's value is the default for its sprites and a sprite's own value wins: with 50 on
    // the sheet and 200 on one sprite, that one gets 200 and the others 50.
    const float ppu = sheet->value("pixelsPerUnit", 100.0f);
    json out = json::array();
    for (const json& sprite : sprites) {
        // value returns a copy, which the const reference keeps alive for the rest of the loop
        // body. A missing rect turns into null and fails the is_array test below.
        const json& rect = sprite.value("rect", json());
        if (!sprite.contains("name") || !rect.is_array() || rect.size() != 4) {
            throw PackError(file.string() +
                            ": every sprite in sprites.json needs a name and a rect [x, y, w, h]");
        }
        const float x = rect[0].get<float>(), y = rect[1].get<float>();
        const float w = rect[2].get<float>(), h = rect[3].get<float>();
        // A sprite may touch the far edges but not cross them: in an image 64 wide, x 48 with w 16
        // ends at 64 and passes, while w 17 ends at 65 and throws.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) {
            throw PackError(file.string() + ": sprite " + sprite["name"].dump() + " lies outside the image");
        }
        json entry = {{"name", sprite["name"]},
                      {"rect", rect},
                      {"pivot", sprite.value("pivot", json::array({0.5, 0.5}))},
                      {"pixelsPerUnit", sprite.value("pixelsPerUnit", ppu)}};
        if (sprite.contains("border")) entry["border"] = sprite["border"];
        out.push_back(std::move(entry));
    }
    return out;
}

// Walks the dependencies depth first and lists each bundle when it is first met, leaving out
// `name` itself. If a needs b and c, and b needs c, the result for a is b, c: c is reached through
// b and its second mention is skipped. `direct` must hold `name`, since at throws otherwise.
std::vector<std::string> CompleteDependencies(const std::string& name,
                                              const std::map<std::string, std::vector<std::string>>& direct) {
    std::vector<std::string> all;
    // Starting with the bundle itself in the set ends cycles: if a needs b and b needs a, the walk
    // from a gives just b.
    std::set<std::string> seen{name};
    std::function<void(const std::string&)> visit = [&](const std::string& of) {
        for (const auto& dependency : direct.at(of)) {
            if (!direct.count(dependency)) {
                throw PackError("bundle \"" + of + "\" depends on \"" + dependency +
                                "\", which is not packed");
            }
            if (!seen.insert(dependency).second) continue;
            all.push_back(dependency);
            visit(dependency);
        }
    };
    visit(name);
    return all;
}

}  // namespace

// Writes to a ".writing" file next to the target and renames it at the end, so a failed run does
// not leave half an archive under the final name. Entries go in as ordered by the caller, who must
// keep that order stable for a stable hash.
void WriteArchive(const fs::path& archive, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::error_code ec;
    if (archive.has_parent_path()) fs::create_directories(archive.parent_path(), ec);
    fs::path temporary = archive;
    temporary += ".writing";
    fs::remove(temporary, ec);
    int code = 0;
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        throw PackError(archive.string() + ": cannot be written (libzip error " + std::to_string(code) + ")");
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that was added belongs to the archive, but after a failed add it is still
            // ours to free.
            if (source) zip_source_free(source);
            const std::string why = zip_strerror(zip);
            zip_discard(zip);
            throw PackError(archive.string() + ": cannot add " + name + ": " + why);
        }
        const bool media = EndsWith(name, ".png") || EndsWith(name, ".ogg");
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), media ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 0);
        // Without a set time the entry would carry the time of writing, and the hash would change
        // from run to run.
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    // The sources are read, compressed and written only here. When zip_close fails the archive
    // stays open, so it has to be discarded.
    if (zip_close(zip) != 0) {
        const std::string why = zip_strerror(zip);
        zip_discard(zip);
        throw PackError(archive.string() + ": cannot be written: " + why);
    }
    fs::rename(temporary, archive, ec);
    if (ec) throw PackError(archive.string() + ": cannot be written: " + ec.message());
}

// Takes `source` by value because bundle.json may add to its dependencies, variant and name. Every
// asset is read and checked before WriteArchive runs, so bad content leaves an existing archive as
// it was.
PackedBundle PackFolder(BundleSource source, const fs::path& archive) {
    const fs::path& folder = source.folder;
    if (!fs::is_directory(folder)) throw PackError(folder.string() + ": not a folder");
    if (source.name.empty()) throw PackError(folder.string() + ": the bundle needs a name");
    if (fs::exists(folder / "bundle.json")) {
        const json settings = ReadJson(folder / "bundle.json");
        for (const auto& dependency : settings.value("dependencies", std::vector<std::string>{})) {
            AddUnique(source.dependencies, dependency);
        }
        if (source.variant.empty()) source.variant = settings.value("variant", std::string());
    }
    // FindBundles has already added the variant, while a direct caller may not have: with variant
    // "hd", "ui/icons" becomes "ui/icons.hd" and "ui/icons.hd" stays as it is.
    if (!source.variant.empty() && !EndsWith(source.name, "." + source.variant)) {
        source.name += "." + source.variant;
    }
    json sheets = json::object();
    if (fs::exists(folder / "sprites.json")) {
        sheets = ReadJson(folder / "sprites.json");
        if (!sheets.is_object()) throw PackError((folder / "sprites.json").string() + ": must be an object");
    }

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // directory_iterator promises no order; without the sort the same content could give a
    // different archive and hash.
    std::sort(files.begin(), files.end());

    json assets = json::array();
    std::set<std::string> names;
    std::set<std::string> sheetsUsed;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const fs::path& file : files) {
        const std::string fileName = file.filename().string();
        if (fileName == "bundle.json" || fileName == "sprites.json") continue;
        const auto suffix = std::find_if(kSuffixes.begin(), kSuffixes.end(),
                                         [&](const Suffix& s) { return EndsWith(fileName, s.suffix); });
        if (suffix == kSuffixes.end()) throw PackError(file.string() + ": not a kind of file a bundle holds");
        const std::string name = fileName.substr(0, fileName.size() - suffix->suffix.size());
        // The kinds share one set of names, so hero.png and hero.wav in one folder clash: both
        // would be the asset "hero".
        if (name.empty() || !names.insert(name).second) {
            throw PackError(file.string() + ": the asset name \"" + name + "\" is empty or used twice");
        }
        std::string bytes = ReadFile(file);
        json asset = {{"name", name}, {"kind", suffix->kind}, {"file", fileName}};
        if (EndsWith(fileName, ".json")) {
            // Parsed only for the checks; the archive gets the bytes as read, not a reformatted
            // copy.
            const json parsed = json::parse(bytes, nullptr, false);
            if (parsed.is_discarded()) throw PackError(file.string() + ": not JSON");
            if (suffix->kind == "data") {
                if (!parsed.is_object() || !parsed.contains("type") || !parsed["type"].is_string()) {
                    throw PackError(file.string() + ": a data asset needs a \"type\"");
                }
                asset["type"] = parsed["type"];
            }
        } else if (suffix->kind == "texture") {
            const json* sheet = sheets.contains(fileName) ? &sheets[fileName] : nullptr;
            if (sheet) sheetsUsed.insert(fileName);
            asset["sprites"] = SpritesOf(file, name, bytes, sheet);
            if (sheet && sheet->contains("atlas")) asset["atlas"] = (*sheet)["atlas"];
        }
        assets.push_back(std::move(asset));
        entries.emplace_back(fileName, std::move(bytes));
    }
    // A record that matched no texture, for example through a misspelled file name, stops the pack
    // instead of being dropped. A record for a sound file fails the same way.
    for (auto it = sheets.begin(); it != sheets.end(); ++it) {
        if (!sheetsUsed.count(it.key())) {
            throw PackError((folder / "sprites.json").string() + ": no image \"" + it.key() +
                            "\" in the folder");
        }
    }

    // json sorts object keys, so the dumped text does not depend on the order written here. These
    // are the direct dependencies; WriteManifestBundle works out the complete lists.
    const json manifest = {{"name", source.name}, {"dependencies", source.dependencies}, {"assets", assets}};
    entries.emplace(entries.begin(), std::string(engine::ContentBundle::ManifestFile), manifest.dump(2));
    WriteArchive(archive, entries);
    const auto hash = engine::Hash128::OfFile(archive);
    if (!hash) throw PackError(archive.string() + ": cannot be read back");
    return PackedBundle{source.name, *hash, source.dependencies, source.variant, archive};
}

// Looks for bundle.json at any depth below `root`. The dependencies stay empty because PackFolder
// reads them from the same file; the variant is needed already, as it is part of the name and so
// of the archive path.
std::vector<BundleSource> FindBundles(const fs::path& root) {
    std::vector<BundleSource> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().filename() != "bundle.json") continue;
        const fs::path folder = entry.path().parent_path();
        std::string name = fs::relative(folder, root).generic_string();
        if (name.empty() || name == ".") {
            throw PackError(root.string() + ": the content folder itself is no bundle");
        }
        const json settings = ReadJson(entry.path());
        const std::string variant =
            settings.is_object() ? settings.value("variant", std::string()) : std::string();
        if (!variant.empty()) name += "." + variant;
        sources.push_back(BundleSource{folder, name, {}, variant});
    }
    // The walk has no fixed order. Sorting makes the order of the bundles in the platform manifest
    // repeatable, and with it that manifest's hash.
    std::sort(sources.begin(), sources.end(),
              [](const BundleSource& a, const BundleSource& b) { return a.name < b.name; });
    return sources;
}

PackedBundle WriteManifestBundle(const std::vector<PackedBundle>& bundles, std::string_view platform,
                                 const fs::path& archive) {
    std::map<std::string, std::vector<std::string>> direct;
    for (const auto& bundle : bundles) {
        // PackContent writes the manifest bundle under the platform's name, so a content bundle of
        // that name would be overwritten.
        if (bundle.name == platform || !direct.emplace(bundle.name, bundle.dependencies).second) {
            throw PackError("bundle \"" + bundle.name + "\" is packed twice or named like the platform");
        }
    }
    // `direct` has to be complete before this second pass, because a bundle may depend on one that
    // stands later in the list.
    engine::ContentBundleManifest manifest;
    for (const auto& bundle : bundles) {
        manifest.bundles.push_back(engine::ContentBundleInfo{
            bundle.name, bundle.hash, CompleteDependencies(bundle.name, direct), bundle.variant});
    }
    const std::string dataFile = std::string(engine::ContentBundleManifest::AssetName) + ".data.json";
    const json bundleManifest = {{"name", platform},
                                 {"dependencies", json::array()},
                                 {"assets", json::array({{{"name", engine::ContentBundleManifest::AssetName},
                                                          {"kind", "data"},
                                                          {"type", engine::ContentBundleManifest::TypeName},
                                                          {"file", dataFile}}})}};
    WriteArchive(archive, {{std::string(engine::ContentBundle::ManifestFile), bundleManifest.dump(2)},
                           {dataFile, manifest.ToJson().dump(2)}});
    const auto hash = engine::Hash128::OfFile(archive);
    if (!hash) throw PackError(archive.string() + ": cannot be read back");
    return PackedBundle{std::string(platform), *hash, {}, {}, archive};
}

// Returns only the content bundles. A caller that needs the hash of the manifest bundle has to
// take it from the file `out`/`platform`.
std::vector<PackedBundle> PackContent(const fs::path& root, const fs::path& out, std::string_view platform) {
    std::vector<PackedBundle> packed;
    for (auto& source : FindBundles(root)) {
        // The path is built first because the next line moves `source` away.
        const fs::path archive = out / source.name;
        packed.push_back(PackFolder(std::move(source), archive));
    }
    WriteManifestBundle(packed, platform, out / std::string(platform));
    return packed;
}

}  // namespace bundlepack
