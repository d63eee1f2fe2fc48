#pragma once
// Reads of the phone's platform preferences.
#include <string>

namespace OrvantSDK {

class IPlatformAppUtility {
public:
    virtual ~IPlatformAppUtility() = default;
    virtual std::string GetCachedStringValue(const std::string& key) = 0;
    virtual int GetCachedIntValue(const std::string& key) = 0;
};

}  // namespace OrvantSDK
