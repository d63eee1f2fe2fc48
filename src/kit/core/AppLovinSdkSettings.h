/*
 * Holds the ad settings with usable defaults and lays JSON values over them in two ways. Read
 * takes the settings asset and may replace the whole ad unit list, while ReadSecrets only updates
 * entries already in that list. ReadSecrets therefore has to run after Read, because a list given
 * to Read would discard ids merged earlier.
 */
#pragma once
// AppLovin MAX: SDK key, the ad unit ids per ad type, the banner's place and colour.
#include <vector>

#include "engine/core/JsonNumber.h"
#include "engine/math/Color.h"
#include "kit/core/AdModuleSettings.h"
#include "kit/core/BannerPosition.h"

namespace OrvantSDK {

class AdMobSettings;

class AppLovinSdkSettings {
public:
    const Secret& SdkKey() const { return _sdkKey; }
    const std::vector<AdModuleSettings>& AdModulesSettings() const { return _adModulesSettings; }
    OrvantSDK::BannerPosition AppLovinBannerPosition() const { return _appLovinBannerPosition; }
    const Engine::Color& BannerBackgroundColor() const { return _bannerBackgroundColor; }
    // The first entry of that ad type, or null.
    const AdModuleSettings* GetAdModuleSettingsForAdType(AdType type) const {
        // The pointer refers into the vector, so it must not be kept across a later Read, which
        // may clear the list.
        for (auto& m : _adModulesSettings)
            if (m.Type() == type) return &m;
        return nullptr;
    }
    // Settings::Instance().AdMobSettings().
    const AdMobSettings& AdMobAppLovinSettings() const;

    // A list given in the asset replaces the default list.
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.SecretText(obj, "_sdkKey", _sdkKey, "ORVANT_APPLOVIN_SDK_KEY");
        // The list is cleared inside the callback, on the first item only, so the three default
        // entries survive when the callback never runs. With two items, the first clears the
        // defaults and the second is appended.
        bool replaced = false;
        r.Array(obj, "_adModulesSettings", [&](size_t, const nlohmann::json& item) {
            if (!replaced) _adModulesSettings.clear(), replaced = true;
            AdModuleSettings m;
            m.Read(item, r);
            _adModulesSettings.push_back(m);
        });
        // Starts from the current position, so that a value the reader leaves alone keeps it.
        int position = int(_appLovinBannerPosition);
        r.Int(obj, "_appLovinBannerPosition", position);
        // Only 0 to 8 are accepted before the cast; -1 or 9 leaves the earlier position in place.
        if (position >= 0 && position <= 8) _appLovinBannerPosition = OrvantSDK::BannerPosition(position);
        r.Object(obj, "_bannerBackgroundColor", [&](const nlohmann::json& c) {
            r.Float(c, "r", _bannerBackgroundColor.r);
            r.Float(c, "g", _bannerBackgroundColor.g);
            r.Float(c, "b", _bannerBackgroundColor.b);
            r.Float(c, "a", _bannerBackgroundColor.a);
        });
    }
    // Keys and ids from a local keys file: ad unit ids are matched by ad type.
    void ReadSecrets(const nlohmann::json& obj, SettingsReader& r) {
        r.SecretText(obj, "_sdkKey", _sdkKey, "ORVANT_APPLOVIN_SDK_KEY");
        r.Array(obj, "_adModulesSettings", [&](size_t, const nlohmann::json& item) {
            // An entry without a type cannot be matched to an ad unit, so it is skipped, as is one
            // whose type is not an integer.
            if (!item.is_object() || !item.contains("_adType")) return;
            auto adType = Engine::JsonNumber::Integer<int>(item["_adType"]);
            if (!adType) return;
            // There is no early exit, so every entry of that type gets the ids. A type that is not
            // in the list is ignored, and no entry is added.
            for (auto& m : _adModulesSettings)
                if (int(m.Type()) == *adType) {
                    // The type has served for matching and is removed from a copy, so only the
                    // remaining fields are read into the entry.
                    nlohmann::json ids = item;
                    ids.erase("_adType");
                    m.Read(ids, r);
                }
        });
    }

private:
    Secret _sdkKey;
    std::vector<AdModuleSettings> _adModulesSettings{AdModuleSettings(AdType::Banner),
                                                     AdModuleSettings(AdType::Interstitial),
                                                     AdModuleSettings(AdType::RewardedVideo)};
    OrvantSDK::BannerPosition _appLovinBannerPosition = OrvantSDK::BannerPosition::BottomCenter;
    // All zero, alpha included, so the default background is fully transparent.
    Engine::Color _bannerBackgroundColor{0, 0, 0, 0};
};

}  // namespace OrvantSDK
