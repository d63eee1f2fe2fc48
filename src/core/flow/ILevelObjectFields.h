#pragma once
// A component of an object that a level segment places can take the field
// overrides the segment gives for that object (a JSON object of field name
// to value). The segment builder hands them to every such component of the
// placed object's root right after creating it. The overrides are content:
// read each value range-checked (Engine::JsonNumber, the settings codecs) and
// log a bad one with the field's name, keeping the component's own value.
// ReadLevelFields does that with the settings codecs: `declare` names the
// fields (ENGINE_SETTINGS_FIELD), and keys it does not name are warned about.
#include <string>

#include "engine/assets/SettingsContext.h"
#include "engine/assets/SettingsFields.h"
#include "engine/assets/SettingsReport.h"

class ILevelObjectFields {
public:
    virtual ~ILevelObjectFields() = default;
    virtual void ApplyLevelFields(const Engine::SettingsJson& fields) = 0;
};

template <class Declare>
void ReadLevelFields(const Engine::SettingsJson& fields, const std::string& objectName, Declare&& declare) {
    Engine::SettingsReport report("level object " + objectName);
    Engine::SettingsContext context(report);
    Engine::SettingsFields declared(fields, context);
    declare(declared);
    declared.ReportUnknownKeys();
}
