/*
 * Saves the stepped pose before it touches the animator, so the choice is kept even when no
 * animator is set.
 */
#include "devtools/NextAnimationDebug.h"

#include "core/saves/Saves.h"

void NextAnimationDebug::OnClick() {
    auto& pose = Modules::Saves::Saves::SkinWin();
    int next = pose.Value() + 1;
    if (_maxAnimation <= 0 || next >= _maxAnimation || next < 0) next = 0;
    pose.SetValue(next);
    if (!_animatorGirl) return;
    _animatorGirl->SetInteger("ID", next);
    _animatorGirl->SetTrigger("Play");
}
