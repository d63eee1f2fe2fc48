/*
 * Pairs the saved name of each field with its member, so energy records can be stored and read
 * back.
 */
#include "duels/EnergyInfo.h"

#include "engine/storage/RecordType.h"

void EnergyInfo::Register() {
    using Engine::Field;
    Engine::RecordType<EnergyInfo>::Register(
        "Jolvo.EnergyInfo",
        {Field("CountEnergy", &EnergyInfo::CountEnergy), Field("DateTimeSave", &EnergyInfo::DateTimeSave)});
}
