#pragma once
// Gives a guest a random look on its first frame: a body material taken out
// of the clothing asset's run-time list (refilled from the shipped materials
// once it is used up, so guests differ until then) and one hair variant.
#include <vector>

#include "core/settings/GuestConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class GuestClothesMeta : public Engine::Behaviour {
public:
    void Start() override;

    // Set in the template.
    SettingsAssetRef<Jolvek::GuestConfig> _guestConfig;
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> _enemyHair;
    Engine::Ref<Engine::SkinnedMeshRenderer> _enemySkin;
};
