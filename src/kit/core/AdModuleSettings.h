/*
 * Holds the iOS and Android unit ids of one ad type, and derives the names of their secrets from
 * that type while reading.
 */
#pragma once
// One ad type's unit ids for AppLovin MAX (AppLovinSdkSettings.AdModuleSettings).
#include "kit/ads/AdType.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AdModuleSettings {
public:
    AdModuleSettings() = default;
    explicit AdModuleSettings(AdType type) : _adType(type) {}
    AdType Type() const { return _adType; }
    const Secret& IosModuleID() const { return _iosModuleID; }
    const Secret& AndroidModuleId() const { return _androidModuleId; }

    // Secret names: ORVANT_APPLOVIN_<TYPE>_ANDROID_ID and ..._IOS_ID (TYPE: BANNER, INTERSTITIAL,
    // REWARDEDVIDEO).
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        // Starts from the current type, which therefore stays if the reader leaves the number
        // unchanged. The type has to be settled before the ids, because their secret names contain
        // it.
        int type = int(_adType);
        r.Int(obj, "_adType", type);
        _adType = AdType(type);
        // A value that is not exactly one of these three, such as a combination of flags, is named
        // TYPE plus its number.
        std::string name = _adType == AdType::Banner          ? "BANNER"
                           : _adType == AdType::Interstitial  ? "INTERSTITIAL"
                           : _adType == AdType::RewardedVideo ? "REWARDEDVIDEO"
                                                              : "TYPE" + std::to_string(type);
        r.SecretText(obj, "_iosModuleID", _iosModuleID, "ORVANT_APPLOVIN_" + name + "_IOS_ID");
        r.SecretText(obj, "_androidModuleId", _androidModuleId, "ORVANT_APPLOVIN_" + name + "_ANDROID_ID");
    }

private:
    AdType _adType = AdType::None;
    Secret _iosModuleID, _androidModuleId;
};

}  // namespace OrvantSDK
