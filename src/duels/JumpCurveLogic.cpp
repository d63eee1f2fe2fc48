/*
 * Flies the object along a straight line with an arc laid over it, driven by two players started
 * with the same duration. Jump resets the flight's state and starts both; Step then places the
 * object from the progress, and each way of ending goes through End.
 */
#include "duels/JumpCurveLogic.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void JumpCurveLogic::Awake() {
    _fx = GetComponent<JumpFx>();
}

void JumpCurveLogic::Start() {
    Playtime();
}

PureAnimation& JumpCurveLogic::Playtime() {
    if (!_playtime) _playtime = std::make_unique<PureAnimation>(this);
    return *_playtime;
}

void JumpCurveLogic::Jump(Engine::Vector3 direction, float length, float height, float duration) {
    isFallDown = true;
    _isFlying = true;
    _isPreperaGround = false;
    _isSpeed = false;
    _progress = 0.0f;
    _start = GetTransform().Position();
    _target = _start + direction * length + Engine::Vector3::Up() * _heightOffset;
    _duration = duration;
    _arc = nullptr;
    if (JumpFx* fx = _fx.Get()) {
        fx->SetHeight(height);
        _arc = &fx->PlayAnimations(&GetTransform(), duration, fx->YAnimation());
    }
    // The callback holds a Ref rather than this, so a progress call after the component is gone
    // does nothing.
    Engine::Ref<JumpCurveLogic> self = this;
    Playtime().Play(duration, [self](float progress) {
        if (self) self->Step(progress);
        return TransformChanges();
    });
}

void JumpCurveLogic::Step(float p) {
    if (!_isFlying) return;
    _progress = p;
    const Engine::Vector3 arc = (_arc && _fx) ? _arc->LastChanges().Position : Engine::Vector3::Zero();
    // With length 10 and _heightOffset 2, progress 0.5 lies 5 along the direction and 1 up, plus
    // the arc.
    GetTransform().SetPosition(_start + (_target - _start) * Engine::Mathf::Clamp01(p) + arc);
    if (p > _slowPercent && !_isSpeed) {
        Playtime().SetSpeedPure(_speedPure);
        // Both players change speed together, or the arc would drift from the line.
        if (_arc && _fx) _arc->SetSpeedPure(_speedPure);
        _isSpeed = true;
    }
    if (p > PREPARE_PROGRESS && !_isPreperaGround) {
        _isPreperaGround = true;
        OnPrepareJumpComplete.Invoke();
    }
    if (p >= 1.0f && _isFlying) End(OnJumpComplete);
}

void JumpCurveLogic::End(Engine::Event<>& event) {
    if (!_isFlying) return;
    // Cleared before the event is raised, so a handler may call Jump without its new flight being
    // switched off here.
    _isFlying = false;
    Playtime().Stop();
    if (_arc && _fx) _arc->Stop();
    event.Invoke();
}

void JumpCurveLogic::StopJump() {
    End(OnJumpComplete);
}

void JumpCurveLogic::StopJumpWell() {
    End(OnJumpCompleteWell);
}
