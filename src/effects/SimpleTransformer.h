#pragma once
// A curve-driven mover started by a game command: after `startDelay` seconds
// it runs one pass of `duration` seconds while `activate` is set, one step per
// physics step.
#include "engine/scene/Behaviour.h"

class SimpleTransformer : public Engine::Behaviour {
public:
    float duration = 1.0f;
    float startDelay = 0.0f;
    bool activate = false;

    // Starts the pass (after the start delay).
    void Activate() {
        _waited = 0.0f;
        _elapsed = 0.0f;
        activate = true;
    }
    // The pass's progress 0..1.
    float Progress() const { return duration > 0.0f ? _elapsed / duration : 1.0f; }

    void FixedUpdate() override;

protected:
    // One step of the motion at progress t (0..1).
    virtual void Perform(float t) { (void)t; }

private:
    float _waited = 0.0f;
    float _elapsed = 0.0f;
};
