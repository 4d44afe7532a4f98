/*
 * Translates between layer names and table positions, throwing on a miss, and hands out creation
 * numbers.
 */
#include "engine/graphics/SortingLayers.h"

#include <atomic>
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

std::uint64_t SortingLayers::NextSequence() {
    // Atomic, so threads asking at the same moment still get different numbers.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace engine
