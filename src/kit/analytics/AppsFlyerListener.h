#pragma once
// The AppsFlyer back-end's conversion source: the scene object "AppsFlyerListener"
// that the AppsFlyer SDK sends the install's conversion data to.
//
// Conversion data (JSON text): blank text or text that is not an object is
// dropped (a parse error logs "Error while parsing AppsFlyer conversion!
// Conversion: <text>; Exception: <error>"); the advertising ids ("idfa",
// "advertising_id", any case) are removed and the rest sorted by key ignoring
// case, ties in ordinal order, so one data set has one order. When entries
// remain and the conversion hash differs from the saved one, the data goes to
// OnConversionDataReceived.
//
// The conversion hash is FNV-1a (32 bits) over the UTF-8 text made by joining
// "[key, value]" for every entry but "is_first_launch" (any case), values in
// their invariant text; it is saved under "OrvantSDK.AppsFlyer.ConversionHash"
// (flushed at once), so the same data is reported once per installation.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/vendor/IAppsFlyerConversionData.h"
#include "kit/analytics/IConversionSource.h"

namespace OrvantSDK {

class AppsFlyerListener : public Engine::Behaviour,
                          public IConversionSource,
                          public Engine::Vendor::IAppsFlyerConversionData {
public:
    static constexpr const char* ServiceNameText = "AppsFlyer";
    static constexpr const char* ConversionHashKey = "OrvantSDK.AppsFlyer.ConversionHash";

    Engine::Event<IConversionSource*, const PropertyMap&>& OnConversionDataReceived() override {
        return _onConversionDataReceived;
    }
    std::string ServiceName() const override { return ServiceNameText; }

    // The saved hash of the last reported conversion data, if any.
    static std::optional<int32_t> LastReceivedConversionHash();
    // The hash of a sorted conversion map (see above).
    static uint32_t ConversionHash(const PropertyMap& data);
    // The conversion text as the map that would be reported (advertising ids dropped, sorted); none
    // when the text is blank or not a JSON object. Throws on malformed JSON.
    static std::optional<PropertyMap> ParseConversion(const std::string& conversionData);

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string&) override {}
    void OnAppOpenAttribution(const std::string&) override {}
    void OnAppOpenAttributionFailure(const std::string&) override {}

    void OnDestroy() override { _onConversionDataReceived.Clear(); }

private:
    // Saves the hash and says true unless it equals the saved one.
    static bool IsConversionHashChanged(const PropertyMap& data);

    Engine::Event<IConversionSource*, const PropertyMap&> _onConversionDataReceived;
};

}  // namespace OrvantSDK
