/*
 * Dresses a guest once, in Start, from a material list that guests share through the settings
 * asset, so each pick narrows the next guest's choice.
 */
#include "gym/GuestClothesMeta.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

void GuestClothesMeta::Start() {
    if (Jolvek::GuestConfig* config = _guestConfig.Get()) {
        // Held by reference: CopyList refills this same list, and the erase below takes the
        // material away from later guests.
        auto& materials = config->MaterialGuests();
        if (materials.empty()) config->CopyList();
        if (!materials.empty()) {
            const int index = Engine::Random::Shared().Range(0, int(materials.size()));
            if (Engine::SkinnedMeshRenderer* skin = _enemySkin.Get())
                skin->SetSharedMaterial(materials[size_t(index)]);
            materials.erase(materials.begin() + index);
        }
    }
    if (_enemyHair.empty()) return;
    const int hair = Engine::Random::Shared().Range(0, int(_enemyHair.size()));
    for (size_t i = 0; i < _enemyHair.size(); ++i)
        if (Engine::SkinnedMeshRenderer* variant = _enemyHair[i].Get())
            variant->GetGameObject().SetActive(int(i) == hair);
}
