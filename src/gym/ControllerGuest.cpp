/*
 * Walks, poses and trains one guest through per-frame callbacks that return true when they are
 * done. A mover first has Restart stop the updater of the same operation, then registers a
 * callback that holds the controller weakly and looks the guest up again each frame. MoveTo chains
 * MoveStraight and, given a final pose, StartGlide; the navigation walk falls back to MoveTo when
 * the agent cannot go. Navigation and path walks keep their progress in members, while the other
 * movers carry theirs in captures. The idle trigger precedes the arrival callback, so a callback
 * can start the next walk and its animation stands.
 */
#include "gym/ControllerGuest.h"

#include <algorithm>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"

namespace {

constexpr const char* MOVE = "Move";
constexpr const char* PLAY_ANIMATION = "PlayAnimation";
constexpr const char* PLAY_ANIMATION_IDLE = "PlayAnimationIdle";
constexpr const char* TRAINING = "Training";
// Squared distance under which a patrol point counts as reached.
constexpr float PATROL_REACHED = 1e-10f;

// The guest's object is the owner and its scene the scene, so `guest` must be alive when an
// updater is registered; the callbacks check it again themselves.
Engine::TimerOptions On(Guest& guest, std::string name) {
    return {
        .name = std::move(name), .scene = guest.GetGameObject().GetScene(), .owner = &guest.GetGameObject()};
}

// One frame of a straight walk: turns toward `direction` and moves toward
// `target` without overshooting.
void StepToward(Engine::Transform& t, Engine::Vector3 target, Engine::Vector3 direction, float dt) {
    // A walk that starts on its target has a zero direction, which gives no rotation to look
    // along, so the guest keeps its facing.
    if (direction.SqrMagnitude() > 0.0f) {
        const Engine::Quaternion look = Engine::Quaternion::LookRotation(direction);
        // Turns by a share of the remaining angle: at 60 frames a second that is 10/60, about a
        // sixth per frame. The cap keeps a frame longer than 0.1 s from turning past the
        // direction.
        t.SetRotation(Engine::Quaternion::Slerp(t.Rotation(), look, std::min(1.0f, 10.0f * dt)));
    }
    t.SetPosition(Engine::Vector3::MoveTowards(t.Position(), target, ControllerGuest::speed * dt));
}

// Moves `t` toward the pose by the fraction `f` of the way.
void GlideToward(Engine::Transform& t, const Engine::Transform& pose, float f) {
    // The fraction applies to what is left from the current place, not from where the glide began,
    // so the approach is faster than linear: calls with 0.25 and then 0.5 leave 0.75 * 0.5 = 0.375
    // of the way. A fraction of 1 lands exactly on the pose, which the callers rely on for their
    // last frame.
    t.SetPosition(Engine::Vector3::Lerp(t.Position(), pose.Position(), f));
    t.SetRotation(Engine::Quaternion::Slerp(t.Rotation(), pose.Rotation(), f));
}

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}

// The bubble is active before its animator gets the trigger, so the animation starts on a shown
// object. Either reference may be gone and is then skipped.
void ShowBubble(const Engine::Ref<Engine::GameObject>& bubble,
                const Engine::Ref<Engine::Animator>& animator) {
    SetActive(bubble, true);
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(Guest::SHOW_NOTIFICATION);
}

}  // namespace

std::string ControllerGuest::GetName() const {
    const Guest* guest = _guest.Get();
    return guest ? guest->GetGameObject().Name() : std::string();
}

// With the guest gone it stops nothing and leaves `name` as it was, so callers must return on null
// before using it. The key is built from the object's name at the time of the call: renaming a
// guest during a walk would hide that walk from the next Restart, and guests sharing a name would
// share keys. The stopped updater's arrival callback is not run.
Guest* ControllerGuest::Restart(const char* prefix, std::string& name) {
    Guest* guest = _guest.Get();
    if (!guest) return nullptr;
    name = prefix + GetName();
    Engine::Timers::Stop(name);
    return guest;
}

// Leaves _laterAnimation alone, so after an error or training trigger LaterAnimation still gives
// the one recorded earlier. Use SetTrigger where the change must be recorded.
void ControllerGuest::Trigger(const std::string& trigger) {
    Guest* guest = _guest.Get();
    if (Engine::Animator* animator = guest ? guest->GetAnimator() : nullptr) animator->SetTrigger(trigger);
}

