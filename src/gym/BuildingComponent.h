#pragma once
// A buildable thing of the gym: a zone of floor or a training machine. So far
// its identity, its state view and what a guest training on it needs (the
// kind of training, the guest's spot, the running training's seconds);
// pricing, building and the progress bar come with the buildings themselves.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/AnimationPlayTraining.h"
#include "gym/Builnding.h"

namespace Jolvek {

class BuildingComponent : public Engine::Behaviour {
public:
    // Set in the scene.
    int _id = 0;
    std::string _name;
    bool _isZone = false;
    AnimationPlayTraining _animationName = AnimationPlayTraining::Bike;
    // Where a guest trains on the machine (position and rotation).
    Engine::Ref<Engine::Transform> _guestBuilding;

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    bool IsZone() const { return _isZone; }
    AnimationPlayTraining AnimationName() const { return _animationName; }
    Engine::Transform* GuestBuilding() const { return _guestBuilding.Get(); }
    // The state view on the same object (null when it has none).
    Jolvek::Builnding* Builnding() const { return _builnding.Get(); }

    // The seconds of the running training, kept in whole seconds.
    void UpdateProgressBuilding(float currentTimeTraining);
    int CurrentTime() const { return _currentTime; }

    void Awake() override;

private:
    Engine::Ref<Jolvek::Builnding> _builnding;
    int _currentTime = 0;
};

}  // namespace Jolvek
