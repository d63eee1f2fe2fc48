#pragma once
// Registers the skins' rigs as object templates: each skin's rig address is
// both its description file (SkinRigDescription) and the template address.
#include <string>

#include "engine/scene/GameObject.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "runner/skins/SkinRigDescription.h"

class SkinRigTemplates {
public:
    // Registers the rig of every skin of the catalogue at `catalogueAddress`
    // that has no template yet; returns how many were registered. A rig file
    // that cannot be read is logged and left unregistered (its skin's changes
    // then fail and are skipped).
    static int RegisterSkinRigTemplates(
        const std::string& catalogueAddress = PlayerCharactersAllSkinsSettings::ADDRESS);
    // Registers the rig description at `address` under the same address.
    static bool RegisterRig(const std::string& address);
    // Builds the objects of a description in `scene` and returns the root.
    static Engine::GameObject* Build(const SkinRigDescription& description, Engine::Scene& scene);
    // Registers a start-up hook (before the first scene) that registers the rigs.
    static void RegisterStartupHook();
};
