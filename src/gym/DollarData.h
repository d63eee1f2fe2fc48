#pragma once
// The saved record of one money pack lying in the gym: the pack's current id,
// the machine that paid it (BuildingComponent::Id), its world position (height
// 0.1) and rotation, and the dollars it showed when it was recorded.
#include <string>

#include "gym/SQuaternion.h"
#include "gym/SVector3.h"

struct DollarData {
    std::string guid;
    int idTraining = 0;
    SVector3 positionDollar;
    SQuaternion rotationDollar;
    int Cost = 0;

    static void Register();
    friend bool operator==(const DollarData&, const DollarData&) = default;
};
