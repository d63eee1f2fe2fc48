/*
 * Registers the rotation as a value-type record, so its four components are stored as named
 * fields.
 */
#include "gym/SQuaternion.h"

#include "engine/storage/RecordType.h"

void SQuaternion::Register() {
    Engine::RecordType<SQuaternion>::Register(
        "Jolvo.SQuaternion",
        {Engine::Field("x", &SQuaternion::x), Engine::Field("y", &SQuaternion::y),
         Engine::Field("z", &SQuaternion::z), Engine::Field("w", &SQuaternion::w)},
        {.valueType = true});
}
