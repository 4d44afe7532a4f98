/*
 * Keeps one process-wide table from type name to registered type and fills it with the engine's
 * types before any of its functions touches it. Find and All hand out pointers into the table
 * itself: later insertions leave them valid, but unregistering a name leaves its pointer dangling.
 */
#include "engine/assets/ComponentFactory.h"

#include <unordered_map>

namespace engine {
namespace {

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using TypeTable = std::unordered_map<std::string, ComponentFactory::Type, Hash, std::equal_to<>>;

TypeTable& Types() {
    static TypeTable types;
    return types;
}

// The engine's types go in before anything looks a type up, and before the game adds or replaces its own.
void EnsureEngineTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the call, because each registration comes back here through Add and would
    // otherwise start over without end.
    registered = true;
    RegisterEngineComponents();
}

}  // namespace

void ComponentFactory::Add(Type type) {
    EnsureEngineTypes();
    // A copy for the key, since the type itself is moved into the table beside it.
    std::string name = type.name();
    Types().insert_or_assign(std::move(name), std::move(type));
}

const ComponentFactory::Type* ComponentFactory::Find(std::string_view typeName) {
    EnsureEngineTypes();
    const auto found = Types().find(typeName);
    return found != Types().end() ? &found->second : nullptr;
}

std::vector<const ComponentFactory::Type*> ComponentFactory::All() {
    EnsureEngineTypes();
    std::vector<const Type*> all;
    all.reserve(Types().size());
    for (const auto& [name, type] : Types()) all.push_back(&type);
    return all;
}

void ComponentFactory::Unregister(std::string_view typeName) {
    EnsureEngineTypes();
    if (const auto found = Types().find(typeName); found != Types().end()) Types().erase(found);
}

}  // namespace engine
