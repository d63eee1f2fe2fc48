#pragma once
// The last "needed" event a counting ad receiver sent for one mediation and
// placement: when (monotonic seconds, Engine::Clock::Monotonic) and whether an ad
// was cached then.
#include <string>

namespace OrvantSDK {

struct AdNeededEventLog {
    double TimeStamp = 0;
    std::string Mediation;
    std::string Placement;
    bool IsAdCached = false;
};

}  // namespace OrvantSDK
