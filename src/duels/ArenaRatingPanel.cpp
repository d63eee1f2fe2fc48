#include "duels/ArenaRatingPanel.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"

using Modules::Saves::Saves;

const Jolvek::ArenaConfig& ArenaRatingPanel::ArenaConfig() const {
    const Jolvek::ArenaConfig* config = _arenaConfig.Get();
    return config ? *config : _fallbackArenaConfig;
}

void ArenaRatingPanel::OnEnable() {
    if (_isScrool)
        _unaccountedPoints = Saves::UnaccountedPoints().OnChanged.Subscribe(
            [this](int value) { UnaccountedPoints_OnChanged(value); });
}

void ArenaRatingPanel::Start() {
    OnCreateDashboard.Invoke();
}

void ArenaRatingPanel::OnDisable() {
    _unaccountedPoints = {};
}

void ArenaRatingPanel::UnaccountedPoints_OnChanged(int) {
    Engine::Timers::After(_durationUpdateRaitinig, [this] { OnCompleteDashboard.Invoke(); },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}
