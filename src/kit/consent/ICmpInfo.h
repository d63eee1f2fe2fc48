#pragma once
// The record of one shown consent form, as the consent manager reports it when
// the form is closed.
#include <string>

namespace OrvantSDK {

class ICmpInfo {
public:
    virtual ~ICmpInfo() = default;
    virtual std::string TcfString() const = 0;
    virtual std::string AdditionalConsents() const = 0;
    // The form number when the form was shown.
    virtual int Num() const = 0;
    // Seconds the form was shown.
    virtual float Time() const = 0;
};

}  // namespace OrvantSDK
