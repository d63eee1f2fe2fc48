/*
 * Registers the step set as a record; these strings, not the C++ identifiers, are the names
 * passed.
 */
#include "services/StepsCompleteData.h"

#include "engine/storage/RecordType.h"

void StepsCompleteData::Register() {
    Engine::RecordType<StepsCompleteData>::Register("Jolvo.StepsCompleteData",
                                                    {Engine::Field("Steps", &StepsCompleteData::Steps)});
}
