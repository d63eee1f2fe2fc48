/*
 * Backs the debug panel's buttons: it forwards ad actions for the current level's placement,
 * switches between sub-panels and resets saved data. Start connects each availability label to a
 * check, then applies the auto-update choice, which is shared by all panels.
 */
#include "kit/core/OrvantDebugPanel.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "kit/ads/OrvantAdvertising.h"

namespace OrvantSDK {

// Returned by reference so the toggle can write it; the choice survives closing the panel but not
// a restart.
bool& OrvantDebugPanel::AutoUpdate() {
    static bool autoUpdate = true;
    return autoUpdate;
}

// Read at each call, so a level change shows at once; with no level stored the prefix is followed
// by 1.
std::string OrvantDebugPanel::Placement() const {
    return PlacementPrefix + std::to_string(Engine::PlayerPrefs::GetInt(_levelPreferenceKey, 1));
}

void OrvantDebugPanel::Start() {
    if (_adsStatusAutoUpdateToggle) _adsStatusAutoUpdateToggle->SetIsEnabled(AutoUpdate());
    // The labels hold a Ref instead of this, so a check made after the panel is destroyed returns
    // false without touching it.
    Engine::Ref<OrvantDebugPanel> self(this);
    for (auto& [type, label] : _availabilityLabelsByType) {
        if (!label) continue;
        AdType adType = type;
        label->Initialize(
            [self, adType] { return self && OrvantAdvertising::IsAdAvailable(adType, self->Placement()); });
    }
    ApplyAutoUpdate();
}

void OrvantDebugPanel::ToggleAdsStatusAutoUpdate() {
    AutoUpdate() = !AutoUpdate();
    ApplyAutoUpdate();
}

void OrvantDebugPanel::ApplyAutoUpdate() {
    for (auto& entry : _availabilityLabelsByType)
        if (entry.second) entry.second->SetAutoUpdatingEnabled(AutoUpdate());
}

void OrvantDebugPanel::ShowInterstitial() {
    OrvantAdvertising::ShowInterstitialVideo(Placement());
}
void OrvantDebugPanel::ShowRewarded() {
    OrvantAdvertising::ShowRewardVideo(Placement());
}
void OrvantDebugPanel::DisplayBanner() {
    OrvantAdvertising::DisplayBanner(Placement());
}
void OrvantDebugPanel::HiddeBanner() {
    OrvantAdvertising::HideBanner();
}
void OrvantDebugPanel::IronSourceValidation() {
    OrvantAdvertising::ValidateIntegration();
}

void OrvantDebugPanel::ResetSaves() {
    Engine::PlayerPrefs::DeleteAll();
    // Writes the deletion out before the application quits.
    Engine::PlayerPrefs::Save();
    Engine::Application::Quit();
}

// With three panels, view 1 shows the second and hides the others, while view 3 only logs a
// warning.
void OrvantDebugPanel::OpenView(int view) {
    if (view < 0 || size_t(view) >= _panels.size()) {
        Engine::Log::Warningf("Debug panel: no view {}", view);
        return;
    }
    for (size_t i = 0; i < _panels.size(); ++i)
        if (_panels[i]) _panels[i]->SetActive(int(i) == view);
}

void OrvantDebugPanel::ClosePanel() {
    Engine::Object::Destroy(&GetGameObject());
}

void OrvantDebugPanel::ForceException() {
    Engine::Diagnostics::ForceCrash(Engine::ForcedCrashCategory::FatalError);
}

}  // namespace OrvantSDK
