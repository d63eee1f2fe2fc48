#pragma once
// The arena league board (a scene component; on the arena's win and lose
// screens). So far what the screens need of it: on its first frame it
// raises OnCreateDashboard; while enabled it follows Saves.UnaccountedPoints,
// and _durationUpdateRaitinig seconds after a change it raises
// OnCompleteDashboard (the change has been shown). The rows, the saved board
// and the rank animation come with the league table.
#include "core/settings/ArenaConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class ArenaRatingPanel : public Engine::Behaviour {
public:
    static constexpr const char* ARENA_SAVE = "arenaRaiting";

    Engine::Event<> OnCreateDashboard;
    Engine::Event<> OnCompleteDashboard;

    // Set in the scene.
    SettingsAssetRef<Jolvek::ArenaConfig> _arenaConfig;
    float _durationUpdateRaitinig = 1.5f;
    bool _isScrool = true;

    int CurrentPointPlayer() const { return _currentPointPlayer; }
    int CurrentIndexPlayer() const { return _currentIndexPlayer; }
    // The league settings (their fallbacks when the asset is missing).
    const Jolvek::ArenaConfig& ArenaConfig() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void UnaccountedPoints_OnChanged(int newPoint);

    int _currentIndexPlayer = 0;
    int _currentPointPlayer = 0;
    Engine::Subscription _unaccountedPoints;
    Jolvek::ArenaConfig _fallbackArenaConfig;
};
