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
        // Whether `component` is of this type (or derived from it).
        bool Holds(const Component& component) const { return _holds(component); }
        // The names of the required references `component` (of this type) leaves unset.
        std::vector<std::string> UnsetRequired(const Component& component) const { return _unset(component); }
        // The templates `component` (of this type) holds in its required fields.
        std::vector<Template> RequiredTemplates(const Component& component) const {
            return _templates(component);
        }

    private:
        friend class ComponentFactory;
        std::string _name;
        std::function<std::unique_ptr<Component>()> _construct;
        std::function<std::vector<Apply>(const nlohmann::json&, ReadContext&)> _readFields;
        TypeTag _tag = nullptr;
        std::function<bool(const Component&)> _holds;
        std::function<std::vector<std::string>(const Component&)> _unset;
        std::function<std::vector<Template>(const Component&)> _templates;
    };

    template <class T>
    using Registration = FieldRegistration<T>;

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
        type._holds = [](const Component& component) {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        type._unset = [fields](const Component& component) {
            std::vector<std::string> unset;
            for (const auto& required : fields->requirements())
                if (!required.isSet(static_cast<const T&>(component))) unset.push_back(required.name);
            return unset;
        };
        type._templates = [fields](const Component& component) {
            std::vector<Template> held;
            for (const auto& required : fields->requirements())
                required.templates(static_cast<const T&>(component), held);
            return held;
        };
        Add(std::move(type));
        return Registration<T>(fields);
    }

    // The type registered under `typeName`, or nullptr.
    static const Type* Find(std::string_view typeName);
    // Every registered type, in no fixed order.
    static std::vector<const Type*> All();
    static void Unregister(std::string_view typeName);

private:
    static void Add(Type type);
};

// Registers the engine's own components (sprite renderers, animators, colliders, ...); Find calls it once.
void RegisterEngineComponents();

}  // namespace engine
