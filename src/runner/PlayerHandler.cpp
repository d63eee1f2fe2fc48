/*
 * Connects the character's contacts, health and states. CreatePlayer builds the object and calls
 * Setup, which wires the health events the rest relies on. A contact asks the object's contracts,
 * which either call back into this class or return an answer that is turned into an event. Health
 * changes come back through OnHealthChanged, which asks the remembered obstacle again and resizes
 * the body in the direction held in _stateAssGrow. Contracts and listeners may destroy objects, so
 * Ref handles are checked again after such calls.
 */
#include "runner/PlayerHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/flow/GameAssets.h"
#include "core/flow/GameEvents.h"
#include "core/util/Console.h"
#include "engine/anim/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/AssGrow2.h"
#include "runner/BaseState.h"
#include "runner/InventoryEat.h"
#include "runner/PlayerAnimations.h"
#include "runner/PlayerFx.h"
#include "runner/PlayerSystem.h"
#include "runner/VibroPlayer.h"
#include "runner/obstacles/BeamFall.h"
#include "runner/obstacles/ContactResult.h"
#include "runner/obstacles/IEnemy.h"
#include "runner/obstacles/IFinish.h"
#include "runner/obstacles/IJumping.h"
#include "runner/obstacles/IObstacle.h"
#include "runner/obstacles/IPositiveObstacle.h"
#include "runner/obstacles/ISneak.h"
#include "runner/obstacles/ISubjects.h"
#include "runner/obstacles/IWall.h"

namespace {

// The power gate's bonus never lowers the maximum below this.
constexpr float FINISH_BONUS_MAX_HEALTH = 37.0f;

// For contracts that give no result. It is called before the contract's own method, while the
// object is still there to be named.
void TraceContact(const char* contract, const Engine::GameObject& object) {
    Engine::Trace::Write("contact", {{"contract", contract}, {"object", object.Name()}});
}

// The line of a contract that answers with a result, written after its call.
void TraceContact(const char* contract, const std::string& object, ContactResult result, bool again = false) {
    Engine::Trace::Fields fields = {
        {"contract", contract}, {"object", object}, {"result", std::string(ContactResultName(result))}};
    // The field is written only for a re-impact, so a first contact's line does not carry it at
    // all.
    if (again) fields["again"] = true;
    Engine::Trace::Write("contact", std::move(fields));
}

// What a contract's component says of its last call; `fallback` when it names nothing.
ContactResult ResultOf(const Engine::Ref<Engine::Component>& component, ContactResult fallback) {
    // A component that is gone gives a null pointer, the cast then yields null, and the fallback
    // is used.
    if (const auto* named = dynamic_cast<const IContactResult*>(component.Get()))
        return named->LastContactResult();
    return fallback;
}

}  // namespace

PlayerHandler* PlayerHandler::CreatePlayer(Engine::Vector2 healths, PlayerSystem* playerSystem,
                                           Engine::Transform* spawnPoint) {
    GameAssets* assets = GameAssets::Instance();
    if (!assets) {
        Engine::Log::Error("PlayerHandler: no GameAssets in the loaded scenes; no player created");
        return nullptr;
    }
    Engine::Vector3 position = spawnPoint ? spawnPoint->Position() : Engine::Vector3::Zero();
    Engine::GameObject* go =
        Engine::Instantiate(assets->PfPlayerTransform.Address(), position, Engine::Quaternion::Identity());
    if (!go) return nullptr;
    auto* handler = go->GetComponentInChildren<PlayerHandler>(true);
    if (!handler) {
        Engine::Log::Errorf("PlayerHandler: the player template '{}' holds no PlayerHandler",
                            assets->PfPlayerTransform.Address());
        return nullptr;
    }
    // The handler takes ownership of the health system. Healths of (120.9, 5.7) become a maximum
    // of 120 and a minimum of 5.
    handler->Setup(std::make_unique<HealthSystem>(std::trunc(healths.x), std::trunc(healths.y), 0.0f),
                   playerSystem);
    return handler;
}

