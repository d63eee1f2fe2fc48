#pragma once
// The runner character on the level: created by the game flow at the level's
// spawn point, it owns the character's health (its body size, whose value
// truncated toward zero is its weight) and is the one place where the
// character meets the level. Every trigger contact is routed through the
// obstacle contracts in a fixed order (ISubjects, IObstacle, IWall, IEnemy,
// IPositiveObstacle, ISneak, IJumping, IFinish; an object carrying several is
// asked in that order, and some answers end the routing), and every outcome
// the state machine or the states act on is republished as an event below,
// with the handler as sender. On every physics step and after every frame it
// drives the current state of PlayerSystem.
//
// Rules: the obstacle remembered last is impacted again on every health change
// while it is touched, unless its object has been switched off; leaving any
// obstacle forgets it. A re-impact runs once per change and never from inside
// another (an impact that changes the health does not impact again). OnDeadPlayer is raised at most once. The
// template must carry the components Setup looks up; a missing one is skipped.
#include <functional>
#include <memory>

#include "core/util/HealthSystem.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/AssGrow2.h"
#include "runner/EnemyEventArgs.h"
#include "runner/FinishMoveArgs.h"
#include "runner/InventoryEat.h"
#include "runner/JumpEventArgs.h"
#include "runner/PlayerAnimations.h"
#include "runner/PlayerFx.h"
#include "runner/SneakEventArgs.h"
#include "runner/StateAssGrow.h"
#include "runner/SurfaceSlider.h"
#include "runner/VibroPlayer.h"
#include "runner/WallEventArgs.h"
#include "runner/obstacles/ActiveObject.h"
#include "runner/obstacles/BeamFall.h"
#include "runner/obstacles/InfoSneak.h"
#include "runner/obstacles/JumpView.h"
#include "runner/obstacles/ObstaclePosition.h"
#include "runner/obstacles/WorldCollectComponent.h"
#include "runner/skins/CharacterRigBonesReference.h"

class IObstacle;
class PlayerSystem;

class PlayerHandler : public Engine::Behaviour {
public:
    // A vertical-wall zone: (entered, side-clamp range); one slot, not multicast.
    std::function<void(bool, Engine::Vector2)> OnClampVerticalWell;
    // Move ways (beam, drone and the other move types) and jump ways.
    Engine::Event<std::shared_ptr<ObstaclePosition>> OnMovePosition;
    Engine::Event<std::shared_ptr<ObstaclePosition>> OnJumpPosition;
    // Side fans' push.
    Engine::Event<Engine::Vector3> OnFanActive;
    Engine::Event<PlayerHandler&, const FinishMoveArgs&> OnAlternativeFinish;
    Engine::Event<PlayerHandler&> OnNotSneakPlayer;
    Engine::Event<PlayerHandler&, const SneakEventArgs&> OnSneakPlayer;
    Engine::Event<PlayerHandler&, const JumpEventArgs&> OnJumpPlayer;
    Engine::Event<PlayerHandler&> OnDeadPlayer;
    Engine::Event<PlayerHandler&, const EnemyEventArgs&> OnPunch;
    Engine::Event<PlayerHandler&, const EnemyEventArgs&> OnPunchAss;
    Engine::Event<PlayerHandler&, const WallEventArgs&> OnPunchWall;
    // The signed size change of a pickup.
    Engine::Event<PlayerHandler&, int> OnHealthChange;
    Engine::Event<PlayerHandler&> OnPraisePlayer;

    // Instantiates GameAssets.PfPlayerTransform at the spawn point's world position
    // (the origin without one) with no rotation, gives it a health system
    // (healths.x the maximum, healths.y the minimum, truncated; start 0), sets it
    // up and returns its handler (null when the template has none, logged).
    static PlayerHandler* CreatePlayer(Engine::Vector2 healths, PlayerSystem* playerSystem,
                                       Engine::Transform* spawnPoint);

    void Setup(std::unique_ptr<HealthSystem> healthSystem, PlayerSystem* playerSystem);

