#pragma once
// A moving platform's passenger carrier: it keeps the character controllers
// that stand in its trigger volume (objects on a layer of its mask) and moves
// them with the platform. A step of one unit or more is refused (a jump of
// the platform, not a motion).
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

class Platform : public Engine::Behaviour {
public:
    Engine::LayerMask _layerMask{Engine::LayerMask::EVERYTHING};

    void MoveCharacterController(const Engine::Vector3& delta);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    std::vector<Engine::Ref<Engine::CharacterController>> _passengers;
};
