/*
 * Moves the destination marker before the base jump measures it, so the flight heads for the
 * mirrored x.
 */
#include "runner/HoleJumpState.h"

#include "engine/math/Mathf.h"
#include "runner/ManagerSettings.h"

void HoleJumpState::Start(Data dataProvider) {
    if (Engine::Transform* destination = _destination.Get()) {
        const float clamp = ManagerSettings::Player().ClampX();
        Engine::Vector3 marker = destination->Position();
        // A marker at 1 and a character at -0.5 give 2.5 before clamping.
        marker.x = Engine::Mathf::Clamp(2.0f * marker.x - Position().x, -clamp, clamp);
        destination->SetPosition(marker);
    }
    JumpState::Start(std::move(dataProvider));
}
