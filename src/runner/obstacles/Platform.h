#pragma once
// A moving platform that carries a character controller: while a body on one
// of `layers` with a character controller stays in its trigger, that
// controller is the carried one; when that body leaves, nothing is carried.
// The mover of the platform calls MoveCharacterController with each physics
// step's displacement; a step of 1 unit or more (a reset of the motion) is not
// passed on. Rigid-body characters ride it by physics contact instead.
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

class Platform : public Engine::Behaviour {
public:
    static constexpr float k_SqrMaxCharacterMovement = 1.0f;

    Engine::LayerMask layers = Engine::LayerMask(-1);

    Engine::CharacterController* CarriedController() const { return m_CharacterController.Get(); }
    void MoveCharacterController(Engine::Vector3 deltaPosition);

    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::CharacterController> m_CharacterController;
};
