#pragma once
// A shared asset of any type, kept without its type and handed back as that type or any public base of it.
// Resources keep assets of unrelated kinds (setting structs, screen descriptions, templates) in one table,
// and a screen description must come back as its own class or as the base its caller asks for.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Names a type so that "is it a T, or derived from one" can be asked later without knowing it: the
// language's own handler matching does the derived-to-base test (and, in AnyAsset, the pointer offset).
using TypeTag = void (*)(void*);

template <class T>
[[noreturn]] void RaiseAs(void* object) {
    throw static_cast<T*>(object);
}
template <class T>
constexpr TypeTag TagOf() {
    return &RaiseAs<T>;
}
// `object` (of the tag's type) as a T, or nullptr when that type is not a T.
template <class T>
T* CastByTag(TypeTag tag, void* object) {
    try {
        tag(object);
    } catch (T* converted) {
        return converted;
    } catch (...) {
    }
    return nullptr;
}
template <class T>
bool TagIsA(TypeTag tag) {
    try {
        tag(nullptr);
    } catch (T*) {
        return true;
    } catch (...) {
    }
    return false;
}

// The readable name of a type.
std::string ReadableTypeName(const std::type_info& type);

class AnyAsset {
public:
    AnyAsset() = default;
    template <class T>
    explicit AnyAsset(std::shared_ptr<T> asset)
        : _asset(std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset))),
          _type(&typeid(T)),
          _tag(TagOf<T>()),
          _const(std::is_const_v<T>) {}

    explicit operator bool() const { return _asset != nullptr; }
    const std::type_info& type() const { return _type ? *_type : typeid(void); }
    std::string TypeName() const { return ReadableTypeName(type()); }

    // The asset as a T (its own type or a public base), or nullptr when it is not one.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!_asset || (_const && !std::is_const_v<T>)) return nullptr;
        if (*_type == typeid(T)) return std::static_pointer_cast<T>(_asset);
        if (T* converted = CastByTag<T>(_tag, _asset.get())) return std::shared_ptr<T>(_asset, converted);
        return nullptr;
    }

private:
    std::shared_ptr<void> _asset;
    const std::type_info* _type = nullptr;
    TypeTag _tag = nullptr;
    bool _const = false;  // kept as const: handed out as const only
};

}  // namespace engine
