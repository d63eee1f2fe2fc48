/*
 * Interpolates in a frozen frame, converts the point to world space and moves the body or
 * transform there.
 */
#include "effects/SimpleTranslator.h"

#include "engine/scene/GameObject.h"

void SimpleTranslator::PerformTransform(float p) {
    if (!_space) _space = GetTransform().LocalToWorldMatrix();
    const Engine::Vector3 point = _space->MultiplyPoint3x4(start + (end - start) * Factor(p));
    Engine::Rigidbody* body = rigidbody.Get();
    // Read before the move, because point - previous is the displacement the platform passes on.
    const Engine::Vector3 previous = body ? body->Position() : GetTransform().Position();
    if (body)
        body->MovePosition(point);
    else
        GetTransform().SetPosition(point);
    if (Platform* platform = m_Platform.Get()) platform->MoveCharacterController(point - previous);
}
