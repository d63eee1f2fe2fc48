#pragma once
// The material of a particle renderer: a name and named colour and float
// properties ("_TintColor", ...). Stands apart from the animation module's
// renderer materials so that the particle module builds on the scene alone.
#include <map>
#include <string>

#include "engine/math/Color.h"

namespace Engine {

class ParticleMaterial {
public:
    explicit ParticleMaterial(std::string name = "Default-Particle") : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetColor(const std::string& property, Color c) { _colors[property] = c; }
    // Clear black for a property never set.
    Color GetColor(const std::string& property) const {
        auto it = _colors.find(property);
        return it == _colors.end() ? Color::Clear() : it->second;
    }
    void SetFloat(const std::string& property, float v) { _floats[property] = v; }
    float GetFloat(const std::string& property) const {
        auto it = _floats.find(property);
        return it == _floats.end() ? 0.0f : it->second;
    }
    bool HasProperty(const std::string& property) const {
        return _colors.count(property) != 0 || _floats.count(property) != 0;
    }

private:
    std::string _name;
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
};

}  // namespace Engine
