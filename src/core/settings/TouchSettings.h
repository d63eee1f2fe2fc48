#pragma once
// The runner input's switches.
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct TouchSettings {
    bool _isHoldDown = false;    // publish the drag direction while the finger is down
    bool _isMovePlayer = false;  // the runner input moves the character

    bool IsHoldDown() const { return _isHoldDown; }
    void SetIsHoldDown(bool v) { _isHoldDown = v; }
    bool IsMovePlayer() const { return _isMovePlayer; }
    void SetIsMovePlayer(bool v) { _isMovePlayer = v; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _isHoldDown);
        ENGINE_SETTINGS_FIELD(f, _isMovePlayer);
    }
};

}  // namespace Jolvek
