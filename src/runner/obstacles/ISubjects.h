#pragma once
// A pickup: taken once on entering, it gives the signed change of body size.
#include "runner/obstacles/EatType.h"

class ISubjects {
public:
    virtual ~ISubjects() = default;
    virtual int TakeSubject() = 0;
    virtual ::EatType EatType() const = 0;
    virtual void SetEatType(::EatType value) = 0;
};
