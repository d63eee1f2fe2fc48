#pragma once
// Drives one guest of the gym: walks it to points with its own per-frame
// mover and plays its walk and idle animations. The path and navigation
// walks, the bottle, the training and the bubbles come with the rest of the
// guests' behaviour.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/Guest.h"

// Owned by a shared pointer: its movers hold it weakly and end once it is gone.
class ControllerGuest : public std::enable_shared_from_this<ControllerGuest> {
public:
    // The walking speed of the point mover, in units per second.
    static constexpr float speed = 2.0f;
    // Closer than this to the target counts as arrived.
    static constexpr float ARRIVE_DISTANCE = 0.15f;
    // Within this of the target with a final pose, the guest goes straight to the pose's position.
    static constexpr float NEAR_DISTANCE = 1.0f;
    // The glide into the final pose after arriving, in unscaled seconds.
    static constexpr float GLIDE_SECONDS = 0.3f;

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

    void PlayAnimationWalk();
    void PlayAnimationWalkBootle();
    void PlayAnimationIdle();
    // The trigger this controller set last ("" before the first).
    const std::string& LaterAnimation() const { return _laterAnimation; }

private:
    void SetTrigger(const std::string& trigger, const std::string& recorded);
    void StartGlide(Engine::Ref<Engine::Transform> transformEnd, std::function<void()> onArrived);

    Engine::Ref<Guest> _guest;
    std::string _laterAnimation;
    bool _isBottle = false;
    bool _isWait = false;
};
