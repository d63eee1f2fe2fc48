#pragma once
// The curve flight of a finish enemy (on the enemy's object, beside its JumpFx):
// Jump moves the object on every physics step from its position towards
// start + direction x length + up x _heightOffset by the flight's progress,
// plus the JumpFx arc of the given height. Past progress 0.8 it raises
// OnPrepareJumpComplete, at progress 1 OnJumpComplete; StopJump and
// StopJumpWell end the flight early with OnJumpComplete or OnJumpCompleteWell.
// A flight ends once: after its end (or a stop) neither event comes again
// until the next Jump.
#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/JumpFx.h"
#include "runner/PureAnimation.h"
#include "runner/skins/CharacterRigBonesReference.h"

class JumpCurveLogic : public Engine::Behaviour {
public:
    static constexpr float PREPARE_PROGRESS = 0.8f;

    Engine::Event<> OnJumpComplete;
    Engine::Event<> OnJumpCompleteWell;
    Engine::Event<> OnPrepareJumpComplete;

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float Progress() const { return _progress; }
    bool IsFallDown() const { return isFallDown; }
    bool IsFlying() const { return _isFlying; }
    void SetHeightOffset(float offset) { _heightOffset = offset; }
    void SetSlowDown(float slowPercent, float speedPure) {
        _slowPercent = slowPercent;
        _speedPure = speedPure;
    }

    void Jump(Engine::Vector3 direction, float length, float height, float duration);
    void StopJump();
    void StopJumpWell();

    void Awake() override;
    void Start() override;

private:
    PureAnimation& Playtime();
    void Step(float progress);
    // Ends the flight (once): stops both players and raises `event`.
    void End(Engine::Event<>& event);

    std::unique_ptr<PureAnimation> _playtime;
    Engine::Ref<JumpFx> _fx;
    PureAnimation* _arc = nullptr;  // the arc's player, owned by _fx
    float _progress = 0.0f;
    bool isFallDown = false;
    bool _isPreperaGround = false;
    bool _isSpeed = false;
    bool _isFlying = false;
    float _duration = 0.0f;
    Engine::Ref<CharacterRigBonesReference> _rigRefs;
    float _heightOffset = 2.0f;
    float _speedPure = 1.0f;
    float _slowPercent = 1.0f;
    Engine::Vector3 _start;
    Engine::Vector3 _target;
};
