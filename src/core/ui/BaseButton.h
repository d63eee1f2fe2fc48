#pragma once
// The base of the upgrade and video buttons: on its first frame it finds its
// button on its own object or, failing that, the first among its children
// (inactive ones included). It binds nothing itself.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Jolvek::Utils {

class BaseButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _button;

    void Start() override {
        Engine::Button* own = GetComponent<Engine::Button>();
        _button = own ? own : GetComponentInChildren<Engine::Button>(true);
    }
};

}  // namespace Jolvek::Utils
