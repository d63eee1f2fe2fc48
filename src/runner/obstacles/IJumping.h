#pragma once
// An obstacle that decides by weight whether and how the character jumps.
// IsJump false: the obstacle is solid, and colliding with it kills.
#include <functional>

#include "engine/scene/Transform.h"
#include "runner/obstacles/JumpView.h"

class IJumping {
public:
    // (destination, height, jump force, kind of jump)
    using JumpFunc = std::function<void(Engine::Transform* destination, Engine::Transform* height,
                                        float force, JumpView view)>;

    virtual ~IJumping() = default;
    virtual void SetIsJump(bool value) = 0;
    virtual bool IsJump() const = 0;
    virtual void Jump(JumpFunc jumpFunc, int weight) = 0;
};
