#pragma once
// What the ad mediation SDK (AppLovin MAX) reports once it has started.
#include <string>

namespace Engine::Vendor {

struct MaxSdkConfiguration {
    std::string CountryCode;
};

}  // namespace Engine::Vendor
