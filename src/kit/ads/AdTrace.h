#pragma once
// The "ad" lines of the run's trace: show and hide requests, their answers,
// and every ad event the controllers hear.
#include <string>

#include "kit/ads/AdActionResultType.h"
#include "kit/ads/AdType.h"
#include "kit/ads/IAdActionParams.h"

namespace OrvantSDK {

class AdTrace {
public:
    static void Request(const char* action, AdType type, const std::string& placement);
    static void Answer(const char* action, AdType type, const std::string& placement,
                       AdActionResultType result);
    static void AdEvent(const char* event, const IAdActionParams& params);
    // A callback that answers at most once and traces its answer.
    static AdActionCallback AnswerOnce(const char* action, AdType type, const std::string& placement,
                                       AdActionCallback callback);
};

}  // namespace OrvantSDK
