#pragma once
// The stand-in of the Facebook audience network SDK that the ad mediation
// prepares before its own start: its start, its data processing options and
// its build version. Calls are journalled (tests read them) and traced as kind
// "ad" with event "sdk".
#include <string>
#include <vector>

#include "engine/vendor/MaxSdk.h"

namespace Engine::Vendor {

class AudienceNetwork {
public:
    static constexpr const char* SdkBuildVersion = "6.16.0";

    static void Initialize();
    static bool IsInitialized();
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    static std::string BuildVersion() { return SdkBuildVersion; }

    // Every call since the last Reset, in order.
    static std::vector<MaxSdk::Call> Journal();
    static void Reset();
};

}  // namespace Engine::Vendor
