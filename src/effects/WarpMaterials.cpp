/*
 * Publishes the object's current world z each frame for shaders to read.
 */
#include "effects/WarpMaterials.h"

#include "engine/anim/Shader.h"
#include "engine/scene/GameObject.h"

void WarpMaterials::Update() {
    Engine::Shader::SetGlobalFloat(OFFSET_Z, GetTransform().Position().z);
}
