/*
 * Keeps a list of character controllers filled by trigger events and passes the platform's step on
 * to them. Passengers are held by reference, and dead entries are skipped until an exit removes
 * them.
 */
#include "runner/Platform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

void Platform::MoveCharacterController(const Engine::Vector3& delta) {
    // Compares squares: a step of 0.9 gives 0.81 and is carried.
    if (delta.SqrMagnitude() >= 1.0f) return;
    for (auto& passenger : _passengers)
        if (Engine::CharacterController* controller = passenger.Get()) controller->Move(delta);
}

void Platform::OnTriggerEnter(Engine::Collider& other) {
    auto* controller = dynamic_cast<Engine::CharacterController*>(&other);
    if (!controller || !_layerMask.Contains(other.GetGameObject().Layer())) return;
    // A controller listed twice would be moved twice per step.
    for (auto& passenger : _passengers)
        if (passenger.Get() == controller) return;
    _passengers.emplace_back(controller);
}

void Platform::OnTriggerExit(Engine::Collider& other) {
    auto* controller = dynamic_cast<Engine::CharacterController*>(&other);
    std::erase_if(_passengers, [&](const Engine::Ref<Engine::CharacterController>& p) {
        return !p || p.Get() == controller;
    });
}
