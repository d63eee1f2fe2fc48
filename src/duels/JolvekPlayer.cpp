/*
 * Fills in the player's side of the shared fighter: the base does the health set-up, the strike
 * and the blow, while the panel calls, the opening trigger and the praise are chosen here.
 */
#include "duels/JolvekPlayer.h"

#include "duels/AnimationStateFight.h"
#include "duels/FightJolvekPanel.h"
#include "engine/scene/Timers.h"
#include "runner/AnimationState.h"

void JolvekPlayer::Init(int health, float assGrow, FinishType finishType) {
    InitHuman(health, assGrow, finishType, _durationIdleStart,
              Engine::EnumValueName(AnimationStateFight::IdleSlap));
}

void JolvekPlayer::UpdateHp() {
    // The cast drops the fraction, so health 7.9 shows as 7.
    if (FightJolvekPanel* panel = FightJolvekPanel::Instance()) panel->UpdatePlayerFightHp(int(GetHealth()));
}

void JolvekPlayer::UpdateStockDamage(int stockDamage) {
    if (FightJolvekPanel* panel = FightJolvekPanel::Instance()) panel->UpdatePlayerDamageFight(stockDamage);
}

void JolvekPlayer::JolvekFight() {
    Fight();
}

void JolvekPlayer::Punch() {
    PunchWith(_praiseHuman, _praiseText);
}

void JolvekPlayer::PunchPalm() {
    SetTrigger(Engine::EnumValueName(AnimationState::Jolvo));
}
