/*
 * Looks up both treadmill kinds among its parents once at start, then passes them to the derived
 * Switch on each character's entry.
 */
#include "runner/obstacles/TreadmillSwitch.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"

void TreadmillSwitch::Start() {
    _treadmill = GetComponentInParent<Treadmill>();
    _treadmillEats = GetComponentInParent<TreadmillEats>();
}

void TreadmillSwitch::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetComponent<PlayerHandler>()) return;
    Switch(_treadmill.Get(), _treadmillEats.Get());
}
