#pragma once
// What has been built in one gym location, saved as the file named after the
// location's id: one element per built entry, in the order of building (the
// file only grows). Register() adds the record (and its elements) to the
// save-file format.
#include <string>
#include <vector>

#include "gym/EntitySaveData.h"

struct LocationSaveData {
    std::string Id;
    std::vector<EntitySaveData> Data;
    int cost = 0;

    // An element with this level number and entry id is saved.
    bool Has(int level, int entityId) const;

    static void Register();
    friend bool operator==(const LocationSaveData&, const LocationSaveData&) = default;
};
