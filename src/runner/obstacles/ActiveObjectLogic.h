#pragma once
// A show trigger of the collect hint: the character entering it raises
// GameEvents::OnGameCollectShow with its kind (when anyone listens).
#include "engine/scene/Behaviour.h"
#include "runner/obstacles/ActiveObject.h"

class ActiveObjectLogic : public Engine::Behaviour {
public:
    ActiveObject GetActiveObject() const { return _activeObject; }
    void SetActiveObject(ActiveObject value) { _activeObject = value; }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    ActiveObject _activeObject = ActiveObject::LeftBurger;
};
