#pragma once
// The gym's move hint: shown and hidden by the gym controller's move-hint
// hooks (the gym player raises them), from the first frame until destroyed.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class TutorialMove : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::GameObject> _tutorialmMove;

    void Start() override;
    void OnDestroy() override { _hooks.Clear(); }

private:
    void Show(bool active);

    Engine::Subscriptions _hooks;
};
