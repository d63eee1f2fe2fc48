/*
 * Passes the entry of a tagged body on to the rival, if one is set.
 */
#include "runner/obstacles/ActivetedObstacle.h"

#include "engine/scene/GameObject.h"

void ActivetedObstacle::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    if (GirlPunchObstacle* girl = _girlPunchObstacle.Get()) girl->ActivateGirl();
}
