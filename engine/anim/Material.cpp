/*
 * Looks up material properties by name in four maps, one per kind. Float, colour and vector reads
 * fall back to the global value held by Shader, while texture reads fall back to fixed defaults.
 */
#include "engine/anim/Material.h"

#include "engine/anim/Shader.h"

namespace Engine {

Material::Material(std::string name, std::string shaderName)
    : _name(std::move(name)), _shaderName(std::move(shaderName)) {}

bool Material::HasProperty(std::string_view name) const {
    // Each kind has its own map, so one name may be set in several of them; a single hit is
    // enough.
    return _floats.find(name) != _floats.end() || _colors.find(name) != _colors.end() ||
           _vectors.find(name) != _vectors.end() || _textures.find(name) != _textures.end();
}

float Material::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it != _floats.end() ? it->second : Shader::GetGlobalFloat(name);
}

Engine::Color Material::GetColor(std::string_view name) const {
    auto it = _colors.find(name);
    return it != _colors.end() ? it->second : Shader::GetGlobalColor(name);
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = _vectors.find(name);
    return it != _vectors.end() ? it->second : Shader::GetGlobalVector(name);
}

std::string Material::GetTexture(std::string_view name) const {
    // Setting only an offset or scale also creates an entry, with an empty address: HasProperty is
    // then true although no texture is set.
    auto it = _textures.find(name);
    return it != _textures.end() ? it->second.address : std::string();
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = _textures.find(name);
    return it != _textures.end() ? it->second.offset : Vector2::Zero();
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = _textures.find(name);
    return it != _textures.end() ? it->second.scale : Vector2::One();
}

// Replaces the maps whole, so a property that `other` lacks is lost here and reads its fallback
// again.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    _floats = other._floats;
    _colors = other._colors;
    _vectors = other._vectors;
    _textures = other._textures;
}

}  // namespace Engine
