#pragma once
// The duel panel (a scene component on the duel's screen): both fighters'
// portraits, the opponent's name, the health bars and labels, the stock
// damage labels, and the two controls that score the player's blow (the
// power gate and the aiming ring). Instance is the newest panel, cleared when
// it is destroyed.
//
// A health bar's full value is the first health it is shown; later values are
// shown as a share of it, the fill eased over DURATION_FILL_AMOUNT seconds of
// game time (a full value of 0 shows an empty bar).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"

class FightGate;
class AimController;

class FightJolvekPanel : public Engine::Behaviour {
public:
    static constexpr const char* BattleName = "BATTLE_INFO";
    static constexpr float DURATION_FILL_AMOUNT = 0.7f;

    static FightJolvekPanel* Instance() { return s_instance.Get(); }

    // Set in the scene.
    std::shared_ptr<const PlayerCharactersAllSkinsSettings> _skinsSettings;
    Engine::Ref<Engine::Text> _playerHp, _enemyHp, _playerDamage, _enemyDamage, _enemyName;
    Engine::Ref<Engine::Image> _slicedFaildeImagePlayer, _slicedFaildeImageEnemy;
    Engine::Ref<FightGate> _fightGate;
    Engine::Ref<AimController> _aimController;
    Engine::Ref<Engine::Image> _portraitPlayer, _portraitEnemy;
    std::vector<std::string> _namesEnemy;
    bool isMiniGame = false;

    FightGate* GetFightGate() const { return _fightGate.Get(); }
    AimController* GetAimGate() const { return _aimController.Get(); }
    // The enemy bar's full value, truncated.
    int GetXpEnemy() const { return int(_enemy.max); }
    float MaxHpEnemy() const { return _enemy.max; }
    float MaxHpPlayer() const { return _player.max; }

    void UpdatePlayerFightHp(int health);
    void UpdateEnemyFightHp(int health);
    void UpdatePlayerDamageFight(int damage);
    void UpdateEnemyDamageFight(int damage);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Bar {
        float max = 0.0f;
        bool isUpdated = false;
        Engine::RoutineHandle fill;
    };
    void UpdateFightHp(Bar& bar, Engine::Image* image, Engine::Text* label, int health);
    Engine::Routine FillAmount(Engine::Ref<Engine::Image> image, float target);
    void ShowPortrait(Engine::Ref<Engine::Image> image, const std::string& skinId);
    void UpdatePortraitPlayer();

    static inline Engine::Ref<FightJolvekPanel> s_instance;

    Bar _player, _enemy;
    Engine::Subscription _selectedSkinChanged;
};
