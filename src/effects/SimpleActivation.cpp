/*
 * Skips each effect separately when its reference is empty; the command goes out before the
 * objects are switched on.
 */
#include "effects/SimpleActivation.h"

#include "engine/scene/GameObject.h"
#include "runner/AnimationState.h"

void SimpleActivation::PerformInteraction() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(Engine::EnumValueName(AnimationState::Play));
    if (SendGameCommand* command = OnStartCommand.Get()) command->Send();
    for (auto& ref : _goActivation)
        if (Engine::GameObject* go = ref.Get()) go->SetActive(true);
}
