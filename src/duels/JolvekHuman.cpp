/*
 * Runs a fighter's body and blows as two chains. InitHuman builds the health system, whose change
 * event runs UpdateHealth, and that refreshes the panel, the body size and the sideways offset in
 * turn. Fight only starts a clip; the blow stored beforehand in _damageHuman and _impactHuman
 * leaves later, when the clip's event leads to PunchWith. The rig may load after InitHuman, so the
 * first size and offset wait in WaitRig, and triggers or integers set while there is no animator
 * are dropped.
 */
#include "duels/JolvekHuman.h"

#include "duels/JolvoAnimationEventReceiver.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Wait.h"
#include "engine/tween/Tweens.h"
#include "runner/AnimationState.h"
#include "runner/AssGrow2.h"

namespace {

constexpr float WIN_TURN_SECONDS = 2.0f;
constexpr float SIZE_AT_ZERO = -2.0f;

}  // namespace

void JolvekHuman::Awake() {
    _animator = GetComponent<Engine::Animator>();
    _assGrow = GetComponent<AssGrow2>();
}

// Uses the same limit as Damage: at health 10 a damage of 10 kills and 9 does not. Before Init the
// health reads 0, so a damage of 0 already gives true.
bool JolvekHuman::IsCheckDead(int damage) const {
    return GetHealth() - float(damage) <= 0.0f;
}

void JolvekHuman::UpdateDamage(float damage, int impact) {
    _damageHuman = damage;
    _impactHuman = impact;
}

// Unlike UpdateDamage, which only stores, this also writes Hit_Num at once. UpdatePunchStaight
// writes the same parameter for a new punch, so the later of the two calls decides its value.
void JolvekHuman::UpdateImapct(int impact) {
    _impactHuman = impact;
    SetInteger("Hit_Num", impact);
}

void JolvekHuman::UpdatePunchStaight(int punchStraight) {
    _punchStraight = punchStraight;
    if (_isNewPunch) SetInteger("Hit_Num", punchStraight);
}

void JolvekHuman::UpdatePraise(int praise, std::string praiseText) {
    _praiseHuman = praise;
    _praiseText = std::move(praiseText);
}

void JolvekHuman::SetTrigger(const char* name) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

void JolvekHuman::SetInteger(const char* name, int value) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetInteger(name, value);
}

void JolvekHuman::RigChanged(const PlayerCharacterSkinSettings&, Engine::Transform&) {
    _rigLoaded = true;
}

void JolvekHuman::AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator& animator) {
    _animator = &animator;
    animator.GetGameObject().AddComponent<JolvoAnimationEventReceiver>().BindToJolvoHuman(this);
}

// palmTrigger is kept as a bare pointer until the delay has passed, so callers must pass text that
// lives at least that long.
void JolvekHuman::InitHuman(int health, float assGrow, FinishType finishType, float palmDelay,
                            const char* palmTrigger) {
    _maxHealth = health;
    _assGrowMax = assGrow;
    StartCoroutine(WaitRig());
    // The old subscriptions go before the assignment below destroys the health system they were
    // made on.
    _healthSubscriptions.Clear();
    _healthSystemHuman = std::make_unique<HealthSystem>(float(health), 0.0f, float(health));
    _healthSubscriptions += _healthSystemHuman->OnHealthChanged.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) { UpdateHealth(int(e.Health)); });
    _healthSubscriptions +=
        _healthSystemHuman->OnDead.Subscribe([this](HealthSystem&, const HealthSystem::EmptyEventArgs&) {
            _isDead = true;
            OnDead.Invoke();
        });
    if (finishType == FinishType::PalmFight)
        Engine::Timers::After(palmDelay, [this, palmTrigger] { SetTrigger(palmTrigger); },
                              {.scene = GetGameObject().GetScene(), .owner = this});
}

Engine::Routine JolvekHuman::WaitRig() {
    while (!_rigLoaded) co_await Engine::NextFrame();
    if (AssGrow2* grow = _assGrow.Get()) {
        grow->SetAssSize(_assGrowMax);
        grow->Switch(_assGrowMax, ::StateAssGrow::Up);
    }
    UpdateAssSize(_maxHealth);
    UpdatePosition(_maxHealth);
}

void JolvekHuman::Fight() {
    if (_isDead) return;
    // With _percentWakeHappy 30, a draw of 45 raises impact 0 to 1 and a draw of 30 leaves it. The
    // raised value stays in _impactHuman, so the blow that PunchWith sends carries it too.
    if (_impactHuman == 0 && _isNewPunch && Engine::Random::Shared().Range(0, 100) > _percentWakeHappy)
        _impactHuman = 1;
    if (_impactHuman == 1 && _isNewPunch) {
        SetInteger("Happy_Num", Engine::Random::Shared().Range(0, 3));
        SetTrigger("PunchHappy");
    } else {
        SetTrigger(Engine::EnumValueName(AnimationState::Punch));
    }
}