void ControllerGuest::SetTrigger(const std::string& trigger, const std::string& recorded) {
    Guest* guest = _guest.Get();
    if (!guest) return;
    if (Engine::Animator* animator = guest->GetAnimator()) {
        // Clears the previously recorded trigger first, so that one still pending cannot fire
        // after the new one.
        if (!_laterAnimation.empty()) animator->ResetTrigger(_laterAnimation);
        animator->SetTrigger(trigger);
    }
    // Recorded even when the guest has no animator, so LaterAnimation follows the requested state
    // either way; only a missing guest leaves it unchanged.
    _laterAnimation = recorded;
}

void ControllerGuest::PlayAnimationWalk() {
    SetTrigger(Guest::WALK, Guest::WALK);
}

void ControllerGuest::PlayAnimationWalkBootle() {
    SetTrigger(Guest::WALK_BOTTLE, Guest::WALK_BOTTLE);
}

void ControllerGuest::PlayAnimationIdle() {
    Guest* guest = _guest.Get();
    // The trigger depends on the guest, but the record is the plain IDLE, so readers of
    // LaterAnimation need to compare with one name only.
    if (guest) SetTrigger(guest->IdleName(), Guest::IDLE);
}

void ControllerGuest::MoveTo(Engine::Vector3 target, const Engine::Transform* transformEnd,
                             std::function<void()> onArrived) {
    std::string name;
    Guest* guest = Restart(MOVE, name);
    if (!guest) return;
    const float distance = Engine::Vector3::Distance(guest->GetTransform().Position(), target);
    // Without a pose, or from farther than 1 unit, the guest walks to `target` itself. Closer than
    // that with a pose, it skips the walk animation and heads for the pose's own position: a seat
    // 0.5 away is approached without a WALK trigger, one 3 units away with it.
    if (!transformEnd || distance > NEAR_DISTANCE)
        PlayAnimationWalk();
    else if (distance < NEAR_DISTANCE)
        target = transformEnd->Position();
    if (!transformEnd) {
        MoveStraight(target, std::move(onArrived));
        return;
    }
    // The const is cast away only to build the reference; the pose is read, not changed. Holding a
    // reference lets the glide notice that the pose was destroyed during the walk.
    Engine::Ref<Engine::Transform> end(const_cast<Engine::Transform*>(transformEnd));
    MoveStraight(target, [weak = weak_from_this(), end, onArrived = std::move(onArrived)]() mutable {
        if (auto self = weak.lock()) self->StartGlide(end, std::move(onArrived));
    });
}

// Expects a live guest and the previous walk already stopped, both of which MoveTo sees to. The
// direction is fixed at the start and used only for turning, while each step heads for the target
// from the current position.
void ControllerGuest::MoveStraight(Engine::Vector3 target, std::function<void()> onArrived) {
    Guest* guest = _guest.Get();
    const Engine::Vector3 direction = (target - guest->GetTransform().Position()).Normalized();
    Engine::Timers::EveryFrame(
        [weak = weak_from_this(), target, direction, onArrived = std::move(onArrived)]() mutable {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            if (!g) return true;
            try {
                Engine::Transform& t = g->GetTransform();
                // Checked before stepping, so the guest stops up to 0.15 short of the target
                // instead of landing on it; the glide, if there is one, closes that gap.
                if (Engine::Vector3::Distance(t.Position(), target) < ARRIVE_DISTANCE) {
                    self->PlayAnimationIdle();
                    if (onArrived) onArrived();
                    return true;
                }
                StepToward(t, target, direction, Engine::Time::DeltaTime());
                return false;
            } catch (const std::exception& e) {
                // Also catches what `onArrived` throws, since it runs inside the try. The walk
                // then ends instead of failing again on the next frame.
                Engine::Log::Debug(std::string("The walk of ") + self->GetName() + " failed: " + e.what());
                return true;
            }
        },
        On(*guest, MOVE + GetName()));
}

