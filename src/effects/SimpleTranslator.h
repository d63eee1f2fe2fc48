#pragma once
// A mover that places its rigid body at start + (end - start) × f, a point in
// its own object's space, every physics step (f = clamp(curve(position), 0, 1)).
// The space is the one the object had when the motion first stepped, so a body
// on the object itself does not carry its own frame along. Without a body the
// own transform moves. A Platform found among the children moves the character
// standing on it by each step's displacement.
#include <optional>

#include "effects/SimpleTransformer.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class SimpleTranslator : public SimpleTransformer {
public:
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Vector3 start{0.0f, 0.0f, -1.0f};
    Engine::Vector3 end{0.0f, 0.0f, 1.0f};

    void PerformTransform(float p) override;

private:
    std::optional<Engine::Matrix4x4> _space;
};
