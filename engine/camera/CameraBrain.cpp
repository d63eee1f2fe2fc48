/*
 * Picks the live virtual camera on each update, advances it and writes the resulting pose to this
 * object. A change of camera starts a blend from the last output; while the outgoing camera stays
 * enabled it is updated too, so the blend starts from a moving shot. All of this happens in
 * ManualUpdate, and LateUpdate only chooses the clock.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : VirtualCamera::AllCameras()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->ActivationSequence() > best->ActivationSequence()))
            best = c;
    }
    return best;
}

float CameraBrain::BlendProgress() const {
    if (!IsBlending()) return 1.0f;
    float t = Mathf::Clamp01(_blendElapsed / _blendDuration);
    // Smoothstep, slow at both ends: a quarter of the time gives 0.0625 * 2.5 = 0.156 of the way.
    if (_blendStyle == CameraBlendStyle::EaseInOut) t = t * t * (3.0f - 2.0f * t);
    return t;
}

void CameraBrain::LateUpdate() {
    ManualUpdate(_ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* previous = _live.Get();
    VirtualCamera* live = ChooseLive();
    if (live != previous) {
        if (previous && _defaultBlend.style != CameraBlendStyle::Cut && _defaultBlend.time > 0.0f) {
            // Blend from what the screen shows now.
            _outgoing = previous;
            _outgoingState = _output;
            _blendDuration = _defaultBlend.time;
            _blendElapsed = 0.0f;
            _blendStyle = _defaultBlend.style;
        } else {
            _outgoing = nullptr;
            _blendDuration = 0.0f;
        }
        // Must come before the update below, which is the one that has to skip damping.
        if (live) live->PreviousStateIsValid(false);
        _live = live;
        // Subscribers run after _live is set but before the new camera is updated, so CurrentState
        // still holds the old shot.
        _changed(live, previous);
    } else if (IsBlending()) {
        // Not reached on the frame of the switch, so a blend's first frame has progress 0.
        _blendElapsed += deltaTime;
    }
    // With no live camera the object keeps its last pose.
    if (!live) return;
    live->UpdateCameraState(deltaTime);
    CameraState out = live->State();
    if (IsBlending()) {
        VirtualCamera* outgoing = _outgoing.Get();
        // Once the outgoing camera is gone or disabled, its last stored state stands in for it.
        if (outgoing && outgoing->IsActiveAndEnabled()) {
            outgoing->UpdateCameraState(deltaTime);
            _outgoingState = outgoing->State();
        }
        out = CameraState::Lerp(_outgoingState, out, BlendProgress());
    } else {
        _outgoing = nullptr;
    }
    _output = out;
    GetTransform().SetPositionAndRotation(out.FinalPosition(), out.FinalOrientation());
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(out.FieldOfView());
}

}  // namespace Engine