// Has its own updater name, apart from the walk's, because it is started from inside the walk's
// callback while that one is still finishing. It is timed on the unscaled clock, whereas walking
// steps by DeltaTime.
void ControllerGuest::StartGlide(Engine::Ref<Engine::Transform> transformEnd,
                                 std::function<void()> onArrived) {
    std::string name;
    Guest* guest = Restart(PLAY_ANIMATION_IDLE, name);
    if (!guest) return;
    const float start = Engine::Time::UnscaledTime();
    Engine::Timers::EveryFrame(
        [weak = weak_from_this(), start, transformEnd, onArrived = std::move(onArrived)]() {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            const Engine::Transform* end = transformEnd.Get();
            if (!g || !end) return true;
            const float elapsed = Engine::Time::UnscaledTime() - start;
            GlideToward(g->GetTransform(), *end, std::min(1.0f, elapsed / GLIDE_SECONDS));
            // Tested after the move, so the frame that ends the glide has already used the
            // fraction 1 and `onArrived` finds the guest exactly on the pose.
            if (elapsed < GLIDE_SECONDS) return false;
            if (onArrived) onArrived();
            return true;
        },
        On(*guest, name));
}

void ControllerGuest::MoveToMeshAgent(const Engine::Transform& moveTarget,
                                      OnDestinationReachedCallback listener) {
    std::string name;
    Guest* guest = Restart(MOVE, name);
    if (!guest) return;
    Engine::Ref<Engine::Transform> target(const_cast<Engine::Transform*>(&moveTarget));
    Engine::NavMeshAgent* agent = guest->GetAgent();
    // A missing agent and a refused destination are handled alike: the walk goes straight with no
    // final pose, and the listener still gets the target, which is null if it was destroyed on the
    // way.
    if (!agent || !agent->SetDestination(moveTarget.Position())) {
        Engine::Log::Warning(GetName() + " has no way over the navigation mesh; it walks straight");
        MoveTo(moveTarget.Position(), nullptr,
               [weak = weak_from_this(), target, listener = std::move(listener)] {
                   auto self = weak.lock();
                   Guest* g = self ? self->_guest.Get() : nullptr;
                   if (g && listener) listener(*g, target.Get());
               });
        return;
    }
    PlayAnimationWalk();
    _nowMovingToTarget = target;
    _isMovingToTarget = true;
    _onDestinationReached = std::move(listener);
    Engine::Transform& self = guest->GetTransform();
    Engine::Vector3 facing = moveTarget.Position() - self.Position();
    // Only the horizontal part counts, so a target higher or lower does not tilt the guest. A
    // target directly above or below leaves nothing to face and the rotation stays.
    facing.y = 0.0f;
    if (facing.SqrMagnitude() > 0.0f) self.SetRotation(Engine::Quaternion::LookRotation(facing.Normalized()));
    Engine::Timers::EveryFrame(
        [weak = weak_from_this()] {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            if (!g) return true;
            if (!self->_isMovingToTarget || !self->HasDestinationBeenReached()) return false;
            Engine::Transform* reached = self->_nowMovingToTarget.Get();
            self->_nowMovingToTarget = {};
            self->_isMovingToTarget = false;
            // The listener is moved out and the walk's state cleared before the call, because the
            // listener may start another navigation walk; clearing afterwards would wipe the new
            // walk's target and callback.
            OnDestinationReachedCallback callback = std::move(self->_onDestinationReached);
            self->_onDestinationReached = {};
            if (callback) {
                self->PlayAnimationIdle();
                callback(*g, reached);
            }
            return true;
        },
        On(*guest, name));
}

bool ControllerGuest::HasDestinationBeenReached() const {
    const Guest* guest = _guest.Get();
    const Engine::NavMeshAgent* agent = guest ? guest->_navMeshAgent.Get() : nullptr;
    if (!agent) return true;
    // An agent still moving along a path has not arrived, even when it is already within the
    // stopping distance. Once it stands still or has no path, the remaining distance decides.
    if (agent->HasPath() && agent->Velocity().SqrMagnitude() != 0.0f) return false;
    return agent->RemainingDistance() <= agent->StoppingDistance();
}

