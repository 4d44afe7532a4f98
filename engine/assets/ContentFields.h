#pragma once
// Reading typed values out of content JSON: the field tables that component and data types register, and
// the codecs that turn a JSON value into a C++ value of the field's type.
//
// Reading happens in two steps so that every fault of the content shows when it is loaded, never when it
// is instantiated: Read checks the JSON and resolves every reference (assets by bundle and name, nodes of
// the same template by path) and gives back an Apply, which later only stores the value.
//
// Values in JSON:
//   bool, integers, floats, text, enumerations (their number)   as JSON scalars
//   Vector2 / Vector3 / Vector4, Vector2Int / Vector3Int        [x, y] / [x, y, z] / [x, y, z, w]
//   Color                                                       [r, g, b] or [r, g, b, a], 0..1
//   Rect                                                        [x, y, width, height]
//   sprites, textures, materials, clips, tiles, templates,
//   animator controllers, data assets                           {"asset": name} or {"bundle": b, "asset":
//   name};
//                                                               null for none
//   a scene object or a component of one, in the same template  {"node": "Child/Grandchild"} ("" is the root)
//   std::vector of any of these                                 a JSON array
//   a struct registered with DataTypes                          a JSON object of its fields

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AnyAsset.h"
#include "engine/assets/AssetKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

class Sprite;
class Texture2D;
class Material;
class Tile;
class AnimatorController;
class DataAsset;
namespace audio {
class AudioClip;
}

// A fault of content: its text says what is wrong; the loader puts where in front of it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the instantiated values are looked up in: the scene objects made for the template's nodes, by index.
struct BuildContext {
    std::vector<GameObject*> objects;
};

// What reading a value may consult. Each call throws ContentError when the reference does not resolve.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // The asset `reference` names ({"asset": name} with an optional "bundle"), loaded as `kind`.
    virtual AnyAsset ResolveAsset(AssetKind kind, const nlohmann::json& reference) = 0;
    // The index of the node `reference` names ({"node": path}).
    virtual int ResolveNode(const nlohmann::json& reference) = 0;
    // Whether the node will carry a component (its placement included) whose type the tag test accepts.
    virtual bool NodeHasComponent(int node, bool (*accepts)(TypeTag)) = 0;
};

template <class V>
using Deferred = std::function<V(const BuildContext&)>;

template <class V, class = void>
struct FieldCodec;

// The value `json` holds, read as a V.
template <class V>
Deferred<V> ReadValue(const nlohmann::json& json, ReadContext& context) {
    return FieldCodec<V>::Read(json, context);
}

namespace content_detail {

template <class V>
Deferred<V> Constant(V value) {
    return [value = std::move(value)](const BuildContext&) { return value; };
}

std::string Describe(const nlohmann::json& json);
[[noreturn]] void Expected(std::string_view what, const nlohmann::json& got);
const nlohmann::json& Element(const nlohmann::json& array, size_t index);
void ExpectArray(const nlohmann::json& json, size_t minimum, size_t maximum, std::string_view what);
float Number(const nlohmann::json& json);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// The asset kind of a field type that holds a bundle asset.
template <class T>
constexpr std::optional<AssetKind> AssetKindOf() {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Plain, Sprite>) return AssetKind::Sprite;
    if constexpr (std::is_same_v<Plain, Texture2D>) return AssetKind::Texture;
    if constexpr (std::is_same_v<Plain, Material>) return AssetKind::Material;
    if constexpr (std::is_same_v<Plain, audio::AudioClip>) return AssetKind::Clip;
    if constexpr (std::is_same_v<Plain, Tile>) return AssetKind::Tile;
    if constexpr (std::is_same_v<Plain, AnimatorController>) return AssetKind::Animator;
    if constexpr (std::is_same_v<Plain, DataAsset>) return AssetKind::Data;
    return std::nullopt;
}

template <class C>
bool Accepts(TypeTag tag) {
    return TagIsA<C>(tag);
}

// A reference to a component of type C on a node of the same template.
template <class C>
Deferred<C*> ReadComponentReference(const nlohmann::json& json, ReadContext& context) {
    if (json.is_null()) return Constant<C*>(nullptr);
    const int node = context.ResolveNode(json);
    if constexpr (!std::is_same_v<C, GameObject>) {
        if (!context.NodeHasComponent(node, &Accepts<C>)) {
            throw ContentError("node " + Describe(json.at("node")) + " has no " +
                               ReadableTypeName(typeid(C)));
        }
        return [node](const BuildContext& build) {
            return build.objects.at(static_cast<size_t>(node))->template GetComponent<C>();
        };
    } else {
        return [node](const BuildContext& build) { return build.objects.at(static_cast<size_t>(node)); };
    }
}

// Whether a required value is there: a live object or asset, a template that builds, a text or a list
// that is not empty (and, for a list, every entry of it set).
template <class V>
constexpr bool IsCheckable() {
    return std::is_pointer_v<V> || IsSharedPtr<V>::value || IsRef<V>::value || std::is_same_v<V, Template> ||
           std::is_same_v<V, std::string> || IsVector<V>::value;
}

