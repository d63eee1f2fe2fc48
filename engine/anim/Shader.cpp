/*
 * Keeps process-wide shader values in three separate maps, so one name can hold a float, a colour
 * and a vector at once. Setters overwrite, and getters fall back to a zero or clear value.
 */
#include "engine/anim/Shader.h"

#include <map>

namespace Engine {
namespace {
struct Globals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Vector4, std::less<>> vectors;
};
// The maps are built on first use, so static initialisers elsewhere can already set values.
Globals& G() {
    static Globals g;
    return g;
}
template <class M, class T>
T Read(const M& map, std::string_view name, T fallback) {
    // Uses find rather than the index operator, so reading an unset name does not create an entry
    // that the Has methods would then report.
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

// SetGlobalInt also stores through here, so integers are exact only up to 16777216 in magnitude.
void Shader::SetGlobalFloat(std::string_view name, float value) {
    G().floats[std::string(name)] = value;
}
float Shader::GetGlobalFloat(std::string_view name) {
    return Read(G().floats, name, 0.0f);
}
void Shader::SetGlobalColor(std::string_view name, const Color& value) {
    G().colors[std::string(name)] = value;
}
Color Shader::GetGlobalColor(std::string_view name) {
    return Read(G().colors, name, Color::Clear());
}
void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    G().vectors[std::string(name)] = value;
}
Vector4 Shader::GetGlobalVector(std::string_view name) {
    return Read(G().vectors, name, Vector4::Zero());
}
bool Shader::HasGlobalFloat(std::string_view name) {
    return G().floats.find(name) != G().floats.end();
}
bool Shader::HasGlobalColor(std::string_view name) {
    return G().colors.find(name) != G().colors.end();
}
bool Shader::HasGlobalVector(std::string_view name) {
    return G().vectors.find(name) != G().vectors.end();
}
void Shader::ClearGlobals() {
    G() = Globals{};
}

}  // namespace Engine
