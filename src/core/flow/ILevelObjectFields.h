#pragma once
// A component of an object that a level segment places can take the field
// overrides the segment gives for that object (a JSON object of field name
// to value). The segment builder hands them to every such component of the
// placed object's root right after creating it. The overrides are content:
// read each value range-checked (Engine::JsonNumber, the settings codecs) and
// log a bad one with the field's name, keeping the component's own value.
#include "engine/assets/SettingsContext.h"

class ILevelObjectFields {
public:
    virtual ~ILevelObjectFields() = default;
    virtual void ApplyLevelFields(const Engine::SettingsJson& fields) = 0;
};