// A list of records (not of references) counts as set when it has any.
template <class V>
bool IsSet(const V& value) {
    if constexpr (std::is_pointer_v<V> || IsSharedPtr<V>::value || IsRef<V>::value ||
                  std::is_same_v<V, Template>) {
        return static_cast<bool>(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return !value.empty();
    } else if constexpr (IsVector<V>::value) {
        if (value.empty()) return false;
        if constexpr (IsCheckable<typename V::value_type>()) {
            for (const auto& item : value)
                if (!IsSet(item)) return false;
        }
        return true;
    } else {
        static_assert(IsVector<V>::value, "only references, templates, texts and lists can be required");
        return true;
    }
}

template <class V>
void CollectTemplates(const V& value, std::vector<Template>& out) {
    if constexpr (std::is_same_v<V, Template>) {
        if (value) out.push_back(value);
    } else if constexpr (IsVector<V>::value) {
        for (const auto& item : value) CollectTemplates(item, out);
    }
}

}  // namespace content_detail

template <>
struct FieldCodec<bool> {
    static Deferred<bool> Read(const nlohmann::json& json, ReadContext&) {
        if (!json.is_boolean()) content_detail::Expected("true or false", json);
        return content_detail::Constant(json.get<bool>());
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static V Parse(const nlohmann::json& json) {
        if (!json.is_number_integer()) content_detail::Expected("a whole number", json);
        const bool isUnsigned = json.is_number_unsigned();
        const bool fits = isUnsigned ? std::in_range<V>(json.get<unsigned long long>())
                                     : std::in_range<V>(json.get<long long>());
        if (!fits) content_detail::Expected("a whole number that fits", json);
        return isUnsigned ? static_cast<V>(json.get<unsigned long long>())
                          : static_cast<V>(json.get<long long>());
    }
    static Deferred<V> Read(const nlohmann::json& json, ReadContext&) {
        return content_detail::Constant(Parse(json));
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static Deferred<V> Read(const nlohmann::json& json, ReadContext&) {
        return content_detail::Constant(static_cast<V>(content_detail::Number(json)));
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static Deferred<V> Read(const nlohmann::json& json, ReadContext&) {
        return content_detail::Constant(static_cast<V>(FieldCodec<std::underlying_type_t<V>>::Parse(json)));
    }
};

template <>
struct FieldCodec<std::string> {
    static Deferred<std::string> Read(const nlohmann::json& json, ReadContext&) {
        if (!json.is_string()) content_detail::Expected("a text", json);
        return content_detail::Constant(json.get<std::string>());
    }
};

template <>
struct FieldCodec<Vector2> {
    static Deferred<Vector2> Read(const nlohmann::json& json, ReadContext&);
};
template <>
struct FieldCodec<Vector3> {
    static Deferred<Vector3> Read(const nlohmann::json& json, ReadContext&);
};
template <>
struct FieldCodec<Vector4> {
    static Deferred<Vector4> Read(const nlohmann::json& json, ReadContext&);
};
template <>
struct FieldCodec<Vector2Int> {
    static Deferred<Vector2Int> Read(const nlohmann::json& json, ReadContext&);
};
template <>
struct FieldCodec<Vector3Int> {
    static Deferred<Vector3Int> Read(const nlohmann::json& json, ReadContext&);
};
template <>
struct FieldCodec<Color> {
    static Deferred<Color> Read(const nlohmann::json& json, ReadContext&);
};
template <>
struct FieldCodec<Rect> {
    static Deferred<Rect> Read(const nlohmann::json& json, ReadContext&);
};

template <>
struct FieldCodec<Template> {
    static Deferred<Template> Read(const nlohmann::json& json, ReadContext& context);
};

// Bundle assets: resolved while reading, shared by every instance.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<content_detail::AssetKindOf<T>().has_value()>> {
    static Deferred<std::shared_ptr<T>> Read(const nlohmann::json& json, ReadContext& context) {
        if (json.is_null()) return content_detail::Constant<std::shared_ptr<T>>(nullptr);
        auto asset = context.ResolveAsset(*content_detail::AssetKindOf<T>(), json).template As<T>();
        if (!asset)
            throw ContentError("reference " + content_detail::Describe(json) + " is not a fitting asset");
        return content_detail::Constant(std::move(asset));
    }
};

// Scene objects and components of the same template.
template <class C>
struct FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C> || std::is_same_v<C, GameObject>>> {
    static Deferred<C*> Read(const nlohmann::json& json, ReadContext& context) {
        return content_detail::ReadComponentReference<C>(json, context);
    }
};
template <class C>
struct FieldCodec<Ref<C>> {
    static Deferred<Ref<C>> Read(const nlohmann::json& json, ReadContext& context) {
        auto target = content_detail::ReadComponentReference<C>(json, context);
        return [target](const BuildContext& build) { return Ref<C>(target(build)); };
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static Deferred<std::vector<V>> Read(const nlohmann::json& json, ReadContext& context) {
        if (!json.is_array()) content_detail::Expected("an array", json);
        std::vector<Deferred<V>> items;
        items.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            try {
                items.push_back(ReadValue<V>(json[i], context));
            } catch (const ContentError& e) {
                throw ContentError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        return [items = std::move(items)](const BuildContext& build) {
            std::vector<V> values;
            values.reserve(items.size());
            for (auto& item : items) values.push_back(item(build));
            return values;
        };
    }
};

// The fields one type can be given from content, by name.
template <class T>
class FieldTable {
public:
    using Apply = std::function<void(T&, const BuildContext&)>;
    using Reader = std::function<Apply(const nlohmann::json&, ReadContext&)>;

    // A data member (`&Type::field`, also of a base) or a setter taking one value (`&Type::SetThing`).
    template <class Accessor>
    void Add(std::string name, Accessor accessor) {
        if constexpr (std::is_member_object_pointer_v<Accessor>) {
            using V = std::remove_cvref_t<decltype(std::declval<T&>().*accessor)>;
            AddSetter<V>(std::move(name),
                         [accessor](T& target, V value) { target.*accessor = std::move(value); });
        } else {
            using V = typename SetterTraits<Accessor>::Value;
            AddSetter<V>(std::move(name),
                         [accessor](T& target, V value) { (target.*accessor)(std::move(value)); });
        }
    }
    // Any setter (target, value) for a value of type V.
    template <class V, class F>
    void AddSetter(std::string name, F setter) {
        using Stored = std::conditional_t<std::is_same_v<V, std::string_view>, std::string, V>;
        _readers.insert_or_assign(
            std::move(name), [setter](const nlohmann::json& json, ReadContext& context) -> Apply {
                Deferred<Stored> value = ReadValue<Stored>(json, context);
                return
                    [setter, value](T& target, const BuildContext& build) { setter(target, value(build)); };
            });
    }

    bool Has(std::string_view name) const { return _readers.count(std::string(name)) != 0; }

    // A reference the type cannot work without, and how to tell on an instance whether it is set; a
    // template reference is also handed out, so that whoever checks can build that template in turn.
    struct Requirement {
        std::string name;
        std::function<bool(const T&)> isSet;
        std::function<void(const T&, std::vector<Template>&)> templates;
    };
    template <class V, class C>
    void Require(std::string name, V C::*member) {
        _required.push_back({std::move(name),
                             [member](const T& target) { return content_detail::IsSet(target.*member); },
                             [member](const T& target, std::vector<Template>& out) {
                                 content_detail::CollectTemplates(target.*member, out);
                             }});
    }
    const std::vector<Requirement>& requirements() const { return _required; }

    // Reads every member of the object `fields`, in order; an unknown field name is a ContentError.
    std::vector<Apply> Read(const nlohmann::json& fields, ReadContext& context) const {
        if (!fields.is_object()) content_detail::Expected("an object of fields", fields);
        std::vector<Apply> applies;
        applies.reserve(fields.size());
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const auto found = _readers.find(it.key());
            if (found == _readers.end()) throw ContentError("unknown field \"" + it.key() + "\"");
            try {
                applies.push_back(found->second(it.value(), context));
            } catch (const ContentError& e) {
                throw ContentError("field \"" + it.key() + "\": " + e.what());
            }
        }
        return applies;
    }

private:
    template <class F>
    struct SetterTraits;
    template <class R, class C, class A>
    struct SetterTraits<R (C::*)(A)> {
        using Value = std::remove_cvref_t<A>;
    };
    template <class R, class C, class A>
    struct SetterTraits<R (C::*)(A) noexcept> {
        using Value = std::remove_cvref_t<A>;
    };

    std::unordered_map<std::string, Reader> _readers;
    std::vector<Requirement> _required;
};

// Adds fields to a type being registered with the component factory or the data types.
template <class T>
class FieldRegistration {
public:
    explicit FieldRegistration(std::shared_ptr<FieldTable<T>> fields) : _fields(std::move(fields)) {}
    template <class Accessor>
    FieldRegistration& Field(std::string name, Accessor accessor) {
        _fields->Add(std::move(name), accessor);
        return *this;
    }
    // A field whose value of type V is stored by `setter(target, value)`.
    template <class V, class F>
    FieldRegistration& FieldWith(std::string name, F setter) {
        _fields->template AddSetter<V>(std::move(name), std::move(setter));
        return *this;
    }
    // A field content may set that the type cannot do without: a template that leaves it unset (a null
    // reference, an empty template, text or list) fails the reference check of the built templates.
    template <class V, class C>
    FieldRegistration& Required(std::string name, V C::*member) {
        _fields->Add(name, member);
        _fields->Require(std::move(name), member);
        return *this;
    }
    // The same for a reference the game sets in code only, which content cannot name.
    template <class V, class C>
    FieldRegistration& Requires(std::string name, V C::*member) {
        _fields->Require(std::move(name), member);
        return *this;
    }

private:
    std::shared_ptr<FieldTable<T>> _fields;
};

}  // namespace engine
