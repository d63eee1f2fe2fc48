#pragma once
// Which analytics services are on, and the heartbeat interval.
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AnalyticsSettings {
public:
    bool UseLegacyEventSystem() const { return _useLegacyEventSystem; }
    bool IsFacebookEnabled() const { return _isFacebookEnabled; }
    void SetIsFacebookEnabled(bool v) { _isFacebookEnabled = v; }
    bool IsGameAnalyticsEnabled() const { return _isGameAnalyticsEnabled; }
    void SetIsGameAnalyticsEnabled(bool v) { _isGameAnalyticsEnabled = v; }
    bool IsAppMetricaEnabled() const { return _isAppMetricaEnabled; }
    void SetIsAppMetricaEnabled(bool v) { _isAppMetricaEnabled = v; }
    bool IsAppsFlyerEnabled() const { return _isAppsFlyerEnabled; }
    void SetIsAppsFlyerEnabled(bool v) { _isAppsFlyerEnabled = v; }
    bool IsFirebaseEnabled() const { return _isFirebaseEnabled; }
    void SetIsFirebaseEnabled(bool v) { _isFirebaseEnabled = v; }
    bool IsZeptrixEnabled() const { return _isZeptrixEnabled; }
    void SetIsZeptrixEnabled(bool v) { _isZeptrixEnabled = v; }
    bool IsAnyAnalyticsEnabled() const {
        return _isFacebookEnabled || _isGameAnalyticsEnabled || _isAppMetricaEnabled || _isAppsFlyerEnabled ||
               _isFirebaseEnabled || _isZeptrixEnabled;
    }
    float HeartbeatsInterval() const { return _heartbeatsInterval; }
    // Limited to 0..2147483648 seconds (negative values become 0).
    void SetHeartbeatsInterval(float v) {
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
        float interval = _heartbeatsInterval;
        r.Float(obj, "_heartbeatsInterval", interval);
        SetHeartbeatsInterval(interval);
    }

private:
    bool _useLegacyEventSystem = false;
    bool _isFacebookEnabled = false, _isGameAnalyticsEnabled = false, _isAppMetricaEnabled = false;
    bool _isAppsFlyerEnabled = false, _isFirebaseEnabled = false, _isZeptrixEnabled = false;
    float _heartbeatsInterval = 30.0f;
};

}  // namespace OrvantSDK