void ControllerGuest::MoveToDollyTrack(Engine::SmoothPath& path, std::function<void()> onArrivedEndPosition) {
    std::string name;
    Guest* guest = Restart(MOVE, name);
    if (!guest) return;
    PlayAnimationWalkBootle();
    m_Path = &path;
    // Each walk starts where the guest stands: at the path's beginning.
    m_Position = 0.0f;
    // The guest's world position is converted to the path's local space, where waypoints live.
    // Only the position of the copied waypoint changes, its other values stay. This edits the path
    // object itself, so a later walk on it overwrites the point again.
    if (!path.Waypoints().empty()) {
        Engine::PathWaypoint first = path.Waypoints().front();
        first.position = path.GetTransform().InverseTransformPoint(guest->GetTransform().Position());
        path.SetWaypoint(0, first);
    }
    Engine::Timers::EveryFrame(
        [weak = weak_from_this(), onArrived = std::move(onArrivedEndPosition)] {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            const Engine::SmoothPath* walked = self ? self->m_Path.Get() : nullptr;
            if (!g || !walked) return true;
            // The exact comparison works because SetCartPosition stores the distance clamped to
            // the path, so an overshoot becomes the length itself. The frame that reaches the end
            // only moves the guest; the next one idles and reports arrival.
            if (walked->PathLength() != self->m_Position) {
                self->SetCartPosition(self->m_Position + speed * Engine::Time::DeltaTime());
                return false;
            }
            self->PlayAnimationIdle();
            if (onArrived) onArrived();
            return true;
        },
        On(*guest, name));
}

void ControllerGuest::SetCartPosition(float distanceAlongPath) {
    Guest* guest = _guest.Get();
    const Engine::SmoothPath* path = m_Path.Get();
    if (!guest || !path) return;
    // The clamped value is stored before it is evaluated, so PathPosition, the position and the
    // rotation agree, and the walk's end test sees the clamped distance.
    m_Position = path->StandardizeUnit(distanceAlongPath, m_PositionUnits);
    Engine::Transform& t = guest->GetTransform();
    t.SetPosition(path->EvaluatePositionAtUnit(m_Position, m_PositionUnits));
    t.SetRotation(path->EvaluateOrientationAtUnit(m_Position, m_PositionUnits));
}

void ControllerGuest::PlayAnimationTraining(Jolvek::BuildingComponent& buildingComponent,
                                            std::function<void()> onTraining) {
    std::string name;
    Guest* guest = Restart(PLAY_ANIMATION, name);
    if (!guest) return;
    guest->HideModelGuest();
    guest->HideBottle();
    const AnimationPlayTraining kind = buildingComponent.AnimationName();
    // Without a callback the guest is posed where it stands, with no updater and no glide to the
    // machine's spot.
    if (!onTraining) {
        // The trigger is the enum value's own name, so renaming a value of AnimationPlayTraining
        // also changes the trigger the animator has to know.
        Trigger(Engine::EnumValueName(kind));
        guest->SetTraining(kind);
        return;
    }
    const float start = Engine::Time::UnscaledTime();
    Engine::Ref<Jolvek::BuildingComponent> machine(&buildingComponent);
    Engine::Timers::EveryFrame(
        [weak = weak_from_this(), start, machine, kind, onTraining = std::move(onTraining)] {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            const Jolvek::BuildingComponent* m = machine.Get();
            if (!g || !m) return true;
            const float elapsed = Engine::Time::UnscaledTime() - start;
            if (const Engine::Transform* spot = m->GuestBuilding())
                GlideToward(g->GetTransform(), *spot, std::min(1.0f, elapsed / TRAINING_GLIDE_SECONDS));
            // The pose starts only after the glide, so equipment does not appear while the guest
            // is still sliding. A machine without a guest spot waits the same time without moving
            // the guest.
            if (elapsed <= TRAINING_GLIDE_SECONDS) return false;
            self->Trigger(Engine::EnumValueName(kind));
            g->SetTraining(kind);
            onTraining();
            return true;
        },
        On(*guest, name));
}

void ControllerGuest::BusyGuestTraining(std::function<void()> onStartTraining,
                                        std::function<void()> onEndTraining,
                                        Jolvek::BuildingComponent& buildingComponent, float currentTime) {
    // Runs before the guest is looked up, so it is called even when the guest is gone and no
    // training follows.
    if (onStartTraining) onStartTraining();
    std::string name;
    Guest* guest = Restart(TRAINING, name);
    if (!guest) return;
    // Back-dates the start by the seconds already done: with 40 of 50 s done, elapsed begins at 40
    // and 10 s remain.
    const float start = Engine::Time::UnscaledTime() - currentTime;
    Engine::Ref<Jolvek::BuildingComponent> machine(&buildingComponent);
    Engine::Timers::EveryFrame(
        [weak = weak_from_this(), start, machine, onEnd = std::move(onEndTraining)] {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            Jolvek::BuildingComponent* m = machine.Get();
            if (!g || !m) return true;
            const float elapsed = Engine::Time::UnscaledTime() - start;
            m->UpdateProgressBuilding(elapsed);
            const Jolvek::Builnding* view = m->Builnding();
            // The progress above is reported before this test, so the last report can slightly
            // exceed the busy time. Without a view the busy time is 0 and training ends as soon as
            // elapsed is positive.
            if (elapsed <= (view ? view->TimeBusy() : 0.0f)) return false;
            // The guest is restored before `onEnd` runs, so the callback can send it walking at
            // once.
            g->ShowModelGuest();
            g->ClearEquipment();
            g->GuestUpdateMeshOff();
            if (onEnd) onEnd();
            return true;
        },
        On(*guest, name));
}

