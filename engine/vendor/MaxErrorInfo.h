#pragma once
// What the ad mediation SDK (AppLovin MAX) tells about a failed load or show.
#include <string>

namespace Engine::Vendor {

struct MaxErrorInfo {
    // The SDK's codes that the stand-in gives.
    static constexpr int NoFill = 204;
    static constexpr int NoNetwork = -1009;
    static constexpr int AdNotReady = -24;
    static constexpr int Unspecified = -1;

    int Code = 0;
    std::string Message;
};

}  // namespace Engine::Vendor
