#pragma once
// A row of a debug view that shows a flag with two child objects: the first
// for true, the second for false.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace OrvantSDK {

class BoolData : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _trueObject;
    Engine::Ref<Engine::GameObject> _falseObject;

    void Initialize(bool value) {
        _isActive = value;
        if (_trueObject) _trueObject->SetActive(value);
        if (_falseObject) _falseObject->SetActive(!value);
    }
    bool IsActive() const { return _isActive; }

private:
    bool _isActive = false;
};

}  // namespace OrvantSDK
