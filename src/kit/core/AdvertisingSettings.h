/*
 * Keeps the on/off switches of the ad networks and the set of supported ad types as bit flags. The
 * switch setters go through Detail::SetSwitch with the matching change event, while Read fills the
 * fields directly and raises none of those events itself.
 */
#pragma once
// Which ad networks are on and which ad types the game supports.
#include <string>
#include <vector>

#include "kit/ads/AdType.h"
#include "kit/core/SettingSwitch.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AdvertisingSettings {
public:
    bool IsEditorAdsEnabled() const { return _isEditorAdsEnabled; }
    void SetIsEditorAdsEnabled(bool v) {
        Detail::SetSwitch(_isEditorAdsEnabled, v, IsEditorAdsEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsEditorAdsEnabled)
    bool IsIronSourceEnabled() const { return _isIronSourceEnabled; }
    void SetIsIronSourceEnabled(bool v) {
        Detail::SetSwitch(_isIronSourceEnabled, v, IsIronSourceEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsIronSourceEnabled)
    bool IsAppLovinEnabled() const { return _isAppLovinEnabled; }
    void SetIsAppLovinEnabled(bool v) {
        Detail::SetSwitch(_isAppLovinEnabled, v, IsAppLovinEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsAppLovinEnabled)
    AdType SupportedAdModules() const { return _supportedAdModules; }
    // Unlike the switches, this has no change event, so code that depends on the ad types must ask
    // again.
    void SetSupportedAdModules(AdType v) { _supportedAdModules = v; }
    bool IsAnyAdsEnabled() const { return _isAppLovinEnabled || _isIronSourceEnabled || _isEditorAdsEnabled; }
    // True when every flag of `type` is supported.
    bool IsAdTypeEnabled(AdType type) const { return (int(_supportedAdModules) & int(type)) == int(type); }
    // The active advertising services (process-wide; nothing reads it).
    static std::vector<std::string>& ActiveAdvertisingServices() {
        // A function-local static gives one list for all settings objects, created on the first
        // call; callers get a reference and can change it.
        static std::vector<std::string> services;
        return services;
    }

    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.Bool(obj, "_isEditorAdsEnabled", _isEditorAdsEnabled);
        r.Bool(obj, "_isIronSourceEnabled", _isIronSourceEnabled);
        r.Bool(obj, "_isAppLovinEnabled", _isAppLovinEnabled);
        int flags = int(_supportedAdModules);
        r.Int(obj, "_supportedAdModules", flags);
        // Keeps only the lowest three bits: a stored 15 becomes 7, and 8 becomes 0, which leaves
        // no type supported.
        _supportedAdModules = AdType(flags & 7);
    }

private:
    bool _isEditorAdsEnabled = false, _isIronSourceEnabled = false, _isAppLovinEnabled = false;
    AdType _supportedAdModules = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;
};

}  // namespace OrvantSDK
