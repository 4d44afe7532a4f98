#pragma once
// The sorting layers, back to front. A renderer draws after every renderer of an earlier layer, whatever
// their orders; within a layer the order decides. Ids are positions in this table.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class SortingLayers {
public:
    static constexpr std::array<std::string_view, 6> kNames = {
        "Default", "Environment", "UserAvatar", "OtherAvatar", "EnvironmentTop", "Overlay",
    };
    static constexpr int kDefault = 0;

    static constexpr int Count() { return static_cast<int>(kNames.size()); }
    static constexpr bool IsValid(int id) { return id >= 0 && id < Count(); }

    // The id of a layer name (case-sensitive); nullopt when there is no such layer.
    static constexpr std::optional<int> Find(std::string_view name) {
        for (int i = 0; i < Count(); ++i) {
            if (kNames[i] == name) return i;
        }
        return std::nullopt;
    }
    // The same, for set-up code: an unknown name throws std::invalid_argument naming it.
    static int IdOf(std::string_view name);
    // The name of a layer id; throws std::out_of_range for an id outside the table.
    static std::string_view NameOf(int id);

    // The next creation number for renderers and sorting groups, one count for both, so a tie between a
    // group and a renderer goes by creation too.
    static std::uint64_t NextSequence();
};

}  // namespace engine
