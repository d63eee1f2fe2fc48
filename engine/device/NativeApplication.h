#pragma once
// The phone's application object ("android.app.Application"), the context that
// native plugins are started with: "getPackageName"() -> the app's identifier.
#include "engine/device/AndroidNativeObject.h"

namespace Engine {

class NativeApplication : public AndroidNativeObject {
public:
    static constexpr const char* CLASS_NAME = "android.app.Application";
    AndroidValue Call(const std::string& methodName, const AndroidArgs& args) override;
};

}  // namespace Engine
