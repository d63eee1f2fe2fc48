/*
 * Reports each contact as passed; a weight equal to _breakMin still leaves the collider on.
 */
#include "runner/obstacles/BeamsRotate.h"

void BeamsRotate::Impact(int weight, PlayerHandler&) {
    SetContactResult(ContactResult::Passed);
    if (float(weight) >= _breakMin) return;
    if (Engine::Collider* collider = _colliderObstacle.Get()) collider->SetEnabled(false);
}
