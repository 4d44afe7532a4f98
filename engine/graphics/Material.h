#pragma once
// A material: a shader name and named floats, colours and textures (with scale and offset). The drawing
// path has no shaders; it knows the few shader names below and draws them as CPU-prepared variants of the
// sprite's pixels (see Effects.h). Any other shader name draws plain.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Targets.h"

namespace engine {

class Texture2D;

namespace shaders {
inline constexpr std::string_view kDefault = "Sprites/Default";
// Luminance grey of every pixel, alpha kept.
inline constexpr std::string_view kGreyscale = "Sprites/Greyscale";
// A blend toward kFlashColor (default white) by kHitEffectBlend (0 to 1).
inline constexpr std::string_view kHitFlash = "Sprites/HitFlash";
// A colour per corner, interpolated across the quad and multiplied in.
inline constexpr std::string_view kGradient = "Sprites/Gradient";
}  // namespace shaders

namespace properties {
inline constexpr std::string_view kHitEffectBlend = "_HitEffectBlend";
inline constexpr std::string_view kFlashColor = "_FlashColor";
inline constexpr std::string_view kTopLeftColor = "_TopLeftColor";
inline constexpr std::string_view kTopRightColor = "_TopRightColor";
inline constexpr std::string_view kBottomLeftColor = "_BottomLeftColor";
inline constexpr std::string_view kBottomRightColor = "_BottomRightColor";
inline constexpr std::string_view kMainTex = "_MainTex";
}  // namespace properties

class Material : public Object, public tween::IFloatPropertyBag {
public:
    explicit Material(std::string shaderName = std::string(shaders::kDefault), std::string name = {});
    // A copy is a new material with the same shader and properties, changed independently.
    Material(const Material& other) = default;

    const std::string& shaderName() const { return _shaderName; }
    void SetShaderName(std::string name) { _shaderName = std::move(name); }

    bool HasFloat(std::string_view name) const;
    // 0 when unset.
    float GetFloat(std::string_view name) const override;
    void SetFloat(std::string_view name, float value) override;

    bool HasColor(std::string_view name) const;
    // `fallback` when unset.
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetColor(std::string_view name, Color color);

    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    // (1, 1) and (0, 0) when unset.
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class V>
    using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vector2 scale = Vector2::One();
        Vector2 offset;
    };

    TextureSlot& Slot(std::string_view name);

    std::string _shaderName;
    Map<float> _floats;
    Map<Color> _colors;
    Map<TextureSlot> _textures;
};

}  // namespace engine