    // Set in the template.
    void SetRootPlayer(Engine::Transform* root) { _rootPlayer = root; }
    void SetSurfaceSlider(SurfaceSlider* slider) { _surfaceSlider = slider; }
    void SetLayerMask(Engine::LayerMask mask) { _layerMask = mask; }
    void SetPlayerAnimations(PlayerAnimations* animations) { _playerAnimations = animations; }
    void SetCollectComponent(WorldCollectComponent* collect) { _collectComponent = collect; }
    void SetRigBones(CharacterRigBonesReference* rigBones) { _rigBones = rigBones; }

    Engine::Transform* RootPlayer() const { return _rootPlayer.Get(); }
    CharacterRigBonesReference* RigBones() const { return _rigBones.Get(); }
    HealthSystem* GetHealthSystem() const { return _healthSystem.get(); }
    ::BeamFall* GetBeamFall() const { return _beamFall.Get(); }
    void SetBeamFall(::BeamFall* beamFall) { _beamFall = beamFall; }
    PlayerAnimations* ToPlayerAnimations() const { return _playerAnimations.Get(); }
    PlayerSystem* GetPlayerSystem() const { return _playerSystem.Get(); }
    // The current health (untruncated).
    float GetWeight() const;
    bool IsFinish() const { return _isFinish; }
    bool IsDead() const { return _isDead; }
    Engine::CapsuleCollider* GetCollider() const { return _collider.Get(); }
    Engine::LayerMask GetLayerMask() const { return _layerMask; }
    Engine::Rigidbody* GetRigitbody() const { return _rigidbody.Get(); }
    SurfaceSlider* GetSurfaceSlider() const { return _surfaceSlider.Get(); }
    ::StateAssGrow GetStateAssGrow() const { return _stateAssGrow; }
    IObstacle* LastObstacle() const { return _lastObstacle.Get(); }
    // The skin has delivered its animation controller to the character's animator.
    bool IsAnimatorReady() const;

    // A negative amount shrinks (Damage), any other grows (Heal, 0 included);
    // then OnHealthChange(amount).
    void HealthUpate(int amount);
    // Shrinks; used by the states for slides, treadmills, landings, punches and falls.
    void DamagePlayer(int damage);
    // A knock-back: OnPunch with the direction and TypeFightAss Well.
    void PunchPlayer(Engine::Vector3 direction);
    // The finish slow-down: finished, then OnAlternativeFinish.
    void AlternativeFinish(float percentSlow);
    // The callbacks handed to the jump and sneak contracts.
    void JumpAcrossObstacle(Engine::Transform* destination, Engine::Transform* height, float force,
                            JumpView view);
    void SneakObstacle(float speedForward, float speedSide, const InfoSneak& info);
    void ToNotSneak();
    // The power gate's growth step: the bonus `health`, praise 1 earns praise.
    void FinishBonusAssTap(int health, int praise);
    // The collect hint: filled and shown, or hidden.
    void OnGameCollectShow(ActiveObject collectable);
    void OnGameCollectHide();

    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnDestroy() override;

private:
    int Weight() const;
    void RaisePunch(Engine::Vector3 direction, ::TypeFightAss type, bool isDead, float duration,
                    bool isFinish, bool ass);
    void OnHealthChanged(float health);
    void OnDead();

    Engine::Ref<Engine::Transform> _rootPlayer;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<SurfaceSlider> _surfaceSlider;
    Engine::LayerMask _layerMask;
    Engine::Ref<PlayerAnimations> _playerAnimations;
    Engine::Ref<WorldCollectComponent> _collectComponent;
    Engine::Ref<CharacterRigBonesReference> _rigBones;
    Engine::Ref<PlayerFx> _playerFx;
    Engine::Ref<InventoryEat> _inventoryEat;
    Engine::Ref<AssGrow2> _assGrow;
    Engine::Ref<::BeamFall> _beamFall;
    std::unique_ptr<HealthSystem> _healthSystem;
    Engine::Ref<Engine::CapsuleCollider> _collider;
    Engine::Ref<PlayerSystem> _playerSystem;
    Engine::Ref<VibroPlayer> _vibroPlayer;
    bool _isFinish = false;
    bool _isDead = false;
    Engine::Ref<IObstacle> _lastObstacle;
    bool _reimpacting = false;  // a re-impact in progress: the changes it causes do not impact again
    ::StateAssGrow _stateAssGrow = ::StateAssGrow::None;
    Engine::Subscriptions _subscriptions;
};
