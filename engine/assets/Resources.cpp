/*
 * Keeps one process-wide table from path to asset and answers lookups, listings and type errors
 * from it. The header's Register and Load templates reach the table through Put and Find, and the
 * folder listings scan all of it and sort, because a hash map has no useful order.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ResourceListing.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// Being transparent, together with std::equal_to<>, lets find take a string_view without building
// a std::string.
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Built on first use, so registering during static initialisation works too.
std::unordered_map<std::string, AnyAsset, Hash, std::equal_to<>>& Table() {
    static std::unordered_map<std::string, AnyAsset, Hash, std::equal_to<>> table;
    return table;
}

}  // namespace

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc and is ours to free; on failure the mangled name
    // serves, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

void Resources::Put(std::string path, AnyAsset asset) {
    Table().insert_or_assign(std::move(path), std::move(asset));
}

// The pointer survives later insertions, but not the removal of its entry.
const AnyAsset* Resources::Find(std::string_view path) {
    auto& table = Table();
    const auto found = table.find(path);
    return found != table.end() ? &found->second : nullptr;
}

void Resources::Unregister(std::string_view path) {
    auto& table = Table();
    if (const auto found = table.find(path); found != table.end()) table.erase(found);
}

std::vector<std::string> Resources::PathsUnder(std::string_view folder) {
    std::vector<std::string> paths;
    // With the slash, "ui" matches "ui/a" but not "uikit/a".
    const std::string prefix = std::string(folder) + "/";
    for (const auto& [path, asset] : Table())
        if (path.starts_with(prefix)) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> RegisteredPathsIn(std::string_view folder) {
    // The folder's own entries, not those of the folders inside it.
    std::vector<std::string> paths;
    // The search starts just past the folder's slash: for "ui", "ui/a" stays and "ui/shop/a" is
    // dropped.
    for (auto& path : Resources::PathsUnder(folder))
        if (path.find('/', folder.size() + 1) == std::string::npos) paths.push_back(std::move(path));
    std::sort(paths.begin(), paths.end());
    return paths;
}

Routine Resources::UnloadUnusedAssets() {
    co_return;
}

std::string Resources::TypeErrorText(std::string_view path, const AnyAsset& found,
                                     const std::type_info& wanted) {
    return "resource \"" + std::string(path) + "\" is a " + found.TypeName() + ", not a " +
           ReadableTypeName(wanted);
}

}  // namespace engine
