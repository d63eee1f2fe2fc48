/*
 * Builds a new procedural sky material on each call, setting its tint and ground colour by shader
 * property name.
 */
#include "effects/PalitraSkybox.h"

namespace JolvoManager::Palitra {

std::shared_ptr<Engine::Material> PalitraSkybox::MakeMaterial() const {
    auto material = std::make_shared<Engine::Material>(_name, "Skybox/Procedural");
    material->SetColor("_SkyTint", _skyTint);
    material->SetColor("_GroundColor", _groundColor);
    return material;
}

}  // namespace JolvoManager::Palitra