void JolvekHuman::PunchWith(int praise, const std::string& praiseText) {
    Engine::ParticleSystem* fx = _buttFX.Get();
    // An impact with no entry in _infoHuman leaves the effect's size and alpha as they were, but
    // it still plays.
    if (_impactHuman >= 0 && size_t(_impactHuman) < _infoHuman.size() && fx) {
        const InfoFxHuman& info = _infoHuman[size_t(_impactHuman)];
        fx->GetTransform().SetLocalScale({info.Size, info.Size, info.Size});
        if (auto* renderer = fx->GetComponent<Engine::ParticleSystemRenderer>()) {
            if (Engine::ParticleMaterial* material = renderer->Material()) {
                Engine::Color tint = material->GetColor("_TintColor");
                tint.a = info.Alpha;
                material->SetColor("_TintColor", tint);
            }
        }
    }
    if (VibrationConfig* config = _vibratePunch.Get()) config->Vibrate();
    if (fx) {
        fx->Stop();
        fx->Play();
    }
    OnAttack.Invoke(_damageHuman, _impactHuman, praise, praiseText);
}

void JolvekHuman::Damage(float damage, int impact) {
    if (_healthSystemHuman) {
        // The exact damage decides about death, but a survivor is charged whole points only: at
        // health 10, damage 9.6 is passed on as 9, while damage 10 goes to OnFullDamage and shows
        // FINAL_IMPACT.
        if (_healthSystemHuman->GetHealth() - damage <= 0.0f) {
            impact = FINAL_IMPACT;
            _healthSystemHuman->OnFullDamage();
        } else {
            _healthSystemHuman->Damage(float(int(damage)));
        }
    }
    SetInteger("Hit_Num", impact);
    SetTrigger("Hit");
}

void JolvekHuman::Win(Engine::VirtualCamera* virtualCamera) {
    SetTrigger("Win");
    float angle = 0.0f;
    if (virtualCamera) {
        Engine::Vector3 to = virtualCamera->GetTransform().Position() - GetTransform().Position();
        if (to.SqrMagnitude() > 0.0f)
            angle = Engine::Vector3::SignedAngle(Engine::Vector3::Forward(), to, Engine::Vector3::Up());
    }
    Engine::Tweens::LocalRotate(GetTransform(), {0.0f, angle, 0.0f}, WIN_TURN_SECONDS);
}

// Health 50 of 100 with _assGrowMax 30 gives 50 x 32 / 100 - 2 = 14; the zero check keeps the
// division defined.
float JolvekHuman::AssSizeOf(int health) const {
    if (_maxHealth == 0) return SIZE_AT_ZERO;
    return float(health) * (_assGrowMax - SIZE_AT_ZERO) / float(_maxHealth) + SIZE_AT_ZERO;
}

void JolvekHuman::UpdateHealth(int health) {
    UpdateHp();
    UpdateAssSize(health);
    UpdatePosition(health);
}

void JolvekHuman::UpdateAssSize(int health) {
    if (AssGrow2* grow = _assGrow.Get()) grow->SwitchFight(AssSizeOf(health));
}

void JolvekHuman::UpdatePosition(int health) {
    AssGrow2* grow = _assGrow.Get();
    // Stored even while an override is in force, so RemovePositionOverride can return to the
    // body's latest offset without working it out again.
    _distanceReserved = grow ? grow->AssLength(AssSizeOf(health)) : 0.0f;
    float distance = overrideDistance ? *overrideDistance : _distanceReserved;
    DoMove(_mirrorAssPosition ? -distance : distance);
}

void JolvekHuman::RemovePositionOverride() {
    overrideDistance.reset();
    DoMove(_mirrorAssPosition ? -_distanceReserved : _distanceReserved);
}

void JolvekHuman::DoMove(float targetValue) {
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(Move(targetValue));
}

Engine::Routine JolvekHuman::Move(float target) {
    Engine::Transform& transform = GetTransform();
    float start = transform.LocalPosition().x;
    float t = 0.0f;
    while (t < DURATION_MOVE) {
        Engine::Vector3 p = transform.LocalPosition();
        // The factor 2 is 1 / DURATION_MOVE, so the two must change together: from 0 to 4, x is 2
        // at t = 0.25.
        p.x = start + (target - start) * Engine::Mathf::Clamp(2.0f * t, 0.0f, 1.0f);
        transform.SetLocalPosition(p);
        t += Engine::Time::DeltaTime();
        co_await Engine::WaitForEndOfFrame();
    }
    // The loop can end before a step at full progress, so the exact target is set here.
    Engine::Vector3 p = transform.LocalPosition();
    p.x = target;
    transform.SetLocalPosition(p);
}
