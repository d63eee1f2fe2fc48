#pragma once
// A component of an object that a level segment places can take the field
// overrides the segment gives for that object (a JSON object of field name
// to value). The segment builder hands them to every such component of the
// placed object's root right after creating it.
#include "engine/assets/SettingsContext.h"

class ILevelObjectFields {
public:
    virtual ~ILevelObjectFields() = default;
    virtual void ApplyLevelFields(const Engine::SettingsJson& fields) = 0;
};
