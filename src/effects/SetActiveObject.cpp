/*
 * Checks every reference before changing an object, so a missing one throws with nothing switched.
 */
#include "effects/SetActiveObject.h"

#include "effects/SequencePlayer.h"

namespace {

Engine::Routine OneFrame() {
    co_await Engine::NextFrame();
}

}  // namespace

Engine::Routine SetActiveObject::Do() {
    for (const auto& object : _objects)
        if (!object) SequencePlayer::MissingReference("SetActiveObject", "_objects");
    for (const auto& object : _objects)
        if (object) object->SetActive(_setActive);
    // Do is a plain function: the objects switch when it is called, and only the returned routine
    // waits.
    return OneFrame();
}
