/*
 * Keeps five on/off switches that start as true, with a change event beside each one. A setter
 * hands the field, the new value and the event to Detail::SetSwitch, whereas Read fills the fields
 * straight from JSON.
 */
#pragma once
// The kit's module switches (each on unless the settings asset says otherwise).
#include "kit/core/SettingSwitch.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class CoreSettings {
public:
    bool IsPrivacyPolicyEnabled() const { return _isPrivacyPolicyEnabled; }
    // Nothing here assigns the field, so SetSwitch has to take it by reference; the other setters
    // follow the same pattern.
    void SetIsPrivacyPolicyEnabled(bool v) {
        Detail::SetSwitch(_isPrivacyPolicyEnabled, v, IsPrivacyPolicyEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsPrivacyPolicyEnabled)
    bool IsAttEnabled() const { return _isAttEnabled; }
    void SetIsAttEnabled(bool v) { Detail::SetSwitch(_isAttEnabled, v, IsAttEnabledChanged()); }
    ORVANT_SWITCH_EVENT(IsAttEnabled)
    bool IsAnalyticsEnabled() const { return _isAnalyticsEnabled; }
    void SetIsAnalyticsEnabled(bool v) {
        Detail::SetSwitch(_isAnalyticsEnabled, v, IsAnalyticsEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsAnalyticsEnabled)
    bool IsAdvertisingEnabled() const { return _isAdvertisingEnabled; }
    void SetIsAdvertisingEnabled(bool v) {
        Detail::SetSwitch(_isAdvertisingEnabled, v, IsAdvertisingEnabledChanged());
    }
    ORVANT_SWITCH_EVENT(IsAdvertisingEnabled)
    bool UseInAppWebPresenter() const { return _useInAppWebPresenter; }
    void SetUseInAppWebPresenter(bool v) {
        Detail::SetSwitch(_useInAppWebPresenter, v, UseInAppWebPresenterChanged());
    }
    ORVANT_SWITCH_EVENT(UseInAppWebPresenter)

    void Read(const nlohmann::json& obj, SettingsReader& r) {
        // Loading bypasses the setters and so does not go through the change events; code that
        // listens for changes must read the getters after a load. The keys repeat the field names
        // with their underscore, and renaming one here would lose the asset's value.
        r.Bool(obj, "_isPrivacyPolicyEnabled", _isPrivacyPolicyEnabled);
        r.Bool(obj, "_isAttEnabled", _isAttEnabled);
        r.Bool(obj, "_isAnalyticsEnabled", _isAnalyticsEnabled);
        r.Bool(obj, "_isAdvertisingEnabled", _isAdvertisingEnabled);
        r.Bool(obj, "_useInAppWebPresenter", _useInAppWebPresenter);
    }

private:
    bool _isPrivacyPolicyEnabled = true;
    bool _isAttEnabled = true;
    bool _isAnalyticsEnabled = true;
    bool _isAdvertisingEnabled = true;
    bool _useInAppWebPresenter = true;
};

}  // namespace OrvantSDK
