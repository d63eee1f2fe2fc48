/*
 * Registers the vector as a value-type record with its three components as named fields.
 */
#include "gym/SVector3.h"

#include "engine/storage/RecordType.h"

void SVector3::Register() {
    Engine::RecordType<SVector3>::Register(
        "Jolvo.SVector3",
        {Engine::Field("x", &SVector3::x), Engine::Field("y", &SVector3::y),
         Engine::Field("z", &SVector3::z)},
        {.valueType = true});
}
