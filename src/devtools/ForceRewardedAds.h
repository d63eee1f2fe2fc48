#pragma once
// The developer switch: shows "ForceRewarded: On" or "... Off" from the saved
// ForceRewardedAds; a click flips it between 0 and 1. While it is on, rewarded
// videos grant at once and interstitials are skipped. The ad gate honours the
// saved switch in any build, so this widget, the one way to set it, works only
// in development builds: outside one it deactivates itself and a click does nothing.
#include "devtools/DebugButton.h"
#include "engine/ui/Text.h"

namespace Jolvek {

class ForceRewardedAds : public DebugButton {
public:
    Engine::Ref<Engine::Text> _text;

    void Start() override;
    void OnClick() override;

protected:
    bool DevelopmentOnly() const override { return true; }

private:
    void Refresh();
};

}  // namespace Jolvek
