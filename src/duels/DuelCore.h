#pragma once
// The turn loop of a duel (a scene component), shared by the boss duel and the
// arena duel: the player's blow is scored by a control of the duel panel (the
// power gate or the aiming ring), the player's fighter strikes, the blow
// lands on the opponent, the opponent answers after a pause, its blow lands on
// the player, and after another pause the next player turn opens. Each duel
// gives its numbers through the virtual hooks (the player's blow from the
// control's value, the opponent's blow, the pauses) and its ending (DuelWon,
// DuelLost).
//
// The pauses between turns are one-shot timers named "DamageJolvek", all
// stopped when the duel ends; every timer callback first checks that the duel
// is not over, so a killing blow (which ends the duel inside the Damage call
// that delivers it) leaves nothing behind that acts. Writes the trace kind
// "duel".
#include <functional>
#include <string>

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
struct FinishCameraParamets;

class DuelCore : public Engine::Behaviour {
public:
    static constexpr const char* DAMAGE_TIMER = "DamageJolvek";
    static constexpr const char* FINISH_CAMERA_UPDATER = "FinishCamera";
    static constexpr int MAX_IMAPCT = 2;

    // Set in the scene.
    Engine::Ref<JolvekHuman> _jolvekPlayer, _jolvekEnemy;
    FinishType _finishType = FinishType::AssFight;
    // The duel camera that travels between the fight points, and what it looks at on each side's turn.
    Engine::Ref<Engine::VirtualCamera> _finishMoveCamera;
    Engine::Ref<Engine::Transform> _fightPointPlayer, _fightPointEnemy;

    bool IsComplete() const { return _isComplete; }
    bool IsPlayerFight() const { return _isPlayerFight; }
    bool IsPalm() const { return _finishType == FinishType::PalmFight; }
    FightGate* GetFightGate() const { return _fightGate.Get(); }
    AimController* GetAimGate() const { return _fightAimGate.Get(); }

    // The control's value: the player's blow.
    void StopGate(float damage, int impact, int straightInpact, int praise, std::string praiseText);

    void OnDestroy() override;

protected:
    // Sets a fighter up and listens to its blow and its death.
    void InitFighter(JolvekHuman& fighter, int health, float assGrow);
    // Takes the controls from the panel and listens to the duel kind's one.
    void BindControls(FightJolvekPanel& panel);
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

    // The hooks of a duel kind.
    // The player's blow from the control's value: stores its praise on the player and gives its damage.
    virtual float PlayerBlow(float damage, int impact, int straightInpact, int praise,
                             const std::string& praiseText) = 0;
    // The opponent's answer: stores its blow (UpdateDamage, its praise) on the opponent.
    virtual void EnemyBlow() = 0;
    // Seconds from the player's landed blow to the opponent's answer.
    virtual float PlayerLandedPause(int impact) const = 0;
    // Seconds from the opponent's landed blow to the next player turn.
    virtual float EnemyLandedPause(int impact) const = 0;
    virtual void DuelWon() = 0;
    virtual void DuelLost() = 0;
    // The finish virtual camera (the winner turns to it; it looks at the side whose turn it is).
    virtual Engine::VirtualCamera* FinishVirtualCamera() const { return nullptr; }
    // Steps of a duel kind around the turn loop: just before the player's blow
    // hits the opponent, just before the opponent's blow hits the player, after
    // the opponent's blow is stored (before it strikes), and when the next
    // player turn opens.
    virtual void OnPlayerLanded(int impact) { (void)impact; }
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
    Engine::Subscription _stopGate;
    Engine::Subscriptions _fighterSubscriptions;
};
