#pragma once
// The gym-tutorial steps already reported, saved as the file
// "MetaTutorialCompleteSteps". Register() adds the record to the save-file format.
#include <set>
#include <string>

struct StepsCompleteData {
    std::set<std::string> Steps;

    static void Register();
    friend bool operator==(const StepsCompleteData&, const StepsCompleteData&) = default;
};
