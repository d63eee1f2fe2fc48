#pragma once
// Sits on the main camera's object and drives it from the virtual cameras:
// after every other LateUpdate it makes the enabled virtual camera with the
// highest priority live (among equal priorities, the one enabled last),
// updates it, and writes its state to its own object (and the field of view
// to a Camera there). A change of live camera blends from the outgoing
// camera's state over the default blend; a camera going live is first updated
// without damping. ActiveVirtualCameraChanged reports (incoming, outgoing).
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class VirtualCamera;

class CameraBrain : public Behaviour {
public:
    static constexpr int EXECUTION_ORDER = 20000;

    const CameraBlendDefinition& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(CameraBlendDefinition blend) { _defaultBlend = blend; }
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool v) { _ignoreTimeScale = v; }

    VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blendDuration > 0.0f && _blendElapsed < _blendDuration; }
    // 0 at a blend's start, 1 once done (1 when not blending).
    float BlendProgress() const;
    const CameraState& CurrentState() const { return _output; }
    Event<VirtualCamera*, VirtualCamera*>& ActiveVirtualCameraChanged() { return _changed; }

    // Runs the brain now (LateUpdate calls it with the frame's delta).
    void ManualUpdate(float deltaTime);

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void LateUpdate() override;

private:
    VirtualCamera* ChooseLive() const;

    CameraBlendDefinition _defaultBlend;
    bool _ignoreTimeScale = false;
    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _outgoing;
    CameraState _outgoingState;
    float _blendDuration = 0.0f;
    float _blendElapsed = 0.0f;
    CameraBlendStyle _blendStyle = CameraBlendStyle::Cut;
    CameraState _output;
    Event<VirtualCamera*, VirtualCamera*> _changed;
};

}  // namespace Engine
