/*
 * Fills two app keys and two banner choices from a JSON object through SettingsReader and offers
 * them by getter. The banner choices start at Bottom and Smart, and a number outside the enum
 * leaves the choice as it was.
 */
#pragma once
// IronSource's app keys and banner (no network of this build reads it).
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AdMobSettings;

class IronSourceSettings {
public:
    enum class IronSourceBannerPosition { Top = 1, Bottom = 2 };
    enum class IronSourceBannerSize { Banner = 0, Large = 1, Rectangle = 2, Smart = 3 };

    const Secret& IronSourceIosAppKey() const { return _ironSourceIosAppKey; }
    const Secret& IronSourceAndroidAppKey() const { return _ironSourceAndroidAppKey; }
    IronSourceBannerPosition BannerPosition() const { return _bannerPosition; }
    IronSourceBannerSize BannerSize() const { return _bannerSize; }
    const AdMobSettings& AdMobIronSourceSettings() const;

    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.SecretText(obj, "_ironSourceIosAppKey", _ironSourceIosAppKey, "ORVANT_IRONSOURCE_IOS_APP_KEY");
        r.SecretText(obj, "_ironSourceAndroidAppKey", _ironSourceAndroidAppKey,
                     "ORVANT_IRONSOURCE_ANDROID_APP_KEY");
        // The current values seed the integers, so if the reader leaves one untouched the setting
        // does not change.
        int position = int(_bannerPosition), size = int(_bannerSize);
        r.Int(obj, "_bannerPosition", position);
        r.Int(obj, "_bannerSize", size);
        // Positions start at 1 and sizes at 0, so the checks differ: a position of 0 is ignored,
        // while a size of 0 selects Banner.
        if (position == 1 || position == 2) _bannerPosition = IronSourceBannerPosition(position);
        if (size >= 0 && size <= 3) _bannerSize = IronSourceBannerSize(size);
    }

private:
    Secret _ironSourceIosAppKey, _ironSourceAndroidAppKey;
    IronSourceBannerPosition _bannerPosition = IronSourceBannerPosition::Bottom;
    IronSourceBannerSize _bannerSize = IronSourceBannerSize::Smart;
};

}  // namespace OrvantSDK
