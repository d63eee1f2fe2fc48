#pragma once
// The gym tutorial's step reports: each step id is sent once per installation
// ("tutorial_meta" {step} through the analytics catalogue) and remembered in
// the save file "MetaTutorialCompleteSteps" (StepsCompleteData), read on the
// first report of a run; a missing or damaged file starts an empty set.
#include <memory>
#include <string>

#include "services/StepsCompleteData.h"

class EventsMetaTutorial {
public:
    static constexpr const char* SAVE_TUTORIAL_STEPS_FILE_NAME = "MetaTutorialCompleteSteps";
    static constexpr const char* STEP0_GO_TO_GYM = "step0_go_to_gym";
    static constexpr const char* STEP1_GYM_ENTER = "step1_gym_enter";
    static constexpr const char* STEP2_UNLOCK_AREA = "step2_unlock_area";
    static constexpr const char* STEP3_BUILD_EQUIPMENT = "step3_build_equipment";
    static constexpr const char* STEP4_GYM_EXIT = "step4_gym_exit";
    static constexpr const char* STEP5_GO_TO_TAKE_BOTTLE = "step5_go_to_take_bottle";
    static constexpr const char* STEP6_TAKE_BOTTLE = "step6_take_bottle";
    static constexpr const char* STEP7_BRING_TO_COOLER = "step7_bring_to_cooler";
    static constexpr const char* STEP8_GO_TO_MINI_GAMES = "step8_go_to_mini_games";
    static constexpr const char* STEP9_MINI_GAMES = "step9_mini_games";
    static constexpr const char* STEP10_GO_TO_UPGRADE_STATS = "step10_go_to_upgrade_stats";
    static constexpr const char* STEP11_UPGRADE_STATS = "step11_upgrade_stats";

    // Sends the step and saves it, unless it was reported before or the
    // analytics catalogue does not exist (then nothing).
    static void ReportStepComplete(const std::string& step);
    // Forgets the cached record (the next report reads the file again).
    static void ResetStatics() { _cachedSavesData.reset(); }

private:
    static StepsCompleteData& SavesData();
    static inline std::shared_ptr<StepsCompleteData> _cachedSavesData;
};
