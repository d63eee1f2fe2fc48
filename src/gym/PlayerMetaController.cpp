/*
 * Walks the gym's player and carries bottles from fridge to water machine. FixedUpdate() turns the
 * joystick into speed, facing, animation and the timing of the move hint, while the trigger
 * methods handle fridges, machines and build spots. BottlesReady() creates the inventory; before
 * that, fridges give nothing and machines take nothing. The inventory's events return the carried
 * count, which selects the idle and run animations FixedUpdate() plays. The saved tutorial step is
 * read and advanced both by walking and by delivering.
 */
#include "gym/PlayerMetaController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "gym/BuildingComponent.h"
#include "gym/Fridge.h"
#include "gym/GameHandleMeta.h"
#include "gym/MetaGameController.h"
#include "gym/WaterMachine.h"
#include "runner/PlayerAnimations.h"
#include "runner/skins/SetupMetaPlayerSkin.h"
#include "services/EventsMetaProgress.h"
#include "services/EventsMetaTutorial.h"

using Jolvek::PlayerMetaDirection;
using Modules::Saves::Saves;

namespace {

// None has no opposite, so starting from rest is not treated as a reversal.
bool Opposite(PlayerMetaDirection a, PlayerMetaDirection b) {
    auto pair = [&](PlayerMetaDirection p, PlayerMetaDirection q) {
        return (a == p && b == q) || (a == q && b == p);
    };
    return pair(PlayerMetaDirection::Left, PlayerMetaDirection::Right) ||
           pair(PlayerMetaDirection::Top, PlayerMetaDirection::Bottom);
}

void DeactivateMoveTutorial() {
    if (MetaGameController* controller = MetaGameController::Instance())
        controller->OnDeactiveMoveTutorial.Invoke();
}

}  // namespace

// Each bottle is expected to hang under the previous one as its first child. The walk stops at a
// bottle without children or at BOTTLE_STACK bottles, and a null start gives an empty chain.
std::vector<Engine::GameObject*> PlayerMetaController::BottleChain(Engine::GameObject* bottlesFirst) {
    std::vector<Engine::GameObject*> chain;
    for (Engine::GameObject* bottle = bottlesFirst; bottle && int(chain.size()) < BOTTLE_STACK;) {
        chain.push_back(bottle);
        const auto& children = bottle->GetTransform().Children();
        bottle = children.empty() ? nullptr : &children.front()->GetGameObject();
    }
    return chain;
}

// The longer axis wins: (0.3, -0.8) gives Bottom. Equal lengths go to Top or Bottom, and a stick
// exactly on an axis, such as (1, 0), lies in no quadrant and keeps the current direction.
PlayerMetaDirection PlayerMetaController::DominantDirection(float x, float y, PlayerMetaDirection current) {
    const float ax = std::fabs(x), ay = std::fabs(y);
    if (x > 0 && y > 0) return x > y ? PlayerMetaDirection::Right : PlayerMetaDirection::Top;
    if (x > 0 && y < 0) return x > ay ? PlayerMetaDirection::Right : PlayerMetaDirection::Bottom;
    if (x < 0 && y < 0) return ax > ay ? PlayerMetaDirection::Left : PlayerMetaDirection::Bottom;
    if (x < 0 && y > 0) return ax > ay ? PlayerMetaDirection::Left : PlayerMetaDirection::Top;
    return current;
}

// Without a config asset the default values serve. They are static, so the reference and the
// pointer given to the progress bar stay valid.
const Jolvek::PlayerMetaConfig& PlayerMetaController::Config() const {
    static const Jolvek::PlayerMetaConfig fallback;
    const Jolvek::PlayerMetaConfig* config = _playerMetaConfig.Get();
    return config ? *config : fallback;
}

void PlayerMetaController::Awake() {
    if (SetupMetaPlayerSkin* skin = _skinBottles.Get())
        _bottlesReady =
            skin->BottlesReady().Subscribe([this](Engine::GameObject* first) { BottlesReady(first); });
    _rigidbody = GetGameObject().GetComponent<Engine::Rigidbody>();
    _characterController = GetGameObject().GetComponent<Engine::CharacterController>();
    _playerView = GetGameObject().GetComponent<Jolvek::PlayerView>();
}