void PlayerHandler::Setup(std::unique_ptr<HealthSystem> healthSystem, PlayerSystem* playerSystem) {
    // Cleared first so that a second Setup neither doubles the GameEvents handlers nor leaves
    // subscriptions to the health system about to be replaced.
    _subscriptions.Clear();
    _healthSystem = std::move(healthSystem);
    _playerSystem = playerSystem;
    _collider = GetComponentInChildren<Engine::CapsuleCollider>(true);
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _inventoryEat = GetComponent<InventoryEat>();
    _playerFx = GetComponent<PlayerFx>();
    _vibroPlayer = GetComponent<VibroPlayer>();
    _assGrow = GetComponentInChildren<AssGrow2>(true);
    _beamFall = GetComponentInChildren<::BeamFall>(true);
    // The finish's bonus taps grow the body.
    _subscriptions += GameEvents::OnFinishBonusAssTap.Subscribe(
        [this](int health, int praise) { FinishBonusAssTap(health, praise); });
    _subscriptions += GameEvents::OnGameCollectShow.Subscribe(
        [this](ActiveObject collectable) { OnGameCollectShow(collectable); });
    _subscriptions += GameEvents::OnGameCollectHide.Subscribe([this] { OnGameCollectHide(); });
    // Without a health system the game events above stay connected; only the size and death
    // reactions are missing.
    if (!_healthSystem) return;
    _subscriptions += _healthSystem->OnHealthChanged.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) { OnHealthChanged(e.Health); });
    _subscriptions += _healthSystem->OnDead.Subscribe(
        [this](HealthSystem&, const HealthSystem::EmptyEventArgs&) { OnDead(); });
}

void PlayerHandler::OnDestroy() {
    // The GameEvents sources do not belong to this character and the callbacks capture `this`, so
    // they must be disconnected before it goes.
    _subscriptions.Clear();
}

float PlayerHandler::GetWeight() const {
    return _healthSystem ? _healthSystem->GetHealth() : 0.0f;
}

int PlayerHandler::Weight() const {
    // Drops the fraction, so a health of 12.9 weighs 12.
    return int(std::trunc(GetWeight()));
}

bool PlayerHandler::IsAnimatorReady() const {
    // When the animations component is set its answer is final; the children are searched only
    // without it.
    if (PlayerAnimations* animations = _playerAnimations.Get()) return animations->IsAnimatorReady();
    for (auto* animator : GetGameObject().GetComponentsInChildren<Engine::Animator>(true))
        if (animator->HasController()) return true;
    return false;
}

void PlayerHandler::HealthUpate(int amount) {
    if (_healthSystem) {
        if (amount < 0) {
            // The direction is stored before the health moves because OnHealthChanged passes it on
            // to the body. An amount of -3 stores Down and calls Damage(3).
            _stateAssGrow = ::StateAssGrow::Down;
            _healthSystem->Damage(float(-amount));
        } else {
            _stateAssGrow = ::StateAssGrow::Up;
            _healthSystem->Heal(float(amount));
        }
    }
    // Listeners receive the amount asked for, not the change the health made of it, and they are
    // told even when there is no health system.
    if (OnHealthChange.HasHandlers()) OnHealthChange.Invoke(*this, amount);
}

void PlayerHandler::DamagePlayer(int damage) {
    // Takes the loss as a positive number, unlike HealthUpate, and does not raise OnHealthChange.
    _stateAssGrow = ::StateAssGrow::Down;
    if (_healthSystem) _healthSystem->Damage(float(damage));
}

void PlayerHandler::RaisePunch(Engine::Vector3 direction, ::TypeFightAss type, bool isDead, float duration,
                               bool isFinish, bool ass) {
    // `ass` only picks which of the two events is raised; the arguments are filled in the same way
    // for both.
    auto& event = ass ? OnPunchAss : OnPunch;
    if (!event.HasHandlers()) return;
    EnemyEventArgs args;
    args.PunchDirection = direction;
    args.TypeFightAss = type;
    args.IsDead = isDead;
    args.TimeDuration = duration;
    args.IsFinish = isFinish;
    event.Invoke(*this, args);
}

void PlayerHandler::PunchPlayer(Engine::Vector3 direction) {
    RaisePunch(direction, ::TypeFightAss::Well, false, 0.0f, false, false);
}

void PlayerHandler::AlternativeFinish(float percentSlow) {
    // Set before the listener check, so the finish counts even when nobody listens. From then on a
    // deadly obstacle no longer raises the death punch.
    _isFinish = true;
    if (!OnAlternativeFinish.HasHandlers()) return;
    FinishMoveArgs args;
    args.PercentSlow = percentSlow;
    OnAlternativeFinish.Invoke(*this, args);
}

