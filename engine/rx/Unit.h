#pragma once
// The empty value of streams and events that carry no data.

namespace engine::rx {

struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

}  // namespace engine::rx