void PlayerMetaController::Start() {
    // Both clocks start at the present time, so the hint's delay counts from the player's start
    // and not from the start of the game.
    _timeTutorial = _timeTutorialMove = Engine::Time::GameTime();
    _speedPlayer = 0.0f;
    _currentIdleState = AnimationState::Idle;
    _currentRunState = AnimationState::Run;
    Jolvek::PlayerView* view = _playerView.Get();
    _progressBarSystem =
        std::make_unique<Jolvek::ProgressBarSystem>(view ? view->GetProgressBar() : nullptr, &Config());
    _progressAdministrationBarSystem = std::make_unique<Jolvek::ProgressBarAdministrationSystem>(
        view ? view->GetProgressBarAdministration() : nullptr, Config().DurationAdministration());
    // This path is for a player without a skin component, whose chain is set directly. With a
    // skin, the chain comes through the subscription made in Awake().
    if (!_inventoryMeta && !_skinBottles && _bottlesFirst) BottlesReady(_bottlesFirst.Get());
}

void PlayerMetaController::BottlesReady(Engine::GameObject* bottlesFirst) {
    _bottleList.clear();
    for (Engine::GameObject* bottle : BottleChain(bottlesFirst)) _bottleList.emplace_back(bottle);
    // A new chain replaces the inventory, so the old subscriptions are dropped before the object
    // they belong to.
    _inventoryEvents.Clear();
    _inventoryMeta = std::make_unique<Jolvek::InventoryMeta>(Config(), _bottleList);
    _inventoryEvents += _inventoryMeta->OnTakeBottle.Subscribe(
        [this](const Jolvek::OnInventoryEventArgs& e) { OnTakeBottle(e.Bottle); });
    _inventoryEvents += _inventoryMeta->OnFullInventory.Subscribe([this] { OnFullInventory(); });
    // The view is filled in by hand here, because the handlers above hear just what happens after
    // they subscribe.
    if (Jolvek::PlayerView* view = _playerView.Get()) {
        view->UpdateUI(std::to_string(_inventoryMeta->GetBottlesCount()));
        if (_inventoryMeta->IsFull())
            view->ShowMaxBar();
        else
            view->HideMaxBar();
    }
}

bool PlayerMetaController::AnimatorReady() const {
    // Without an animation component there is nothing to wait for.
    const PlayerAnimations* animations = _playerAnimations.Get();
    return !animations || animations->IsAnimatorReady();
}

void PlayerMetaController::TraceWalk(bool walking) {
    // FixedUpdate() calls this on every step once the animator is ready, but a trace is written
    // just when walking starts or stops.
    if (walking == _walking) return;
    _walking = walking;
    const Engine::Vector3 at = GetTransform().Position();
    GameHandleMeta::TraceGym(walking ? "walk" : "stand", {{"x", at.x}, {"z", at.z}});
}

void PlayerMetaController::PlayState(AnimationState state) {
    if (PlayerAnimations* animations = _playerAnimations.Get()) animations->PlayAnimation(state);
    // The state is recorded even without an animation component, so the comparisons that depend on
    // it still work.
    _playerMetaState = state;
}

void PlayerMetaController::FixedUpdate() {
    const Jolvek::PlayerMetaConfig& config = Config();
    const float now = Engine::Time::GameTime();
    const bool touched = Engine::Input::TouchCount() > 0 || Engine::Input::GetMouseButton(0);
    // From step 2 on, a touch is enough to put the hint away and restart its delay. In step 1 the
    // hint goes by walking time instead.
    if (Saves::BuildTutorialNew().Value() > 1 && touched) {
        DeactivateMoveTutorial();
        _timeTutorialMove = now;
    }
    if (!AnimatorReady()) return;
    const Engine::Vector2 stick = _joystick ? _joystick->Direction() : Engine::Vector2();
    const float x = stick.x, y = stick.y;
    const float squared = x * x + y * y;
    // A stick shorter than the walking threshold counts as released. With a threshold of 0.2, for
    // example, (0.1, 0.1) has a length of about 0.14 and does not move the player.
    const bool released = squared < 1e-10f || std::sqrt(squared) < config.WalkMagnitude();
    TraceWalk(!released);
    if (released) {
        // Standing still keeps resetting this clock, so during a walk the difference to now is the
        // length of that unbroken walk.
        _timeTutorial = now;
        _speedPlayer = 0.0f;
        _playerMetaDirection = PlayerMetaDirection::None;
        // Once the delay has passed, the event is raised on every further step of standing, so its
        // listeners must accept repeats.
        if (now - _timeTutorialMove > config.DurationMoveTutorial())
            if (MetaGameController* controller = MetaGameController::Instance())
                controller->OnActiveMoveTutorial.Invoke();
        if (_playerMetaState != _currentIdleState) PlayState(_currentIdleState);
    } else {
        _timeTutorialMove = now;
        // The direction change comes before Movement(), which then speeds up from the already
        // reduced speed.
        SwitchStateRun(DominantDirection(x, y, _playerMetaDirection));
        bool hintStays = false;
        // The first tutorial step asks for one unbroken walk longer than the configured time.
        // Until then the hint stays visible while the player moves.
        if (Saves::BuildTutorialNew().Value() == 1) {
            if (now - _timeTutorial > config.DurationFirstTutorial())
                Saves::BuildTutorialNew().SetValue(2);
            else
                hintStays = true;
        }
        if (!hintStays) DeactivateMoveTutorial();
        if (_playerMetaState != _currentRunState) PlayState(_currentRunState);
        Movement(Engine::Vector3(x, 0.0f, y));
    }
    ToRotateMovingForward(Engine::Vector3(x, 0.0f, y));
    // The player is moved by position, so sideways velocity, as from a collision, is cleared. The
    // vertical part is kept for falling.
    if (Engine::Rigidbody* body = _rigidbody.Get(); body && !body->IsKinematic())
        body->SetVelocity(Engine::Vector3(0.0f, body->Velocity().y, 0.0f));
}

