/*
 * Lists a controller's resolved clips and keeps one revision counter shared by all controllers.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include "engine/anim/AnimatorController.h"

namespace Engine {
namespace {
uint64_t clipRevision = 0;
}

uint64_t RuntimeAnimatorController::ClipRevision() {
    return clipRevision;
}

void RuntimeAnimatorController::NoteClipsChanged() {
    ++clipRevision;
}

std::vector<std::shared_ptr<const AnimationClip>> RuntimeAnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    // Without a state machine the list is empty; clip names that resolve to null are skipped, so
    // positions need not match the state machine's list.
    if (const auto* sm = StateMachine())
        for (const auto& c : sm->Clips())
            if (auto clip = ResolveClip(c->Name())) out.push_back(clip);
    return out;
}

}  // namespace Engine
