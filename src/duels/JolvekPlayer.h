#pragma once
// The player's duel fighter: strikes at once when ordered, passes its stored
// praise with its blow and shows its health and stock damage on the player's
// side of the duel panel. In a palm duel it takes the opening pose "IdleSlap"
// _durationIdleStart seconds after Init.
#include "duels/JolvekHuman.h"

class JolvekPlayer : public JolvekHuman {
public:
    float _durationIdleStart = 0.0f;

    void Init(int health, float assGrow, FinishType finishType) override;
    void UpdateHp() override;
    void UpdateStockDamage(int stockDamage) override;
    void JolvekFight() override;
    void Punch() override;
    void PunchPalm() override;
};
