#pragma once
// One item of the skin store: its id (also the skin id) and its initial lock.
#include <string>

class IItemSettings {
public:
    virtual ~IItemSettings() = default;
    virtual const std::string& Id() const = 0;
    virtual bool IsLocked() const = 0;
};