void PlayerMetaController::SwitchStateRun(PlayerMetaDirection direction) {
    if (direction == _playerMetaDirection) return;
    // A reversal costs all the speed and a turn costs half: at speed 4, Right to Left leaves 0 and
    // Right to Top leaves 2.
    if (Opposite(direction, _playerMetaDirection))
        _speedPlayer = 0.0f;
    else
        _speedPlayer *= 0.5f;
    _playerMetaDirection = direction;
}

void PlayerMetaController::Movement(Engine::Vector3 direction) {
    if (Engine::GameObject* camera = _cameraStart.Get(); camera && camera->ActiveSelf())
        camera->SetActive(false);
    // Each physics step closes a fixed share of the gap to full speed. With a full speed of 4 and
    // a share of 0.5, it goes 0, 2, 3, 3.5. The direction is not normalized, so a half-tilted
    // stick also halves the step.
    _speedPlayer += (Config().SpeedPlayer() - _speedPlayer) * Engine::Mathf::Clamp01(_speedUp);
    const Engine::Vector3 step = direction * (_speedPlayer * Engine::Time::FixedDeltaTime());
    // Just one of the three ways moves the player, with the character controller preferred, so a
    // step is not applied twice.
    if (Engine::CharacterController* controller = _characterController.Get())
        controller->Move(step);
    else if (Engine::Rigidbody* body = _rigidbody.Get())
        body->MovePosition(body->Position() + step);
    else
        GetTransform().SetPosition(GetTransform().Position() + step);
}

void PlayerMetaController::ToRotateMovingForward(Engine::Vector3 direction) {
    Engine::Transform* facing = _rotateTransform.Get();
    if (!facing) return;
    const float t = Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime() * Config().SpeedTurn());
    const Engine::Vector3 forward = Engine::Vector3::Lerp(facing->Forward(), direction, t);
    // With a zero stick the blend shortens the forward vector without turning it, so the player
    // keeps facing the same way. A blend factor of 1 would leave no direction at all, and that is
    // skipped.
    if (forward.SqrMagnitude() > 1e-10f) facing->SetForward(forward);
}

void PlayerMetaController::OnTakeBottle(int count) {
    GameHandleMeta::TraceGym("carry", {{"bottles", count}});
    if (Jolvek::PlayerView* view = _playerView.Get()) view->UpdateUI(std::to_string(count));
    if (count <= 0) {
        _currentIdleState = AnimationState::Idle;
        _currentRunState = AnimationState::Run;
        // The clip changes at once without breaking the movement: a standing player goes to the
        // empty-handed idle, any other state to the run.
        PlayState(_playerMetaState == AnimationState::Idle_Bottle ? AnimationState::Idle
                                                                  : AnimationState::Run);
    } else {
        _currentIdleState = AnimationState::Idle_Bottle;
        _currentRunState = AnimationState::Run_Bottle;
        // Plain Idle counts as standing too, because the first bottle arrives while the
        // empty-handed clip is still playing.
        const bool standing =
            _playerMetaState == AnimationState::Idle_Bottle || _playerMetaState == AnimationState::Idle;
        PlayState(standing ? AnimationState::Idle_Bottle : AnimationState::Run_Bottle);
    }
}

void PlayerMetaController::OnFullInventory() {
    if (Jolvek::PlayerView* view = _playerView.Get()) view->ShowMaxBar();
}

void PlayerMetaController::EnterAdministaration() {
    if (_progressAdministrationBarSystem) _progressAdministrationBarSystem->ResetProgress();
    if (Jolvek::PlayerView* view = _playerView.Get()) view->ShowProgressBarAdministartion();
}

void PlayerMetaController::UpdateTimeAdministration(float seconds) {
    if (_progressAdministrationBarSystem) _progressAdministrationBarSystem->UpdateProgreess(seconds);
}

