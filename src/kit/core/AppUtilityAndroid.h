#pragma once
// Platform preferences through the native "com.duvevaraz.apputility.AppUtility".
#include "kit/core/IPlatformAppUtility.h"

namespace OrvantSDK {

class AppUtilityAndroid : public IPlatformAppUtility {
public:
    static constexpr const char* NativeClass = "com.duvevaraz.apputility.AppUtility";
    std::string GetCachedStringValue(const std::string& key) override;
    // -1 when the key is missing.
    int GetCachedIntValue(const std::string& key) override;
};

}  // namespace OrvantSDK
