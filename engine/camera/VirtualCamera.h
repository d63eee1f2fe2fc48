#pragma once
// A virtual camera: a candidate shot for the main camera. The camera brain
// makes the enabled one with the highest priority live (among equals, the one
// enabled last) and updates it each frame: body stage, aim stage, noise,
// finalize, each followed by the extensions on the same object in the order
// they were added. The object's transform keeps the raw pose between updates
// (extensions' corrections are not kept).
#include <memory>

#include "engine/camera/CameraAim.h"
#include "engine/camera/CameraBody.h"
#include "engine/camera/CameraStage.h"
#include "engine/camera/CameraState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Transform;

class VirtualCamera : public Behaviour {
public:
    static const std::vector<VirtualCamera*>& AllCameras();

    int Priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }
    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* t) { _follow = t; }
    Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* t) { _lookAt = t; }
    // The lens' vertical field of view in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f); }

    // The body and aim stages (one of each, replaced by the next Add).
    template <class T, class... A>
    T& AddBody(A&&... args) {
        auto body = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *body;
        _body = std::move(body);
        return ref;
    }
    template <class T, class... A>
    T& AddAim(A&&... args) {
        auto aim = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *aim;
        _aim = std::move(aim);
        return ref;
    }
    CameraBody* Body() const { return _body.get(); }
    CameraAim* Aim() const { return _aim.get(); }
    template <class T>
    T* GetBody() const {
        return dynamic_cast<T*>(_body.get());
    }
    template <class T>
    T* GetAim() const {
        return dynamic_cast<T*>(_aim.get());
    }

    // Runs the pipeline (the brain calls it; deltaTime < 0 snaps without damping).
    void UpdateCameraState(float deltaTime);
    const CameraState& State() const { return _state; }
    // The next update runs without damping.
    void PreviousStateIsValid(bool valid) { _previousValid = valid; }
    bool IsPreviousStateValid() const { return _previousValid; }
    // Order of going live among equal priorities.
    uint64_t ActivationSequence() const { return _activation; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RunExtensions(CameraStage stage, CameraState& state, float deltaTime);

    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    float _fieldOfView = 60.0f;
    std::unique_ptr<CameraBody> _body;
    std::unique_ptr<CameraAim> _aim;
    CameraState _state;
    bool _previousValid = false;
    uint64_t _activation = 0;
};

}  // namespace Engine
