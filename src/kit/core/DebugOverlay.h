#pragma once
// The templates of the kit's debug overlay, for a tester's build to place:
// "Orvant/Debug/DebugButton" (a canvas over everything with the draggable
// button, gone outside development builds), which opens "Orvant/Debug/DebugPanel"
// (tabs: ads with availability labels, the console, the settings views,
// versions and frame rate), whose settings tab builds "Orvant/Debug/<view>"
// for each settings view. The game's loading scene places the button.
#include <string>
#include <vector>

namespace OrvantSDK {

class DebugOverlay {
public:
    static constexpr const char* DebugButtonAddress = "Orvant/Debug/DebugButton";
    static constexpr const char* DebugPanelAddress = "Orvant/Debug/DebugPanel";

    // The settings views' template addresses, in the order the settings tab shows them.
    static std::vector<std::string> SettingsViewAddresses();
    static void RegisterTemplates();
};

}  // namespace OrvantSDK
