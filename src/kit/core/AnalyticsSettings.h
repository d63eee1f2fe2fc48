/*
 * Keeps one switch per analytics service, the legacy event choice and the heartbeat interval. Code
 * that changes a service switch at run time goes through its setter, which hands the matching
 * change event to Detail::SetSwitch. Read fills the switches directly, without those events, but
 * sends the interval through its setter.
 */
#pragma once
// Which analytics services are on, and the heartbeat interval.
#include "kit/core/SettingSwitch.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AnalyticsSettings {
public:
    // Has no setter; after construction only Read can change it.
    bool UseLegacyEventSystem() const { return _useLegacyEventSystem; }
    bool IsFacebookEnabled() const { return _isFacebookEnabled; }
    void SetIsFacebookEnabled(bool v) {
        Detail::SetSwitch(_isFacebookEnabled, v, IsFacebookEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsFacebookEnabled)
    bool IsGameAnalyticsEnabled() const { return _isGameAnalyticsEnabled; }
    void SetIsGameAnalyticsEnabled(bool v) {
        Detail::SetSwitch(_isGameAnalyticsEnabled, v, IsGameAnalyticsEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsGameAnalyticsEnabled)
    bool IsAppMetricaEnabled() const { return _isAppMetricaEnabled; }
    void SetIsAppMetricaEnabled(bool v) {
        Detail::SetSwitch(_isAppMetricaEnabled, v, IsAppMetricaEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsAppMetricaEnabled)
    bool IsAppsFlyerEnabled() const { return _isAppsFlyerEnabled; }
    void SetIsAppsFlyerEnabled(bool v) {
        Detail::SetSwitch(_isAppsFlyerEnabled, v, IsAppsFlyerEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsAppsFlyerEnabled)
    bool IsFirebaseEnabled() const { return _isFirebaseEnabled; }
    void SetIsFirebaseEnabled(bool v) {
        Detail::SetSwitch(_isFirebaseEnabled, v, IsFirebaseEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsFirebaseEnabled)
    bool IsZeptrixEnabled() const { return _isZeptrixEnabled; }
    void SetIsZeptrixEnabled(bool v) { Detail::SetSwitch(_isZeptrixEnabled, v, IsZeptrixEnabledChanged()); }
    ORVANT_SWITCH_EVENT(IsZeptrixEnabled)
    bool IsAnyAnalyticsEnabled() const {
        // A new service switch has to be added here as well as in Read. The legacy event choice is
        // left out because it is not a service.
        return _isFacebookEnabled || _isGameAnalyticsEnabled || _isAppMetricaEnabled || _isAppsFlyerEnabled ||
               _isFirebaseEnabled || _isZeptrixEnabled;
    }
    float HeartbeatsInterval() const { return _heartbeatsInterval; }
    // Limited to 0..2147483648 seconds (negative values become 0).
    void SetHeartbeatsInterval(float v) {
        // The upper limit is 2 to the power of 31, which a float holds exactly. For example, -5
        // becomes 0, 45 stays 45 and 3000000000 becomes 2147483648.
        _heartbeatsInterval = v < 0.0f ? 0.0f : (v > 2147483648.0f ? 2147483648.0f : v);
    }

    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.Bool(obj, "_useLegacyEventSystem", _useLegacyEventSystem);
        r.Bool(obj, "_isFacebookEnabled", _isFacebookEnabled);
        r.Bool(obj, "_isGameAnalyticsEnabled", _isGameAnalyticsEnabled);
        r.Bool(obj, "_isAppMetricaEnabled", _isAppMetricaEnabled);
        r.Bool(obj, "_isAppsFlyerEnabled", _isAppsFlyerEnabled);
        r.Bool(obj, "_isFirebaseEnabled", _isFirebaseEnabled);
        r.Bool(obj, "_isZeptrixEnabled", _isZeptrixEnabled);
        // Read into a local copy so that a loaded value meets the same limits as one set in code:
        // -10 in the settings ends up as 0. If the reader leaves the copy unchanged, the current
        // interval stays.
        float interval = _heartbeatsInterval;
        r.Float(obj, "_heartbeatsInterval", interval);
        SetHeartbeatsInterval(interval);
    }

private:
    bool _useLegacyEventSystem = false;
    bool _isFacebookEnabled = false, _isGameAnalyticsEnabled = false, _isAppMetricaEnabled = false;
    bool _isAppsFlyerEnabled = false, _isFirebaseEnabled = false, _isZeptrixEnabled = false;
    // In seconds; this holds until Read or the setter replaces it.
    float _heartbeatsInterval = 30.0f;
};

}  // namespace OrvantSDK
