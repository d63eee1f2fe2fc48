#pragma once
// The kit's app utility (bound as a lazy singleton): platform preference reads.
#include <memory>
#include <string>

#include "kit/core/IPlatformAppUtility.h"

namespace OrvantSDK {

class AppUtility {
public:
    AppUtility();
    std::string GetCachedStringValue(const std::string& key) { return _platform->GetCachedStringValue(key); }
    int GetCachedIntValue(const std::string& key) { return _platform->GetCachedIntValue(key); }

private:
    std::unique_ptr<IPlatformAppUtility> _platform;
};

}  // namespace OrvantSDK
