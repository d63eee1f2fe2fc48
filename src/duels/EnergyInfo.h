#pragma once
// The energy pool as saved in the file "DataSaveEnergy": the energy at the
// time of saving and the local time of saving. Fields in this order;
// Register() adds the record to the save-file format.
#include "engine/core/DateTime.h"

struct EnergyInfo {
    int CountEnergy = 0;
    Engine::DateTime DateTimeSave;

    static void Register();
    friend bool operator==(const EnergyInfo&, const EnergyInfo&) = default;
};
