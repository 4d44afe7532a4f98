/*
 * Keeps one table from type names to reader functions and uses it to turn a JSON file into a
 * DataAsset. Read checks the file's shape, makes sure the engine's types are registered, then runs
 * the reader found under the file's type name. That reader gets a context which resolves asset
 * references but refuses scene nodes.
 */
#include "engine/assets/DataAsset.h"

#include <unordered_map>

namespace engine {
namespace {

// is_transparent, here and in std::equal_to<>, lets the table be searched by string_view without
// building a std::string.
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

std::unordered_map<std::string, std::function<AnyAsset(const nlohmann::json&, ReadContext&)>, Hash,
                   std::equal_to<>>&
Readers() {
    // Built on the first call, so a type can be registered even during static initialisation.
    static std::unordered_map<std::string, std::function<AnyAsset(const nlohmann::json&, ReadContext&)>, Hash,
                              std::equal_to<>>
        readers;
    return readers;
}

// Data assets hold values and asset references only; there are no nodes to point at.
class DataReader final : public ReadContext {
public:
    explicit DataReader(AssetResolver& assets) : _assets(assets) {}
    AnyAsset ResolveAsset(AssetKind kind, const nlohmann::json& reference) override {
        return _assets.Resolve(kind, ParseAssetReference(reference));
    }
    int ResolveNode(const nlohmann::json&) override {
        throw ContentError("a data asset cannot refer to scene objects");
    }
    bool NodeHasComponent(int, bool (*)(TypeTag)) override { return false; }

private:
    AssetResolver& _assets;
};

}  // namespace

void DataTypes::EnsureEngineTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the call because Register calls this function too; a registration made inside
    // RegisterEngineDataTypes then returns at once instead of recursing.
    registered = true;
    RegisterEngineDataTypes();
}

void DataTypes::Add(std::string typeName, Reader reader) {
    Readers().insert_or_assign(std::move(typeName), std::move(reader));
}

std::shared_ptr<DataAsset> DataTypes::Read(const std::string& name, const nlohmann::json& file,
                                           AssetResolver& assets) {
    auto fail = [&](const std::string& what) -> ContentError {
        return ContentError("data asset \"" + name + "\": " + what);
    };
    // The order matters: operator[] on a const JSON object requires the key to exist, so contains
    // comes first.
    if (!file.is_object() || !file.contains("type") || !file["type"].is_string()) {
        throw fail("expected {\"type\": name, \"fields\": {...}}");
    }
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields") throw fail("unknown key \"" + it.key() + "\"");
    }
    EnsureEngineTypes();
    const std::string typeName = file["type"].get<std::string>();
    const auto reader = Readers().find(typeName);
    if (reader == Readers().end()) throw fail("unknown data type \"" + typeName + "\"");
    // A file without "fields" is read as if it gave an empty object.
    static const nlohmann::json kNoFields = nlohmann::json::object();
    DataReader context(assets);
    try {
        AnyAsset value = reader->second(file.contains("fields") ? file["fields"] : kNoFields, context);
        return std::make_shared<DataAsset>(name, typeName, std::move(value));
    } catch (const ContentError& e) {
        throw fail(e.what());
    }
}

}  // namespace engine
