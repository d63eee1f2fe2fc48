#pragma once
// Draws a particle system (headless: holds what would be drawn with). Its
// material is shared by every particle of the system; none until one is set.
#include <memory>

#include "engine/fx/ParticleMaterial.h"
#include "engine/scene/Component.h"

namespace Engine {

class ParticleSystemRenderer : public Component {
public:
    // The material, or null when none is set.
    ParticleMaterial* Material() const { return _material.get(); }
    const std::shared_ptr<ParticleMaterial>& SharedMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<ParticleMaterial> material) { _material = std::move(material); }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }

private:
    std::shared_ptr<ParticleMaterial> _material;
    bool _enabled = true;
};

}  // namespace Engine
