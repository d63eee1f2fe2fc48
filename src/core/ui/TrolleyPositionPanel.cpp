/*
 * Turns the arrow each frame by mapping the capsule centre's x onto an angle.
 */
#include "core/ui/TrolleyPositionPanel.h"

#include "core/ui/RangeMap.h"

void TrolleyPositionPanel::Update() {
    Engine::CapsuleCollider* collider = _playerCollider.Get();
    if (!collider) return;
    const float x = collider->Center().x;
    // Zero takes the right-hand range and gives 0, not 360. An x of -0.75 gives 0.75 * 40 / 1.5 +
    // 320 = 340.
    if (x < 0.0f) {
        _minOffset = -1.5f;
        _maxOffset = 0.0f;
        _minAngleArrow = 320.0f;
        _maxAngleArrow = 360.0f;
    } else {
        _minOffset = 0.0f;
        _maxOffset = 1.5f;
        _minAngleArrow = 0.0f;
        _maxAngleArrow = 40.0f;
    }
    if (Engine::Transform* arrow = _rootArrow.Get())
        arrow->SetEulerAngles(
            {0.0f, 0.0f,
             Modules::UI::RangeMap::Map(x, _minOffset, _maxOffset, _minAngleArrow, _maxAngleArrow)});
}
