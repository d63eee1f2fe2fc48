/*
 * Holds settings that Read fills from one JSON object and serves them through getters. The
 * consent-form switch can also be changed by its setter, which goes through a helper together with
 * a change event.
 */
#pragma once
// The privacy popup's template, its page addresses and whether Google's consent platform is used.
#include <string>

#include "kit/core/SettingSwitch.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AdMobSettings;

class PrivacyPolicySettings {
public:
    // The address of the popup's object template ("" when none).
    const std::string& PrivacyPolicyTemplate() const { return _privacyPolicyTemplate; }
    const std::string& IosPrivacyPolicyLink() const { return _iosPrivacyPolicyLink; }
    const std::string& IosTermsLink() const { return _iosTermsLink; }
    const std::string& AndroidPrivacyPolicyLink() const { return _androidPrivacyPolicyLink; }
    const std::string& AndroidTermsLink() const { return _androidTermsLink; }
    bool UseAdMobConsentForm() const { return _useAdMobConsentForn; }
    void SetUseAdMobConsentForm(bool v) {
        Detail::SetSwitch(_useAdMobConsentForn, v, UseAdMobConsentFormChanged());
    }
    ORVANT_SWITCH_EVENT(UseAdMobConsentForm)
    // Settings::Instance().AdMobSettings().
    const AdMobSettings& AdMobPrivacyPolicySettings() const;

    // Ties each JSON key to one field. The switch is handed to the reader as the bare field,
    // without the change event that the setter passes along.
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.Text(obj, "_privacyPolicyTemplate", _privacyPolicyTemplate);
        r.Text(obj, "_iosPrivacyPolicyLink", _iosPrivacyPolicyLink);
        r.Text(obj, "_iosTermsLink", _iosTermsLink);
        r.Text(obj, "_androidPrivacyPolicyLink", _androidPrivacyPolicyLink);
        r.Text(obj, "_androidTermsLink", _androidTermsLink);
        // The key is data in the JSON, so it has to stay as spelled even if the field is renamed.
        r.Bool(obj, "_useAdMobConsentForn", _useAdMobConsentForn);
    }

private:
    std::string _privacyPolicyTemplate;
    std::string _iosPrivacyPolicyLink, _iosTermsLink;
    std::string _androidPrivacyPolicyLink, _androidTermsLink;
    bool _useAdMobConsentForn = false;
};

}  // namespace OrvantSDK
