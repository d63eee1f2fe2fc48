/*
 * Overwrites its angles each frame; without a bone to follow, it leaves them alone.
 */
#include "effects/Ponytail.h"

#include "engine/scene/GameObject.h"

void Ponytail::Update() {
    if (Engine::Transform* other = haer2.Get())
        GetTransform().SetLocalEulerAngles(other->LocalEulerAngles() + Engine::Vector3(20.0f, 0.0f, 0.0f));
}
