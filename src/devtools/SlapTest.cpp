/*
 * Drives two animators with timed triggers sent from coroutines. Start runs Stance once, and a
 * press of A runs Exchange, which takes its side from the parity of n. n advances only when an
 * exchange ends.
 */
#include "devtools/SlapTest.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

void SlapTest::Trigger(const Engine::Ref<Engine::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void SlapTest::Start() {
    StartCoroutine(Stance());
}

Engine::Routine SlapTest::Stance() {
    co_await Engine::WaitForSeconds(0.5f);
    Trigger(aninmLeft, "IdleSlap");
    co_await Engine::WaitForSeconds(0.5f);
    Trigger(aninmRight, "Jolvo");
}

void SlapTest::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::A)) return;
    // Both animators get the hit kind, since either one can be the target.
    for (auto* animator : {aninmLeft.Get(), aninmRight.Get()})
        if (animator) animator->SetInteger("Hit_Num", hit_Num);
    StartCoroutine(Exchange(n % 2 == 0));
}

Engine::Routine SlapTest::Exchange(bool leftPunches) {
    const auto& puncher = leftPunches ? aninmLeft : aninmRight;
    const auto& target = leftPunches ? aninmRight : aninmLeft;
    const auto& hand = leftPunches ? handLeft : handRight;
    Trigger(puncher, "Punch");
    // The hit comes about 0.73 s after the punch, the target recovers 1.7 s later and the puncher
    // 0.3 s after that, about 2.73 s in all.
    co_await Engine::WaitForSeconds(0.73333335f);
    Trigger(target, "Hit");
    if (slap_FX) {
        if (hand) slap_FX->GetGameObject().GetTransform().SetPosition(hand->Position());
        slap_FX->Clear();
        slap_FX->Play();
    }
    co_await Engine::WaitForSeconds(1.7f);
    Trigger(target, "JolvoToIdleSlap");
    co_await Engine::WaitForSeconds(0.3f);
    Trigger(puncher, "Jolvo");
    n += 1;
}
