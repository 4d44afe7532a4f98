#pragma once
// Equality of tile-map cells by x and y alone (z is a cell's layer and is not compared). Serves as both
// the hash and the equality of an unordered map: std::unordered_map<Vector3Int, T, Vector3IntComparer,
// Vector3IntComparer>.

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace Utils {

struct Vector3IntComparer {
    static bool Equals(engine::Vector3Int sour, engine::Vector3Int des) {
        return sour.x == des.x && sour.y == des.y;
    }

    static size_t GetHashCode(engine::Vector3Int obj) {
        const uint64_t packed = (uint64_t{static_cast<uint32_t>(obj.x)} << 32) | static_cast<uint32_t>(obj.y);
        // A 64-bit mix (splitmix64's finaliser), so neighbouring cells spread over the buckets.
        uint64_t h = packed + 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        return static_cast<size_t>(h ^ (h >> 31));
    }

    bool operator()(engine::Vector3Int sour, engine::Vector3Int des) const { return Equals(sour, des); }
    size_t operator()(engine::Vector3Int obj) const { return GetHashCode(obj); }
};

}  // namespace Utils
