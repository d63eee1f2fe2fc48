#pragma once
// What the Facebook audience network (ads) and the Facebook SDK (analytics) are told about data processing.
#include <string>
#include <vector>

namespace OrvantSDK {

class FacebookSDKConstants {
public:
    // Limited data use.
    static const std::vector<std::string>& DataProcessingStrings() {
        static const std::vector<std::string> strings{"LDU"};
        return strings;
    }
    static constexpr int DataProcessingCountry = 0;
    static constexpr int DataProcessingState = 0;
};

}  // namespace OrvantSDK
