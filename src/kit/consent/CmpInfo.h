#pragma once
// One shown consent form's record (ICmpInfo); its creation time is the real
// time at which it was made.
#include <string>

#include "engine/core/Time.h"
#include "kit/consent/ICmpInfo.h"

namespace OrvantSDK {

class CmpInfo : public ICmpInfo {
public:
    explicit CmpInfo(int num = 0)
        : _realtimeSinceStartup(float(Engine::Time::RealtimeSinceStartup())), _num(num) {}

    std::string TcfString() const override { return _tcfString; }
    std::string AdditionalConsents() const override { return _additionalConsents; }
    int Num() const override { return _num; }
    float Time() const override { return _time; }
    float RealtimeSinceStartup() const { return _realtimeSinceStartup; }

    void SetTcfString(std::string v) { _tcfString = std::move(v); }
    void SetAdditionalConsents(std::string v) { _additionalConsents = std::move(v); }
    void SetTime(float v) { _time = v; }

private:
    float _realtimeSinceStartup;
    std::string _tcfString, _additionalConsents;
    int _num;
    float _time = 0.0f;
};

}  // namespace OrvantSDK
