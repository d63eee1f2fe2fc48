#pragma once
// The turn loop of a duel (a scene component), shared by the boss duel and the
// arena duel: the player's blow is scored by a control of the duel panel (the
// power gate or the aiming ring), the player's fighter strikes, the blow
// lands on the opponent, the opponent answers after a pause, its blow lands on
// the player, and after another pause the next player turn opens. Each duel
// gives its numbers through the virtual hooks (the player's blow from the
// control's value, the opponent's blow) and its ending (DuelWon, DuelLost);
// the pauses, the stage and the palm duel's timings are the core's. The boss duel listens to the control of
// its duel kind; the arena duel hooks and opens every control its panel has (BindEveryControl).
//
// The pauses between turns are one-shot timers named "DamageJolvek", all
// stopped when the duel ends; every timer callback first checks that the duel
// is not over, so a killing blow (which ends the duel inside the Damage call
// that delivers it) leaves nothing behind that acts. Writes the trace kind
// "duel".
#include <functional>
#include <string>
#include <vector>

#include "core/settings/FightJolvekSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "duels/FinishABObject.h"
#include "duels/FinishCameraController.h"
#include "duels/FinishCameraParamets.h"
#include "duels/FinishType.h"
#include "duels/JolvekHuman.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class AimController;
class FightGate;
class FightJolvekPanel;

class DuelCore : public Engine::Behaviour {
public:
    static constexpr const char* DAMAGE_TIMER = "DamageJolvek";
    static constexpr const char* FINISH_CAMERA_UPDATER = "FinishCamera";
    static constexpr int MAX_IMAPCT = 2;
    static constexpr float TIME_DURATION_FIGHT_ENEMY = 2.2f;
    static constexpr float TIME_DURATION_FIGHT_LONG_ENEMY = 2.5f;

    // Set in the scene.
    Engine::Ref<JolvekHuman> _jolvekPlayer, _jolvekEnemy;
    FinishType _finishType = FinishType::AssFight;
    // The duel camera that travels between the fight points, and what it looks at on each side's turn.
    Engine::Ref<Engine::VirtualCamera> _finishMoveCamera;
    Engine::Ref<Engine::Transform> _fightPointPlayer, _fightPointEnemy;
    // The pauses after the player's landed blow (light, strong); a palm duel sets its own (UsePalmTimings).
    float TIME_DURATION_FIGHT = 0.8f;
    float TIME_DURATION_FIGHT_LONG = 0.8f;
    // Delays of the end events after the final blow.
    float _timeDurationFinishGame = 0.5f;
    float _timeDurationLoseGame = 1.8f;
    // The palm duel's timings.
    SettingsAssetRef<Jolvek::FightJolvekSettings> _dataFight;
    // The framing once the duel is decided (the opponent won, the player won).
    FinishCameraParamets _finishCameraParametsEnemy, _finishCameraParametsPlayer;
    // The scenery variants; the boss-end number picks one.
    std::vector<FinishABObject> _finishAb;
    Engine::Ref<FinishCameraController> _finishCameraController;

    bool IsComplete() const { return _isComplete; }
    bool IsPlayerFight() const { return _isPlayerFight; }
    bool IsPalm() const { return _finishType == FinishType::PalmFight; }
    FightGate* GetFightGate() const { return _fightGate.Get(); }
    AimController* GetAimGate() const { return _fightAimGate.Get(); }

    // The control's value: the player's blow.
    void StopGate(float damage, int impact, int straightInpact, int praise, std::string praiseText);
    // The scenery variant of the boss-end number (variant 0 when it is out of range).
    void VisualFinish();

    void OnDestroy() override;

protected:
    // Sets a fighter up and listens to its blow and its death.
    void InitFighter(JolvekHuman& fighter, int health, float assGrow);
    // Takes the controls from the panel and listens to the duel kind's one.
    void BindControls(FightJolvekPanel& panel);
    // Takes the controls from the panel, gives the gate the player's base
    // damage and listens to every control there is; each player turn opens them all.
    void BindEveryControl(FightJolvekPanel& panel, float gateDamage);
    // The palm duel's pauses after the player's landed blow.
    void UsePalmTimings();
    // Seconds from the player's landed blow to the opponent's answer.
    float PlayerLandedPause(int impact) const;
    // Seconds from the opponent's landed blow to the next player turn (2.2 or 2.5 s in a palm duel).
    float EnemyLandedPause(int impact) const;
    // Opens the control for the player's turn.
    void ToActivFightPlayer();
    // Flips the turn and turns the duel camera to the side whose turn it is.
    void ToJolvekNext();
    void FightEnd();
    // A pause of the turn loop (named "DamageJolvek"); nothing once the duel is over.
    void AfterTurn(float seconds, std::function<void()> action);
    // Any other duel timer; nothing once the duel is over.
    void After(float seconds, std::function<void()> action);
    // Eases the finish camera's recomposer toward the framing every frame, as long as the scene lives.
    void MoveFinishCamera(Engine::VirtualCamera* camera, const FinishCameraParamets& target);
    void TraceDuel(const char* event, const char* side, float damage, int impact);
    const Jolvek::FightJolvekSettings& DataFight() const;
    // The winner's pose: at once in a butt duel, in a palm duel after the
    // settings' delay for the winner's last impact.
    void WinnerPose(bool playerWon);
    // A palm duel's slap of the fighter whose blow has just landed, after the
    // settings' delay for the blow's impact; nothing once the duel is over.
    void PalmAnswer(bool player, int impact);

    // The hooks of a duel kind.
    // The player's blow from the control's value: stores its praise on the player and gives its damage.
    virtual float PlayerBlow(float damage, int impact, int straightInpact, int praise,
                             const std::string& praiseText) = 0;
    // The opponent's answer: stores its blow (UpdateDamage, its praise) on the opponent.
    virtual void EnemyBlow() = 0;
    virtual void DuelWon() = 0;
    virtual void DuelLost() = 0;
    // The finish virtual camera (the winner turns to it; it looks at the side whose turn it is).
    Engine::VirtualCamera* FinishVirtualCamera() const;
    // Steps of a duel kind around the turn loop: just before the player's blow
    // hits the opponent, just before the opponent's blow hits the player, after
    // the opponent's blow is stored (before it strikes), and when the next
    // player turn opens.
    virtual void OnPlayerLanded(int impact) { (void)impact; }
    // The player's fighter is about to strike (its blow and impact are stored).
    virtual void OnPlayerStrike(int straightInpact) { (void)straightInpact; }
    virtual void OnEnemyLanded(int impact) { (void)impact; }
    virtual void OnEnemyAnswer() {}
    virtual void OnNextPlayerTurn() {}

    bool _isComplete = false;
    bool _isPlayerFight = true;
    Engine::Ref<FightGate> _fightGate;
    Engine::Ref<AimController> _fightAimGate;

private:
    void AttackPlayer(float damage, int impact, int praise, std::string praiseText);
    void AttackEnemy(float damage, int impact, int praise, std::string praiseText);
    void DamagePlayer(float damage, int impact);
    void DeadPlayer();
    void DeadEnemy();
    void EnemyAnswer();

    // A blow of the player is under way: a further control value is ignored until the next turn.
    bool _playerBlowPending = false;
    bool _everyControl = false;
    Engine::Subscriptions _stopGate;
    Jolvek::FightJolvekSettings _fallbackDataFight;
    Engine::Subscriptions _fighterSubscriptions;
};
