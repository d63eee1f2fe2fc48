/*
 * Moves the skinned renderers to the guest layer, then hangs a bottle rack on a named rig object
 * and announces it. When that object is missing or the rack cannot be made, an error is logged and
 * BottlesReady is not raised, though the layers are already changed.
 */
#include "runner/skins/SetupMetaPlayerSkin.h"

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "runner/skins/PlayerCharacterSkinSettings.h"

void SetupMetaPlayerSkin::RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform&) {
    for (auto* renderer : GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false))
        renderer->GetGameObject().SetLayer(_guestLayer);
    Engine::Transform* bone = _rigRefs ? _rigRefs->GetAnyTransform(_bottlesBone) : nullptr;
    if (!bone) {
        Engine::Log::Errorf("Skin '{}': no rig object '{}' to carry the bottle rack", skin.SkinId(),
                            _bottlesBone);
        return;
    }
    Engine::GameObject* rack = Engine::Instantiate(_bottles, bone);
    if (!rack) {
        Engine::Log::Errorf("Skin '{}': the bottle rack '{}' could not be made", skin.SkinId(), _bottles);
        return;
    }
    // Deactivated before the event, so listeners receive a hidden rack.
    rack->SetActive(false);
    _bottlesReady.Invoke(rack);
}