void PlayerHandler::JumpAcrossObstacle(Engine::Transform* destination, Engine::Transform* height, float force,
                                       JumpView view) {
    if (!OnJumpPlayer.HasHandlers()) return;
    JumpEventArgs args;
    args.Destination = destination;
    args.HeightJump = height;
    args.ForceJump = force;
    args.JumpViewPlayer = view;
    OnJumpPlayer.Invoke(*this, args);
}

void PlayerHandler::SneakObstacle(float speedForward, float speedSide, const InfoSneak& info) {
    if (!OnSneakPlayer.HasHandlers()) return;
    SneakEventArgs args;
    args.SpeedForward = speedForward;
    args.SpeedSide = speedSide;
    args.InfSneak = info;
    OnSneakPlayer.Invoke(*this, args);
}

void PlayerHandler::ToNotSneak() {
    OnNotSneakPlayer.Invoke(*this);
}

void PlayerHandler::FinishBonusAssTap(int health, int praise) {
    // The curve is replaced before Heal below, whose health change resizes the body.
    if (AssGrow2* grow = _assGrow.Get()) grow->ReplaceFinishCurveGrow();
    // The maximum is settled before the heal. Health 35 plus 4 passes a maximum of 36, which
    // becomes 37; health 48 plus 4 passes a maximum of 50, which stays 50.
    if (_healthSystem) {
        // The bonus may pass the maximum; it is raised to 37 then, never lowered.
        if (_healthSystem->GetHealth() + float(health) > _healthSystem->GetMaxHealth())
            _healthSystem->SeetMax(std::max(FINISH_BONUS_MAX_HEALTH, _healthSystem->GetMaxHealth()));
    }
    if (praise == 1) OnPraisePlayer.Invoke(*this);
    if (_healthSystem) _healthSystem->Heal(float(health));
    if (PlayerFx* fx = _playerFx.Get()) {
        // The weight is read after the heal, so the effect is sized with the bonus included.
        fx->ResizeButtFX(Weight());
        fx->PlayFX();
    }
    if (VibroPlayer* vibro = _vibroPlayer.Get()) vibro->PlayVibrationFinish();
}

void PlayerHandler::OnGameCollectShow(ActiveObject collectable) {
    if (WorldCollectComponent* collect = _collectComponent.Get()) {
        // Filled while the hint may still be hidden, so that it appears with the new content.
        collect->Handle(collectable);
        collect->GetGameObject().SetActive(true);
    }
}

void PlayerHandler::OnGameCollectHide() {
    if (WorldCollectComponent* collect = _collectComponent.Get()) collect->GetGameObject().SetActive(false);
}

void PlayerHandler::FixedUpdate() {
    // System and state are looked up again on each step, so a changed state is driven from the
    // next call on. Without either, the step does nothing.
    if (PlayerSystem* system = _playerSystem.Get())
        if (BaseState* state = system->GetCurrentState()) state->LogicUpdate();
}

void PlayerHandler::LateUpdate() {
    if (PlayerSystem* system = _playerSystem.Get())
        if (BaseState* state = system->GetCurrentState()) state->LogicLateUpdate();
}

