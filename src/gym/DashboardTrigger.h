#pragma once
// The gym's rating zone: while the gym player (a body carrying
// PlayerMetaController) stands in its trigger volume the rating panel is open.
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

class DashboardTrigger : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};
