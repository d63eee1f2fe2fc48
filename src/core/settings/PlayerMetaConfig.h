/*
 * Stores the tuning numbers of the gym character, each with a fallback that applies until a
 * settings file supplies its own value. DeclareFields exposes the members to the settings loader,
 * and the accessors read and write the same members directly, so a value set at run time replaces
 * the loaded one in this record.
 */
#pragma once
// The player's character in the gym (content: Settings/PlayerMetaConfig).
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct PlayerMetaConfig {
    float _speedPlayer = 5.0f;
    // The only fallback here that is zero; a file without this key leaves it at zero.
    float _speedTurn = 0.0f;
    float _walkMagnitude = 0.3f;
    // Kept apart from _walkMagnitude, 0.1 against 0.3 by default. The setters store what they get,
    // with no clamping and no check between the two.
    float _walkDontMagnitude = 0.1f;
    float _durationFirstTutorial = 0.8f;
    float _durationMoveTutorial = 3.0f;
    float _durationAdministration = 3.0f;
    float _bottleWithMyself = 4.0f;

    float SpeedPlayer() const { return _speedPlayer; }
    void SetSpeedPlayer(float v) { _speedPlayer = v; }
    float SpeedTurn() const { return _speedTurn; }
    void SetSpeedTurn(float v) { _speedTurn = v; }
    float WalkMagnitude() const { return _walkMagnitude; }
    void SetWalkMagnitude(float v) { _walkMagnitude = v; }
    float WalkDontMagnitude() const { return _walkDontMagnitude; }
    void SetWalkDontMagnitude(float v) { _walkDontMagnitude = v; }
    float DurationFirstTutorial() const { return _durationFirstTutorial; }
    void SetDurationFirstTutorial(float v) { _durationFirstTutorial = v; }
    float DurationMoveTutorial() const { return _durationMoveTutorial; }
    void SetDurationMoveTutorial(float v) { _durationMoveTutorial = v; }
    float DurationAdministration() const { return _durationAdministration; }
    void SetDurationAdministration(float v) { _durationAdministration = v; }
    float BottleWithMyself() const { return _bottleWithMyself; }
    void SetBottleWithMyself(float v) { _bottleWithMyself = v; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _speedPlayer);
        ENGINE_SETTINGS_FIELD(f, _speedTurn);
        ENGINE_SETTINGS_FIELD(f, _walkMagnitude);
        ENGINE_SETTINGS_FIELD(f, _walkDontMagnitude);
        ENGINE_SETTINGS_FIELD(f, _durationFirstTutorial);
        ENGINE_SETTINGS_FIELD(f, _durationMoveTutorial);
        ENGINE_SETTINGS_FIELD(f, _durationAdministration);
        ENGINE_SETTINGS_FIELD(f, _bottleWithMyself);
    }
};

}  // namespace Jolvek
