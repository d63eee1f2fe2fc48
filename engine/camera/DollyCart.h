#pragma once
// An object that travels along a path at a speed: on each update of its
// method its position grows by speed x the frame's delta (clamped at an open
// path's end, wrapped on a looped one), and the object takes the path's
// position and orientation there.
#include "engine/camera/SmoothPath.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

enum class DollyCartUpdateMethod { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

class DollyCart : public Behaviour {
public:
    SmoothPath* Path() const { return _path.Get(); }
    void SetPath(SmoothPath* path) { _path = path; }
    DollyCartUpdateMethod UpdateMethod() const { return _method; }
    void SetUpdateMethod(DollyCartUpdateMethod m) { _method = m; }
    PathPositionUnits PositionUnits() const { return _units; }
    void SetPositionUnits(PathPositionUnits u) { _units = u; }
    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = v; }
    float Position() const { return _position; }
    void SetPosition(float v) { _position = v; }

    // Moves the cart to a position (standardised for the path) at once.
    void SetCartPosition(float position);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Advance(float deltaTime);

    Ref<SmoothPath> _path;
    DollyCartUpdateMethod _method = DollyCartUpdateMethod::Update;
    PathPositionUnits _units = PathPositionUnits::Distance;
    float _speed = 0.0f;
    float _position = 0.0f;
};

}  // namespace Engine
