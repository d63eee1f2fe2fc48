#pragma once
// The zone at the assistant's desk: while the gym player (a body carrying
// PlayerMetaController) stands in it the hire panel shows and the hire hint's
// finger is off.
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class AssistantFingerTutorial;
class BuyAssistancePanel;

class AuPairTrigger : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<BuyAssistancePanel> _asistancecPanel;
    Engine::Ref<AssistantFingerTutorial> _hireFingerTutorial;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};
