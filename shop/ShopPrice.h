#pragma once
// Prices and amounts from the server multiplied and compared without overflowing: a total past the 64-bit
// range holds at its limit, and a shortage is never less than 1 nor more than the notice can show.

#include <cstdint>
#include <limits>

namespace ShopPrice {

constexpr int64_t Total(int64_t unit, int64_t quantity) {
    int64_t total = 0;
    if (__builtin_mul_overflow(unit, quantity, &total)) {
        return (unit < 0) != (quantity < 0) ? std::numeric_limits<int64_t>::min()
                                            : std::numeric_limits<int64_t>::max();
    }
    return total;
}

// What is missing of `total` with `balance` in hand, within 1 .. 2^31 - 1.
constexpr int32_t Shortage(int64_t total, int64_t balance) {
    int64_t missing = 0;
    if (__builtin_sub_overflow(total, balance, &missing)) {
        missing = balance < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    if (missing < 1) return 1;
    if (missing > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(missing);
}

}  // namespace ShopPrice
