/*
 * Stores properties in one map per value type, so the same name can hold a float, a colour and a
 * texture independently. Reads never create an entry and fall back to a default, while writes
 * create what is missing. A texture shares its slot with its scale and offset.
 */
#include "engine/graphics/Material.h"

#include <utility>

#include "engine/graphics/Texture2D.h"

namespace engine {

Material::Material(std::string shaderName, std::string name) : _shaderName(std::move(shaderName)) {
    SetName(std::move(name));
}

// Tells a float set to 0 from one never set, which GetFloat cannot.
bool Material::HasFloat(std::string_view name) const {
    return _floats.find(name) != _floats.end();
}

float Material::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    _floats.insert_or_assign(std::string(name), value);
}

bool Material::HasColor(std::string_view name) const {
    return _colors.find(name) != _colors.end();
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view name, Color color) {
    _colors.insert_or_assign(std::string(name), color);
}

// Also null when only a scale or offset was set under this name, since that creates a slot without
// a texture.
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second.texture;
}

// Passing null drops the texture but keeps the slot's scale and offset.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    Slot(name).texture = std::move(texture);
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? Vector2::One() : it->second.scale;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Slot(name).scale = scale;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? Vector2::Zero() : it->second.offset;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Slot(name).offset = offset;
}

// Adds a default slot only when none exists, so setting one part leaves the other two as they
// were.
Material::TextureSlot& Material::Slot(std::string_view name) {
    auto it = _textures.find(name);
    if (it == _textures.end()) it = _textures.emplace(std::string(name), TextureSlot{}).first;
    return it->second;
}

}  // namespace engine
