#pragma once
// The native side of one Java object made through the bridge (implemented in
// C++ here, answering from the device profile).
#include <string>

#include "engine/device/AndroidValue.h"

namespace Engine {

class AndroidNativeObject {
public:
    virtual ~AndroidNativeObject() = default;
    // An unknown method raises AndroidJavaException.
    virtual AndroidValue Call(const std::string& methodName, const AndroidArgs& args) = 0;
};

}  // namespace Engine
