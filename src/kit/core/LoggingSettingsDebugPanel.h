/*
 * Shows a single row with the name of the log level, read once when Initialize runs, so a later
 * change appears only after another Initialize.
 */
#pragma once
// The kit logger's level in use.
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class LoggingSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override { Show({{"Log level", LevelName()}}); }

private:
    static std::string LevelName() {
        // The value comes from the settings, so a level set directly on a logger does not show
        // here.
        switch (Orvant::Settings().LoggingSettings().CurrentLogLevel()) {
            case LogLevel::Info:
                return "Info";
            case LogLevel::Warning:
                return "Warning";
            case LogLevel::Error:
                return "Error";
        }
        return "Unknown";
    }
};

}  // namespace OrvantSDK
