#pragma once
// The component types that object templates read from content can hold. Every component type able to
// appear in a template registers here once, with its type name, how to make one, and the fields content
// may set:
//
//     ComponentFactory::Register<SpriteRenderer>("SpriteRenderer")
//         .Field("sprite", &SpriteRenderer::SetSprite)
//         .Field("flipX", &SpriteRenderer::flipX);
//
// The engine's own components are registered before the first look-up; the game registers its own at
// start-up. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentFields.h"
#include "engine/core/Component.h"

namespace engine {

class ComponentFactory {
public:
    using Apply = std::function<void(Component&, const BuildContext&)>;

    // One registered type.
    class Type {
    public:
        const std::string& name() const { return _name; }
        std::unique_ptr<Component> Construct() const { return _construct(); }
        // Reads the record's fields (a JSON object); throws ContentError naming an unknown or faulty field.
        std::vector<Apply> ReadFields(const nlohmann::json& fields, ReadContext& context) const {
            return _readFields(fields, context);
        }
        // Whether the components of this type pass the tag's type test.
        bool Is(bool (*accepts)(TypeTag)) const { return accepts(_tag); }

    private:
        friend class ComponentFactory;
        std::string _name;
        std::function<std::unique_ptr<Component>()> _construct;
        std::function<std::vector<Apply>(const nlohmann::json&, ReadContext&)> _readFields;
        TypeTag _tag = nullptr;
    };

    // Adds fields to a type being registered.
    template <class T>
    class Registration {
    public:
        explicit Registration(std::shared_ptr<FieldTable<T>> fields) : _fields(std::move(fields)) {}
        template <class Accessor>
        Registration& Field(std::string name, Accessor accessor) {
            _fields->Add(std::move(name), accessor);
            return *this;
        }
        // A field whose value of type V is stored by `setter(component, value)`.
        template <class V, class F>
        Registration& FieldWith(std::string name, F setter) {
            _fields->template AddSetter<V>(std::move(name), std::move(setter));
            return *this;
        }

    private:
        std::shared_ptr<FieldTable<T>> _fields;
    };

    // Registers (or replaces) the type under `typeName`; T must be default-constructible.
    template <class T>
    static Registration<T> Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>);
        auto fields = std::make_shared<FieldTable<T>>();
        Type type;
        type._name = typeName;
        type._construct = [] { return std::make_unique<T>(); };
        type._readFields = [fields](const nlohmann::json& json, ReadContext& context) {
            std::vector<Apply> applies;
            for (auto& apply : fields->Read(json, context)) {
                applies.push_back(
                    [apply = std::move(apply)](Component& component, const BuildContext& build) {
                        apply(static_cast<T&>(component), build);
                    });
            }
            return applies;
        };
        type._tag = TagOf<T>();
        Add(std::move(type));
        return Registration<T>(fields);
    }

    // The type registered under `typeName`, or nullptr.
    static const Type* Find(std::string_view typeName);
    static void Unregister(std::string_view typeName);

private:
    static void Add(Type type);
};

// Registers the engine's own components (sprite renderers, animators, colliders, ...); Find calls it once.
void RegisterEngineComponents();

}  // namespace engine
