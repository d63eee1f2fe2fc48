/*
 * Destroys the referenced object when the step's routine runs, then yields a frame.
 */
#include "effects/DestroySceneObject.h"

#include "effects/SequencePlayer.h"
#include "engine/scene/Object.h"

namespace {

Engine::Routine DestroyAndWait(Engine::GameObject* object) {
    Engine::Object::Destroy(object);
    co_await Engine::NextFrame();
}

}  // namespace

Engine::Routine DestroySceneObject::Do() {
    // Tested outside the coroutine, so a missing reference is reported by the call to Do itself.
    if (!_object) SequencePlayer::MissingReference("DestroySceneObject", "_object");
    return DestroyAndWait(_object.Get());
}
