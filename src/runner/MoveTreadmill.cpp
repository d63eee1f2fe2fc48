/*
 * Applies the running slope rule first, then replaces z when the raw direction is empty.
 */
#include "runner/MoveTreadmill.h"

Engine::Vector3 MoveTreadmill::ModifierDirection(Engine::Vector3 d) {
    d = MovePhysics::ModifierDirection(d);
    if (TouchInput::IsNoDirection(_direction)) d.z = Settings().SpeedForwardTreadmillDown();
    return d;
}
