#pragma once
// Clears the whole preference store and deletes the gym's and the arena's save
// files, so the game starts as on a first launch (the gym locations other than
// "Location_02" keep their files).
#include "devtools/DebugButton.h"

class DeleteSaves : public DebugButton {
public:
    static constexpr const char* SAVE_FILES[] = {
        "Location_02",    "DataAuPair",      "DataDollar",
        "DataTraining",   "DataSsessionEnd", "WATCH_ADS",
        "DataSaveEnergy", "arenaRaiting",    "MetaTutorialCompleteSteps"};

    void OnClick() override;
};
