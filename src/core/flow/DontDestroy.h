#pragma once
// Keeps its object across scene loads.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace MyUtilites {

class DontDestroy : public Engine::Behaviour {
public:
    void Awake() override { Engine::Object::DontDestroyOnLoad(&GetGameObject()); }
};

}  // namespace MyUtilites
