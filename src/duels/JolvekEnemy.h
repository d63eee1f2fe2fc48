#pragma once
// The opponent of a duel: strikes _timeDurationFightEnemy seconds after the
// order, passes praise 1 with its stored text only with the new punch (else 0
// and no text), and shows its health and stock damage on the opponent's side
// of the duel panel. Its skin: in the arena (IsSelectedSkin) the battle
// record's; in a boss duel the entry of _skinsIds at Saves.EnemySkinValue
// (modulo their count), written to Saves.EnemySkinSetup, so the bosses follow
// the list as duels are won. In a palm duel it sets Jolvo _durationPalmStart
// seconds after Init.
#include <string>
#include <vector>

#include "duels/JolvekHuman.h"
#include "engine/scene/Ref.h"
#include "runner/skins/CharacterSkinController.h"

class JolvekEnemy : public JolvekHuman {
public:
    static constexpr const char* BattleName = "BATTLE_INFO";

    bool IsSelectedSkin = false;
    Engine::Ref<CharacterSkinController> _skinController;
    std::vector<std::string> _skinsIds;
    float _timeDurationFightEnemy = 1.0f;
    float _durationPalmStart = 0.0f;

    void LoadSkin(const std::string& id, bool immediate);
    // The boss duel's skin (nothing, with a warning, for an empty list).
    void SelectSkinForFinish();

    void Init(int health, float assGrow, FinishType finishType) override;
    void UpdateHp() override;
    void UpdateStockDamage(int stockDamage) override;
    void JolvekFight() override;
    void Punch() override;
    void PunchPalm() override;

    void Start() override;
};
