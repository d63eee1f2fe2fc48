#pragma once
// The shared part of the movement strategies: the body they move with
// move-position requests, the ground they follow and the last step's offset.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "runner/IMovement.h"
#include "runner/SurfaceSlider.h"

class BodyMovement : public IMovement {
public:
    BodyMovement(SurfaceSlider* surfaceSlider, Engine::Rigidbody* rigidbody)
        : _surfaceSlider(surfaceSlider), _rigidbody(rigidbody) {}

    Engine::Vector3 CurrentOffset() const override { return _currentOffset; }
    void SetCurrentOffset(Engine::Vector3 value) override { _currentOffset = value; }

protected:
    // v normalised (zero at length 0.00001 or less) and projected onto the ground.
    Engine::Vector3 AlongSurface(Engine::Vector3 v) const {
        Engine::Vector3 n = v.Normalized();
        const SurfaceSlider* slider = _surfaceSlider.Get();
        return slider ? slider->Project(n) : n;
    }
    // Keeps the offset and moves the body by it.
    void MoveBy(Engine::Vector3 offset) {
        _currentOffset = offset;
        if (Engine::Rigidbody* body = _rigidbody.Get()) body->MovePosition(body->Position() + offset);
    }

    Engine::Ref<SurfaceSlider> _surfaceSlider;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Vector3 _currentOffset{};
};
