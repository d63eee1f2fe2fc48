#pragma once
// One page dot: its lit look is shown for the current page.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Modules::Store {

class PagePointer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _on;

    void Enable() {
        if (_on) _on->SetActive(true);
    }
    void Disable() {
        if (_on) _on->SetActive(false);
    }
    bool IsActive() const { return _on && _on->ActiveSelf(); }
};

}  // namespace Modules::Store
