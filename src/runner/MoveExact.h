#pragma once
// Places the body at an absolute world position (the drone's vertical placement).
#include "runner/BodyMovement.h"

class MoveExact : public BodyMovement {
public:
    explicit MoveExact(Engine::Rigidbody* rigidbody) : BodyMovement(nullptr, rigidbody) {
        _currentOffset = Engine::Vector3(0.0f, 0.0f, 1.0f);
    }
    // The first argument is the world position; the speeds are not used.
    void Movement(Engine::Vector3 position, float, float) override {
        if (Engine::Rigidbody* body = _rigidbody.Get()) body->MovePosition(position);
    }
};
