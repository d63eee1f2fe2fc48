#pragma once
// The saved record of the gym-tutorial steps already reported (save file
// "MetaTutorialCompleteSteps"): the set of step ids, absent in a record
// written without one.
#include <optional>
#include <set>
#include <string>

struct StepsCompleteData {
    std::optional<std::set<std::string>> Steps;

    // Registers the record type (once; again is harmless).
    static void Register();
};
