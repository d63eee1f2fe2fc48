#pragma once
// The base of the two duel fighters (a scene component), JolvekPlayer and
// JolvekEnemy. A duel system sets a fighter up (Init: health and the body size
// at full health), stores each blow (UpdateDamage, UpdatePraise, UpdateImapct)
// and orders the strike (JolvekFight); the fighter plays it, and when the
// skin's clip reaches the contact (the animation event "Punch") raises
// OnAttack with the blow, on which the system calls Damage on the other
// fighter. The fighter keeps its bounded health, shows it on the duel panel,
// turns it into a body size (AssGrow2) and slides sideways as the body grows
// or shrinks. A killing blow raises OnDead inside Damage; a dead fighter
// ignores orders to strike.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "core/util/HealthSystem.h"
#include "duels/FinishType.h"
#include "duels/InfoFxHuman.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class AssGrow2;

namespace Engine {
class VirtualCamera;
}

class JolvekHuman : public Engine::Behaviour, public ITriggeredBySkinChange {
public:
    static constexpr int FINAL_IMPACT = 2;
    static constexpr float DURATION_MOVE = 0.5f;

    // This fighter's blow lands: damage, impact, praise (1 earns a praise) and the praise text.
    Engine::Event<float, int, int, std::string> OnAttack;
    // The health reached its minimum through a killing blow.
    Engine::Event<> OnDead;

    // When set, the sideways offset used instead of the one of the body size.
    std::optional<float> overrideDistance;

    // Set in the scene.
    std::vector<InfoFxHuman> _infoHuman;
    int _fightPoint = 0;
    Engine::Ref<Engine::ParticleSystem> _buttFX;
    SettingsAssetRef<VibrationConfig> _vibratePunch;
    int _percentWakeHappy = 0;
    bool _isNewPunch = false;
    bool _mirrorAssPosition = false;

    int ImpactHuman() const { return _impactHuman; }
    void SetImpactHuman(int impact) { _impactHuman = impact; }
    bool IsDead() const { return _isDead; }
    float AssGrowMax() const { return _assGrowMax; }
    // The current health (0 before Init).
    float GetHealth() const { return _healthSystemHuman ? _healthSystemHuman->GetHealth() : 0.0f; }
    int PraiseHuman() const { return _praiseHuman; }
    const std::string& PraiseText() const { return _praiseText; }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    virtual float GetMaxHP() const { return float(_maxHealth); }
    virtual float GetDamage() const { return _damageHuman; }
    virtual int GetFightPoint() const { return _fightPoint; }
    // True when the current health minus the damage is 0 or less.
    virtual bool IsCheckDead(int damage) const;
    virtual void Init(int health, float assGrow, FinishType finishType) = 0;
    // Shows the current health, truncated, on the duel panel.
    virtual void UpdateHp() = 0;
    // Shows the fighter's base damage on the duel panel.
    virtual void UpdateStockDamage(int stockDamage) = 0;
    virtual void UpdateDamage(float damage, int impact);
    virtual void UpdateImapct(int impact);
    virtual void UpdatePunchStaight(int punchStraight);
    virtual void UpdatePraise(int praise, std::string praiseText);
    virtual void Win(Engine::VirtualCamera* virtualCamera);
    virtual void Damage(float damage, int impact);
    virtual void JolvekFight() = 0;
    virtual void Punch() = 0;
    virtual void PunchPalm() = 0;
    virtual void DoMove(float targetValue);
    virtual void UpdateHealth(int health);
    virtual void UpdateAssSize(int health);
    virtual void UpdatePosition(int health);
    virtual void RemovePositionOverride();

    // The body size of a health: 0.._maxHealth mapped onto -2.._assGrowMax (-2 for a zero maximum).
    float AssSizeOf(int health) const;

    // The skin's rig has loaded (the set-up's body size waits for it); its
    // animator becomes this fighter's, with an event receiver bound to it.
    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, Engine::Animator& animator) override;
    void SkinChanged() override {}

    void Awake() override;

protected:
    // Init, with the palm duel's opening trigger after the delay.
    void InitHuman(int health, float assGrow, FinishType finishType, float palmDelay,
                   const char* palmTrigger);
    // The order to strike, without the enemy's delay.
    void Fight();
    // The blow lands: effect, haptic, OnAttack with this praise.
    void PunchWith(int praise, const std::string& praiseText);
    void SetTrigger(const char* name);
    void SetInteger(const char* name, int value);

    int _maxHealth = 0;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<AssGrow2> _assGrow;
    std::unique_ptr<HealthSystem> _healthSystemHuman;
    float _damageHuman = 0.0f;
    int _impactHuman = 0;
    int _punchStraight = 0;
    int _praiseHuman = 0;
    std::string _praiseText;
    bool _isDead = false;
    float _assGrowMax = 30.0f;
    float _distanceReserved = 0.0f;
    bool _rigLoaded = false;

private:
    Engine::Routine WaitRig();
    Engine::Routine Move(float target);
    Engine::Subscriptions _healthSubscriptions;
};
