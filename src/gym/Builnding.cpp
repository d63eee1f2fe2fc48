/*
 * Turns a polled field into animator triggers and particles. Other code writes state, and Update
 * compares it with stateOld once a frame, so of several writes within one frame only the last
 * shows, and a write back to the shown value does nothing.
 */
#include "gym/Builnding.h"

#include "engine/scene/GameObject.h"

namespace Jolvek {

void Builnding::Start() {
    meshRenders.clear();
    for (Engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
        meshRenders.push_back(renderer);
    // Has to come before ApplyState, which switches this animator on again when the object starts
    // in Open, Ready or Busy.
    if (Engine::Animator* second = AnimBuilding.Get()) second->SetEnabled(false);
    ApplyState();
    stateOld = state;
}

void Builnding::Update() {
    if (state == stateOld) return;
    ApplyState();
    stateOld = state;
}

void Builnding::ApplyState() {
    Engine::Animator* looks = anim.Get();
    auto trigger = [looks](const char* name) {
        if (looks) looks->SetTrigger(name);
    };
    switch (state) {
        case State::Inactive:
            trigger(TRIGGER_INACTIVE);
            break;
        case State::Active:
            trigger(TRIGGER_ACTIVE);
            break;
        case State::Open:
            if (Engine::Animator* second = AnimBuilding.Get()) second->SetEnabled(true);
            trigger(TRIGGER_OPEN);
            if (Engine::ParticleSystem* fx = builndingFX.Get()) {
                fx->Clear();
                fx->Play();
            }
            break;
        // Shared looks: a change between Ready and Busy sets the same trigger again.
        case State::Ready:
        case State::Busy:
            if (Engine::Animator* second = AnimBuilding.Get()) second->SetEnabled(true);
            trigger(TRIGGER_READY);
            break;
    }
}

}  // namespace Jolvek