void PlayerHandler::OnTriggerEnter(Engine::Collider& other) {
    Engine::Ref<Engine::GameObject> object = &other.GetGameObject();
    Engine::Ref<PlayerHandler> self = this;
    // A listener may destroy the object or the character: stop once either is gone.
    auto alive = [&] { return object && self; };

    if (auto* subject = object->GetComponent<ISubjects>()) {
        TraceContact("ISubjects", *object);
        // TakeSubject returns the signed size change. Applying it runs health listeners and may
        // impact the remembered obstacle again, hence the check before `subject` is used once
        // more.
        HealthUpate(subject->TakeSubject());
        if (!alive()) return;
        Engine::Trace::Write("pickup", {{"object", object->Name()},
                                        {"type", Engine::EnumValueName(subject->EatType())},
                                        {"health", GetWeight()}});
        if (InventoryEat* inventory = _inventoryEat.Get()) inventory->AddToInventoryEat(*subject);
    }
    if (!alive()) return;
    if (auto* obstacle = object->GetComponent<IObstacle>()) {
        // The name is copied because Impact may destroy the object and the trace line is written
        // afterwards.
        const std::string name = object->Name();
        Engine::Ref<Engine::Component> component = dynamic_cast<Engine::Component*>(obstacle);
        _lastObstacle = obstacle;
        obstacle->Impact(Weight(), *this);
        // The handle is tested first, so IsDeath is not called on an obstacle that its own Impact
        // destroyed.
        const bool deadly = component && obstacle->IsDeath();
        TraceContact("IObstacle", name,
                     deadly ? ContactResult::Killed : ResultOf(component, ContactResult::Passed));
        if (!alive()) return;
        // A deadly obstacle ends the routing. Once the finish is reached it raises no punch, and
        // the remaining contracts are still asked.
        if (deadly && !_isFinish) {
            RaisePunch(Engine::Vector3(0.0f, 0.0f, 1.0f), ::TypeFightAss::None, true, 0.0f, false, false);
            return;
        }
    }
    if (!alive()) return;
    if (auto* wall = object->GetComponent<IWall>()) {
        const std::string name = object->Name();
        Engine::Ref<Engine::Component> component = dynamic_cast<Engine::Component*>(wall);
        // The answer is held by shared pointer, so it stays readable even if the wall goes. A null
        // answer raises nothing and the routing goes on.
        std::shared_ptr<InfoWall> info = wall->Impact(*this);
        TraceContact("IWall", name, ResultOf(component, ContactResult::Passed));
        if (!alive()) return;
        if (info && OnPunchWall.HasHandlers()) {
            WallEventArgs args;
            args.PositionEnd = info->PositionEnd;
            args.IsDamage = info->IsDamage;
            OnPunchWall.Invoke(*this, args);
        }
    }
    if (!alive()) return;
    if (auto* enemy = object->GetComponent<IEnemy>()) {
        const std::string name = object->Name();
        Engine::Ref<Engine::Component> component = dynamic_cast<Engine::Component*>(enemy);
        std::shared_ptr<EnemyFightByPlayer> fight = enemy->Impact(*this);
        // No fight counts as passed, a fight with IsDeath as killed, any other as knocked back.
        // This is only the fallback: a result the component names itself is traced instead.
        const ContactResult answered = !fight           ? ContactResult::Passed
                                       : fight->IsDeath ? ContactResult::Killed
                                                        : ContactResult::KnockedBack;
        TraceContact("IEnemy", name, ResultOf(component, answered));
        // An enemy that returns no fight ends the routing here, so the contracts below are not
        // asked for this object.
        if (!fight || !alive()) return;
        // A fight with a type goes out through OnPunchAss with duration 0; one with None goes
        // through OnPunch with duration 0.2.
        if (fight->TypeFightAss != ::TypeFightAss::None)
            RaisePunch(fight->DirectionPlayer, fight->TypeFightAss, fight->IsDeath, 0.0f, _isFinish, true);
        else
            RaisePunch(fight->DirectionPlayer, ::TypeFightAss::None, fight->IsDeath, 0.2f, _isFinish, false);
    }
    if (!alive()) return;
    if (auto* positive = object->GetComponent<IPositiveObstacle>()) {
        TraceContact("IPositiveObstacle", *object);
        std::shared_ptr<ObstaclePosition> way = positive->GetPositionWay(*this);
        if (!way || !alive()) return;
        // Compares the untruncated health. With a threshold of 20, a health of 19.6 takes the way,
        // while exactly 20 does not and ends the routing.
        if (GetWeight() >= float(way->MoreThenPlayerHealth)) return;
        if (IsMoveWay(way->TypeObstacle))
            OnMovePosition.Invoke(way);
        else
            OnJumpPosition.Invoke(way);
    }
    if (!alive()) return;
    if (auto* sneak = object->GetComponent<ISneak>()) {
        TraceContact("ISneak", *object);
        // The callback holds a Ref instead of a bare `this`, so a call arriving after the
        // character is destroyed does nothing.
        sneak->Sneak([self](float forward, float side, const InfoSneak& info) {
            if (self) self->SneakObstacle(forward, side, info);
        });
    }
    if (!alive()) return;
    if (auto* jumping = object->GetComponent<IJumping>()) {
        TraceContact("IJumping", *object);
        // The callback is guarded in the same way. The weight handed over is the one at the moment
        // of contact and is not updated later.
        jumping->Jump(
            [self](Engine::Transform* destination, Engine::Transform* height, float force, JumpView view) {
                if (self) self->JumpAcrossObstacle(destination, height, force, view);
            },
            Weight());
    }
    if (!alive()) return;
    if (auto* finish = object->GetComponent<IFinish>()) {
        TraceContact("IFinish", *object);
        finish->OnFinishGame();
        // Only the character is checked, because the finish object is not used again after its
        // call.
        if (!self) return;
        // Set before FinishLogic, so a state that asks IsFinish there already gets true.
        _isFinish = true;
        if (PlayerSystem* system = _playerSystem.Get())
            if (BaseState* state = system->GetCurrentState()) state->FinishLogic();
    }
}

