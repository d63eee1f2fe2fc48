/*
 * Gives the shared fade a setter for the group's alpha and has the start value written first.
 */
#include "effects/FadeAlphaCanvasGroup.h"

#include "effects/FadeAlpha.h"
#include "effects/SequencePlayer.h"

Engine::Routine FadeAlphaCanvasGroup::Do() {
    if (!_canvasGroups) SequencePlayer::MissingReference("FadeAlphaCanvasGroup", "_canvasGroups");
    // The setter captures this copy instead of the step, so it does not depend on the step's
    // lifetime.
    auto group = _canvasGroups;
    return FadeAlpha::Run(
        [group](float alpha) {
            if (!group) return false;
            group->SetAlpha(alpha);
            return true;
        },
        _start, _end, _time, true);
}
