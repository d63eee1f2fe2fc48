#pragma once
// The shared part of the turning strategies: the model root they turn, the
// position the heading is measured from and the smoothing speed.
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/IRotateForward.h"

class RotateBase : public IRotateForward {
public:
    RotateBase(Engine::Transform* root, float speedSmooth) : _root(root), _speedSmooothForward(speedSmooth) {}

    void SetPositionOld(Engine::Vector3 position) override { _posOld = position; }
    Engine::Vector3 PositionOld() const { return _posOld; }

    // Degrees from +z toward +x of the normalised v, in [0, 360).
    static float Heading(Engine::Vector3 v);
    // Sets the forward vector with its x clamped to [-limit, limit].
    static void ClampForwardX(Engine::Transform& root, float limit);

protected:
    Engine::Ref<Engine::Transform> _root;
    Engine::Vector3 _posOld{};
    float _speedSmooothForward;
};
