#pragma once
// The busy training machines, saved as the file "DataTraining": one entry per
// machine, in the order written. An entry is written when a guest is sent to
// its machine and removed when that training ends. Register() adds the record
// (and its entries) to the save-file format.
#include <string>
#include <vector>

#include "gym/FacilityData.h"

struct SaveFacilityDatas {
    std::vector<FacilityData> facilityDataList;

    // The first entry of that machine, or null.
    const FacilityData* Find(const std::string& nameTraining) const;
    // Drops every entry of that machine.
    void Remove(const std::string& nameTraining);

    static void Register();
    friend bool operator==(const SaveFacilityDatas&, const SaveFacilityDatas&) = default;
};
