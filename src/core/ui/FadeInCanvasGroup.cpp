/*
 * Restarts the group's fade on each enable; the start alpha is written directly, so it already
 * shows during the delay, before the tween moves it.
 */
#include "core/ui/FadeInCanvasGroup.h"

#include "engine/tween/Tweens.h"

void FadeInCanvasGroup::OnEnable() {
    // Killed before the group check, so an old fade stops even when no group is set.
    _fade.Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(_alphaStart);
    _fade = Engine::Tweens::Fade(*group, _alphaTarget, _duration).SetDelay(_delay);
}
