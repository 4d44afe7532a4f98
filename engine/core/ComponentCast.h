#pragma once
// dynamic_cast of a component, with its answer kept per dynamic type. Every object of one most-derived
// type has its T part at the same distance from its Component part (or none), so one real cast per type
// answers every later one. The component look-ups (GetComponent, ForEachComponent) cast every component
// of an object, and the layout pass runs them for every laid-out node: a real cast of an interface there
// compares type names up the class tree and was most of a scrolled list's frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* ComponentCast(From* from) {
    if (!from) return nullptr;
    // A base of what it is given needs no look-up: the walks over every component ask for Component.
    if constexpr (std::is_base_of_v<T, std::remove_cv_t<From>>) {
        return static_cast<T*>(from);
    } else {
        struct Slot {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
            bool is = false;
        };
        // Direct-mapped by type: a clash only costs a real cast. Per thread, as nothing here is locked.
        thread_local std::array<Slot, 128> slots{};
        const std::type_info* type = &typeid(*from);
        const auto bits = reinterpret_cast<std::uintptr_t>(type);
        Slot& slot = slots[((bits >> 4) ^ (bits >> 11)) % slots.size()];
        auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(from));
        if (slot.type != type) {
            T* cast = dynamic_cast<T*>(from);
            slot.type = type;
            slot.is = cast != nullptr;
            slot.offset = cast ? reinterpret_cast<const char*>(cast) - bytes : 0;
            return cast;
        }
        return slot.is ? reinterpret_cast<T*>(bytes + slot.offset) : nullptr;
    }
}

}  // namespace engine
