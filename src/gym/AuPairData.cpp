/*
 * Registers the hire record with its single field, stored under the key "TimeBusy".
 */
#include "gym/AuPairData.h"

#include "engine/storage/RecordType.h"

void AuPairData::Register() {
    Engine::RecordType<AuPairData>::Register("Jolvo.AuPairData",
                                             {Engine::Field("TimeBusy", &AuPairData::TimeBusy)});
}
