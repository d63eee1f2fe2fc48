#pragma once
// Drives one guest of the gym: walks it to points with its own per-frame
// mover, along a machine's path, on the navigation mesh and through a list
// of waypoints; plays its walk, idle, bottle and training animations; runs
// its training on a machine; and shows its bubbles. Every mover is a
// per-frame updater bound to the guest's object, named by an operation
// ("Move", "PlayAnimation", "PlayAnimationIdle", "Training") followed by the
// guest's name: starting one replaces the running one of that name, and each
// ends once the guest is gone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/SmoothPath.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/BuildingComponent.h"
#include "gym/Guest.h"

// Owned by a shared pointer: its movers hold it weakly and end once it is gone.
class ControllerGuest : public std::enable_shared_from_this<ControllerGuest> {
public:
    // Called once a navigation walk has arrived, with the guest and the target (null once destroyed).
    using OnDestinationReachedCallback = std::function<void(Guest&, Engine::Transform*)>;

    // The walking speed of the point, path and patrol movers, in units per second.
    static constexpr float speed = 2.0f;
    // Closer than this to the target counts as arrived.
    static constexpr float ARRIVE_DISTANCE = 0.15f;
    // Within this of the target with a final pose, the guest goes straight to the pose's position.
    static constexpr float NEAR_DISTANCE = 1.0f;
    // The glide into the final pose after arriving, in unscaled seconds.
    static constexpr float GLIDE_SECONDS = 0.3f;
    // The glide onto a machine before training, in unscaled seconds.
    static constexpr float TRAINING_GLIDE_SECONDS = 0.6f;

    explicit ControllerGuest(Guest& guest) : _guest(&guest) {}

    // Null once the guest's object is destroyed.
    Guest* GetGuest() const { return _guest.Get(); }
    // The guest object's name ("" once it is destroyed).
    std::string GetName() const;
    bool IsTakeAwayBottle() const { return _isBottle; }
    bool IsTakeWakeBottle() const { return _isWait; }

    // Walks straight to `target` at `speed`, turning toward the walking
    // direction; on arrival idles, glides into `transformEnd` (when given) and
    // then runs `onArrived`. A new walk replaces the running one.
    void MoveTo(Engine::Vector3 target, const Engine::Transform* transformEnd = nullptr,
                std::function<void()> onArrived = {});
    // Walks to the target's position on the navigation mesh with the guest's
    // agent; on arrival idles and calls `listener` (a new walk replaces it).
    // A guest without an agent walks straight there.
    void MoveToMeshAgent(const Engine::Transform& moveTarget, OnDestinationReachedCallback listener);
    // The agent has stopped within its stopping distance (true without an agent).
    bool HasDestinationBeenReached() const;
    // Walks the path from where the guest stands (its first waypoint becomes
    // the guest's position) to its end at `speed`, carrying a bottle; then
    // idles and runs `onArrivedEndPosition`.
    void MoveToDollyTrack(Engine::SmoothPath& path, std::function<void()> onArrivedEndPosition);
    // Places the guest on the path walked at that distance (clamped to the path).
    void SetCartPosition(float distanceAlongPath);
    // Puts the guest onto the machine: its physics and bottle off, then, with
    // `onTraining`, a 0.6 s glide to the machine's guest spot before the
    // training trigger and `onTraining`; without, the training pose at once.
    void PlayAnimationTraining(Jolvek::BuildingComponent& buildingComponent,
                               std::function<void()> onTraining = {});
    // Runs `onStartTraining`, then trains for the machine's busy time from
    // `currentTime` seconds done, reporting the seconds to the machine every
    // frame; at the end the guest's physics come back and `onEndTraining` runs.
    void BusyGuestTraining(std::function<void()> onStartTraining, std::function<void()> onEndTraining,
                           Jolvek::BuildingComponent& buildingComponent, float currentTime);
    // Walks through the points in order; then idles and runs `onArrivedEndPosition`.
    void WaypointPatrolMoveTo(std::vector<Engine::Vector3> points,
                              std::function<void()> onArrivedEndPosition);

    // The guest starts taking a bottle; `onTakeAwayBottle` runs at once.
    void PlayAnimationBottle(const std::function<void()>& onTakeAwayBottle);
    // The guest holds a bottle.
    void TakeAwayBottle();
    void PlayAnimationWalk();
    void PlayAnimationWalkBootle();
    void PlayAnimationIdle();
    // The "no water" bubble (and the guest's error idle).
    void WaitBottleOn();
    void WaitBottleOff();
    // The "no free machine" bubble.
    void WaitQuestionOn();
    void WaitQuestionOff();
    void ErrorState();
    void ErrorBottleState();
    void MoveSmile();
    // The trigger this controller set last ("" before the first).
    const std::string& LaterAnimation() const { return _laterAnimation; }
    // Distance along the path walked.
    float PathPosition() const { return m_Position; }

private:
    // The guest (null once gone) with its updater `prefix` + name stopped; `name` is set to that name.
    Guest* Restart(const char* prefix, std::string& name);
    void SetTrigger(const std::string& trigger, const std::string& recorded);
    void Trigger(const std::string& trigger);
    void StartGlide(Engine::Ref<Engine::Transform> transformEnd, std::function<void()> onArrived);
    void MoveStraight(Engine::Vector3 target, std::function<void()> onArrived);

    Engine::Ref<Guest> _guest;
    std::string _laterAnimation;
    bool _isBottle = false;
    bool _isWait = false;
    Engine::Ref<Engine::SmoothPath> m_Path;
    float m_Position = 0.0f;
    Engine::PathPositionUnits m_PositionUnits = Engine::PathPositionUnits::Distance;
    OnDestinationReachedCallback _onDestinationReached;
    Engine::Ref<Engine::Transform> _nowMovingToTarget;
    bool _isMovingToTarget = false;
};
