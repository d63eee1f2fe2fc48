#pragma once
// Drives a glass pane's crack level by hand: entering a trigger that carries a
// Glass remembers that pane and makes this object the pane's `player`; every
// frame `fractureMagnitude` is clamped to 0..5 and, when it differs from the
// value pushed last and a pane is known, written to the pane.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/Glass.h"

class GlassSolver : public Engine::Behaviour {
public:
    int fractureMagnitude = 0;
    int fractureMagnitudeOld = 0;
    Engine::Ref<Glass> glass;

    void OnTriggerEnter(Engine::Collider& other) override;
    void Update() override;
};
