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

// A place in the drawing order: a layer of the table, a signed order within it, and the creation number
// that breaks ties. Renderers, sorting groups and screen overlays have one. A copy takes a new creation
// number, so it sorts after everything made before it, as a new one does.
class SortingPlace {
public:
    SortingPlace() : _creationSequence(SortingLayers::NextSequence()) {}
    SortingPlace(const SortingPlace& other)
        : _sortingLayer(other._sortingLayer),
          _sortingOrder(other._sortingOrder),
          _creationSequence(SortingLayers::NextSequence()) {}
    SortingPlace& operator=(const SortingPlace&) = delete;
    virtual ~SortingPlace() = default;

    // Throws std::invalid_argument for a name the table does not hold; the layer is kept then.
    void SetSortingLayerName(std::string_view name) { SetLayer(SortingLayers::IdOf(name)); }
    std::string_view sortingLayerName() const { return SortingLayers::NameOf(_sortingLayer); }
    // Throws std::out_of_range for an id outside the table.
    void SetSortingLayerID(int id) {
        SortingLayers::NameOf(id);
        SetLayer(id);
    }
    int sortingLayerID() const { return _sortingLayer; }
    std::int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) {
        if (order == _sortingOrder) return;
        _sortingOrder = order;
        SortingPlaceChanged();
    }
    std::uint64_t creationSequence() const { return _creationSequence; }

protected:
    // After the layer or order changed, so what keeps a drawing order can sort again.
    virtual void SortingPlaceChanged() {}

private:
    void SetLayer(int id) {
        if (id == _sortingLayer) return;
        _sortingLayer = id;
        SortingPlaceChanged();
    }

    int _sortingLayer = 0;
    std::int32_t _sortingOrder = 0;
    std::uint64_t _creationSequence;
};

}  // namespace engine
