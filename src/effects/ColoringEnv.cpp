/*
 * Instantiates the palette's environment template under this object, or nothing when the manager
 * or a valid key is missing. Each further call adds another copy.
 */
#include "effects/ColoringEnv.h"

#include "effects/PalitraManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace JolvoManager::Palitra {

void ColoringEnv::ApplayEnvirovments() {
    PalitraManager* manager = PalitraManager::Instance();
    if (!manager) return;
    const Engine::AssetReference* pref = manager->AddColoring(*this);
    if (!pref || !pref->RuntimeKeyIsValid()) return;
    Engine::Instantiate(pref->Address(), &GetTransform());  // keeps the template's local place and rotation
}

}  // namespace JolvoManager::Palitra
