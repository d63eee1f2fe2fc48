#pragma once
// The watchdog's optional settings asset, loaded once from the shipped
// resources at "AnrChecker/AnrCheckerSettings". Nothing in the game reads it.
#include <memory>
#include <string>

#include "kit/core/CheckerSettings.h"

namespace OrvantSDK {

class CheckerSettingsSO {
public:
    static constexpr const char* FOLDER = "AnrChecker";
    static constexpr const char* NAME = "AnrCheckerSettings";
    static std::string Path() { return std::string(FOLDER) + "/" + NAME; }

    // The loaded asset, null when it is missing.
    static CheckerSettingsSO* Instance();
    static void Reset();

    const CheckerSettings& Settings() const { return _settings; }

private:
    CheckerSettings _settings;
};

}  // namespace OrvantSDK
