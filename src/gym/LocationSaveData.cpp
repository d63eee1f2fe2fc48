/*
 * Looks up built entries by a linear scan, and describes the record to the save format under the
 * string names given here.
 */
#include "gym/LocationSaveData.h"

#include "engine/storage/RecordType.h"

bool LocationSaveData::Has(int level, int entityId) const {
    for (const EntitySaveData& element : Data)
        if (element.Level == level && element.EntityId == entityId) return true;
    return false;
}

void LocationSaveData::Register() {
    // The element record is registered first, because the Data list is made of such elements.
    EntitySaveData::Register();
    Engine::RecordType<LocationSaveData>::Register(
        "Jolvo.LocationSaveData",
        {Engine::Field("Id", &LocationSaveData::Id), Engine::Field("Data", &LocationSaveData::Data),
         Engine::Field("cost", &LocationSaveData::cost)});
}