void ControllerGuest::WaypointPatrolMoveTo(std::vector<Engine::Vector3> points,
                                           std::function<void()> onArrivedEndPosition) {
    std::string name;
    Guest* guest = Restart(MOVE, name);
    if (!guest) return;
    PlayAnimationWalk();
    Engine::Timers::EveryFrame(
        [weak = weak_from_this(), points = std::move(points), next = size_t(0),
         onArrived = std::move(onArrivedEndPosition)]() mutable {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            if (!g) return true;
            try {
                Engine::Transform& t = g->GetTransform();
                // Skips points the guest already stands on, including repeated ones, in a single
                // frame. The tiny tolerance suffices because MoveTowards lands exactly on a point
                // within reach. An empty list arrives on the first frame.
                while (next < points.size() && (points[next] - t.Position()).SqrMagnitude() < PATROL_REACHED)
                    ++next;
                if (next == points.size()) {
                    self->PlayAnimationIdle();
                    if (onArrived) onArrived();
                    return true;
                }
                StepToward(t, points[next], (points[next] - t.Position()).Normalized(),
                           Engine::Time::DeltaTime());
                return false;
            } catch (const std::exception& e) {
                Engine::Log::Debug(std::string("The patrol of ") + self->GetName() + " failed: " + e.what());
                return true;
            }
        },
        On(*guest, name));
}

// The flag is set before the callback, so code called from it already sees IsTakeWakeBottle as
// true. Nothing in this class clears it again.
void ControllerGuest::PlayAnimationBottle(const std::function<void()>& onTakeAwayBottle) {
    _isWait = true;
    if (onTakeAwayBottle) onTakeAwayBottle();
}

// Records the trigger by hand, without resetting the one before it, so that the next SetTrigger
// clears IDLE_BOTTLE. _isBottle then stays true for the controller's life.
void ControllerGuest::TakeAwayBottle() {
    _isBottle = true;
    Trigger(Guest::IDLE_BOTTLE);
    _laterAnimation = Guest::IDLE_BOTTLE;
    if (Guest* guest = _guest.Get()) guest->GetBootle();
}

// The pose change is not recorded in LaterAnimation, and WaitBottleOff hides only the bubble: the
// guest keeps the error pose until another trigger is set.
void ControllerGuest::WaitBottleOn() {
    Guest* guest = _guest.Get();
    if (!guest) return;
    ShowBubble(guest->_worldUIBottle, guest->_worldUIBottleAnimator);
    Trigger(Guest::IDLE_ERROR);
}

void ControllerGuest::WaitBottleOff() {
    if (Guest* guest = _guest.Get()) SetActive(guest->_worldUIBottle, false);
}

// Unlike WaitBottleOn, this leaves the guest's pose alone; a caller wanting the error pose as well
// calls ErrorState or ErrorBottleState.
void ControllerGuest::WaitQuestionOn() {
    if (Guest* guest = _guest.Get()) ShowBubble(guest->_worldUIError, guest->_worldUITakeBottleAnimator);
}

void ControllerGuest::WaitQuestionOff() {
    if (Guest* guest = _guest.Get()) SetActive(guest->_worldUIError, false);
}

void ControllerGuest::ErrorState() {
    Trigger(Guest::IDLE_ERROR);
}

void ControllerGuest::ErrorBottleState() {
    Trigger(Guest::IDLE_BOTTLE_ERROR);
}

void ControllerGuest::MoveSmile() {
    if (Guest* guest = _guest.Get()) guest->MoveSmile();
}
