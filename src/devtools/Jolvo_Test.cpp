/*
 * An instance acts when its id equals the parity of its own press count, which advances on each
 * press.
 */
#include "devtools/Jolvo_Test.h"

#include "duels/JolvekHuman.h"
#include "engine/input/Input.h"

void Jolvo_Test::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::A)) return;
    if (id == n % 2) {
        if (thisAnimator) thisAnimator->SetTrigger("Punch");
        // k starts at -1, so successive punches give 0, 1, 2 and then 0 again.
        k = (k + 1) % 3;
    }
    n += 1;
}

void Jolvo_Test::Punch() {
    if (GetComponent<JolvekHuman>() || !enemyAnimator) return;
    enemyAnimator->SetInteger("Hit_Num", k);
    enemyAnimator->SetTrigger("Hit");
}
