#pragma once
// Data assets: records of a registered type read from a bundle's JSON, such as the music tracks' data or
// the platform manifest. The file names its type and gives the fields:
//
//   { "type": "BgmData", "fields": { "IsLocal": true, "LocalAudioClip": {"asset": "town"} } }
//
// A type registers once with its fields, as components do (see ContentFields.h for the values):
//
//     DataTypes::Register<Sound::BgmData>("BgmData").Field("IsLocal", &Sound::BgmData::IsLocal);
//
// A field whose type is itself a registered struct reads a JSON object when that type declares
//     template <> struct engine::FieldCodec<LoopSetting> : engine::DataStructCodec<LoopSetting> {};
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ContentFields.h"
#include "engine/core/Object.h"

namespace engine {

class DataAsset : public Object {
public:
    DataAsset(std::string name, std::string typeName, AnyAsset value)
        : _typeName(std::move(typeName)), _value(std::move(value)) {
        SetName(std::move(name));
    }

    // The registered type name the file gave.
    const std::string& typeName() const { return _typeName; }
    // The record as a T, or nullptr when it is of another type: the caller checks the kind it expects.
    template <class T>
    std::shared_ptr<T> As() const {
        return _value.As<T>();
    }

private:
    std::string _typeName;
    AnyAsset _value;
};

class DataTypes {
public:
    template <class T>
    using Registration = FieldRegistration<T>;

    // Registers (or replaces) T under `typeName`; T must be default-constructible.
    template <class T>
    static Registration<T> Register(std::string typeName) {
        EnsureEngineTypes();
        auto fields = std::make_shared<FieldTable<T>>();
        FieldsOf<T>() = fields;
        Add(std::move(typeName), [fields](const nlohmann::json& json, ReadContext& context) {
            return AnyAsset(std::make_shared<T>(ReadStruct(*fields, json, context)));
        });
        return Registration<T>(fields);
    }

    // The fields of a registered T; nullptr before it is registered.
    template <class T>
    static std::shared_ptr<FieldTable<T>>& FieldsOf() {
        static std::shared_ptr<FieldTable<T>> fields;
        return fields;
    }

    // Reads a whole data asset file; throws ContentError naming the asset and the fault.
    static std::shared_ptr<DataAsset> Read(const std::string& name, const nlohmann::json& file,
                                           AssetResolver& assets);

    template <class T>
    static T ReadStruct(const FieldTable<T>& fields, const nlohmann::json& json, ReadContext& context) {
        T value{};
        for (auto& apply : fields.Read(json, context)) apply(value, BuildContext{});
        return value;
    }

private:
    using Reader = std::function<AnyAsset(const nlohmann::json&, ReadContext&)>;
    static void EnsureEngineTypes();
    static void Add(std::string typeName, Reader reader);
};

// Registers the engine's own data types (the platform manifest); DataTypes calls it before its first use.
void RegisterEngineDataTypes();

// A field of a registered struct type, read as a JSON object of its fields.
template <class T>
struct DataStructCodec {
    static Deferred<T> Read(const nlohmann::json& json, ReadContext& context) {
        const auto& fields = DataTypes::FieldsOf<T>();
        if (!fields) throw ContentError(ReadableTypeName(typeid(T)) + " is not a registered data type");
        return content_detail::Constant(DataTypes::ReadStruct(*fields, json, context));
    }
};

}  // namespace engine
