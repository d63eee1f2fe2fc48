#pragma once
// The start of a curve jump (a trampoline, the entry of a slide chute or of the
// rolling logs): entering its trigger offers a jump way from the obstacle over
// its landing points, of its own kind, that the character takes only below
// _breakHealth. With _isCurve the duration and the first landing point's local
// z come from curves over the character's health. Each offer switches the
// objects of _deactiveObjects off and closes the trigger; it opens again
// _durationReset seconds later.
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/obstacles/IPositiveObstacle.h"
#include "runner/obstacles/TypeObstaclePositiv.h"

class JumpCurveObstacle : public Engine::Behaviour, public IPositiveObstacle {
public:
    void SetDamageJump(int value) { _damageJump = value; }
    void SetDuration(float value) { _duration = value; }
    void SetIsCurve(bool value) { _isCurve = value; }
    void SetAnimatorCurveDuration(Engine::AnimationCurve curve) { _animatorCurveDuration = std::move(curve); }
    void SetAnimatorCurveDirectionZ(Engine::AnimationCurve curve) {
        _animatorCurveDirectionZ = std::move(curve);
    }
    void SetIsFinal(bool value) { _isFinal = value; }
    void SetEndPoint(std::vector<Engine::Ref<Engine::Transform>> points) { _endPoint = std::move(points); }
    void SetColider(Engine::Collider* collider) { _colider = collider; }
    void SetTypeObstaclePositiv(TypeObstaclePositiv type) { _typeObstaclePositiv = type; }
    void SetIsRotateJump(bool value) { _isRotateJump = value; }
    void SetBreakHealth(int value) { _breakHealth = value; }
    void SetIsVibro(bool value) { _isVibro = value; }
    void SetDeactiveObjects(std::vector<Engine::Ref<Engine::GameObject>> objects) {
        _deactiveObjects = std::move(objects);
    }
    void SetDurationReset(float value) { _durationReset = value; }

    float Duration() const { return _duration; }
    int BreakHealth() const { return _breakHealth; }
    TypeObstaclePositiv TypeObstacle() const { return _typeObstaclePositiv; }
    Engine::Collider* Colider() const { return _colider.Get(); }

    std::shared_ptr<ObstaclePosition> GetPositionWay(PlayerHandler& player) override;
    void Update() override;

private:
    // Duration and first landing distance from the curves; false when there is no landing point.
    bool ApplyCurves(float health);

    int _damageJump = 2;
    float _duration = 3.0f;
    bool _isCurve = false;
    Engine::AnimationCurve _animatorCurveDuration;
    Engine::AnimationCurve _animatorCurveDirectionZ;
    bool _isFinal = false;
    std::vector<Engine::Ref<Engine::Transform>> _endPoint;
    Engine::Ref<Engine::Collider> _colider;
    TypeObstaclePositiv _typeObstaclePositiv = TypeObstaclePositiv::Jump;
    bool _isRotateJump = false;
    int _breakHealth = -2;
    bool _isVibro = false;
    std::vector<Engine::Ref<Engine::GameObject>> _deactiveObjects;
    float _durationReset = 1.5f;
    float _timeReset = 0.0f;
};
