#pragma once
// The AppsFlyer SDK's callbacks of the install's attribution, which it sends to
// the scene object named in AppsFlyer::GetConversionData (a component of that
// object implementing this contract), on the main thread.
#include <string>

namespace Engine::Vendor {

class IAppsFlyerConversionData {
public:
    virtual ~IAppsFlyerConversionData() = default;
    // The conversion data as JSON text.
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace Engine::Vendor
