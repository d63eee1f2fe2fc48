/*
 * Builds the materials on first request and keeps them behind a shared pointer, so copies of an
 * entry made afterwards share one list.
 */
#include "effects/PalitraMaterial.h"

namespace JolvoManager::Palitra {

const Materials& PalitraMaterial::GetMaterials() const {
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

}  // namespace JolvoManager::Palitra
