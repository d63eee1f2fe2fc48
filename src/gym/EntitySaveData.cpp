/*
 * Describes three plain integer fields to the record store by name, so no nested type needs
 * registering first.
 */
#include "gym/EntitySaveData.h"

#include "engine/storage/RecordType.h"

void EntitySaveData::Register() {
    Engine::RecordType<EntitySaveData>::Register(
        "Jolvo.EntitySaveData",
        {Engine::Field("Level", &EntitySaveData::Level), Engine::Field("EntityId", &EntitySaveData::EntityId),
         Engine::Field("Cost", &EntitySaveData::Cost)});
}
