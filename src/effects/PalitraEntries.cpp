/*
 * Turns palette descriptions into engine objects on demand. Materials, sprites and fonts are
 * cached in mutable members, so const getters can fill them on first use, while the sky material
 * is built anew on each call.
 */
#include "effects/PalitraEntries.h"

namespace JolvoManager::Palitra {

const Materials& PalitraMaterial::GetMaterials() const {
    // Later edits to _materials have no effect once the list is made. Without descriptions the
    // result is an empty list.
    if (!_made) {
        _made = std::make_shared<Materials>();
        for (const PalitraMaterialDescription& d : _materials) {
            auto material = std::make_shared<Engine::Material>(d._name, d._shader);
            material->SetColor(d._color);
            _made->push_back(std::move(material));
        }
    }
    return *_made;
}

Engine::SpritePtr PalitraImage::Sprite() const {
    // An empty name gives null, which makes an applier keep its present sprite.
    if (!_made && !_sprite.empty()) _made = Engine::Sprite::Create(_sprite, Engine::Rect(0, 0, 100, 100));
    return _made;
}

Engine::FontPtr PalitraLabel::Font() const {
    if (!_made && !_font.empty()) _made = Engine::Font::Create(_font);
    return _made;
}

// Callers that need to share one sky material must keep the returned pointer.
std::shared_ptr<Engine::Material> PalitraSkybox::MakeMaterial() const {
    auto material = std::make_shared<Engine::Material>(_name, "Skybox/Procedural");
    material->SetColor("_SkyTint", _skyTint);
    material->SetColor("_GroundColor", _groundColor);
    return material;
}

}  // namespace JolvoManager::Palitra
