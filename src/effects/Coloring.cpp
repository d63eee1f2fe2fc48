/*
 * Fetches a material list from the palette manager and sets it on a renderer; without a manager, a
 * renderer or a list, the renderer keeps its materials.
 */
#include "effects/Coloring.h"

#include "effects/PalitraManager.h"
#include "engine/scene/GameObject.h"

namespace JolvoManager::Palitra {

void Coloring::InitRenderer() {
    _render = GetComponent<Engine::Renderer>();
}

void Coloring::InitRenderer(const std::string& key) {
    InitRenderer();
    _key = key;
}

void Coloring::ApplayMaterial() {
    // Only an unset renderer is looked up, so one assigned beforehand stays.
    if (!_render) InitRenderer();
    PalitraManager* manager = PalitraManager::Instance();
    Engine::Renderer* renderer = _render.Get();
    if (!manager || !renderer) return;
    if (const Materials* materials = manager->AddColoring(*this)) renderer->SetSharedMaterials(*materials);
}

}  // namespace JolvoManager::Palitra
