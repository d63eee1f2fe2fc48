#pragma once
// A C++ object that stands for an implementation of a Java interface: native
// code calls its methods by name. The native side may call from any thread.
#include <string>

#include "engine/device/AndroidValue.h"

namespace Engine {

class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string javaInterface) : _javaInterface(std::move(javaInterface)) {}
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    const std::string& JavaInterface() const { return _javaInterface; }
    // Called by the native side; an unknown method raises AndroidJavaException.
    virtual AndroidValue Invoke(const std::string& methodName, const AndroidArgs& args) = 0;

private:
    std::string _javaInterface;
};

}  // namespace Engine
