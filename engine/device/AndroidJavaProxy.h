#pragma once
// A C++ object that stands for an implementation of a Java interface: native
// code calls its methods by name. The native side may call from any thread.
//
// Contract: a proxy outlives every native object it is handed to (its owner
// releases those first). Native objects that keep a proxy count themselves in
// with Attach and out with Detach; destroying a proxy that is still attached
// is a programming error, reported and stopped at once.
#include <atomic>
#include <string>

#include "engine/device/AndroidValue.h"

namespace Engine {

class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string javaInterface) : _javaInterface(std::move(javaInterface)) {}
    virtual ~AndroidJavaProxy();
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    const std::string& JavaInterface() const { return _javaInterface; }
    // Called by the native side; an unknown method raises AndroidJavaException.
    virtual AndroidValue Invoke(const std::string& methodName, const AndroidArgs& args) = 0;

    void Attach() { ++_holders; }
    void Detach() { --_holders; }
    int Holders() const { return _holders.load(); }

private:
    std::string _javaInterface;
    std::atomic<int> _holders{0};
};

}  // namespace Engine
