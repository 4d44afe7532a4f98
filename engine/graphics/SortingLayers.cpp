#include "engine/graphics/SortingLayers.h"

#include <stdexcept>
#include <string>

namespace engine {

int SortingLayers::IdOf(std::string_view name) {
    if (auto id = Find(name)) return *id;
    throw std::invalid_argument("Unknown sorting layer \"" + std::string(name) + "\"");
}

std::string_view SortingLayers::NameOf(int id) {
    if (!IsValid(id))
        throw std::out_of_range("Sorting layer id " + std::to_string(id) + " is not in the table");
    return kNames[static_cast<size_t>(id)];
}

}  // namespace engine
