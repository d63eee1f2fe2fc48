#pragma once
// A buildable thing of the gym: a zone of floor or a training machine. So far
// its identity and its state view; pricing, building and the training slot
// come with the buildings themselves.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "gym/Builnding.h"

namespace Jolvek {

class BuildingComponent : public Engine::Behaviour {
public:
    // Set in the scene.
    int _id = 0;
    std::string _name;
    bool _isZone = false;

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    bool IsZone() const { return _isZone; }
    // The state view on the same object (null when it has none).
    Jolvek::Builnding* Builnding() const { return _builnding.Get(); }

    void Awake() override;

private:
    Engine::Ref<Jolvek::Builnding> _builnding;
};

}  // namespace Jolvek
