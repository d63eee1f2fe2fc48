#include "runner/MoveTreadmill.h"

Engine::Vector3 MoveTreadmill::ModifierDirection(Engine::Vector3 d) {
    d = MovePhysics::ModifierDirection(d);
    if (_direction.x == 0.0f && _direction.y == 0.0f && _direction.z == 0.0f)
        d.z = Settings().SpeedForwardTreadmillDown();
    return d;
}
