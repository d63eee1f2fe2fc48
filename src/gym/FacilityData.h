#pragma once
// The saved state of one busy training machine: the name of the machine's
// scene object (names are unique) and when its current training began. The
// time is written in UTC, so a change of time zone moves no training; a time
// of kind Local is read as that local time (TimeBusyUtc).
#include <string>

#include "engine/core/DateTime.h"

struct FacilityData {
    std::string NameTraining;
    Engine::DateTime TimeBusy;

    Engine::DateTime TimeBusyUtc() const;

    static void Register();
    friend bool operator==(const FacilityData&, const FacilityData&) = default;
};
