#pragma once
// The kit's debug panel: ad buttons and availability labels for the placement
// "debug_panel_<level>" (the level from the preference _levelPreferenceKey,
// 1 when missing), sub-panels opened one at a time, a reset of every
// preference, and a forced crash. Its actions are bound to buttons in its template.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "kit/ads/AdType.h"
#include "kit/core/AvailabilityLabel.h"
#include "kit/core/ToggleButton.h"

namespace OrvantSDK {

class OrvantDebugPanel : public Engine::Behaviour {
public:
    static constexpr const char* PlacementPrefix = "debug_panel_";

    std::string _levelPreferenceKey = "Orvant.Level";
    std::vector<Engine::Ref<Engine::GameObject>> _panels;
    std::vector<std::pair<AdType, Engine::Ref<AvailabilityLabel>>> _availabilityLabelsByType;
    Engine::Ref<ToggleButton> _adsStatusAutoUpdateToggle;

    std::string Placement() const;
    // Whether the availability labels update themselves (process-wide, true at start).
    static bool AutoUpdateAdsStatus() { return AutoUpdate(); }
    static void ResetStatics() { AutoUpdate() = true; }

    void Start() override;
    void ToggleAdsStatusAutoUpdate();
    void ShowInterstitial();
    void ShowRewarded();
    void DisplayBanner();
    void HiddeBanner();
    void IronSourceValidation();
    // Deletes every key of the preference store, saves it and quits the application.
    void ResetSaves();
    // Activates sub-panel `view` and deactivates the others (an index out of range is refused).
    void OpenView(int view);
    void ClosePanel();
    [[noreturn]] void ForceException();

private:
    static bool& AutoUpdate();
    void ApplyAutoUpdate();
};

}  // namespace OrvantSDK
