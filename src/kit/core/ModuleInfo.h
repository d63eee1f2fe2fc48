#pragma once
// The start-up times of one kit module.
#include <string>
#include <vector>

namespace OrvantSDK {

class ModuleInfo {
public:
    struct TimeRecord {
        bool IsUserDependent = false;  // the time was spent waiting for the player
        std::string Name;
        float Time = 0.0f;
    };

    std::string Name;  // e.g. "PrivacyPolicyModule"
    float InitTime = 0.0f;
    std::vector<TimeRecord> Records;

    float UserDependentTime() const {
        float sum = 0.0f;
        for (auto& r : Records)
            if (r.IsUserDependent) sum += r.Time;
        return sum;
    }
};

}  // namespace OrvantSDK
