/*
 * Registers SVector3 and SQuaternion before DollarData, whose position and rotation fields use
 * them; stored names are given as strings, apart from the C++ identifiers.
 */
#include "gym/DollarData.h"

#include "engine/storage/RecordType.h"

void DollarData::Register() {
    SVector3::Register();
    SQuaternion::Register();
    Engine::RecordType<DollarData>::Register(
        "Jolvo.DollarData",
        {Engine::Field("guid", &DollarData::guid), Engine::Field("idTraining", &DollarData::idTraining),
         Engine::Field("positionDollar", &DollarData::positionDollar),
         Engine::Field("rotationDollar", &DollarData::rotationDollar),
         Engine::Field("Cost", &DollarData::Cost)});
}
