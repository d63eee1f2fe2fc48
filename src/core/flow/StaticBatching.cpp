/*
 * Takes the renderer count once, at Start; renderers added later are not counted.
 */
#include "core/flow/StaticBatching.h"

#include "engine/anim/Renderer.h"
#include "engine/scene/GameObject.h"

void StaticBatching::Start() {
    _batched = int(GetGameObject().GetComponentsInChildren<Engine::Renderer>(true).size());
}
