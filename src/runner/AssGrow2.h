#pragma once
// A character model's body size: turns a health value into the skin's body
// shape. So far it keeps the size and the direction of the last change; the
// blend shapes and easings come with the body size.
#include "engine/scene/Behaviour.h"
#include "runner/StateAssGrow.h"

class AssGrow2 : public Engine::Behaviour {
public:
    float AssSize() const { return _assSize; }
    void SetAssSize(float value) { _assSize = value; }
    // Eases the body toward the size of this health (Down uses the shrink easing).
    void Switch(float health, ::StateAssGrow stateAssGrow) {
        _assSizeOld = health;
        _stateAssGrow = stateAssGrow;
        ++_switchCount;
    }
    // A bounce at the current size (an upgrade was bought): the direction becomes Up.
    void BounceAss() {
        _stateAssGrow = ::StateAssGrow::Up;
        ++_bounceCount;
    }
    int BounceCount() const { return _bounceCount; }
    // The grow easing becomes the skin's finish grow curve (the power-gate bonus).
    void ReplaceFinishCurveGrow() { _finishCurveGrow = true; }

    ::StateAssGrow GetStateAssGrow() const { return _stateAssGrow; }
    float LastSwitchSize() const { return _assSizeOld; }
    int SwitchCount() const { return _switchCount; }
    bool UsesFinishCurveGrow() const { return _finishCurveGrow; }

protected:
    void Start() override { _assSizeOld = -3.0f; }

private:
    ::StateAssGrow _stateAssGrow = ::StateAssGrow::None;
    float _assSize = 0.0f;
    float _assSizeOld = 0.0f;
    int _switchCount = 0;
    int _bounceCount = 0;
    bool _finishCurveGrow = false;
};
