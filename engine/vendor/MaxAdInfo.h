#pragma once
// What the ad mediation SDK (AppLovin MAX) tells about one ad in its callbacks.
#include <string>

namespace Engine::Vendor {

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    double Revenue = 0.0;
};

}  // namespace Engine::Vendor