void PlayerHandler::OnTriggerExit(Engine::Collider& other) {
    Engine::Ref<Engine::GameObject> object = &other.GetGameObject();
    if (auto* obstacle = object->GetComponent<IObstacle>()) {
        // Forgotten before Deactivation, so a health change raised from inside that call does not
        // impact the obstacle again.
        _lastObstacle = nullptr;
        obstacle->Deactivation();
    }
    // Deactivation may have destroyed the object, so the handle is tested before the sneak lookup.
    if (object)
        if (object->GetComponent<ISneak>()) ToNotSneak();
}

void PlayerHandler::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::GameObject* object = collision.GetGameObject();
    if (!object) return;
    auto* jumping = object->GetComponent<IJumping>();
    // Only a jump obstacle whose IsJump is false does harm on a solid hit; every other collision
    // is ignored.
    if (!jumping || jumping->IsJump()) return;
    Engine::Ref<PlayerHandler> self = this;
    if (_healthSystem) _healthSystem->OnCriticalDamage();
    // The health events may have destroyed the character, so its members are not touched before
    // this check.
    if (!self) return;
    if (PlayerAnimations* animations = _playerAnimations.Get())
        animations->PlayAnimation(AnimationState::StepFall);
}

void PlayerHandler::OnCollisionExit(const Engine::Collision& collision) {
    Engine::GameObject* object = collision.GetGameObject();
    if (!object || !object->GetComponent<IEnemy>()) return;
    // Drops whatever speed the body has when it leaves an enemy, so none of the push from the
    // collision carries on.
    if (Engine::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(Engine::Vector3::Zero());
}

void PlayerHandler::OnHealthChanged(float health) {
    Engine::Trace::Write("player", {{"event", "size"}, {"health", health}, {"weight", Weight()}});
    // The remembered obstacle reacts to the new weight while it is touched,
    // unless its object has been switched off or destroyed meanwhile.
    if (IObstacle* obstacle = _lastObstacle.Get(); obstacle && !_reimpacting) {
        // The reference cast throws std::bad_cast instead of giving null, so a remembered obstacle
        // has to be a Component.
        if (dynamic_cast<Engine::Component&>(*obstacle).GetGameObject().ActiveInHierarchy()) {
            Engine::Ref<PlayerHandler> self = this;
            Engine::Ref<Engine::Component> component = dynamic_cast<Engine::Component*>(obstacle);
            const std::string name = component->GetGameObject().Name();
            // While this is set, a health change made by the impact goes straight to the body
            // resize below instead of asking the obstacle again.
            _reimpacting = true;
            try {
                obstacle->Impact(Weight(), *this);
            } catch (...) {
                // The flag is lowered on an exception too, since leaving it raised would stop
                // every later re-impact. It is a member, so it is written only while the character
                // still exists.
                if (self) _reimpacting = false;
                throw;
            }
            // A new weight that changes the outcome is a contact line of its own.
            const ContactResult result = ResultOf(component, ContactResult::Passed);
            if (result != ContactResult::Passed) TraceContact("IObstacle", name, result, true);
            // If the impact destroyed the character, neither the flag nor the body may be touched.
            if (!self) return;
            _reimpacting = false;
        }
    }
    if (AssGrow2* grow = _assGrow.Get()) {
        // The size is set before Switch, which also receives the direction stored by the last
        // damage or heal request.
        grow->SetAssSize(health);
        grow->Switch(health, _stateAssGrow);
    }
}

void PlayerHandler::OnDead() {
    // A later report of death finds the flag set and neither prints nor raises the event.
    if (!_isDead) {
        Jolvek::Utils::Console::Print("Dead");
        OnDeadPlayer.Invoke(*this);
    }
    _isDead = true;
}
