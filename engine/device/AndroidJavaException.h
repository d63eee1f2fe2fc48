#pragma once
// Raised by the bridge when a class, method or field does not exist or an
// argument has the wrong type, as the phone's bridge raises a Java exception.
#include <stdexcept>
#include <string>

namespace Engine {

class AndroidJavaException : public std::runtime_error {
public:
    explicit AndroidJavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
