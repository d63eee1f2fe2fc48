#pragma once
// The game's Android activity, class "com.jolvo.engine.EngineActivity": the static
// field "currentActivity" is the running activity (one per process), whose
// "getApplication"() gives the application object (NativeApplication).
#include <memory>

#include "engine/device/AndroidBridge.h"

namespace Engine {

class NativeApplication;

class NativeActivity : public AndroidNativeObject {
public:
    static constexpr const char* CLASS_NAME = "com.jolvo.engine.EngineActivity";
    static AndroidNativeClass Describe();

    NativeActivity();
    AndroidValue Call(const std::string& methodName, const AndroidArgs& args) override;

private:
    std::shared_ptr<NativeApplication> _application;
};

}  // namespace Engine
