/*
 * Keeps a material's values in one map per kind, so a texture, a float and a colour may share a
 * name.
 */
#include "engine/render/Material.h"

namespace Engine {

namespace {

// Builds a string only for a new name. The reference outlives later additions, as map nodes do not
// move.
template <class T>
T& FindOrAdd(Material::Properties<T>& properties, std::string_view name) {
    const auto found = properties.find(name);
    return found != properties.end() ? found->second : properties[std::string(name)];
}

}  // namespace

// The copy has its own values, but its slots point to the same textures.
std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(_shader, _blend);
    copy->_name = _name;
    copy->_textures = _textures;
    copy->_floats = _floats;
    copy->_colors = _colors;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    return _textures.contains(name) || _floats.contains(name) || _colors.contains(name);
}

Material::TextureSlot& Material::Slot(std::string_view name) {
    return FindOrAdd(_textures, name);
}

// Null also when the slot exists but holds no texture.
Texture* Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found != _textures.end() ? found->second.texture.get() : nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    FindOrAdd(_floats, name) = value;
}

void Material::SetColor(std::string_view name, Color value) {
    FindOrAdd(_colors, name) = value;
}

}  // namespace Engine
