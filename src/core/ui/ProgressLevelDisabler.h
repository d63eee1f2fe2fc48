#pragma once
// Keeps its object hidden until enough levels are won; never hides it again.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Trosmel {

class ProgressLevelDisabler : public Engine::Behaviour {
public:
    int _numLevelEnable = 0;

    void DoEnable(int numLevel);
    void Start() override;
    void OnDestroy() override { _levelChanged.Unsubscribe(); }

private:
    Engine::Subscription _levelChanged;
};

}  // namespace Trosmel
