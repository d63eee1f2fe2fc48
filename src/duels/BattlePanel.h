#pragma once
// The arena's battle card in the gym (a scene component): shown while the gym
// player stands in the arena zone's trigger. Each showing picks the battle of
// Saves.BattleSceneLoad from _battleInfoSceneList (an index beyond the list
// falls back to battle 0 and is saved as 0) and rolls a new opponent (name,
// skin, damage, health). With enough energy it shows both sides, the cost and
// the difficulty and saves the battle as "BATTLE_INFO"; otherwise it counts
// down to enough energy and offers a rewarded video that restores the missing
// energy.
//
// Starting (OpenMiniGame) spends the energy once however often it is pressed,
// only with the card shown and enough energy, and only once the battle is
// saved: a battle that cannot be saved is not started (logged). It then
// unloads the gym scene and loads the battle's arena scene by build index.
// A rewarded video that pays after the card was closed or destroyed does
// nothing. An empty battle list shows nothing (logged).
#include <memory>
#include <string>
#include <vector>

#include "core/flow/LoadAsyncScene.h"
#include "duels/BattleInfoScene.h"
#include "engine/anim/Animator.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class EnergyCounter;
class SkinChangeFight;

class BattlePanel : public Engine::Behaviour {
public:
    static constexpr const char* BattleName = "BATTLE_INFO";
    static constexpr const char* REWARDED_PLACEMENT = "meta_energy_restore";
    static constexpr const char* STATE_NONE = "None";
    static constexpr const char* STATE_SHOW = "Show";
    static constexpr const char* STATE_HIDE = "Hide";

    enum class Difficulty { Easy, Normal, Hard };

    // Set in the scene.
    Engine::Ref<MyUtilites::LoadAsyncScene> _loadAsyncScene;
    Engine::Ref<EnergyCounter> _energyCounter;
    Engine::Ref<Engine::Animator> _assistanceAnimator;
    Engine::Ref<Engine::Button> _btnHireNow, _btnHireNowAds;
    Engine::Ref<Engine::Text> _textBattleName;
    std::vector<BattleInfoScene> _battleInfoSceneList;
    Engine::Ref<SkinChangeFight> _enemySkin, _playerSkin;
    int _scene = 2;
    Engine::Ref<Engine::GameObject> _panelBattleInfo, _panelNotEnough;
    Engine::Ref<Engine::Text> _nameEnemy, _textDamagePlayer, _textHealthPlayer, _textDamageEnemy,
        _textHealthEnemy, _textDifficulty, _textEnergyStart;
    Engine::Ref<Engine::Text> _textRestoreTime, _textMissingEnergy;
    Engine::LocalizedString _localizedEasy, _localizedNormal, _localizedHard;
    Engine::LocalizedString _localizedEnergy;  // one placeholder: the missing energy

    const std::string& CurretnState() const { return curretnState; }
    bool IsShow() const { return _isShow; }
    // The battle on the card (empty before the first showing).
    const BattleInfoScene& CurrentBattleInfo() const { return _currentBattleInfo; }
    bool IsBattleView() const { return _hasBattle && !_isNotEnough; }

    void OpenPanel();
    void ClosePanel();
    // Starts the battle (the card's start button).
    void OpenMiniGame();
    // Restores the missing energy for a rewarded video (the card's video button).
    void RestoreEnergyAds();

    // The difficulty of an opponent with enemyHealth against the player's playerHealth.
    static Difficulty DifficultyOf(int enemyHealth, int playerHealth, float percentMedium, float percentHard);
    // "m:ss" of the remaining seconds (below 0 shows 0:00).
    static std::string FormatRestoreTime(float remaining);

    void Update() override;

private:
    void CheckEnergy();
    void RestoreEnergy();
    void InitBattleInfo();
    void SetTrigger(const char* name);
    Engine::Routine UnloadScene();

    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;
    std::string curretnState = STATE_NONE;
    BattleInfoScene _currentBattleInfo;
    float _durationRestoreEnergy = 0.0f;
    float _timeRestore = 0.0f;
    bool _isShow = false;
    bool _hasBattle = false;
    bool _isNotEnough = false;
    bool _battleSaved = false;
    bool _isStarting = false;
};
