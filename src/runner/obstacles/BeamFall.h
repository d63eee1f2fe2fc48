#pragma once
// The character's fall off a balance beam. So far the falling pose's switch
// that the running states use, and whether the fall is off a rotating beam
// (a deadly obstacle raises its splash then); the pose itself comes with the beams.
#include "engine/scene/Behaviour.h"

class BeamFall : public Engine::Behaviour {
public:
    // Starts the falling pose.
    void FallDown() { _isFallDown = true; }
    // Ends the falling pose.
    void FallDownOff() { _isFallDown = false; }
    bool IsFallDown() const { return _isFallDown; }
    bool IsRotate() const { return _isRotate; }
    void SetIsRotate(bool value) { _isRotate = value; }

private:
    bool _isFallDown = false;
    bool _isRotate = false;
};