void PlayerMetaController::CloseAdministaration() {
    if (_progressAdministrationBarSystem) _progressAdministrationBarSystem->ResetProgress();
    if (Jolvek::PlayerView* view = _playerView.Get()) view->HideProgressBarAdministartion();
}

float PlayerMetaController::GetDurationAdministration() const {
    return Config().DurationAdministration();
}

void PlayerMetaController::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& go = other.GetGameObject();
    if (Fridge* fridge = go.GetComponentInParent<Fridge>()) {
        Jolvek::PlayerView* view = _playerView.Get();
        if (view) view->ShowProgressBar();
        fridge->HideTutorial();
        if (_inventoryMeta) {
            if (view) {
                // The max bar is set before TakeBottle(), so a bottle that fills the stack can
                // still bring the bar up through OnFullInventory(). In the other order
                // HideMaxBar() could undo that.
                if (_inventoryMeta->IsFull())
                    view->ShowMaxBar();
                else
                    view->HideMaxBar();
            }
            _inventoryMeta->TakeBottle();
        }
        if (_progressBarSystem) _progressBarSystem->ResetProgress();
        // A fridge ends the handling, so a contact is never treated as both a fridge and a
        // machine.
        return;
    }
    if (WaterMachine* machine = go.GetComponentInParent<WaterMachine>()) PutBottles(*machine);
}

void PlayerMetaController::OnTriggerStay(Engine::Collider& other) {
    Engine::GameObject& go = other.GetGameObject();
    if (Fridge* fridge = go.GetComponentInParent<Fridge>()) {
        (void)fridge;
        // A full stack neither waits for a bottle nor moves the progress bar.
        if (_inventoryMeta && !_inventoryMeta->IsFull()) {
            const float waited = _inventoryMeta->WaitingBottle();
            if (_progressBarSystem) _progressBarSystem->UpdateProgreess(waited);
        }
        return;
    }
    if (Jolvek::BuildingComponent* building = go.GetComponentInParent<Jolvek::BuildingComponent>()) {
        const Jolvek::Builnding* view = building->Builnding();
        if (view && (view->state == Jolvek::Builnding::State::Inactive ||
                     view->state == Jolvek::Builnding::State::Active)) {
            // Standing on a spot in either of these states is not idling, so both clocks restart
            // and the move hint stays away.
            _timeTutorialMove = _timeTutorial = Engine::Time::GameTime();
            DeactivateMoveTutorial();
        }
    }
}

void PlayerMetaController::OnTriggerExit(Engine::Collider& other) {
    if (Fridge* fridge = other.GetGameObject().GetComponentInParent<Fridge>()) {
        if (Jolvek::PlayerView* view = _playerView.Get()) view->HideProgressBar();
        fridge->ShowTutorialCheck();
    }
}

// The machine takes what fits and the player loses everything carried. With a maximum of 10, 8
// inside and 5 carried, 2 go in and all 5 are removed.
void PlayerMetaController::PutBottles(WaterMachine& machine) {
    if (!_inventoryMeta) return;
    const int free = machine.MaxBottle() - machine.NumberBottle();
    const int carried = _inventoryMeta->GetBottlesCount();
    EventsMetaProgress::ReportPutBottles(free, carried);
    auto tutorialRule = [] {
        // Step 8 is tested before step 7, so one delivery moves the tutorial from 7 to 8 and not
        // straight on to 9.
        if (Saves::BuildTutorialNew().Value() == 8) Saves::BuildTutorialNew().SetValue(9);
        if (Saves::BuildTutorialNew().Value() == 7) {
            Saves::BuildTutorialNew().SetValue(8);
            EventsMetaTutorial::ReportStepComplete("step7_bring_to_cooler");
        }
    };
    // A full machine still empties the player's hands and advances the tutorial, so the tutorial
    // cannot get stuck on it. The carried count is not checked on this path.
    if (machine.IsFullMachine()) {
        _inventoryMeta->RemoveBottle(carried);
        tutorialRule();
        return;
    }
    if (free <= 0) return;
    if (GameHandleMeta* meta = GameHandleMeta::Instance()) meta->SetIsCoolerUpload(true);
    // With room in the machine, arriving empty-handed does not count as a delivery.
    if (carried >= 1) tutorialRule();
    machine.UpdateBottleInWaterMachine(std::min(free, carried));
    _inventoryMeta->RemoveBottle(carried);
}

void PlayerMetaController::OnDestroy() {
    // The subscriptions go first, so disposing of the inventory cannot call back into a player
    // that is being destroyed.
    _inventoryEvents.Clear();
    if (_inventoryMeta) _inventoryMeta->Dispose();
}
