/*
 * Remembers the controller found in the trigger and hands small platform displacements on to it;
 * with none remembered, nothing moves. A body on an excluded layer neither sets nor clears the
 * reference.
 */
#include "runner/obstacles/Platform.h"

#include "engine/scene/GameObject.h"

void Platform::OnTriggerStay(Engine::Collider& other) {
    if (!layers.Contains(other.GetGameObject().Layer())) return;
    if (auto* controller = other.GetComponent<Engine::CharacterController>())
        m_CharacterController = controller;
}

void Platform::OnTriggerExit(Engine::Collider& other) {
    if (!layers.Contains(other.GetGameObject().Layer())) return;
    Engine::CharacterController* carried = m_CharacterController.Get();
    // The leaving body must own the carried controller, since another body may leave while the
    // carried one stays.
    if (carried && &carried->GetGameObject() == &other.GetGameObject()) m_CharacterController = nullptr;
}

void Platform::MoveCharacterController(Engine::Vector3 deltaPosition) {
    Engine::CharacterController* carried = m_CharacterController.Get();
    if (carried && deltaPosition.SqrMagnitude() < k_SqrMaxCharacterMovement) carried->Move(deltaPosition);
}
