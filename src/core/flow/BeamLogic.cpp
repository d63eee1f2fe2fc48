/*
 * Turns the character root's tilt into a larger tilt of the arrow, frame by frame. StartArrow
 * supplies the character; while it, its root or the settings are absent, Update leaves the arrow
 * alone.
 */
#include "core/flow/BeamLogic.h"

#include "core/ui/RangeMap.h"
#include "runner/PlayerHandler.h"

void BeamLogic::StartArrow(PlayerHandler* handler) {
    _playerHandler = handler;
}

PlayerHandler* BeamLogic::Handler() const {
    return _playerHandler.Get();
}

void BeamLogic::OnEnable() {
    PlayerHandler* handler = _playerHandler.Get();
    if (!handler) return;
    if (Engine::Transform* root = handler->RootPlayer()) root->SetEulerAngles({0.0f, 0.0f, 0.0f});
}

void BeamLogic::Update() {
    PlayerHandler* handler = _playerHandler.Get();
    Engine::Transform* root = handler ? handler->RootPlayer() : nullptr;
    const Jolvek::PlayerSettings* settings = _settings.Get();
    if (!root || !settings) return;
    const Engine::Vector3 euler = root->EulerAngles();
    const float z = euler.z, limit = settings->AngleBeam();
    // A tilt to the other side reads as just under 360, not as a negative angle, hence two ranges.
    // With a limit of 20 and offset -9, z = 10 maps to 29.5 and z = 350 to 330.5, its mirror
    // image.
    if (z >= 0.0f && z <= limit) {
        _minAngle = 0.0f;
        _maxAngle = limit;
        _minAngleArrow = 0.0f;
        _maxAngleArrow = 50.0f - _offsetArrow.z;
    } else {
        _minAngle = 360.0f - limit;
        _maxAngle = 360.0f;
        _minAngleArrow = 310.0f + _offsetArrow.z;
        _maxAngleArrow = 360.0f;
    }
    if (Engine::Transform* arrow = _rootArrow.Get())
        arrow->SetEulerAngles(
            {euler.x, euler.y,
             Modules::UI::RangeMap::Map(z, _minAngle, _maxAngle, _minAngleArrow, _maxAngleArrow)});
}
