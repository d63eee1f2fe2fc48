#pragma once
// What an animator runs: an animation controller, or an override controller
// that plays the same state machine with some clips replaced by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

class AnimatorController;

class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    virtual const std::string& Name() const = 0;
    // The state machine (the underlying controller), or null.
    virtual const AnimatorController* StateMachine() const = 0;
    // The clip that plays for a clip name of the state machine (with overrides applied), or null.
    virtual std::shared_ptr<const AnimationClip> ResolveClip(const std::string& clipName) const = 0;
    // Every clip the controller plays, in the state machine's clip order.
    std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;

    // Goes up whenever any controller's clips or overrides change: animators
    // resolve their states' clips again.
    static uint64_t ClipRevision();

protected:
    static void NoteClipsChanged();
};

}  // namespace Engine
