/*
 * Copies the sender's position but not its rotation; without a sender the object stays put.
 */
#include "effects/Constraint_Point.h"

#include "engine/scene/GameObject.h"

void Constraint_Point::Update() {
    if (Engine::Transform* other = sender.Get()) GetTransform().SetPosition(other->Position());
}
