/*
 * TimeBusy is stored as it stands and converted only on reading, when TimeBusyUtc passes it
 * through SessionData::ToUtc; registration names both fields for storage.
 */
#include "gym/FacilityData.h"

#include "engine/storage/RecordType.h"
#include "gym/SessionData.h"

Engine::DateTime FacilityData::TimeBusyUtc() const {
    return SessionData::ToUtc(TimeBusy);
}

void FacilityData::Register() {
    Engine::RecordType<FacilityData>::Register("Jolvo.FacilityData",
                                               {Engine::Field("NameTraining", &FacilityData::NameTraining),
                                                Engine::Field("TimeBusy", &FacilityData::TimeBusy)});
}
