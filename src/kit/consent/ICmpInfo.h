#pragma once
// The record of one consent form shown: the platform's TCF consent string, its
// additional-consents string, the form's number and how long it was open.
#include <string>

namespace OrvantSDK {

class ICmpInfo {
public:
    virtual ~ICmpInfo() = default;
    virtual const std::string& TcfString() const = 0;
    virtual const std::string& AdditionalConsents() const = 0;
    virtual int Num() const = 0;
    // Seconds (real time).
    virtual float Time() const = 0;
};

}  // namespace OrvantSDK
