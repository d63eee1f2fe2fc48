#include "engine/device/AndroidJavaProxy.h"

#include <cstdio>
#include <exception>

#include "engine/core/Log.h"

namespace Engine {

AndroidJavaProxy::~AndroidJavaProxy() {
    if (_holders.load() == 0) return;
    // A native object would call into freed memory from its thread: stop here, loudly.
    Log::Errorf("A proxy of {} is destroyed while a native object still holds it", _javaInterface);
    std::fprintf(stderr, "A proxy of %s is destroyed while a native object still holds it\n",
                 _javaInterface.c_str());
    std::terminate();
}

}  // namespace Engine
