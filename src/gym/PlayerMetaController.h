#pragma once
// The player's character in the gym. Trigger volumes of the gym recognise the
// player by this component on the body that enters them.
//
// It walks with the on-screen stick on each physics step: a deflection below
// the config's WalkMagnitude stands (speed 0); otherwise the speed ramps
// toward SpeedPlayer by _speedUp per step and the body moves by the stick
// vector (unnormalised) times the speed; the dominant direction changing to
// its opposite stops the ramp, to a side halves it. It moves through its
// character controller (else a rigid body, else its transform), turns
// _rotateTransform toward the stick, and plays the standing / walking
// animations of its load. It advances the tutorial's first walk (step 1 to 2)
// and drives the move hint through MetaGameController's hooks.
//
// It carries bottles (InventoryMeta) from the fridge, one per seconds-per-
// bottle while it stands there, to the water machine, which takes what fits
// (the rest is lost; a machine marked full takes none and the load is lost
// too); and it drives the reception desk's bar. The carried stack is built
// when the skin's bottles are ready (or, without a skin set-up, from
// _bottlesFirst on the first frame); before that there is no inventory.
#include <memory>
#include <vector>

#include "core/settings/PlayerMetaConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/OnScreenStick.h"
#include "gym/InventoryMeta.h"
#include "gym/PlayerView.h"
#include "gym/ProgressBarAdministrationSystem.h"
#include "gym/ProgressBarSystem.h"
#include "runner/AnimationState.h"

class PlayerAnimations;
class SetupMetaPlayerSkin;
class WaterMachine;

namespace Jolvek {

enum class PlayerMetaDirection { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

}  // namespace Jolvek

class PlayerMetaController : public Engine::Behaviour {
public:
    // The bottles a full stack shows.
    static constexpr int BOTTLE_STACK = 21;

    // Set in the scene.
    Engine::Ref<Engine::OnScreenStick> _joystick;
    SettingsAssetRef<Jolvek::PlayerMetaConfig> _playerMetaConfig;
    Engine::Ref<Engine::Transform> _rotateTransform;
    float _speedUp = 0.2f;
    Engine::Ref<Engine::GameObject> _cameraStart;
    Engine::Ref<PlayerAnimations> _playerAnimations;
    Engine::Ref<SetupMetaPlayerSkin> _skinBottles;
    // The carried stack's template when no skin set-up delivers one.
    Engine::Ref<Engine::GameObject> _bottlesFirst;

    // The carried stack from the template's root: the root, then the first
    // child of the last one taken, until BOTTLE_STACK objects are taken or
    // the chain ends (a shorter template gives a shorter stack; none for null).
    static std::vector<Engine::GameObject*> BottleChain(Engine::GameObject* bottlesFirst);
    // The dominant direction of a stick vector; `current` when either axis is exactly 0.
    static Jolvek::PlayerMetaDirection DominantDirection(float x, float y,
                                                         Jolvek::PlayerMetaDirection current);

    // Builds the carried stack and the inventory.
    void BottlesReady(Engine::GameObject* bottlesFirst);
    Jolvek::InventoryMeta* Inventory() const { return _inventoryMeta.get(); }
    float SpeedPlayer() const { return _speedPlayer; }
    Jolvek::PlayerMetaDirection Direction() const { return _playerMetaDirection; }

    // The reception desk's bar.
    void EnterAdministaration();
    void UpdateTimeAdministration(float seconds);
    void CloseAdministaration();
    float GetDurationAdministration() const;

    void Movement(Engine::Vector3 direction);
    void ToRotateMovingForward(Engine::Vector3 direction);
    // Same direction: nothing; the opposite: speed 0; a side: speed halved. Then stored.
    void SwitchStateRun(Jolvek::PlayerMetaDirection direction);
    // The hand-over at a water machine (the assistant uses the same rule).
    void PutBottles(WaterMachine& machine);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    const Jolvek::PlayerMetaConfig& Config() const;
    void PlayState(AnimationState state);
    void OnTakeBottle(int count);
    void OnFullInventory();
    bool AnimatorReady() const;
    void TraceWalk(bool walking);

    std::vector<Engine::Ref<Engine::GameObject>> _bottleList;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::CharacterController> _characterController;
    Engine::Ref<Jolvek::PlayerView> _playerView;
    std::unique_ptr<Jolvek::InventoryMeta> _inventoryMeta;
    std::unique_ptr<Jolvek::ProgressBarSystem> _progressBarSystem;
    std::unique_ptr<Jolvek::ProgressBarAdministrationSystem> _progressAdministrationBarSystem;
    AnimationState _playerMetaState = AnimationState::None;
    Jolvek::PlayerMetaDirection _playerMetaDirection = Jolvek::PlayerMetaDirection::None;
    float _timeTutorial = 0.0f;
    float _timeTutorialMove = 0.0f;
    float _speedPlayer = 0.0f;
    bool _walking = false;
    AnimationState _currentIdleState = AnimationState::Idle;
    AnimationState _currentRunState = AnimationState::Run;
    Engine::Subscription _bottlesReady;
    Engine::Subscriptions _inventoryEvents;
};
