#pragma once
// A material: a shader name and named float, colour, vector and texture
// properties (with each texture's offset and scale). Materials are shared by
// shared_ptr; copying one makes an independent instance (what a renderer's
// per-instance material is). A property the material does not set reads the
// global shader value of that name (Shader), else zero (scale: one).
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Material {
public:
    static constexpr const char* COLOR = "_Color";
    static constexpr const char* MAIN_TEXTURE = "_MainTex";

    explicit Material(std::string name = "Material", std::string shaderName = "Standard");
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& ShaderName() const { return _shaderName; }
    void SetShaderName(std::string shaderName) { _shaderName = std::move(shaderName); }

    // Whether the material itself sets the property (any kind).
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    Engine::Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Engine::Color& value) { _colors[std::string(name)] = value; }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value) { _vectors[std::string(name)] = value; }
    // Texture by asset address ("" when none).
    std::string GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string address) {
        _textures[std::string(name)].address = std::move(address);
    }
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset) {
        _textures[std::string(name)].offset = offset;
    }
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale) {
        _textures[std::string(name)].scale = scale;
    }

    // The "_Color" and "_MainTex" shortcuts.
    Engine::Color Color() const { return GetColor(COLOR); }
    void SetColor(const Engine::Color& value) { SetColor(COLOR, value); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(MAIN_TEXTURE); }
    void SetMainTextureOffset(const Vector2& v) { SetTextureOffset(MAIN_TEXTURE, v); }
    Vector2 MainTextureScale() const { return GetTextureScale(MAIN_TEXTURE); }
    void SetMainTextureScale(const Vector2& v) { SetTextureScale(MAIN_TEXTURE, v); }

    // Takes every property of `other` (name and shader stay).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    struct Texture {
        std::string address;
        Vector2 offset = Vector2::Zero();
        Vector2 scale = Vector2::One();
    };
    std::string _name;
    std::string _shaderName;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Engine::Color, std::less<>> _colors;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::map<std::string, Texture, std::less<>> _textures;
};

}  // namespace Engine
