#pragma once
// Added at run time to a fighter's skin animator: the clips' animation events
// "Punch" and "PunchPalm" call the fighter's operations of the same names.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Ref.h"

class JolvekHuman;

class JolvoAnimationEventReceiver : public Engine::AnimationEventReceiver {
public:
    void BindToJolvoHuman(JolvekHuman* fighter) { _jolvoHuman = fighter; }
    void Punch();
    void PunchPalm();

    void Awake() override;

private:
    Engine::Ref<JolvekHuman> _jolvoHuman;
};
