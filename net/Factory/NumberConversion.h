#pragma once
// Server numbers turned into the client's: every narrowing or sign change saturates at the target's limits
// instead of overflowing, and NaN becomes 0.

#include <concepts>
#include <cstdint>
#include <limits>

namespace Networks::Factory {

// A double as an integer: the fraction is dropped (towards zero), values past the limits give the limit,
// NaN gives 0.
template <std::signed_integral Int>
constexpr Int SaturatingCast(double value) {
    if (value != value) return 0;  // NaN
    // Both limits are exact powers of two in a double; the maximum itself is not, so compare against the
    // next power up.
    constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kPastMax = -kMin;
    if (value <= kMin) return std::numeric_limits<Int>::min();
    if (value >= kPastMax) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// -value, with the one value that has no negative (the minimum) giving the maximum.
constexpr int32_t SaturatingNegate(int32_t value) {
    return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -value;
}

// a - b, held within the 32-bit range.
constexpr int32_t SaturatingSubtract(int32_t a, int32_t b) {
    const int64_t difference = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    if (difference < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (difference > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(difference);
}

// a * b and a - b in 64 bits, held at the limits instead of overflowing.
constexpr int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}
constexpr int64_t SaturatingSubtract64(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace Networks::Factory
