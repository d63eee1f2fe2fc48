#pragma once
// The gym tutorial's step reports: each step id is sent once per installation
// ("tutorial_meta" {step} through the analytics catalogue) and remembered in
// the save file "MetaTutorialCompleteSteps" (StepsCompleteData).
#include <memory>
#include <string>

#include "services/StepsCompleteData.h"

class EventsMetaTutorial {
public:
    static constexpr const char* SAVE_TUTORIAL_STEPS_FILE_NAME = "MetaTutorialCompleteSteps";
    static constexpr const char* STEP8_GO_TO_MINI_GAMES = "step8_go_to_mini_games";
    static constexpr const char* STEP9_MINI_GAMES = "step9_mini_games";
    static constexpr const char* STEP10_GO_TO_UPGRADE_STATS = "step10_go_to_upgrade_stats";

    // Sends the step and saves it, unless it was reported before or the
    // analytics catalogue does not exist (then nothing).
    static void ReportStepComplete(const std::string& step);
    // Forgets the cached record (the next report reads the file again).
    static void ResetStatics() { _cachedSavesData.reset(); }

private:
    static StepsCompleteData& SavesData();
    static inline std::shared_ptr<StepsCompleteData> _cachedSavesData;
};
