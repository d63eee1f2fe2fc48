/*
 * Assigns the layer when the animator arrives, searching from the animator's object downwards, so
 * renderers above it keep their layer.
 */
#include "runner/skins/SetupLayerDefault.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/GameObject.h"

void SetupLayerDefault::AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator& animator) {
    for (Engine::Renderer* renderer :
         animator.GetGameObject().GetComponentsInChildren<Engine::Renderer>(false))
        renderer->GetGameObject().SetLayer(_layer);
}
