#pragma once
// The hint after the first arena battle (Saves.BuildTutorialMiniGame 3): shown
// when it starts at step 3 and whenever the step becomes 3, hidden at any other
// change. Showing reports "step10_go_to_upgrade_stats", restarts every effect
// and shows the finger; hiding hides the finger only.
#include <vector>

#include "engine/core/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MiniGameTutorial : public Engine::Behaviour {
public:
    static constexpr int STEP_SHOW = 3;

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _tutorialFinger;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particalSystemFX;

    void Start() override;

private:
    void Show();
    void Hide();

    Engine::Subscription _stepChanged;
};
