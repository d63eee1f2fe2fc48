/*
 * Searches and prunes the list by machine name, and registers the entry record before the list
 * record.
 */
#include "gym/SaveFacilityDatas.h"

#include <algorithm>

#include "engine/storage/RecordType.h"

// The pointer leads into the vector, so it must not be kept across an addition or removal.
const FacilityData* SaveFacilityDatas::Find(const std::string& nameTraining) const {
    for (const FacilityData& entry : facilityDataList)
        if (entry.NameTraining == nameTraining) return &entry;
    return nullptr;
}

void SaveFacilityDatas::Remove(const std::string& nameTraining) {
    std::erase_if(facilityDataList, [&](const FacilityData& e) { return e.NameTraining == nameTraining; });
}

void SaveFacilityDatas::Register() {
    FacilityData::Register();
    Engine::RecordType<SaveFacilityDatas>::Register(
        "Jolvo.SaveFacilityDatas", {Engine::Field("facilityDataList", &SaveFacilityDatas::facilityDataList)});
}
